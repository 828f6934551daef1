#include "prolog_text.h"

#include <vector>

#include "cp1252.h"

namespace quorvella {

std::string AtomText(atom_t atom) {
  size_t length = 0;
  if (const char* text = PL_atom_nchars(atom, &length)) return std::string(text, length);
  term_t t = PL_new_term_ref();
  PL_put_atom(t, atom);
  return TermText(t);
}

std::string TermText(term_t term) {
  size_t length = 0;
  char* text = nullptr;
  constexpr unsigned kinds = CVT_ATOM | CVT_STRING | CVT_NUMBER | CVT_VARIABLE | CVT_WRITE;
  if (PL_get_nchars(term, &length, &text, kinds | REP_ISO_LATIN_1 | BUF_STACK))
    return std::string(text, length);
  // Characters beyond Latin-1: take UTF-8 and fall back to CP1252.
  if (PL_get_nchars(term, &length, &text, kinds | REP_UTF8 | BUF_STACK))
    return Utf8ToCp1252(std::string_view(text, length));
  PL_clear_exception();
  return "?";
}

namespace {

// A line break inside a name would split the parse's line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// One open constituent or list while printing.
struct Open {
  term_t term;   // a list: the rest still to print
  bool list;
  size_t arity;
  size_t next;   // next argument of a compound
};

}  // namespace

std::string TreeText(term_t tree) {
  std::string out;
  bool blank_due = false;
  std::vector<Open> open;
  fid_t frame = PL_open_foreign_frame();

  // Prints a leaf, or opens a constituent or list and pushes it.
  auto start = [&](term_t t) {
    if (PL_is_pair(t)) {
      open.push_back(Open{PL_copy_term_ref(t), true, 0, 0});
      return;
    }
    if (PL_get_nil(t)) return;
    atom_t name;
    size_t arity;
    if (PL_is_compound(t) && PL_get_compound_name_arity(t, &name, &arity)) {
      if (blank_due) out += ' ';
      out += OneLine(AtomText(name));
      out += ",[";
      blank_due = false;
      open.push_back(Open{PL_copy_term_ref(t), false, arity, 1});
      return;
    }
    if (blank_due) out += ' ';
    out += PL_is_variable(t) ? std::string("_") : OneLine(TermText(t));
    blank_due = true;
  };

  start(tree);
  term_t item = PL_new_term_ref();
  while (!open.empty()) {
    Open& top = open.back();
    if (top.list) {  // its head, then go on with its tail
      term_t tail = PL_new_term_ref();
      if (PL_get_list(top.term, item, tail)) {
        top.term = tail;
        start(item);
      } else {
        open.pop_back();
      }
    } else if (top.next <= top.arity) {
      _PL_get_arg(top.next++, top.term, item);
      start(item);
    } else {
      out += ']';
      blank_due = true;
      open.pop_back();
    }
  }
  PL_discard_foreign_frame(frame);
  return out;
}

}  // namespace quorvella
