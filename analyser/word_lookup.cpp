/*
 * Finds the readings of a query word and the ways to split it into a verb and a glued pronoun.
 * LookUpWord asks the analyser for the word as given and again capitalised, and merges the
 * answers. SplitGluedPronoun does no lookup itself: it undoes the spelling changes at the join and
 * lets the caller's is_verb_form decide which candidates are verbs.
 */
#include "word_lookup.h"

#include <algorithm>

#include "cp1252.h"
#include "fst_analyser.h"

namespace quorvella {
namespace {

// The first tag must be <np>, and a "+", which joins several units in one reading, rules it out.
bool IsProperNounReading(const std::string& reading) {
  std::size_t tag = reading.find('<');
  return tag != std::string::npos && reading.compare(tag, 4, "<np>") == 0 &&
         reading.find('+') == std::string::npos;
}

// CP1252 small letters with the accent of a verb form before lo/la/los/las.
constexpr char kAAcute = '\xE1', kEAcute = '\xE9', kECircumflex = '\xEA', kIAcute = '\xED',
               kOCircumflex = '\xF4';

// "compr\xE1" -> "comprar", "vend\xEA" -> "vender", "part\xED" -> "partir",
// "p\xF4" -> "p\xF4r", "vendemo" -> "vendemos": the forms that can stand
// before lo/la/los/las, which have lost their final r or s.
std::vector<std::string> FormsBeforeLo(const std::string& rest) {
  std::vector<std::string> forms;
  char last = rest.back();
  std::string stem = rest.substr(0, rest.size() - 1);
  if (last == kAAcute) forms.push_back(stem + "ar");
  if (last == kECircumflex || last == kEAcute) forms.push_back(stem + "er");
  if (last == kIAcute) forms.push_back(stem + "ir");
  if (last == kOCircumflex) forms.push_back(rest + "r");
  if (rest.ends_with("mo")) forms.push_back(rest + "s");
  return forms;
}

bool IsPlainObjectPronoun(std::string_view written) {
  return written == "o" || written == "a" || written == "os" || written == "as";
}

// After a nasal ending (-m, -\xE3o, -\xF5e) the pronoun o/a/os/as is written
// no/na/nos/nas: "elegeram-no", "p\xF5e-na", "d\xE3o-nos".
bool EndsInNasal(const std::string& rest) {
  return rest.ends_with("m") || rest.ends_with("\xE3o") || rest.ends_with("\xF5" "e");
}

// a e i o u and their accented CP1252 forms.
bool EndsInVowel(const std::string& rest) {
  static constexpr std::string_view kVowels =
      "aeiou\xE0\xE1\xE2\xE3\xE9\xEA\xED\xF3\xF4\xF5\xFA";
  return !rest.empty() && kVowels.find(rest.back()) != std::string_view::npos;
}

}  // namespace

std::vector<GluedPronoun> SplitGluedPronoun(
    std::string_view cp1252_word, const std::function<bool(const std::string&)>& is_verb_form) {
  struct Ending {
    std::string_view written;
    std::string_view pronoun;
  };
  static constexpr Ending kEndings[] = {
      {"me", "me"},   {"te", "te"},   {"se", "se"},   {"nos", "nos"}, {"lhes", "lhes"},
      {"lhe", "lhe"}, {"os", "os"},   {"as", "as"},   {"o", "o"},     {"a", "a"},
      {"los", "os"},  {"las", "as"},  {"lo", "o"},    {"la", "a"},
      {"nos", "os"},  {"nas", "as"},  {"no", "o"},    {"na", "a"},
  };
  constexpr std::size_t kShortestVerb = 2;
  std::vector<GluedPronoun> splits;
  for (const Ending& ending : kEndings) {
    // At least two characters must remain for the verb, so "nos" needs a word of five or more.
    // This also keeps rest from being empty below.
    if (cp1252_word.size() < ending.written.size() + kShortestVerb ||
        !cp1252_word.ends_with(ending.written))
      continue;
    std::string rest(cp1252_word.substr(0, cp1252_word.size() - ending.written.size()));
    std::vector<std::string> forms;
    // Comparing written with pronoun keeps "lhe" and "lhes" out of this branch, and lets "nos" be
    // tried twice: as itself, and as "os" after a nasal.
    if (ending.written.starts_with("l") && ending.pronoun != ending.written) {
      forms = FormsBeforeLo(rest);
    } else if (ending.written.starts_with("n") && ending.pronoun != ending.written) {
      if (EndsInNasal(rest)) forms.push_back(rest);
    } else if (IsPlainObjectPronoun(ending.written) && !EndsInVowel(rest)) {
      // After m, r, s, z the pronoun is no, lo...: "ficamos" is not "ficam" + "os".
    } else {
      forms.push_back(rest);
      // "vamonos" leaves "vamo", so both "vamo" and "vamos" are offered and is_verb_form chooses.
      if (ending.written == "nos" && rest.ends_with("mo")) forms.push_back(rest + "s");
    }
    for (const std::string& verb : forms) {
      GluedPronoun split{verb, std::string(ending.pronoun)};
      if (is_verb_form(verb) && std::find(splits.begin(), splits.end(), split) == splits.end())
        splits.push_back(std::move(split));
    }
  }
  return splits;
}

std::string Capitalise(std::string_view cp1252_word) {
  std::string word(cp1252_word);
  if (!word.empty()) {
    // Unsigned, since accented letters would be negative in a signed char. Capitals lie 0x20
    // lower, as 0xE1 to 0xC1; 0xF7 is the division sign, and 0xFF has its capital elsewhere in
    // CP1252.
    auto c = static_cast<unsigned char>(word[0]);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      word[0] = static_cast<char>(c - 0x20);
  }
  return word;
}

std::vector<std::string> LookUpWord(FstAnalyser& analyser, std::string_view cp1252_word) {
  std::vector<std::string> readings =
      analyser.Analyse(Cp1252ToUtf8(cp1252_word)).value_or(std::vector<std::string>{});
  std::string capitalised = Capitalise(cp1252_word);
  // Nothing changed, so a second lookup would only repeat the same readings.
  if (capitalised == cp1252_word) return readings;
  std::vector<std::string> of_capitalised =
      analyser.Analyse(Cp1252ToUtf8(capitalised)).value_or(std::vector<std::string>{});
  // Taken before the loop, which appends to readings: testing readings.empty() inside it would let
  // only the first reading of an unknown word through.
  bool known = !readings.empty();
  for (std::string& reading : of_capitalised)
    if (!known || IsProperNounReading(reading)) readings.push_back(std::move(reading));
  return readings;
}

}  // namespace quorvella
