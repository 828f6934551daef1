/*
 * Splits a query such as ?- s([a,b]). into its words in one pass from left to right, refusing at
 * the first mismatch. Nothing but blanks may follow the final dot.
 */
#include "query_file.h"

#include "query.h"

namespace quorvella {
namespace {

constexpr std::string_view kOpening = "?- s([";
constexpr std::string_view kClosing = "]).";

bool IsTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

ParsedQuery Refuse(std::string problem) {
  ParsedQuery query;
  query.problem = std::move(problem);
  return query;
}

// Counts bytes from 1, so index 0 is reported as position 1.
std::string AtPosition(std::size_t index) { return " na posição " + std::to_string(index + 1); }

}  // namespace

ParsedQuery ParseQuery(std::string_view text) {
  if (!text.starts_with(kOpening))
    return Refuse("ela não começa com ?- s( seguido da lista de palavras");
  ParsedQuery query;
  std::size_t i = kOpening.size();
  std::string word;
  bool list_closed = false;
  while (i < text.size() && !list_closed) {
    auto c = static_cast<unsigned char>(text[i]);
    if (IsWordChar(c)) {
      word += static_cast<char>(c);
    } else if (c == ',' || c == ']') {
      // An empty word is accepted only in the empty list: s([]) passes with no words, while [a,]
      // and [a,,b] are refused.
      if (word.empty() && (c == ',' || !query.words.empty()))
        return Refuse("falta uma palavra" + AtPosition(i));
      if (!word.empty()) query.words.push_back(std::move(word));
      word.clear();
      list_closed = c == ']';
    } else {
      return Refuse("caractere não permitido" + AtPosition(i) + " (código " +
                    std::to_string(c) + ")");
    }
    ++i;
  }
  if (!list_closed) return Refuse("a lista de palavras não termina");
  // Starts at 1 because the loop above has already consumed the "]", leaving ")" and "." to match.
  for (std::size_t k = 1; k < kClosing.size(); ++k, ++i)
    if (i >= text.size() || text[i] != kClosing[k])
      return Refuse("esperava ). depois da lista" + AtPosition(i));
  for (std::size_t j = i; j < text.size(); ++j)
    if (!IsTrailingBlank(text[j])) return Refuse("há texto depois da consulta" + AtPosition(j));
  query.ok = true;
  return query;
}

}  // namespace quorvella
