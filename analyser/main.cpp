// go.exe: analyses the query in consulta.pl with the grammar in gram.pl and
// writes the answer to resultado.pl, all in the working directory.
//   --tempos       print where the time went on stderr
//   --sem-tabela   look every word up in the transducer (for comparison)
//   --sem-cache    neither use nor keep compiled forms (for comparison): its
//                  own Prolog and the libraries load from their source, not
//                  from the form built into go.exe, and the grammar is
//                  consulted from the bytes that were read
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "analysis_run.h"
#include "fst_analyser.h"
#include "answer_delivery.h"
#include "memory_cap.h"
#include "messages.h"
#include "program_directory.h"
#include "prolog_engine.h"
#include "transdutor_modulo.h"
#include "watchdog.h"

namespace {

using namespace quorvella;
using Clock = std::chrono::steady_clock;

Limits g_limits;
Watchdog* g_watchdog = nullptr;

Answer OnlyMessages(std::vector<std::string> messages, int exit_code) {
  Answer answer;
  answer.messages = std::move(messages);
  answer.exit_code = exit_code;
  return answer;
}

// What the run answers when `stop` ends it in its current phase.
Answer StoppedAnswer(Stop stop) {
  switch (CurrentPhase()) {
    case RunPhase::kLoading:
      return OnlyMessages({LimitMessage(stop, g_limits, Stopped::kLoading, GrammarBytes())},
                          kExitLimit);
    case RunPhase::kMorphology:
      return OnlyMessages({NoParseMessage(false), LimitMessage(stop, g_limits, Stopped::kMorphology)},
                          kExitLimit);
    default:
      return OnlyMessages({NoParseMessage(false), LimitMessage(stop, g_limits, Stopped::kSearch)},
                          kExitLimit);
  }
}


void GiveUp() {
  DeliverAndExit(StoppedAnswer(Stop::kTime));
  // Another answer is being written; should that hang, the bound still holds.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ::_exit(kExitLimit);
}

void EnterPhase(RunPhase, int seconds) {
  PrepareLastAnswer(StoppedAnswer(Stop::kMemory));
  if (g_watchdog != nullptr && seconds > 0) g_watchdog->Rearm(Clock::now() + std::chrono::seconds(seconds));
}

bool NearCap() { return NearMemoryCap(g_limits.memory_megabytes); }

void OnAbort(int) {
  if (NearCap()) DeliverLastAnswerAndExit();
  ::_exit(kExitLimit);
}

// The sandbox keeps halt/0 from grammars: a halt comes from the engine.
void EngineHalted() {
  if (NearCap()) DeliverLastAnswerAndExit();
  DeliverAndExit(OnlyMessages({GrammarHaltedMessage()}, kExitBadInput));
}

// The cap is the lower of the bound and what the process was given.
void CapMemory() {
  g_limits.memory_megabytes = CapAddressSpaceAndCatchAbort(g_limits.memory_megabytes, OnAbort);
}

void PrintTimes(const PhaseTimes& t, Clock::duration total) {
  std::fprintf(stderr,
               "go.exe tempos (ms): motor %.1f bibliotecas %.1f gramática %.1f morfologia %.1f análise %.1f "
               "diagnóstico %.1f total %.1f (gramática compilada %s tabela %s transdutor %s)\n",
               t.engine.count(), t.libraries.count(), t.grammar.count(), t.morphology.count(), t.parse.count(),
               t.diagnosis.count(), std::chrono::duration<double, std::milli>(total).count(),
               t.compiled_grammar ? "sim" : "não", t.used_table ? "sim" : "não", t.loaded_transducer ? "carregado" : "não usado");
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = Clock::now();
  bool print_times = false;
  bool use_table = true;
  bool use_cache = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tempos") == 0)
      print_times = true;
    else if (std::strcmp(argv[i], "--sem-tabela") == 0)
      use_table = false;
    else if (std::strcmp(argv[i], "--sem-cache") == 0)
      use_cache = false;
    else
      std::fprintf(stderr, "go.exe: opção ignorada: %s\n", argv[i]);
  }
  // A grammar that reads from standard input gets its end at once.
  if (int null = ::open("/dev/null", O_RDONLY); null >= 0) {
    ::dup2(null, 0);
    if (null != 0) ::close(null);
  }
  CapMemory();
  PrepareLastAnswer(StoppedAnswer(Stop::kMemory));

  RunSettings settings;
  settings.fst_path = QUORVELLA_MORPHOLOGY_FST;
  SetTransducerModule(ProgramDirectory() + "/" + kTransdutorModulo);
  if (use_table) settings.table_path = ProgramDirectory() + "/" + QUORVELLA_MORPHOLOGY_TABLE;
  settings.limits = g_limits;
  settings.on_halt = EngineHalted;
  settings.on_phase = EnterPhase;
  settings.library_cache = use_cache;

  PhaseTimes times;
  int status = 0;
  {
    // Everything up to the answer on disk, the check for a newer request
    // included, runs under the watchdog.
    Watchdog watchdog(started + std::chrono::seconds(g_limits.seconds),
                      std::chrono::seconds(g_limits.grace_seconds), PrologEngine::Interrupt, GiveUp);
    g_watchdog = &watchdog;
    PrologEngine engine;
    Answer answer = RunAnalysis(settings, engine, &times);
    status = DeliverAnswer(answer);
    g_watchdog = nullptr;
  }
  if (print_times) PrintTimes(times, Clock::now() - started);
  std::fflush(stdout);
  std::fflush(stderr);
  // The engine is not torn down: the process ends here.
  ::_exit(status < 0 ? kExitLimit : status);
}
