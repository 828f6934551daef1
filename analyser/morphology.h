#pragma once
// The words' readings for one run: the precomputed table first, and the
// transducer, loaded on first need, for words the table does not hold
// (unless the table holds every word the transducer knows).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morphology_table.h"

namespace quorvella {

class FstAnalyser;

class Morphology {
 public:
  // `table_path` may name a missing or stale table: then every word goes to
  // the transducer at `fst_path`.
  Morphology(std::string fst_path, const std::string& table_path);
  ~Morphology();

  // LookUpWord's readings. False, with the reason, when the transducer was
  // needed and could not be loaded.
  bool Readings(std::string_view cp1252_word, std::vector<std::string>* readings,
                std::string* problem);

  // For a piece of a longer word, which is usually no word at all: the
  // table's readings alone when there is a table (a piece it does not hold
  // has none), so that trying pieces never loads the transducer; without a
  // table, as Readings.
  bool PieceReadings(std::string_view cp1252_piece, std::vector<std::string>* readings,
                     std::string* problem);

  bool UsesTable() const { return table_.IsOpen(); }
  bool LoadedTransducer() const { return analyser_ != nullptr; }

 private:
  std::string fst_path_;
  MorphologyTable table_;
  std::unique_ptr<FstAnalyser> analyser_;
  bool load_failed_ = false;
  std::string load_problem_;
};

}  // namespace quorvella
