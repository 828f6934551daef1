#pragma once
// Apertium's morphological analyser, run in-process through lttoolbox, which
// lives in a module of its own (transdutor_modulo.h) loaded on first need.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

// Where the transducer module is, for every FstAnalyser of the process:
// set once, before the first Load (a program finds it beside itself).
void SetTransducerModule(std::string path);

class FstAnalyser {
 public:
  FstAnalyser();
  ~FstAnalyser();
  FstAnalyser(const FstAnalyser&) = delete;
  FstAnalyser& operator=(const FstAnalyser&) = delete;

  // Reads the compiled analyser (an .automorf.bin). False, with a reason in
  // `problem`, when the module or the file cannot be loaded, or the file is
  // not an analyser.
  bool Load(const std::string& path, std::string* problem);

  // The readings of one UTF-8 word (see ReadingsOfUnit): empty when unknown,
  // nullopt when the analyser cuts it in pieces or the text is not UTF-8.
  std::optional<std::vector<std::string>> Analyse(std::string_view utf8_word);

 private:
  void* handle_ = nullptr;
};

}  // namespace quorvella
