#include "worker.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

#include "memory_cap.h"
#include "messages.h"
#include "prolog_engine.h"
#include "rearmable_watchdog.h"
#include "wire.h"

namespace quorvella::workbench {
namespace {

using Clock = std::chrono::steady_clock;

// What the process owes the workbench a reply for. Whoever replies first
// (the loop, the watchdog giving up, a grammar that halts) replies; the
// others find it done.
enum class Owed { kNothing, kLoad, kSentence };

std::mutex g_mutex;
int g_replies_fd = -1;
Owed g_owed = Owed::kNothing;
std::uint32_t g_sentence = 0;
Clock::time_point g_started;
Limits g_limits;
RearmableWatchdog* g_watchdog = nullptr;

double MillisecondsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// With the lock held.
void SendLocked(Reply::Kind kind, const Answer& answer) {
  Reply reply;
  reply.kind = kind;
  reply.sentence = g_sentence;
  reply.answer = answer;
  reply.milliseconds = MillisecondsSince(g_started);
  WriteFrame(g_replies_fd, EncodeReply(reply));
  g_owed = Owed::kNothing;
}

// The answer owed now, as go.exe would write it when it ends this way;
// then the process ends.
[[noreturn]] void EndWith(const Answer& for_load, const Answer& for_sentence) {
  std::lock_guard lock(g_mutex);
  if (g_owed == Owed::kLoad) SendLocked(Reply::Kind::kLoadFailed, for_load);
  if (g_owed == Owed::kSentence) SendLocked(Reply::Kind::kAnswer, for_sentence);
  ::_exit(0);
}

// What go.exe answers when `stop` ends the loading or a sentence.
Answer LoadingStopped(Stop stop) {
  Answer answer;
  answer.messages.push_back(LimitMessage(stop, g_limits, Stopped::kLoading, GrammarBytes()));
  answer.exit_code = kExitLimit;
  return answer;
}

Answer SentenceStopped(Stop stop) {
  Answer answer;
  answer.messages.push_back(NoParseMessage(false));
  answer.messages.push_back(LimitMessage(
      stop, g_limits, CurrentPhase() == RunPhase::kMorphology ? Stopped::kMorphology : Stopped::kSearch));
  answer.exit_code = kExitLimit;
  return answer;
}

// The sandbox keeps halt/0 from grammars: a halt comes from the engine,
// which also halts when an allocation is refused under the memory cap.
void EngineHalted() {
  if (NearMemoryCap(g_limits.memory_megabytes)) EndWith(LoadingStopped(Stop::kMemory), SentenceStopped(Stop::kMemory));
  Answer answer;
  answer.messages.push_back(GrammarHaltedMessage());
  answer.exit_code = kExitBadInput;
  EndWith(answer, answer);
}

void OnAbort(int) {
  if (NearMemoryCap(g_limits.memory_megabytes)) EndWith(LoadingStopped(Stop::kMemory), SentenceStopped(Stop::kMemory));
  ::_exit(1);
}

void CapMemory() {
  g_limits.memory_megabytes = CapAddressSpaceAndCatchAbort(g_limits.memory_megabytes, OnAbort);
}

// Loading has a time bound of its own, grown with the grammar's size.
void EnterPhase(RunPhase, int seconds) {
  if (g_watchdog != nullptr && seconds > 0) g_watchdog->Arm(Clock::now() + std::chrono::seconds(seconds));
}

void GiveUp() {
  Answer loading = LoadingStopped(Stop::kTime);
  Answer searching = SentenceStopped(Stop::kTime);
  std::lock_guard lock(g_mutex);
  if (g_owed == Owed::kNothing) return;  // the step answered meanwhile
  SendLocked(g_owed == Owed::kLoad ? Reply::Kind::kLoadFailed : Reply::Kind::kAnswer,
             g_owed == Owed::kLoad ? loading : searching);
  ::_exit(0);
}

void Owe(Owed what, std::uint32_t sentence) {
  std::lock_guard lock(g_mutex);
  g_owed = what;
  g_sentence = sentence;
  g_started = Clock::now();
}

void Pay(Reply::Kind kind, const Answer& answer) {
  std::lock_guard lock(g_mutex);
  if (g_owed != Owed::kNothing) SendLocked(kind, answer);
}

void QuietStandardFiles() {
  int null = ::open("/dev/null", O_RDWR);
  if (null < 0) return;
  for (int fd : {0, 1, 2}) ::dup2(null, fd);
  if (null > 2) ::close(null);
}

}  // namespace

void RunWorker(const WorkerSettings& settings, int requests_fd, int replies_fd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Whatever the grammar prints goes nowhere; the replies have a pipe of their own.
  QuietStandardFiles();
  std::signal(SIGPIPE, SIG_DFL);
  g_replies_fd = replies_fd;
  g_limits = settings.run.limits;
  if (::chdir(settings.directory.c_str()) != 0) ::_exit(1);

  CapMemory();

  RunSettings run = settings.run;
  run.limits = g_limits;
  run.on_halt = EngineHalted;
  run.on_phase = EnterPhase;
  PrologEngine engine;
  GrammarSession session(run, engine);
  RearmableWatchdog watchdog(std::chrono::seconds(g_limits.grace_seconds), PrologEngine::Interrupt,
                             GiveUp);
  g_watchdog = &watchdog;

  Owe(Owed::kLoad, 0);
  watchdog.Arm(Clock::now() + std::chrono::seconds(g_limits.seconds));
  PhaseTimes times;
  Answer failure;
  // Under the name go.exe reads it by, so that the messages are the same.
  bool loaded = session.LoadBytes(*settings.grammar, "gram.pl", &failure, &times);
  watchdog.Disarm();
  Pay(loaded ? Reply::Kind::kReady : Reply::Kind::kLoadFailed, failure);
  if (!loaded) ::_exit(0);

  std::string payload;
  while (ReadFrame(requests_fd, &payload)) {
    std::optional<Request> request = DecodeRequest(payload);
    if (!request) ::_exit(1);
    Owe(Owed::kSentence, request->sentence);
    watchdog.Arm(Clock::now() + std::chrono::seconds(g_limits.seconds));
    Answer answer = session.Analyse(request->words, &times);
    watchdog.Disarm();
    Pay(Reply::Kind::kAnswer, answer);
  }
  ::_exit(0);
}

}  // namespace quorvella::workbench
