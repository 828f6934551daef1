#pragma once
// The analyser's answer read as trees, one tree per parse line.
//
// Three notations are read, line by line:
//   the answer as the analyser writes it   s,[sn,[det,[o] n,[menino]] sv,[v,[correu]]]
//   the same after highlighting            s[sn[det[o] n[menino]] sv[v[correu]]]
//   labelled brackets                      [s [sn [det o] [n menino]] [sv [v correu]]]
// A name directly before "[" (or before ",[") labels a constituent; a name
// before a blank or "]" is a word. In labelled brackets the name right after
// "[" is the label. A line with no bracket is a message of the analyser
// ("Nenhuma análise encontrada para a frase."); blank lines are skipped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rich_text.h"

namespace quorvella {

struct TreeNode {
  static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

  std::string text;    // CP1252: a constituent's label or a word
  bool word = false;   // a word of the sentence, always a leaf
  TextColor color;     // as the result view shows the name
  std::uint8_t style = 0;  // FontStyle bits, as the result view shows the name
  std::size_t parent = kNoParent;
  std::vector<std::size_t> children;  // indices into ParseTree::nodes, in order

  friend bool operator==(const TreeNode&, const TreeNode&) = default;
};

// Nodes in pre-order: nodes[0] is the root and every node comes after its
// parent and after its left siblings' subtrees.
struct ParseTree {
  std::vector<TreeNode> nodes;

  std::size_t Depth(std::size_t node) const;
  // The words, left to right.
  std::vector<std::size_t> Words() const;
  friend bool operator==(const ParseTree&, const ParseTree&) = default;
};

struct AnswerTrees {
  std::vector<ParseTree> parses;      // one per line holding a tree
  std::vector<std::string> messages;  // the other non-blank lines, CP1252
  // Portuguese, UTF-8: where and why the text is not a tree. Empty when every
  // line was read; when set, parses and messages are empty.
  std::string error;
};

// The text box or result view, with the colours and styles the highlighting
// gave each name (a name takes the attributes of its first character).
AnswerTrees ReadAnswerTrees(const RichText& view);

// Plain text in any of the notations (CP1252, lines ended by CR LF, CR or
// LF). Names have no attributes here, so labels of ConstituentLabels are
// given red and bold, as the highlighting shows them in the result view.
AnswerTrees ReadAnswerTrees(std::string_view text);

// Why there is no tree to draw, in Portuguese (UTF-8), or "" when there is
// one: the reading error, the analyser's messages, or an empty answer.
std::string NoTreeReason(const AnswerTrees& answer);

}  // namespace quorvella
