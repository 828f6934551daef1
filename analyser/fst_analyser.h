#pragma once
// Apertium's morphological analyser, run in-process through lttoolbox.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FSTProcessor;

namespace quorvella {

class FstAnalyser {
 public:
  FstAnalyser();
  ~FstAnalyser();
  FstAnalyser(const FstAnalyser&) = delete;
  FstAnalyser& operator=(const FstAnalyser&) = delete;

  // Reads the compiled analyser (an .automorf.bin). False, with a reason in
  // `problem`, when the file cannot be read or is not an analyser.
  bool Load(const std::string& path, std::string* problem);

  // The readings of one UTF-8 word (see ReadingsOfUnit): empty when unknown,
  // nullopt when the analyser cuts it in pieces or the text is not UTF-8.
  std::optional<std::vector<std::string>> Analyse(std::string_view utf8_word);

 private:
  std::unique_ptr<FSTProcessor> processor_;
};

}  // namespace quorvella
