#pragma once
// How a word of the query is looked up in the morphological analyser.
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

class FstAnalyser;

// The readings of a word as the query gives it (CP1252, small letters): its
// own readings, plus the proper-noun readings of its capitalised form
// ("maria" -> "Maria"), since the analyser knows names only capitalised; when
// the word itself is unknown, every reading of the capitalised form. UTF-8
// readings as ReadingsOfUnit gives them; empty when nobody knows the word.
std::vector<std::string> LookUpWord(FstAnalyser& analyser, std::string_view cp1252_word);

// The first letter in capitals: a-z and the accented small letters of CP1252.
std::string Capitalise(std::string_view cp1252_word);

}  // namespace quorvella
