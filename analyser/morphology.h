#pragma once
// The words' readings for one run: the precomputed table first, and the
// transducer, loaded on first need, for words the table does not hold
// (unless the table holds every word the transducer knows). Each word is
// looked up once and its answer kept: the workbench looks up every word of
// its input before it forks the analysis processes, which then find them
// all in memory instead of each searching the table's pages again.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morphology_table.h"

namespace quorvella {

class FstAnalyser;

// No Portuguese word comes near this; the transducer slows down on longer
// strings, which are unknown words anyway.
constexpr std::size_t kLongestLookedUp = 100;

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
  struct Found {
    bool ok = false;
    std::vector<std::string> readings;
    std::string problem;
  };
  Found LookUp(std::string_view cp1252_word);
  static bool Give(const Found& found, std::vector<std::string>* readings, std::string* problem);

  std::unordered_map<std::string, Found> words_;
  std::unordered_map<std::string, Found> pieces_;
  std::string fst_path_;
  MorphologyTable table_;
  std::unique_ptr<FstAnalyser> analyser_;
  bool load_failed_ = false;
  std::string load_problem_;
};

// Whether a form is a finite or non-finite verb form (not a participle) that
// the morphology knows: the verb a glued pronoun may stand after.
bool IsVerbForm(Morphology& morphology, const std::string& cp1252_form);

// Looks up, ahead, every word that analysing `words` asks the morphology
// for: each word up to kLongestLookedUp bytes, the pieces tried for a glued
// pronoun, and the words it splits into.
void LookUpAhead(Morphology& morphology, const std::vector<std::string>& words);

}  // namespace quorvella
