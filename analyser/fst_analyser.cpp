#include "fst_analyser.h"

#include <lttoolbox/fst_processor.h>
#include <lttoolbox/input_file.h>
#include <unicode/ustdio.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "lt_output.h"

namespace quorvella {

FstAnalyser::FstAnalyser() = default;
FstAnalyser::~FstAnalyser() = default;

bool FstAnalyser::Load(const std::string& path, std::string* problem) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *problem = "não foi possível abrir o analisador morfológico " + path;
    return false;
  }
  auto processor = std::make_unique<FSTProcessor>();
  try {
    processor->load(file);
    processor->initAnalysis();
  } catch (const std::exception&) {
    std::fclose(file);
    *problem = "o analisador morfológico " + path + " está danificado";
    return false;
  }
  std::fclose(file);
  if (!processor->valid()) {
    *problem = "o analisador morfológico " + path + " não é válido";
    return false;
  }
  processor_ = std::move(processor);
  return true;
}

std::optional<std::vector<std::string>> FstAnalyser::Analyse(std::string_view utf8_word) {
  if (!processor_ || utf8_word.empty()) return std::nullopt;
  // The processor keeps text from one call to the next unless the input
  // ends with a character that ends a word.
  std::string input(utf8_word);
  input += '\n';
  FILE* in = fmemopen(input.data(), input.size(), "r");
  if (in == nullptr) return std::nullopt;
  char* buffer = nullptr;
  std::size_t length = 0;
  FILE* out = open_memstream(&buffer, &length);
  if (out == nullptr) {
    std::fclose(in);
    return std::nullopt;
  }
  UFILE* uout = u_finit(out, nullptr, "UTF-8");
  bool ok = uout != nullptr;
  if (ok) {
    InputFile source;
    source.wrap(in);  // closed by `source`
    in = nullptr;
    try {
      processor_->analysis(source, uout);
    } catch (const std::exception&) {
      ok = false;  // text that is not UTF-8
    }
    u_fclose(uout);
  }
  if (in != nullptr) std::fclose(in);
  std::fclose(out);
  std::string output(buffer, length);
  std::free(buffer);
  if (!ok) return std::nullopt;
  return ReadingsOfUnit(output, utf8_word);
}

}  // namespace quorvella
