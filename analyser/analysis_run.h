#pragma once
// One run of go.exe in the working directory: consulta.pl and gram.pl in,
// the answer out (not yet written).
#include "answer.h"
#include "grammar_session.h"

namespace quorvella {

Answer RunAnalysis(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times);

}  // namespace quorvella
