#pragma once
// A grammar consulted once in an embedded engine, then sentences analysed
// against it one after another. go.exe analyses one sentence per process;
// the workbench analyses many in a loop. Both go through here, so both
// answer alike and meet the same bounds.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "answer.h"
#include "run_limits.h"

namespace quorvella {

class Morphology;
class PrologEngine;
struct GrammarProblem;

// Where a run is: the answer written when it is given up says so.
enum class RunPhase { kReading, kLoading, kMorphology, kAnalysis };

struct RunSettings {
  std::string fst_path;    // Apertium's compiled analyser
  std::string table_path;  // the precomputed readings; empty for none
  // Readings already looked up by the caller (LookUpAhead), shared by every
  // session; null: a session opens fst_path and table_path itself.
  Morphology* morphology = nullptr;
  Limits limits;
  void (*on_halt)() = nullptr;  // the engine ended the process
  // Called as each phase begins with that phase's wall-time bound (0: the
  // bound of the phase before goes on), so the caller's watchdog can be set.
  void (*on_phase)(RunPhase phase, int seconds) = nullptr;
  // Keep and use compiled forms in the user's cache: the libraries', and
  // the grammar's once its bytes have loaded through every check without a
  // problem (grammar_cache.h).
  bool library_cache = true;
};

// Where the time of a run went, for the benchmark.
struct PhaseTimes {
  using Ms = std::chrono::duration<double, std::milli>;
  Ms engine{0}, libraries{0}, grammar{0}, morphology{0}, parse{0}, diagnosis{0};
  bool compiled_grammar = false;  // loaded from its kept compiled form
  bool loaded_transducer = false;
  bool used_table = false;
};

class GrammarSession {
 public:
  GrammarSession(const RunSettings& settings, PrologEngine& engine);
  ~GrammarSession();
  GrammarSession(const GrammarSession&) = delete;
  GrammarSession& operator=(const GrammarSession&) = delete;

  // Starts the engine and consults the grammar's bytes, already read from
  // the file `name`: from these very bytes, sandboxed, within the loading
  // bounds, which grow with its size. False when that failed; `failure` is
  // then the answer that every sentence gets.
  bool LoadBytes(const std::string& bytes, const std::string& name, Answer* failure, PhaseTimes* times);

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

// Starts the engine and go.exe's own Prolog in this process ahead of any
// grammar, so that processes forked from it later find them ready and only
// consult their grammar. False, with the reason, when that failed; a
// session then starts them itself, and fails the same way.
bool StartEngineAhead(const RunSettings& settings, std::string* problem);

// What the process is doing, and the size of its grammar (0 before it is
// read): the answer written when a run is given up says so. Safe from any
// thread.
RunPhase CurrentPhase();
std::size_t GrammarBytes();

}  // namespace quorvella
