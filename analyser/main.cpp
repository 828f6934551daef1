// go.exe: analyses the query in consulta.pl with the grammar in gram.pl and
// writes the answer to resultado.pl, all in the working directory.
//   --tempos       print where the time went on stderr
//   --sem-tabela   look every word up in the transducer (for comparison)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "analysis_run.h"
#include "answer_delivery.h"
#include "messages.h"
#include "prolog_engine.h"
#include "watchdog.h"

namespace {

using namespace quorvella;
using Clock = std::chrono::steady_clock;

// The directory of this program, where the build puts the table.
std::string ProgramDirectory() {
  char path[4096];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string text(path, static_cast<std::size_t>(n));
  std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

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

// The address space the process uses now, from /proc; signal-safe.
long MappedMegabytes() {
  int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[64];
  ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return -1;
  long pages = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pages = pages * 10 + (text[i] - '0');
  return pages * (::sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// An allocation refused under the address-space cap ends the engine with a
// fatal error, which halts or aborts the process: the answer, prepared
// beforehand, then names the memory bound.
bool NearMemoryCap() {
  long used = MappedMegabytes();
  return used >= 0 && used * 2 >= g_limits.memory_megabytes;
}

void OnAbort(int) {
  if (NearMemoryCap()) DeliverLastAnswerAndExit();
  ::_exit(kExitLimit);
}

// The sandbox keeps halt/0 from grammars: a halt comes from the engine.
void EngineHalted() {
  if (NearMemoryCap()) DeliverLastAnswerAndExit();
  DeliverAndExit(OnlyMessages({GrammarHaltedMessage()}, kExitBadInput));
}

// The cap is the lower of the bound and what the process was given.
void CapMemory() {
  rlim_t bytes = static_cast<rlim_t>(g_limits.memory_megabytes) << 20;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) == 0) {
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes) bytes = limit.rlim_cur;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bytes) bytes = limit.rlim_max;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_AS, &limit);
    g_limits.memory_megabytes = static_cast<int>(bytes >> 20);
  }
  struct sigaction action {};
  action.sa_handler = OnAbort;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  ::sigaction(SIGABRT, &action, nullptr);
}

void PrintTimes(const PhaseTimes& t, Clock::duration total) {
  std::fprintf(stderr,
               "go.exe tempos (ms): motor %.1f gramática %.1f morfologia %.1f análise %.1f "
               "diagnóstico %.1f total %.1f (tabela %s transdutor %s)\n",
               t.engine.count(), t.grammar.count(), t.morphology.count(), t.parse.count(),
               t.diagnosis.count(), std::chrono::duration<double, std::milli>(total).count(),
               t.used_table ? "sim" : "não", t.loaded_transducer ? "carregado" : "não usado");
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = Clock::now();
  bool print_times = false;
  bool use_table = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tempos") == 0)
      print_times = true;
    else if (std::strcmp(argv[i], "--sem-tabela") == 0)
      use_table = false;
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
  if (use_table) settings.table_path = ProgramDirectory() + "/" + QUORVELLA_MORPHOLOGY_TABLE;
  settings.limits = g_limits;
  settings.on_halt = EngineHalted;
  settings.on_phase = EnterPhase;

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
