#include "morphology.h"

#include "fst_analyser.h"
#include "word_lookup.h"

namespace quorvella {

Morphology::Morphology(std::string fst_path, const std::string& table_path)
    : fst_path_(std::move(fst_path)) {
  if (!table_path.empty())
    if (std::optional<FileStamp> stamp = StampOf(fst_path_)) table_.Open(table_path, *stamp);
}

Morphology::~Morphology() = default;

bool Morphology::Readings(std::string_view cp1252_word, std::vector<std::string>* readings,
                          std::string* problem) {
  if (std::optional<std::vector<std::string>> found = table_.Find(cp1252_word)) {
    *readings = std::move(*found);
    return true;
  }
  if (table_.HoldsEveryKnownWord()) {
    readings->clear();
    return true;
  }
  if (analyser_ == nullptr && !load_failed_) {
    auto analyser = std::make_unique<FstAnalyser>();
    if (analyser->Load(fst_path_, &load_problem_))
      analyser_ = std::move(analyser);
    else
      load_failed_ = true;
  }
  if (analyser_ == nullptr) {
    *problem = load_problem_;
    return false;
  }
  *readings = LookUpWord(*analyser_, cp1252_word);
  return true;
}

bool Morphology::PieceReadings(std::string_view cp1252_piece, std::vector<std::string>* readings,
                               std::string* problem) {
  if (!table_.IsOpen()) return Readings(cp1252_piece, readings, problem);
  *readings = table_.Find(cp1252_piece).value_or(std::vector<std::string>{});
  return true;
}

}  // namespace quorvella
