/*
 * Writes a parse tree in three notations by one shared traversal: Walk starts at node 0 and calls
 * a writer's Open, Word and Close, and the writer appends to its own string. The public functions
 * choose the writer and add what surrounds its output. Node texts are CP1252 and are converted on
 * the way out, through LatexEscape for the two LaTeX forms. An empty tree calls no writer method,
 * so only the surrounding text remains.
 */
#include "tree_notation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cp1252.h"

namespace quorvella {
namespace {

// Visits the tree depth first without recursion: Open(node) before a
// constituent's children, Close(node) after them, Word(node) for a word.
template <class Writer>
void Walk(const ParseTree& tree, Writer& writer) {
  if (tree.nodes.empty()) return;
  // An explicit stack lets the depth of a tree be bounded by memory, not by the call stack.
  std::vector<std::pair<std::size_t, std::size_t>> stack;  // node, next child
  auto enter = [&](std::size_t node) {
    if (tree.nodes[node].word) {
      writer.Word(node);
    } else {
      writer.Open(node);
      stack.emplace_back(node, 0);
    }
  };
  enter(0);
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    const auto& children = tree.nodes[node].children;
    if (next < children.size()) {
      // The increment takes effect before the call, and neither node nor next is used after it:
      // enter may grow the stack and leave both references dangling.
      enter(children[next++]);
    } else {
      writer.Close(node);
      stack.pop_back();
    }
  }
}

std::string Utf8(const ParseTree& tree, std::size_t node) {
  return Cp1252ToUtf8(tree.nodes[node].text);
}

struct BracketWriter {
  const ParseTree& tree;
  std::string out;
  void Separate() {
    // An opening bracket comes last when a constituent's text is empty; its first child then
    // follows without a blank.
    if (!out.empty() && out.back() != '[') out += ' ';
  }
  void Open(std::size_t node) {
    Separate();
    out += '[' + Utf8(tree, node);
  }
  void Word(std::size_t node) {
    Separate();
    out += Utf8(tree, node);
  }
  void Close(std::size_t) { out += ']'; }
};

// A constituent whose children are all words goes on one line with them.
struct ForestWriter {
  static constexpr std::size_t kMaxIndent = 40;

  const ParseTree& tree;
  std::string out;
  std::size_t depth = 0;
  std::size_t one_line_depth = 0;  // > 0 while inside a one-line constituent

  // Also true for a constituent without children.
  bool OneLine(std::size_t node) const {
    const auto& children = tree.nodes[node].children;
    return std::all_of(children.begin(), children.end(),
                       [&](std::size_t child) { return tree.nodes[child].word; });
  }
  void NewLine() {
    if (!out.empty()) out += '\n';
    // The cap limits indentation to 80 blanks, so a very deep tree does not make the output grow
    // with the square of its depth.
    out.append(2 * std::min(depth, kMaxIndent), ' ');
  }
  void Open(std::size_t node) {
    if (one_line_depth == 0) {
      NewLine();
      // Holds the depth that the increment below will reach, so that Close recognises the same
      // constituent: one opened at depth 2 stores 3, and its Close finds depth 3 and returns to
      // separate lines.
      if (OneLine(node)) one_line_depth = depth + 1;
    } else {
      out += ' ';
    }
    out += '[' + LatexEscape(tree.nodes[node].text);
    ++depth;
  }
  void Word(std::size_t node) {
    if (one_line_depth == 0) NewLine(); else out += ' ';
    out += '[' + LatexEscape(tree.nodes[node].text) + ']';
  }
  void Close(std::size_t) {
    out += ']';
    if (one_line_depth == depth) one_line_depth = 0;
    --depth;
  }
};

struct QtreeWriter {
  const ParseTree& tree;
  std::string out = "\\Tree";
  static std::string Token(const std::string& latex) {
    // In qtree a leading dot marks a label, so a text such as ".x" is braced as "{.x}".
    return !latex.empty() && latex.front() == '.' ? "{" + latex + "}" : latex;
  }
  void Open(std::size_t node) { out += " [." + Token(LatexEscape(tree.nodes[node].text)); }
  void Word(std::size_t node) { out += ' ' + Token(LatexEscape(tree.nodes[node].text)); }
  // The blank keeps the bracket apart from the token before it, as qtree requires.
  void Close(std::size_t) { out += " ]"; }
};

}  // namespace

std::string LatexEscape(std::string_view cp1252) {
  std::string out;
  // Plain bytes are converted a run at a time: for "a_b", flush(1) writes "a", the escape follows,
  // plain becomes 2, and the last flush writes "b".
  std::size_t plain = 0;  // start of the run not yet converted
  auto flush = [&](std::size_t end) {
    out += Cp1252ToUtf8(cp1252.substr(plain, end - plain));
  };
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const char* escaped = nullptr;
    switch (cp1252[i]) {
      case '_': escaped = "\\_"; break;
      case '%': escaped = "\\%"; break;
      case '&': escaped = "\\&"; break;
      case '#': escaped = "\\#"; break;
      case '$': escaped = "\\$"; break;
      case '{': escaped = "\\{"; break;
      case '}': escaped = "\\}"; break;
      // The braces end the command name, so that a following letter does not join it and a
      // following blank is not swallowed.
      case '~': escaped = "\\textasciitilde{}"; break;
      case '^': escaped = "\\textasciicircum{}"; break;
      case '\\': escaped = "\\textbackslash{}"; break;
      // Continues the for loop, not just the switch, leaving the byte in the current run.
      default: continue;
    }
    flush(i);
    out += escaped;
    plain = i + 1;
  }
  flush(cp1252.size());
  return out;
}

std::string LabelledBrackets(const ParseTree& tree) {
  BracketWriter writer{tree, {}};
  Walk(tree, writer);
  return writer.out;
}

std::string ForestCode(const ParseTree& tree) {
  ForestWriter writer{tree, {}};
  Walk(tree, writer);
  return "\\begin{forest}\n" + writer.out + "\n\\end{forest}\n";
}

std::string QtreeCode(const ParseTree& tree) {
  QtreeWriter writer{tree};
  Walk(tree, writer);
  return writer.out + "\n";
}

}  // namespace quorvella
