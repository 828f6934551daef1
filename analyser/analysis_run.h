#pragma once
// One run of the analyser in the working directory: consulta.pl and gram.pl
// in, the answer out (not yet written).
#include <chrono>
#include <string>

#include "answer.h"
#include "run_limits.h"

namespace quorvella {

class PrologEngine;

// Where a run is: the answer written when it is given up says so.
enum class RunPhase { kReading, kLoading, kMorphology, kAnalysis };

struct RunSettings {
  std::string fst_path;    // Apertium's compiled analyser
  std::string table_path;  // the precomputed readings; empty for none
  Limits limits;
  void (*on_halt)() = nullptr;  // the grammar ended the process
  // Called as each phase begins with that phase's wall-time bound (0: the
  // bound of the phase before goes on), so the caller's watchdog can be set.
  void (*on_phase)(RunPhase phase, int seconds) = nullptr;
};

// Where the time of a run went, for the benchmark.
struct PhaseTimes {
  using Ms = std::chrono::duration<double, std::milli>;
  Ms engine{0}, grammar{0}, morphology{0}, parse{0}, diagnosis{0};
  bool loaded_transducer = false;
  bool used_table = false;
};

Answer RunAnalysis(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times);

// What the run is doing, and the size of its grammar (0 before it is read).
// Safe from any thread.
RunPhase CurrentPhase();
std::size_t GrammarBytes();

}  // namespace quorvella
