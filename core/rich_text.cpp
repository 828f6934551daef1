/*
 * Edits a text and its attributes side by side: text_ and attrs_ have equal length after each
 * operation, and each attrs_ entry indexes palette_, whose entry 0 holds the defaults. Attribute
 * changes go through ChangeSelAttributes, which interns the changed records and rewrites only the
 * selected indices. Palette entries are appended and never altered in place, so unselected
 * characters sharing a record keep it; Clear and SetLinesText start the palette afresh. The
 * selection stays within the text, which the clamping and indexing here rely on.
 */
#include "rich_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "file_error.h"

namespace quorvella {

// The palette copies defaults_, not the moved-from parameter; defaults_ is declared first and so
// is already built.
RichText::RichText(CharAttributes defaults) : defaults_(std::move(defaults)), palette_{defaults_} {}

// Searches linearly, which suits a short palette, and appends only a record not yet there, so
// equal attributes share one index.
RichText::AttrId RichText::Intern(const CharAttributes& attributes) {
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    if (palette_[i] == attributes) return static_cast<AttrId>(i);
  }
  palette_.push_back(attributes);
  return static_cast<AttrId>(palette_.size() - 1);
}

// Applies `change` to the attributes of every selected character, interning
// each distinct result once.
template <class Change>
void RichText::ChangeSelAttributes(Change change) {
  // Pairs of old and new index: a long selection with three distinct records calls `change` three
  // times, however many characters it covers.
  std::vector<std::pair<AttrId, AttrId>> done;
  for (std::size_t i = sel_start_; i < sel_start_ + sel_length_; ++i) {
    AttrId& id = attrs_[i];
    auto known = std::find_if(done.begin(), done.end(), [&](const auto& d) { return d.first == id; });
    if (known != done.end()) {
      id = known->second;
      continue;
    }
    // This must be a copy: changing the record in place would restyle other characters that use
    // it, and Intern may reallocate palette_.
    CharAttributes changed = palette_[id];
    change(changed);
    AttrId to = Intern(changed);
    done.emplace_back(id, to);
    id = to;
  }
}

std::vector<CharAttributes> RichText::Attributes() const {
  std::vector<CharAttributes> all;
  all.reserve(attrs_.size());
  for (AttrId id : attrs_) all.push_back(palette_[id]);
  return all;
}

void RichText::Clear() {
  text_.clear();
  attrs_.clear();
  palette_.assign(1, defaults_);
  sel_start_ = sel_length_ = 0;
}

// An empty text has no lines, so adding an empty line to it leaves it empty.
void RichText::AddLine(std::string_view line) {
  if (!text_.empty()) {
    text_ += "\r\n";
    // Two entries, one each for CR and LF, keep attrs_ as long as text_.
    attrs_.insert(attrs_.end(), 2, AttrId{0});
  }
  text_ += line;
  attrs_.insert(attrs_.end(), line.size(), AttrId{0});
  sel_start_ = std::min(sel_start_, text_.size());
  sel_length_ = std::min(sel_length_, text_.size() - sel_start_);
}

std::string RichText::LinesText() const {
  if (text_.empty()) return {};
  std::string lines;
  lines.reserve(text_.size() + 2);
  lines += text_;
  lines += "\r\n";
  return lines;
}

void RichText::SetLinesText(std::string_view text) {
  std::string stored;
  stored.reserve(text.size());
  bool ends_with_break = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the LF of a CR LF pair, so that the pair counts as one break and not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      stored += "\r\n";
      ends_with_break = true;
    } else {
      stored.push_back(c);
      ends_with_break = false;
    }
  }
  // Only one final break is dropped: "a\n\n" is first stored as "a\r\n\r\n" and ends as "a\r\n", a
  // line "a" and an empty one.
  if (ends_with_break) stored.resize(stored.size() - 2);
  text_ = std::move(stored);
  palette_.assign(1, defaults_);
  attrs_.assign(text_.size(), AttrId{0});
  sel_start_ = sel_length_ = 0;
}

void RichText::EraseFlagged(const std::vector<bool>& flagged) {
  if (flagged.size() != text_.size()) throw std::invalid_argument("RichText::EraseFlagged: one flag per character");
  // The write position w never passes the read position r, so kept characters move down in place
  // without overwriting any still to be read.
  std::size_t w = 0;
  for (std::size_t r = 0; r < text_.size(); ++r) {
    if (flagged[r]) continue;
    if (w != r) {
      text_[w] = text_[r];
      attrs_[w] = attrs_[r];
    }
    ++w;
  }
  text_.resize(w);
  attrs_.resize(w);
  sel_start_ = sel_length_ = 0;
}

void RichText::SetSelStart(std::size_t start) {
  sel_start_ = std::min(start, text_.size());
  sel_length_ = 0;
}

void RichText::SetSelLength(std::size_t length) {
  // The subtraction cannot wrap, because sel_start_ never exceeds the text's length.
  sel_length_ = std::min(length, text_.size() - sel_start_);
}

void RichText::SelectAll() {
  sel_start_ = 0;
  sel_length_ = text_.size();
}

std::string RichText::SelText() const { return text_.substr(sel_start_, sel_length_); }

void RichText::SetSelText(std::string_view text) {
  // Chosen before the edit, while the index before the selection still refers to the old text.
  const AttrId inserted = sel_start_ > 0 ? attrs_[sel_start_ - 1] : Intern(defaults_);
  text_.replace(sel_start_, sel_length_, text);
  auto first = attrs_.begin() + static_cast<std::ptrdiff_t>(sel_start_);
  attrs_.erase(first, first + static_cast<std::ptrdiff_t>(sel_length_));
  attrs_.insert(attrs_.begin() + static_cast<std::ptrdiff_t>(sel_start_), text.size(), inserted);
  sel_start_ += text.size();
  sel_length_ = 0;
}

CharAttributes RichText::SelAttributes() const {
  if (sel_length_ > 0) return palette_[attrs_[sel_start_]];
  if (sel_start_ > 0) return palette_[attrs_[sel_start_ - 1]];
  return defaults_;
}

void RichText::SetSelColor(TextColor color) {
  ChangeSelAttributes([&](CharAttributes& a) { a.color = color; });
}

void RichText::SetSelStyle(std::uint8_t style) {
  ChangeSelAttributes([&](CharAttributes& a) { a.style = style; });
}

void RichText::AssignSelAttributes(const CharAttributes& from) {
  ChangeSelAttributes([&](CharAttributes& a) {
    a.color = from.color;
    a.style = from.style;
    a.typeface = from.typeface;
    a.charset = from.charset;
    a.pitch = from.pitch;
  });
}

void RichText::LoadFromFile(const std::string& path) {
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  struct stat st;
  if (!file || fstat(fileno(file.get()), &st) != 0 || S_ISDIR(st.st_mode))
    throw ReportedError("Cannot open file " + path);
  if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > kMaxLoadBytes)
    throw ReportedError("Failed to Load Stream");

  // Read in pieces up to one byte past the limit: the size seen by fstat may
  // change, and a device or pipe reports none.
  std::string content;
  if (S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    // With exactly kMaxLoadBytes read, `want` is 1, so one more byte reveals an oversized file; it
    // never falls to 0, since a larger content has already thrown.
    std::size_t want = std::min(sizeof buffer, kMaxLoadBytes + 1 - content.size());
    std::size_t got = std::fread(buffer, 1, want, file.get());
    content.append(buffer, got);
    if (content.size() > kMaxLoadBytes) throw ReportedError("Failed to Load Stream");
    // A short read means either the end or an error; ferror below tells which.
    if (got < want) break;
  }
  if (std::ferror(file.get())) throw ReportedError("Failed to Load Stream");
  // The text is replaced only after the whole read has succeeded, so each throw above leaves the
  // old text and selection as they were.
  SetLinesText(content);
}

}  // namespace quorvella
