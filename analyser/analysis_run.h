#pragma once
// One run of the analyser in the working directory: consulta.pl and gram.pl
// in, the answer out (not yet written).
#include <chrono>
#include <string>

#include "answer.h"
#include "run_limits.h"

namespace quorvella {

class PrologEngine;

struct RunSettings {
  std::string fst_path;    // Apertium's compiled analyser
  std::string table_path;  // the precomputed readings; empty for none
  Limits limits;
  void (*on_halt)() = nullptr;  // the grammar ended the process
};

// Where the time of a run went, for the benchmark.
struct PhaseTimes {
  using Ms = std::chrono::duration<double, std::milli>;
  Ms engine{0}, grammar{0}, morphology{0}, parse{0}, diagnosis{0};
  bool loaded_transducer = false;
  bool used_table = false;
};

Answer RunAnalysis(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times);

// Whether the run is still loading the grammar: the answer written when the
// run is given up says what it was doing. Safe from any thread.
bool LoadingGrammarNow();

}  // namespace quorvella
