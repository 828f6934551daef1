/*
 * Reads an analyser answer line by line into parse trees and plain messages. ReadLines hands each
 * line that holds a bracket to a LineReader, which builds the tree with a stack of open
 * constituents; other lines that are not blank become messages. The look of each node comes from a
 * callback, so the same reader serves a highlighted view and bare text. One malformed line
 * discards everything read so far and leaves only the error, which NoTreeReason reports ahead of
 * anything else.
 */
#include "answer_tree.h"

#include <algorithm>
#include <functional>

#include "cp1252.h"
#include "highlight.h"

namespace quorvella {
namespace {

struct NameLook {
  TextColor color;
  std::uint8_t style = 0;
};

// The look of the name that starts at `pos` of the whole text.
using LookAt = std::function<NameLook(std::size_t pos, std::string_view name, bool word)>;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsNameChar(char c) { return c != '[' && c != ']' && c != ',' && !IsBlank(c); }

struct LineError {
  std::size_t column = 0;  // 1-based
  std::string why;
};

// Reads one line that holds brackets into a tree, without recursion: a line
// may nest as deep as it likes.
class LineReader {
 public:
  // The line and the callback are held by reference, not copied, so both must outlive the reader.
  LineReader(std::string_view line, std::size_t offset, const LookAt& look)
      : line_(line), offset_(offset), look_(look) {}

  // False with error() set when the line is not one tree.
  bool Read(ParseTree& tree) {
    tree_ = &tree;
    // The first character that is not blank decides the notation for the whole line: "[s [n o]]"
    // is labelled brackets, "s,[n,[o]]" is answer notation.
    const bool labelled_brackets = FirstNonBlank() == '[';
    return labelled_brackets ? ReadLabelledBrackets() : ReadAnswerNotation();
  }
  const LineError& error() const { return error_; }

 private:
  char FirstNonBlank() const {
    for (char c : line_)
      if (!IsBlank(c)) return c;
    return '\0';
  }

  bool Fail(std::size_t pos, std::string why) {
    error_ = {pos + 1, std::move(why)};
    return false;
  }

  std::string_view NameAt(std::size_t pos) const {
    std::size_t end = pos;
    while (end < line_.size() && IsNameChar(line_[end])) ++end;
    return line_.substr(pos, end - pos);
  }

  // Nodes are appended in reading order, so the root is node 0 and a parent's index is always
  // below its children's. Links are indexes because push_back may move the nodes. Only a
  // constituent goes on open_; a word is a leaf and has no bracket to close.
  void AddNode(std::size_t pos, std::string_view name, bool word) {
    TreeNode node;
    node.text = std::string(name);
    node.word = word;
    // The callback wants a position in the whole text, hence the line's offset is added.
    const NameLook look = look_(offset_ + pos, name, word);
    node.color = look.color;
    node.style = look.style;
    const std::size_t index = tree_->nodes.size();
    if (!open_.empty()) {
      node.parent = open_.back();
      tree_->nodes[open_.back()].children.push_back(index);
    }
    tree_->nodes.push_back(std::move(node));
    if (!word) open_.push_back(index);
  }

  // Closing bracket at `pos`; the root's closing ends the tree.
  bool Close(std::size_t pos) {
    if (open_.empty()) return Fail(pos, "\"]\" sem \"[\" correspondente");
    open_.pop_back();
    return true;
  }

  bool Finish() {
    if (!open_.empty()) {
      const std::size_t n = open_.size();
      // The column reported is one past the last character, where the missing bracket would stand.
      return Fail(line_.size(), n == 1 ? std::string("falta fechar 1 colchete")
                                       : "faltam fechar " + std::to_string(n) + " colchetes");
    }
    return true;
  }

  // open_ is also empty before the first node, so the second test tells a finished tree from one
  // not yet begun.
  bool TreeEnded() const { return open_.empty() && !tree_->nodes.empty(); }

  // s,[sn,[det,[o] n,[menino]]] or s[sn[det[o] n[menino]]]
  bool ReadAnswerNotation() {
    // For "s,[n,[o]]", s and n are each followed by ",[" and go on the stack, o becomes a word
    // under n, and the two "]" empty the stack again.
    std::size_t pos = 0;
    while (pos < line_.size()) {
      const char c = line_[pos];
      if (IsBlank(c)) {
        ++pos;
      } else if (c == ']') {
        if (!Close(pos)) return false;
        ++pos;
      } else if (TreeEnded()) {
        return Fail(pos, "texto depois do fim da árvore");
      } else if (c == '[') {
        return Fail(pos, "falta o rótulo antes de \"[\"");
      } else if (c == ',') {
        return Fail(pos, "vírgula fora de lugar");
      } else {
        // Blanks, brackets and commas were handled above, so the name has at least one character
        // and the loop always advances.
        const std::string_view name = NameAt(pos);
        std::size_t next = pos + name.size();
        const bool comma = next < line_.size() && line_[next] == ',';
        if (comma) ++next;
        // The "[" must touch the label or its comma. In "s,[n [o]]" the n is taken as a word, and
        // the bracket after the blank then fails for want of a label.
        if (next < line_.size() && line_[next] == '[') {
          AddNode(pos, name, false);
          pos = next + 1;
        } else if (comma) {
          return Fail(next - 1, "vírgula fora de lugar");
        } else if (open_.empty()) {
          return Fail(pos, "palavra fora dos colchetes");
        } else {
          AddNode(pos, name, true);
          pos = next;
        }
      }
    }
    return Finish();
  }

  // [s [sn [det o] [n menino]]]
  bool ReadLabelledBrackets() {
    std::size_t pos = 0;
    while (pos < line_.size()) {
      const char c = line_[pos];
      if (IsBlank(c)) {
        ++pos;
      } else if (c == ']') {
        if (!Close(pos)) return false;
        ++pos;
      } else if (TreeEnded()) {
        return Fail(pos, "texto depois do fim da árvore");
      } else if (c == '[') {
        std::size_t label = pos + 1;
        while (label < line_.size() && IsBlank(line_[label])) ++label;
        const std::string_view name = NameAt(label);
        // Catches "[]", "[[" and a "[" at the end of the line, so every opened constituent has a
        // label.
        if (name.empty()) return Fail(pos, "falta o rótulo depois de \"[\"");
        AddNode(label, name, false);
        pos = label + name.size();
      } else if (c == ',') {
        return Fail(pos, "vírgula fora de lugar");
      } else {
        // A name with no "[" before it is a word: in "[det o]", det is the label and o its leaf.
        const std::string_view name = NameAt(pos);
        if (open_.empty()) return Fail(pos, "palavra fora dos colchetes");
        AddNode(pos, name, true);
        pos += name.size();
      }
    }
    return Finish();
  }

  std::string_view line_;
  std::size_t offset_;
  const LookAt& look_;
  ParseTree* tree_ = nullptr;
  std::vector<std::size_t> open_;  // the constituents whose "]" is still to come
  LineError error_;
};

AnswerTrees ReadLines(std::string_view text, const LookAt& look) {
  AnswerTrees answer;
  std::size_t start = 0;
  std::size_t line_number = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line = text.substr(start, end - start);
    ++line_number;

    // A single bracket of either kind commits the line to being a tree; it can no longer pass as a
    // message.
    if (line.find_first_of("[]") != std::string_view::npos) {
      ParseTree tree;
      LineReader reader(line, start, look);
      if (!reader.Read(tree)) {
        const LineError& e = reader.error();
        // A fresh result is returned, so trees and messages from earlier lines never accompany an
        // error.
        AnswerTrees failed;
        failed.error = "A resposta não pôde ser lida como árvore (linha " +
                       std::to_string(line_number) + ", coluna " + std::to_string(e.column) +
                       "): " + e.why + ".";
        return failed;
      }
      answer.parses.push_back(std::move(tree));
    } else if (std::any_of(line.begin(), line.end(), [](char c) { return !IsBlank(c); })) {
      answer.messages.emplace_back(line);
    }

    start = end;
    // CR, LF and CRLF each end one line. Empty lines still count, which keeps the line number in
    // errors true to the text.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return answer;
}

bool IsConstituentLabel(std::string_view name) {
  return std::any_of(ConstituentLabels.begin(), ConstituentLabels.end(),
                     [&](std::string_view pattern) {
                       // The last character of each pattern is left out of the comparison, so the
                       // bare name must equal the rest exactly.
                       return pattern.substr(0, pattern.size() - 1) == name;
                     });
}

}  // namespace

// Climbs the parent links: the root has depth 0, and det in "s,[sn,[det,[o]]]" has depth 2.
std::size_t ParseTree::Depth(std::size_t node) const {
  std::size_t depth = 0;
  while (nodes[node].parent != TreeNode::kNoParent) {
    node = nodes[node].parent;
    ++depth;
  }
  return depth;
}

// Node order is reading order, so the words come out as they stand in the sentence.
std::vector<std::size_t> ParseTree::Words() const {
  std::vector<std::size_t> words;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].word) words.push_back(i);
  return words;
}

// Takes each name's look from its first character, so the view should already be highlighted when
// it is read.
AnswerTrees ReadAnswerTrees(const RichText& view) {
  const LookAt look = [&view](std::size_t pos, std::string_view, bool) {
    const CharAttributes& attributes = view.AttributesAt(pos);
    return NameLook{attributes.color, attributes.style};
  };
  return ReadLines(view.Text(), look);
}

AnswerTrees ReadAnswerTrees(std::string_view text) {
  const LookAt look = [](std::size_t, std::string_view name, bool word) {
    // With no attributes to read, known labels are given red and bold here; words and unknown
    // labels keep the default look.
    if (!word && IsConstituentLabel(name)) return NameLook{TextColor::Rgb(255, 0, 0), kBold};
    return NameLook{};
  };
  return ReadLines(text, look);
}

std::string NoTreeReason(const AnswerTrees& answer) {
  if (!answer.error.empty()) return answer.error;
  // An empty string means there is a tree to draw, even if the answer also holds messages.
  if (!answer.parses.empty()) return {};
  if (answer.messages.empty()) return "A resposta está vazia: não há árvore para desenhar.";
  std::string reason;
  for (const std::string& message : answer.messages) {
    if (!reason.empty()) reason += "\n";
    // Messages keep the answer's CP1252 bytes and are converted only here; the error text is
    // already UTF-8.
    reason += Cp1252ToUtf8(message);
  }
  return reason;
}

}  // namespace quorvella
