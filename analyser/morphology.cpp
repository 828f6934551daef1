/*
 * Answers which readings a word has, asking the table first and the transducer after it, and
 * remembers each answer, failures included. Whole words and pieces have separate maps because the
 * same string can get different answers: a piece missing from an open table has no readings, while
 * a word may still go to the transducer. LookUpAhead fills both maps before they are needed.
 */
#include "morphology.h"

#include <set>

#include "fst_analyser.h"
#include "morfo_readings.h"
#include "word_lookup.h"

namespace quorvella {

Morphology::Morphology(std::string fst_path, const std::string& table_path)
    : fst_path_(std::move(fst_path)) {
  // Without a stamp of the transducer there is nothing to check the table against, so it stays
  // closed.
  if (!table_path.empty())
    if (std::optional<FileStamp> stamp = StampOf(fst_path_)) table_.Open(table_path, *stamp);
}

// Defined here because unique_ptr needs the complete FstAnalyser, which the header only declares.
Morphology::~Morphology() = default;

bool Morphology::Give(const Found& found, std::vector<std::string>* readings, std::string* problem) {
  if (!found.ok) {
    *problem = found.problem;
    return false;
  }
  *readings = found.readings;
  return true;
}

Morphology::Found Morphology::LookUp(std::string_view cp1252_word) {
  Found found;
  if (std::optional<std::vector<std::string>> in_table = table_.Find(cp1252_word)) {
    found.ok = true;
    found.readings = std::move(*in_table);
    return found;
  }
  // Having no readings is a successful answer, not a failure. A closed table never takes this
  // branch, since its flag is still false.
  if (table_.HoldsEveryKnownWord()) {
    found.ok = true;
    return found;
  }
  // Loading is tried once; after a failure, later words get the same stored problem.
  if (analyser_ == nullptr && !load_failed_) {
    auto analyser = std::make_unique<FstAnalyser>();
    if (analyser->Load(fst_path_, &load_problem_))
      analyser_ = std::move(analyser);
    else
      load_failed_ = true;
  }
  if (analyser_ == nullptr) {
    found.problem = load_problem_;
    return found;
  }
  found.ok = true;
  found.readings = LookUpWord(*analyser_, cp1252_word);
  return found;
}

bool Morphology::Readings(std::string_view cp1252_word, std::vector<std::string>* readings,
                          std::string* problem) {
  auto [kept, fresh] = words_.try_emplace(std::string(cp1252_word));
  if (fresh) kept->second = LookUp(cp1252_word);
  return Give(kept->second, readings, problem);
}

bool Morphology::PieceReadings(std::string_view cp1252_piece, std::vector<std::string>* readings,
                               std::string* problem) {
  if (!table_.IsOpen()) return Readings(cp1252_piece, readings, problem);
  auto [kept, fresh] = pieces_.try_emplace(std::string(cp1252_piece));
  if (fresh) {
    kept->second.ok = true;
    kept->second.readings = table_.Find(cp1252_piece).value_or(std::vector<std::string>{});
  }
  return Give(kept->second, readings, problem);
}

bool IsVerbForm(Morphology& morphology, const std::string& cp1252_form) {
  std::vector<std::string> readings;
  std::string problem;
  if (!morphology.PieceReadings(cp1252_form, &readings, &problem)) return false;
  // A participle's two readings, v with pp and adj, both fail this test.
  for (const MorfoReading& r : ToMorfoReadings(readings))
    if (r.parts.size() == 1 && r.parts[0].categoria == "v" && r.parts[0].tracos.tempo != "pp")
      return true;
  return false;
}

void LookUpAhead(Morphology& morphology, const std::vector<std::string>& words) {
  auto is_verb_form = [&morphology](const std::string& form) { return IsVerbForm(morphology, form); };
  std::vector<std::string> pending = words;
  std::set<std::string> done;
  std::vector<std::string> readings;
  std::string problem;
  while (!pending.empty()) {
    std::string word = std::move(pending.back());
    pending.pop_back();
    // Splitting can yield a word already handled; skipping it keeps the loop from repeating work.
    if (!done.insert(word).second) continue;
    // The readings are thrown away, as the call serves to fill the map. A longer word is still
    // split below, because its parts may be short enough.
    if (word.size() <= kLongestLookedUp) morphology.Readings(word, &readings, &problem);
    for (GluedPronoun& split : SplitGluedPronoun(word, is_verb_form)) {
      pending.push_back(std::move(split.verb));
      pending.push_back(std::move(split.pronoun));
    }
  }
}

}  // namespace quorvella
