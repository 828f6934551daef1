/*
 * Answers in the analyser's bracket form are parsed into a tree and printed as labelled brackets,
 * as LaTeX forest code and as qtree code. All three printers are run on the same sample answer, so
 * their outputs can be compared constituent by constituent.
 */
#include "tree_notation.h"

#include <gtest/gtest.h>

namespace quorvella {
namespace {

// Gives the first parse. An answer without any parse makes at(0) throw, which fails the test
// instead of reading past the end.
ParseTree Read(std::string_view text) {
  AnswerTrees answer = ReadAnswerTrees(text);
  EXPECT_EQ(answer.error, "");
  return std::move(answer.parses.at(0));
}

// The words are CP1252 bytes, yet the printers are expected to give "maçã" as this source file
// encodes it. The label adj_bar shows the difference in escaping: LaTeX needs \_, labelled
// brackets do not.
const char kAnswer[] =
    "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]] sadj,[adj_bar,[adj,[maduro]]]]]";

TEST(TreeNotationTest, LabelledBrackets) {
  EXPECT_EQ(LabelledBrackets(Read(kAnswer)),
            "[s [sn [det o] [n menino]] [sv [v comeu] [sn [det a] [n maçã]] "
            "[sadj [adj_bar [adj maduro]]]]]");
  EXPECT_EQ(LabelledBrackets(Read("s,[eu corro]")), "[s eu corro]");
  EXPECT_EQ(LabelledBrackets(Read("s,[]")), "[s]");
}

TEST(TreeNotationTest, Forest) {
  // A constituent that holds just one word stays on one line, as in [det [o]]. Otherwise the
  // children go on lines of their own, two blanks deeper, and the closing brackets gather behind
  // the last one.
  EXPECT_EQ(ForestCode(Read(kAnswer)),
            "\\begin{forest}\n"
            "[s\n"
            "  [sn\n"
            "    [det [o]]\n"
            "    [n [menino]]]\n"
            "  [sv\n"
            "    [v [comeu]]\n"
            "    [sn\n"
            "      [det [a]]\n"
            "      [n [maçã]]]\n"
            "    [sadj\n"
            "      [adj\\_bar\n"
            "        [adj [maduro]]]]]]\n"
            "\\end{forest}\n");
  // A constituent holding a word and a constituent puts each on its line.
  EXPECT_EQ(ForestCode(Read("s,[eu sv,[corro]]")),
            "\\begin{forest}\n[s\n  [eu]\n  [sv [corro]]]\n\\end{forest}\n");
}

TEST(TreeNotationTest, Qtree) {
  EXPECT_EQ(QtreeCode(Read(kAnswer)),
            "\\Tree [.s [.sn [.det o ] [.n menino ] ] [.sv [.v comeu ] [.sn [.det a ] [.n maçã ] ] "
            "[.sadj [.adj\\_bar [.adj maduro ] ] ] ] ]\n");
}

TEST(TreeNotationTest, LatexEscapesWhatTexReadsAndKeepsAccents) {
  const std::pair<std::string, std::string> cases[] = {
      {"adj_bar", "adj\\_bar"},
      {"ma\xE7\xE3", "maçã"},
      {"\xC9rica_av\xF4", "Érica\\_avô"},
      {"50%&#$", "50\\%\\&\\#\\$"},
      {"{x}", "\\{x\\}"},
      {"a~b^c\\d", "a\\textasciitilde{}b\\textasciicircum{}c\\textbackslash{}d"},
      {"", ""},
  };
  for (const auto& [name, latex] : cases) EXPECT_EQ(LatexEscape(name), latex) << name;
  // In the trees too, and a qtree word that starts with a dot is not read as a label.
  EXPECT_EQ(QtreeCode(Read("adv_bar,[.x]")), "\\Tree [.adv\\_bar {.x} ]\n");
  // The word is escaped like the label: its underscore and percent sign both get a backslash.
  EXPECT_EQ(ForestCode(Read("n_bar,[c\xE3o_%]")),
            "\\begin{forest}\n[n\\_bar [cão\\_\\%]]\n\\end{forest}\n");
}

}  // namespace
}  // namespace quorvella
