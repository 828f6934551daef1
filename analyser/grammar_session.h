#pragma once
// A grammar consulted once in an embedded engine, then sentences analysed
// against it one after another. go.exe analyses one sentence per process;
// the workbench analyses many in a loop. Both go through here, so both
// answer alike and meet the same bounds.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "answer.h"
#include "run_limits.h"

namespace quorvella {

class Morphology;
class PrologEngine;
struct GrammarProblem;

struct RunSettings {
  std::string fst_path;    // Apertium's compiled analyser
  std::string table_path;  // the precomputed readings; empty for none
  Limits limits;
  void (*on_halt)() = nullptr;  // the grammar ended the process
  bool grammar_cache = true;    // keep and use compiled forms (grammar, libraries)
};

// Where the time of a run went, for the benchmark.
struct PhaseTimes {
  using Ms = std::chrono::duration<double, std::milli>;
  Ms engine{0}, libraries{0}, grammar{0}, morphology{0}, parse{0}, diagnosis{0};
  bool loaded_transducer = false;
  bool used_table = false;
  bool grammar_from_cache = false;
};

class GrammarSession {
 public:
  GrammarSession(const RunSettings& settings, PrologEngine& engine);
  ~GrammarSession();
  GrammarSession(const GrammarSession&) = delete;
  GrammarSession& operator=(const GrammarSession&) = delete;

  // Starts the engine and consults the grammar at `path`. False when that
  // failed; `failure` is then the answer that every sentence gets.
  bool Load(const std::string& path, Answer* failure, PhaseTimes* times);

  // The answer for one sentence (CP1252 words), as go.exe writes it. What
  // an earlier sentence left in the engine (its words' readings, a time
  // bound met) is gone first.
  Answer Analyse(const std::vector<std::string>& words, PhaseTimes* times);

 private:
  class Sentence;

  const RunSettings& settings_;
  PrologEngine& engine_;
  std::vector<GrammarProblem> warnings_;
  std::unique_ptr<Morphology> morphology_;
  bool analysed_before_ = false;
};

// Whether the grammar is being consulted now: the answer written when the
// run is given up says what it was doing. Safe from any thread.
bool LoadingGrammarNow();

}  // namespace quorvella
