/*
 * Tables of inputs and expected results pin down how a typed sentence becomes a Prolog query, how
 * single bytes are lower-cased and which bytes count as word characters. The three tests share no
 * state. The input is streamed with a failed check, so the failing row can be told from the
 * output.
 */
#include "query.h"

#include <gtest/gtest.h>

namespace quorvella {
namespace {

// Sentences as typed (CP1252 bytes) and the query composed from them.
TEST(QueryTest, ComposesTheQueryFromTheSentence) {
  // Only a blank parts words here. A tab, hyphen or comma is dropped and its neighbours join, so
  // "o\tgato" gives ogato, while "o 3 gato" leaves no empty word where the digit stood.
  const std::pair<std::string, std::string> cases[] = {
      {"O menino comeu a ma\xE7\xE3.", "?- s([o,menino,comeu,a,ma\xE7\xE3])."},
      {"  Eu   corro  ", "?- s([eu,corro])."},
      {"Voc\xEA n\xE3o est\xE1 aqui?", "?- s([voc\xEA,n\xE3o,est\xE1,aqui])."},
      {"\xC9rica viu Jo\xE3o", "?- s([\xE9rica,viu,jo\xE3o])."},
      {"A\xC7\xC3O", "?- s([a\xE7\xE3o])."},
      {"o av\xF4", "?- s([o,av\xF4])."},
      {"guarda-chuva", "?- s([guardachuva])."},
      {"gato,c\xE3o", "?- s([gatoc\xE3o])."},
      {"o 3 gato", "?- s([o,gato])."},
      {"o gato 3", "?- s([o,gato])."},
      {"meu_nome", "?- s([meu_nome])."},
      {"o\tgato", "?- s([ogato])."},
      {"", "?- s([])."},
      {"   ", "?- s([])."},
      {"...", "?- s([])."},
      {"\xD7x \xDF", "?- s([x])."},  // the multiplication sign and ß are no letters here
  };
  for (const auto& [sentence, query] : cases) EXPECT_EQ(ComposeQuery(sentence), query) << sentence;
}

TEST(QueryTest, LowerCasesAsciiAndAccentedCapitals) {
  const std::pair<unsigned char, unsigned char> cases[] = {
      {'A', 'a'},   {'Z', 'z'},   {'@', '@'},   {'[', '['},   {'a', 'a'},
      {0xBF, 0xBF}, {0xC0, 0xE0}, {0xC9, 0xE9}, {0xD4, 0xF4}, {0xD6, 0xF6},
      {0xD7, 0xD7}, {0xD8, 0xF8}, {0xDE, 0xFE}, {0xDF, 0xDF}, {0xE9, 0xE9},
  };
  for (auto [upper, lower] : cases) EXPECT_EQ(LowerCase(upper), lower) << int(upper);
  EXPECT_EQ(LowerCase("S[SN,\xC9]"), "s[sn,\xE9]");
}

TEST(QueryTest, WordCharacters) {
  const std::string word_chars = "_abcdefghijklmnopqrstuvwxyz\xE0\xE1\xE2\xE3\xE7\xE9\xEA\xED\xF3\xF4\xF5\xFA\xFC";
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(IsWordChar(static_cast<unsigned char>(c)), word_chars.find(static_cast<char>(c)) != std::string::npos)
        << c;
}

}  // namespace
}  // namespace quorvella
