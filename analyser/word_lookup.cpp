#include "word_lookup.h"

#include "cp1252.h"
#include "fst_analyser.h"

namespace quorvella {
namespace {

bool IsProperNounReading(const std::string& reading) {
  std::size_t tag = reading.find('<');
  return tag != std::string::npos && reading.compare(tag, 4, "<np>") == 0 &&
         reading.find('+') == std::string::npos;
}

}  // namespace

std::string Capitalise(std::string_view cp1252_word) {
  std::string word(cp1252_word);
  if (!word.empty()) {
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
  if (capitalised == cp1252_word) return readings;
  std::vector<std::string> of_capitalised =
      analyser.Analyse(Cp1252ToUtf8(capitalised)).value_or(std::vector<std::string>{});
  bool known = !readings.empty();
  for (std::string& reading : of_capitalised)
    if (!known || IsProperNounReading(reading)) readings.push_back(std::move(reading));
  return readings;
}

}  // namespace quorvella
