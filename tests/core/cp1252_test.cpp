/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions. Utf8ToCp1252 puts a
 * replacement character where it cannot convert, while Utf8ToCp1252Exact gives no value at all.
 */
#include "cp1252.h"

#include <gtest/gtest.h>

namespace quorvella {
namespace {

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The counter is an int because a char could not reach 256 and end the loop.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  EXPECT_EQ(Utf8ToCp1252Exact(utf8), all);
}

TEST(Cp1252Test, KnownCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"ma\xE7\xE3", "maçã"},
      {"\xC9rica", "Érica"},
      {"av\xF4", "avô"},
      {"\x80", "€"},
      {"\x93\x94", "“”"},
      {"\x9F", "Ÿ"},
      {"\x81", "\xC2\x81"},  // unassigned: the C1 control of the same value
      {std::string("\0", 1), std::string("\0", 1)},
  };
  for (const auto& [cp1252, utf8] : cases) {
    EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
  }
}

TEST(Cp1252Test, UnmappableAndMalformedInput) {
  const std::string cases[] = {
      "日",             // outside the code page
      "😀",             // four-byte form
      "\xC3",           // truncated
      "\xC0\xAF",       // overlong
      "\xED\xA0\x80",   // surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xFF",
  };
  for (const auto& utf8 : cases) {
    EXPECT_EQ(Utf8ToCp1252Exact("a" + utf8), std::nullopt) << utf8;
    std::string lossy = Utf8ToCp1252("a" + utf8 + "b", '#');
    EXPECT_EQ(lossy.front(), 'a');
    EXPECT_EQ(lossy.back(), 'b');
    EXPECT_NE(lossy.find('#'), std::string::npos) << utf8;
    // Only replacements may stand between "a" and "b". Their number is left open, since a
    // malformed sequence may give one or several.
    EXPECT_EQ(lossy.find_first_not_of('#', 1), lossy.size() - 1) << utf8;
  }
  // Without a third argument the replacement is "?", one for each character and not for each of
  // the six bytes.
  EXPECT_EQ(Utf8ToCp1252("日本"), "??");
}

}  // namespace
}  // namespace quorvella
