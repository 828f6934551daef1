// go.exe: analyses the query in consulta.pl with the grammar in gram.pl and
// writes the answer to resultado.pl, all in the working directory.
//   --tempos       print where the time went on stderr
//   --sem-tabela   look every word up in the transducer (for comparison)
//   --sem-cache    consult the grammar and the libraries from their source,
//                  neither using nor keeping compiled forms (for comparison)
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis_run.h"
#include "answer_delivery.h"
#include "messages.h"
#include "program_directory.h"
#include "prolog_engine.h"
#include "watchdog.h"

namespace {

using namespace quorvella;

Limits g_limits;

void GrammarHalted() {
  Answer answer;
  answer.messages.push_back(GrammarHaltedMessage());
  answer.exit_code = kExitBadInput;
  DeliverAndExit(answer);
}

void GiveUp() {
  Answer answer;
  if (LoadingGrammarNow()) {
    answer.messages.push_back(LimitMessage(Stop::kTime, g_limits, Stopped::kLoading));
  } else {
    answer.messages.push_back(NoParseMessage(false));
    answer.messages.push_back(LimitMessage(Stop::kTime, g_limits, Stopped::kSearch));
  }
  answer.exit_code = kExitLimit;
  DeliverAndExit(answer);
}

void PrintTimes(const PhaseTimes& t, std::chrono::steady_clock::duration total) {
  std::fprintf(stderr,
               "go.exe tempos (ms): motor %.1f bibliotecas %.1f gramática %.1f morfologia %.1f análise %.1f "
               "diagnóstico %.1f total %.1f (tabela %s transdutor %s gramática compilada %s)\n",
               t.engine.count(), t.libraries.count(), t.grammar.count(), t.morphology.count(), t.parse.count(),
               t.diagnosis.count(), std::chrono::duration<double, std::milli>(total).count(),
               t.used_table ? "sim" : "não", t.loaded_transducer ? "carregado" : "não usado",
               t.grammar_from_cache ? "sim" : "não");
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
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

  RunSettings settings;
  settings.fst_path = QUORVELLA_MORPHOLOGY_FST;
  if (use_table) settings.table_path = ProgramDirectory() + "/" + QUORVELLA_MORPHOLOGY_TABLE;
  settings.limits = g_limits;
  settings.on_halt = GrammarHalted;
  settings.grammar_cache = use_cache;

  PhaseTimes times;
  Answer answer;
  {
    Watchdog watchdog(started + std::chrono::seconds(g_limits.seconds),
                      std::chrono::seconds(g_limits.grace_seconds), PrologEngine::Interrupt, GiveUp);
    PrologEngine engine;
    answer = RunAnalysis(settings, engine, &times);
  }
  int status = DeliverAnswer(answer);
  if (print_times) PrintTimes(times, std::chrono::steady_clock::now() - started);
  std::fflush(stdout);
  std::fflush(stderr);
  // The engine is not torn down: the process ends here.
  ::_exit(status < 0 ? kExitLimit : status);
}
