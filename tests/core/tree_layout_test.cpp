#include "tree_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvella {

void PrintTo(const DrawCommand& c, std::ostream* os) {
  if (c.kind == DrawCommand::kLine)
    *os << "line (" << c.x1 << ", " << c.y1 << ") -> (" << c.x2 << ", " << c.y2 << ")";
  else
    *os << "text \"" << c.text << "\" at (" << c.x1 << ", " << c.y1 << ")";
}

namespace {

using Commands = std::vector<DrawCommand>;

DrawCommand T(int x, int y, std::string text) { return {DrawCommand::kText, x, y, 0, 0, std::move(text)}; }
DrawCommand L(int x1, int y1, int x2, int y2) { return {DrawCommand::kLine, x1, y1, x2, y2, {}}; }

// The box's text as read through Lines.Text: its lines, each with CR LF.
std::string Box(const std::string& text) { return text + "\r\n"; }

TEST(TreeLayoutTest, WorkedExamples) {
  EXPECT_EQ(LayoutTree(Box("S[teste]")), (Commands{T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "teste")}));
  EXPECT_EQ(LayoutTree(Box("s[sn[eu] sv[corro]]")),
            (Commands{T(50, 100, "s"), T(50, 125, "sn"), L(50, 125, 50, 150), T(50, 150, "eu"),
                      T(125, 125, "sv"), L(125, 125, 125, 150), T(125, 150, "corro")}));
  EXPECT_EQ(LayoutTree(Box("s[eu corro]")), (Commands{T(50, 100, "s"), L(50, 100, 50, 125), T(50, 125, "eu"),
                                                      L(50, 100, 125, 125), T(125, 125, "corro")}));
}

TEST(TreeLayoutTest, EdgeCases) {
  const std::pair<std::string, Commands> cases[] = {
      {"S[teste", {T(50, 100, "S")}},
      {"S[teste]]", {T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "teste")}},
      {"a b", {L(0, 0, 50, 100), T(50, 100, "a")}},
      {"[a b]", {L(-25, 100, -25, 125), T(-25, 125, "a"), L(-25, 100, 50, 125), T(50, 125, "b")}},
      {"S[A1 b]", {T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "Ab")}},
      {"S[A\r\nb]", {T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "Ab")}},
      {"s[a[] b[]]", {T(50, 100, "s"), T(50, 125, "a"), T(50, 125, "b")}},
      {"S[[a][b]]", {T(50, 100, "S"), L(-25, 125, -25, 150), T(-25, 150, "a"), L(-25, 125, -25, 150),
                     T(-25, 150, "b")}},
      {"s[eu  ,] x", {T(50, 100, "s"), L(50, 100, 50, 125), T(50, 125, "eu")}},
      {"s[eu  ,] x ", {T(50, 100, "s"), L(50, 100, 50, 125), T(50, 125, "eu"), L(0, 0, 125, 100),
                       T(125, 100, "x")}},
      // Accented capitals count as letters and keep their case; ô is a letter.
      {"S[\xC9rica av\xF4]", {T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "\xC9rica"),
                              L(50, 100, 125, 125), T(125, 125, "av\xF4")}},
      {"", {}},
      {" x ", {L(0, 0, 50, 100), T(50, 100, "x")}},
  };
  for (const auto& [text, commands] : cases) EXPECT_EQ(LayoutTree(Box(text)), commands) << text;
}

// "S[teste]]" leaves the depth at 0, with X[1] at 125; a bracket there still
// works (entries 1 and 2), while a word-ending blank at depth 0 is passed
// over and the name runs on.
TEST(TreeLayoutTest, DepthZeroAfterAnExtraClosingBracket) {
  EXPECT_EQ(LayoutTree(Box("S[a]] b c[x]")),
            (Commands{T(50, 100, "S"), L(50, 100, 50, 125), T(50, 125, "a"), T(125, 0, "bc"),
                      L(125, 0, 125, 25), T(125, 25, "x")}));
  EXPECT_EQ(LayoutTree(Box("a]]] b [c]")), (Commands{L(0, 0, 50, 100), T(50, 100, "a"), T(125, 0, "b"),
                                                      L(125, 0, 125, 25), T(125, 25, "c")}));
}

// Texts that would leave the level tables. Run under the sanitizers, these
// also prove that nothing is read or written outside them.
TEST(TreeLayoutTest, TextOutsideTheTablesIsPassedOver) {
  EXPECT_TRUE(LayoutTree(Box(std::string(10000, ']'))).empty());
  EXPECT_TRUE(LayoutTree(Box(std::string(10000, '['))).empty());
  EXPECT_TRUE(LayoutTree(Box(std::string(10000, '[') + std::string(10000, ']'))).empty());

  // 99 open brackets are the most the tables hold; further ones are passed
  // over, so the word lands on level 101, 25 pixels below level 100.
  for (int open : {99, 150, 10000}) {
    Commands commands = LayoutTree(Box(std::string(open, '[') + "a" + std::string(open, ']') + " b"));
    ASSERT_EQ(commands.size(), 2u) << open;
    EXPECT_EQ(commands[0].kind, DrawCommand::kLine);
    EXPECT_EQ(commands[0].y1, 100 + 25 * 98);
    EXPECT_EQ(commands[0].y2, 100 + 25 * 99);
    EXPECT_EQ(commands[1], T(commands[0].x2, 100 + 25 * 99, "a"));
  }

  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "s[a ";
  for (int i = 0; i < 10000; ++i) deep += "b] ";
  EXPECT_FALSE(LayoutTree(Box(deep)).empty());
}

}  // namespace
}  // namespace quorvella
