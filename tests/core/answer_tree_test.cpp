/*
 * Checks the reading of an analyser's answer into parse trees, and the way back to text.
 * ReadAnswerTrees takes code page 1252 text or a highlighted RichText and gives parses, messages
 * and an error; NoTreeReason turns that result into a sentence for the person when there is
 * nothing to draw. LabelledBrackets writes a tree out again, which the round trip uses to check
 * the reader against the writer.
 */
#include "answer_tree.h"

#include <gtest/gtest.h>

#include "cp1252.h"
#include "highlight.h"
#include "random_answer.h"
#include "tree_notation.h"

namespace quorvella {
namespace {

// The tree written back as "label(child child)", words bare, to compare shapes.
std::string Shape(const ParseTree& tree, std::size_t node = 0) {
  // Words come out in single quotes and labels with parentheses, so "s,[eu]" gives s('eu') and a
  // word cannot pass for a label of the same text. The function calls itself once per level, so it
  // suits small trees only.
  const TreeNode& n = tree.nodes[node];
  if (n.word) return "'" + n.text + "'";
  std::string out = n.text + "(";
  for (std::size_t i = 0; i < n.children.size(); ++i) {
    if (i > 0) out += ' ';
    out += Shape(tree, n.children[i]);
  }
  return out + ")";
}

TEST(AnswerTreeTest, ReadsTheThreeNotationsAlike) {
  // The notations are label, comma and bracket; label and bracket; and bracket before label. All
  // three must give one and the same shape.
  const char* const texts[] = {
      "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]]]]",
      "s[sn[det[o] n[menino]] sv[v[comeu] sn[det[a] n[ma\xE7\xE3]]]]",
      "[s [sn [det o] [n menino]] [sv [v comeu] [sn [det a] [n ma\xE7\xE3]]]]",
  };
  for (const char* text : texts) {
    const AnswerTrees answer = ReadAnswerTrees(std::string_view(text));
    ASSERT_EQ(answer.error, "") << text;
    ASSERT_EQ(answer.parses.size(), 1u);
    EXPECT_EQ(Shape(answer.parses[0]),
              "s(sn(det('o') n('menino')) sv(v('comeu') sn(det('a') n('ma\xE7\xE3'))))");
  }
}

TEST(AnswerTreeTest, OneTreePerParseLineAndMessagesApart) {
  // Blank lines are skipped, each bracketed line gives a tree, and the line without brackets
  // becomes a message. Messages keep their code page 1252 bytes, as the expected text shows.
  const AnswerTrees answer = ReadAnswerTrees(std::string_view(
      "s,[sv,[v,[corro]]]\r\n\r\ns,[sn,[pro,[eu]] sv,[v,[corro]]]\r\nH\xE1 mais 1 an\xE1lise al\xE9m destas 2.\r\n"));
  ASSERT_EQ(answer.error, "");
  ASSERT_EQ(answer.parses.size(), 2u);
  EXPECT_EQ(Shape(answer.parses[0]), "s(sv(v('corro')))");
  EXPECT_EQ(Shape(answer.parses[1]), "s(sn(pro('eu')) sv(v('corro')))");
  EXPECT_EQ(answer.messages, std::vector<std::string>{"H\xE1 mais 1 an\xE1lise al\xE9m destas 2."});
  EXPECT_EQ(NoTreeReason(answer), "");
}

TEST(AnswerTreeTest, NoTreeGivesAReason) {
  EXPECT_EQ(NoTreeReason(ReadAnswerTrees(std::string_view(""))),
            "A resposta está vazia: não há árvore para desenhar.");
  EXPECT_EQ(NoTreeReason(ReadAnswerTrees(std::string_view(" \r\n\r\n"))),
            "A resposta está vazia: não há árvore para desenhar.");
  // With no tree, the analyser's own message is the reason. It goes in as code page 1252 and comes
  // out as UTF-8.
  EXPECT_EQ(NoTreeReason(ReadAnswerTrees(std::string_view("Nenhuma an\xE1lise encontrada para a frase.\r\n"))),
            "Nenhuma análise encontrada para a frase.");
}

TEST(AnswerTreeTest, MalformedTextGivesAnErrorThatSaysWhere) {
  // Lines and columns count from 1. A missing bracket is reported just past the end of its line:
  // "s[sn[eu" has 7 characters, so the column is 8. A stray character is reported at its own
  // place.
  const std::pair<std::string, std::string> cases[] = {
      {"s,[sn,[eu]", "(linha 1, coluna 11): falta fechar 1 colchete."},
      {"s[sn[eu", "(linha 1, coluna 8): faltam fechar 2 colchetes."},
      {"s[eu]]", "(linha 1, coluna 6): \"]\" sem \"[\" correspondente."},
      {"]", "(linha 1, coluna 1): \"]\" sem \"[\" correspondente."},
      {"s[eu] x", "(linha 1, coluna 7): texto depois do fim da árvore."},
      {"s[eu] v[x]", "(linha 1, coluna 7): texto depois do fim da árvore."},
      {"s[[eu]]", "(linha 1, coluna 3): falta o rótulo antes de \"[\"."},
      {"[ ]", "(linha 1, coluna 1): falta o rótulo depois de \"[\"."},
      {"[s eu] x", "(linha 1, coluna 8): texto depois do fim da árvore."},
      {"s,[eu, tu]", "(linha 1, coluna 6): vírgula fora de lugar."},
      {"eu s[x]", "(linha 1, coluna 1): palavra fora dos colchetes."},
      {"s[x]\r\nok\r\ns[y", "(linha 3, coluna 4): falta fechar 1 colchete."},
  };
  for (const auto& [text, where] : cases) {
    const AnswerTrees answer = ReadAnswerTrees(std::string_view(text));
    EXPECT_EQ(answer.error, "A resposta não pôde ser lida como árvore " + where) << text;
    EXPECT_TRUE(answer.parses.empty() && answer.messages.empty()) << text;
    EXPECT_EQ(NoTreeReason(answer), answer.error);
  }
}

TEST(AnswerTreeTest, DeepNestingNeedsNoStack) {
  // A reader or writer that called itself for each level could run out of stack at this depth.
  const std::size_t depth = 200000;
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "sn,[";
  text += "eu";
  text += std::string(depth, ']');
  const AnswerTrees answer = ReadAnswerTrees(std::string_view(text));
  ASSERT_EQ(answer.error, "");
  // One node for each "sn" and one for the word. The word is the last node, so its index is depth,
  // and it lies depth levels below the root.
  ASSERT_EQ(answer.parses[0].nodes.size(), depth + 1);
  EXPECT_EQ(answer.parses[0].Depth(depth), depth);
  // Each level writes "[sn " and "]", 5 characters, and the word adds 2.
  EXPECT_EQ(LabelledBrackets(answer.parses[0]).size(), 5 * depth + 2);
}

// Brackets out, read back: the same tree, on random shapes.
TEST(AnswerTreeTest, LabelledBracketsRoundTrip) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::string text = testing::RandomAnswer(seed, 1 + seed * 7);
    const AnswerTrees raw = ReadAnswerTrees(std::string_view(text));
    ASSERT_EQ(raw.error, "") << text;
    const std::string brackets = LabelledBrackets(raw.parses[0]);
    // LabelledBrackets gives UTF-8 while the reader expects code page 1252, so accented words
    // would not match without the conversion.
    const AnswerTrees back = ReadAnswerTrees(std::string_view(Utf8ToCp1252(brackets)));
    ASSERT_EQ(back.error, "") << brackets;
    EXPECT_EQ(back.parses[0], raw.parses[0]) << brackets;
  }
}

// Names take the look the highlighting gave them in the result view; in
// plain text the labels of the table are red and bold.
TEST(AnswerTreeTest, NamesKeepTheirLookFromTheResultView) {
  RichText view;
  view.SetLinesText("s,[sn,[pro,[eu]] xy,[corro]]");
  // This must come before the reading, because ReadAnswerTrees takes colour and style from the
  // view as it stands.
  HighlightConstituents(view);
  const AnswerTrees answer = ReadAnswerTrees(view);
  ASSERT_EQ(answer.error, "");
  const auto& nodes = answer.parses[0].nodes;  // s sn pro eu xy corro
  const TextColor red = TextColor::Rgb(255, 0, 0);
  EXPECT_TRUE(nodes[0].color.window_text && nodes[0].style == 0);
  EXPECT_TRUE(nodes[1].color == red && nodes[1].style == kBold);
  EXPECT_TRUE(nodes[2].color == red && nodes[2].style == kBold);
  EXPECT_TRUE(nodes[3].color.window_text && nodes[3].style == 0);
  EXPECT_TRUE(nodes[4].color.window_text && nodes[4].style == 0);

  // The last sn is spelt like a label of the table but stands as a word, so it must stay plain:
  // the look depends on the place in the tree as well as on the text.
  const AnswerTrees plain = ReadAnswerTrees(std::string_view("s,[sn,[pro,[eu]] xy,[sn]]"));
  EXPECT_EQ(plain.parses[0].nodes[1].style, kBold);
  EXPECT_EQ(plain.parses[0].nodes[4].style, 0);  // xy: no label of the table
  EXPECT_EQ(plain.parses[0].nodes[5].style, 0);  // the word sn
}

}  // namespace
}  // namespace quorvella
