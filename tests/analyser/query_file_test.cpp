/*
 * ParseQuery is checked on both sides of its format: accepted texts must give exactly the listed
 * words, and refused ones the exact message with its position. No file is read; the texts are
 * passed in directly.
 */
#include "query_file.h"

#include <gtest/gtest.h>

namespace quorvella {
namespace {

TEST(ParseQuery, TakesTheWordsOfTheQueryFormat) {
  // Words are compared as CP1252 bytes, so an accented letter is one character. An empty list and
  // a lone underscore are accepted, as are blanks and line ends after the full stop.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"?- s([o,menino,comeu,a,ma\xE7\xE3]).", {"o", "menino", "comeu", "a", "ma\xE7\xE3"}},
      {"?- s([]).", {}},
      {"?- s([meu_nome]).", {"meu_nome"}},
      {"?- s([_]).", {"_"}},
      {"?- s([av\xF4]).\r\n", {"av\xF4"}},
      {"?- s([a]). \t\n\n", {"a"}},
  };
  for (const auto& [text, words] : cases) {
    ParsedQuery query = ParseQuery(text);
    EXPECT_TRUE(query.ok) << text << ": " << query.problem;
    EXPECT_EQ(query.words, words) << text;
  }
}

TEST(ParseQuery, RefusesEverythingElseSayingWhere) {
  // Positions count bytes from 1, so the A in "?- s([A])." is at 7. A text that ends too soon is
  // reported one past its end: "?- s([a])" has 9 bytes and fails at 10. Blanks after the query are
  // skipped first, which puts the second query at 12 and not at the line end at 11. A UTF-8 letter
  // fails at its first byte, code 195.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "ela não começa com ?- s( seguido da lista de palavras"},
      {"?- halt.", "ela não começa com ?- s( seguido da lista de palavras"},
      {"?- s([a]), halt.", "esperava ). depois da lista na posição 10"},
      {"?- s([a])", "esperava ). depois da lista na posição 10"},
      {"?- s([a]).x", "há texto depois da consulta na posição 11"},
      {"?- s([a]).\n?- halt.", "há texto depois da consulta na posição 12"},
      {"?- s([a,,b]).", "falta uma palavra na posição 9"},
      {"?- s([a,]).", "falta uma palavra na posição 9"},
      {"?- s([,a]).", "falta uma palavra na posição 7"},
      {"?- s([A]).", "caractere não permitido na posição 7 (código 65)"},
      {"?- s([a|B]).", "caractere não permitido na posição 8 (código 124)"},
      {"?- s(['a']).", "caractere não permitido na posição 7 (código 39)"},
      {"?- s([a b]).", "caractere não permitido na posição 8 (código 32)"},
      {"?- s([ma\xC3\xA7]).", "caractere não permitido na posição 9 (código 195)"},
      {std::string("?- s([a\0]).", 11), "caractere não permitido na posição 8 (código 0)"},
      {"?- s([a", "a lista de palavras não termina"},
  };
  for (const auto& [text, problem] : cases) {
    ParsedQuery query = ParseQuery(text);
    EXPECT_FALSE(query.ok) << text;
    EXPECT_EQ(query.problem, problem) << text;
  }
}

}  // namespace
}  // namespace quorvella
