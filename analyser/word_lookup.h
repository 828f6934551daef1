#pragma once
// How a word of the query is looked up in the morphological analyser.
#include <functional>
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

// An unstressed pronoun glued to the end of its verb. The query comes
// without hyphens, so "diga-me" arrives as "digame" and "vendem-se" as
// "vendemse": the verb form is what stands before the pronoun, with the
// changes the written form makes before lo/la/los/las ("compr\xE1lo" is
// "comprar" + "o", "vend\xEAla" "vender" + "a"), before nos ("vamonos"
// is "vamos" + "nos"), and after a nasal ending, where o/a/os/as are
// written no/na/nos/nas ("elegeramno" is "elegeram" + "o").
struct GluedPronoun {
  std::string verb;     // CP1252, small letters
  std::string pronoun;  // me, te, se, nos, lhe, lhes, o, a, os, as
  bool operator==(const GluedPronoun&) const = default;
};

// Every way to read a CP1252 word as a verb form the morphology knows
// (IsVerbForm) followed by a glued pronoun; empty for most words.
std::vector<GluedPronoun> SplitGluedPronoun(
    std::string_view cp1252_word, const std::function<bool(const std::string&)>& is_verb_form);

// The first letter in capitals: a-z and the accented small letters of CP1252.
std::string Capitalise(std::string_view cp1252_word);

}  // namespace quorvella
