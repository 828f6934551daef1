/*
 * Guesses readings for a word by comparing its end with a fixed table. Each row that fits swaps
 * the ending for a lemma ending and supplies the category and traits. The comparison is by bytes
 * and case-sensitive, and since CP1252 has one byte per letter, sizes count letters.
 */
#include "ending_guesser.h"

#include <array>
#include <string>

namespace quorvella {
namespace {

struct Ending {
  // In the table, "\xF5" "es" is split because the hex escape would otherwise take the "e" as
  // another digit.
  std::string_view ending;       // CP1252
  std::string_view lemma_ending; // replaces the ending in the lemma
  std::string_view categoria;
  MorfoTraits tracos;
};

// Written as CP1252 bytes: \xE7 = ç, \xE3 = ã, \xF5 = õ.
const std::array<Ending, 20> kEndings = {{
    {"mente", "mente", "adv", {}},
    {"\xE7\xE3o", "\xE7\xE3o", "n", {"f", "sg", "", ""}},
    {"\xE7\xF5" "es", "\xE7\xE3o", "n", {"f", "pl", "", ""}},
    {"s\xE3o", "s\xE3o", "n", {"f", "sg", "", ""}},
    {"s\xF5" "es", "s\xE3o", "n", {"f", "pl", "", ""}},
    {"dade", "dade", "n", {"f", "sg", "", ""}},
    {"dades", "dade", "n", {"f", "pl", "", ""}},
    {"ismo", "ismo", "n", {"m", "sg", "", ""}},
    {"ismos", "ismo", "n", {"m", "pl", "", ""}},
    {"ou", "ar", "v", {"", "sg", "3", "ifi"}},
    {"aram", "ar", "v", {"", "pl", "3", "ifi"}},
    {"iu", "ir", "v", {"", "sg", "3", "ifi"}},
    {"ava", "ar", "v", {"", "sg", "3", "pii"}},
    {"avam", "ar", "v", {"", "pl", "3", "pii"}},
    {"ando", "ar", "v", {"", "", "", "ger"}},
    {"endo", "er", "v", {"", "", "", "ger"}},
    {"indo", "ir", "v", {"", "", "", "ger"}},
    {"ar", "ar", "v", {"", "", "", "inf"}},
    {"er", "er", "v", {"", "", "", "inf"}},
    {"ir", "ir", "v", {"", "", "", "inf"}},
}};

// A guess needs a stem of a few letters before the ending.
constexpr std::size_t kShortestStem = 3;

}  // namespace

std::vector<MorfoReading> GuessByEnding(std::string_view word) {
  std::vector<MorfoReading> guesses;
  for (const Ending& e : kEndings) {
    // "dar" has 3 letters, fewer than 2 + 3, so it gets no guess. The size test leaves at least
    // three letters of stem.
    if (word.size() < e.ending.size() + kShortestStem || !word.ends_with(e.ending)) continue;
    // "blogou" loses "ou" and gains "ar", giving the lemma "blogar". No ending in the table is the
    // tail of another, so a word gets at most one guess; overlapping rows would add more, in table
    // order.
    std::string lemma(word.substr(0, word.size() - e.ending.size()));
    lemma += e.lemma_ending;
    MorfoPart part{lemma, std::string(e.categoria), e.tracos};
    guesses.push_back(MorfoReading{{std::move(part)}});
  }
  return guesses;
}

}  // namespace quorvella
