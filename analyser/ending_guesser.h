#pragma once
// Readings proposed by a word's ending, for words that neither the grammar's
// lexicon nor the morphological analyser know: "rapidissimamente" is an
// adverb, "blogou" a verb in the past, "zapeação" a feminine noun.
#include <string_view>
#include <vector>

#include "morfo_readings.h"

namespace quorvella {

// CP1252 word in small letters; empty when no ending fits.
std::vector<MorfoReading> GuessByEnding(std::string_view cp1252_word);

}  // namespace quorvella
