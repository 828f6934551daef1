#include "worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <optional>

#include "wire.h"
#include "worker.h"

namespace quorvella::workbench {
namespace {

constexpr int kRequestsFd = 3;
constexpr int kRepliesFd = 4;
// Sentences handed to a process ahead of its answers: the next one is
// already in its pipe when it answers, so it never waits for this process
// to read the answer and write the next request.
constexpr std::size_t kInFlight = 2;

struct Process {
  pid_t pid = -1;
  std::size_t grammar = 0;
  int requests = -1;  // write end
  int replies = -1;   // read end
  bool ready = false;
  std::deque<std::size_t> in_flight;  // handed out, in order; it analyses the first
  bool replied_load = false;
  std::string buffer;
};

struct GrammarState {
  std::size_t next = 0;  // first sentence not yet handed out
  std::vector<std::size_t> returned;  // handed to a process that died before reading them
  Answer failure;        // every sentence's answer once `failed`
  int processes = 0;
  bool loaded = false;
  bool failed = false;
};

std::string SignalText(int status) {
  if (WIFSIGNALED(status)) return "sinal " + std::to_string(WTERMSIG(status));
  return "código " + std::to_string(WEXITSTATUS(status));
}

Answer DiedAnswer(const std::string& what, int status) {
  Answer answer;
  answer.exit_code = -1;
  answer.messages.push_back("O processo de análise terminou " + what + " sem responder (" +
                            SignalText(status) + ").");
  return answer;
}

void CloseFd(int* fd) {
  if (*fd >= 0) ::close(*fd);
  *fd = -1;
}

void CloseAllFrom(int first) {
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, first, ~0U, 0) == 0) return;
#endif
  for (int fd = first; fd < 1024; ++fd) ::close(fd);
}

class Pool {
 public:
  Pool(const PoolJob& job, const PoolEvents& events, int wake_fd, const std::atomic<bool>& stop)
      : job_(job), events_(events), wake_fd_(wake_fd), stop_(stop), grammars_(job.grammar_directories.size()) {}

  PoolOutcome Run();

 private:
  bool Pending(std::size_t g) const {
    const GrammarState& s = grammars_[g];
    return !s.failed && (!s.returned.empty() || s.next < job_.sentences.size());
  }
  std::optional<std::size_t> PickGrammar() const;
  void Spawn(std::size_t g);
  void Feed(Process& p);
  void Handle(Process& p, const Reply& reply);
  void Reap(Process& p);
  void FailGrammar(std::size_t g, const Answer& failure);
  void KillAll();

  const PoolJob& job_;
  const PoolEvents& events_;
  int wake_fd_;
  const std::atomic<bool>& stop_;
  std::vector<GrammarState> grammars_;
  std::vector<Process> processes_;
  PoolOutcome outcome_;
};

// The grammar with the most sentences waiting per process; a grammar gets a
// second process only once it has loaded and has sentences enough to share.
std::optional<std::size_t> Pool::PickGrammar() const {
  std::optional<std::size_t> best;
  double best_share = 0;
  for (std::size_t g = 0; g < grammars_.size(); ++g) {
    if (!Pending(g)) continue;
    const GrammarState& s = grammars_[g];
    std::size_t left = job_.sentences.size() - s.next + s.returned.size();
    if (s.processes > 0 && (!s.loaded || left < 4u * static_cast<std::size_t>(s.processes))) continue;
    double share = static_cast<double>(left) / (s.processes + 1) + (s.processes == 0 ? 1e9 : 0);
    if (!best || share > best_share) {
      best = g;
      best_share = share;
    }
  }
  return best;
}

void Pool::Spawn(std::size_t g) {
  int requests[2], replies[2];
  if (::pipe2(requests, O_CLOEXEC) != 0) return;
  if (::pipe2(replies, O_CLOEXEC) != 0) {
    ::close(requests[0]);
    ::close(requests[1]);
    return;
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    // Away from the terminal's Ctrl+C, which is the workbench's to handle.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
    ::setpgid(0, 0);
    ::dup2(requests[0], kRequestsFd + 100);
    ::dup2(replies[1], kRepliesFd + 100);
    ::dup2(kRequestsFd + 100, kRequestsFd);
    ::dup2(kRepliesFd + 100, kRepliesFd);
    CloseAllFrom(kRepliesFd + 1);
    WorkerSettings settings;
    settings.run = job_.run;
    settings.directory = job_.grammar_directories[g];
    settings.grammar = &job_.grammars[g];
    RunWorker(settings, kRequestsFd, kRepliesFd);
  }
  ::close(requests[0]);
  ::close(replies[1]);
  if (pid < 0) {
    ::close(requests[1]);
    ::close(replies[0]);
    return;
  }
  ::setpgid(pid, pid);
  ++outcome_.processes_started;
  Process p;
  p.pid = pid;
  p.grammar = g;
  p.requests = requests[1];
  p.replies = replies[0];
  ++grammars_[g].processes;
  processes_.push_back(std::move(p));
}

// Keeps the process's pipe holding its next sentences, or lets it end
// once none is left for its grammar.
void Pool::Feed(Process& p) {
  GrammarState& s = grammars_[p.grammar];
  while (p.requests >= 0 && p.in_flight.size() < kInFlight) {
    if (!Pending(p.grammar)) {
      CloseFd(&p.requests);  // it reads what is in the pipe, then the end
      return;
    }
    std::size_t sentence;
    if (!s.returned.empty()) {
      sentence = s.returned.back();
      s.returned.pop_back();
    } else {
      sentence = s.next++;
    }
    Request request;
    request.sentence = static_cast<std::uint32_t>(sentence);
    request.words = job_.sentences[sentence];
    if (!WriteFrame(p.requests, EncodeRequest(request))) {
      s.returned.push_back(sentence);
      CloseFd(&p.requests);  // it died: Reap will see
      return;
    }
    p.in_flight.push_back(sentence);
  }
}

void Pool::FailGrammar(std::size_t g, const Answer& failure) {
  GrammarState& s = grammars_[g];
  if (s.failed) return;
  s.failed = true;
  s.failure = failure;
  if (events_.load_failed) events_.load_failed(g, failure);
  for (std::size_t sentence : s.returned) events_.answered(g, sentence, failure, 0);
  s.returned.clear();
  for (; s.next < job_.sentences.size(); ++s.next) events_.answered(g, s.next, failure, 0);
}

void Pool::Handle(Process& p, const Reply& reply) {
  switch (reply.kind) {
    case Reply::Kind::kReady:
      p.ready = true;
      p.replied_load = true;
      grammars_[p.grammar].loaded = true;
      Feed(p);
      break;
    case Reply::Kind::kLoadFailed:
      p.replied_load = true;
      FailGrammar(p.grammar, reply.answer);
      CloseFd(&p.requests);
      break;
    case Reply::Kind::kAnswer:
      if (!p.in_flight.empty() && p.in_flight.front() == reply.sentence) {
        p.in_flight.pop_front();
        events_.answered(p.grammar, reply.sentence, reply.answer, reply.milliseconds);
        Feed(p);
      }
      break;
  }
}

void Pool::Reap(Process& p) {
  CloseFd(&p.requests);
  CloseFd(&p.replies);
  int status = 0;
  struct rusage usage {};
  while (::wait4(p.pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  outcome_.peak_rss_kilobytes = std::max(outcome_.peak_rss_kilobytes, usage.ru_maxrss);
  --grammars_[p.grammar].processes;
  p.pid = -1;
  if (stop_) return;
  if (!p.replied_load && !grammars_[p.grammar].loaded) {
    FailGrammar(p.grammar, DiedAnswer("ao carregar a gramática", status));
  } else if (!p.in_flight.empty()) {
    // A process that ends of itself has answered what it was analysing (a
    // bound it cannot go on from, as go.exe would end there too): it never
    // started the sentences in its pipe. Otherwise it died on the first.
    // The ones it never started go to another process.
    const bool ended_after_answering = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended_after_answering)
      events_.answered(p.grammar, p.in_flight.front(), DiedAnswer("durante a análise", status), 0);
    GrammarState& s = grammars_[p.grammar];
    for (std::size_t i = p.in_flight.size(); i-- > (ended_after_answering ? 0 : 1);) {
      if (s.failed)
        events_.answered(p.grammar, p.in_flight[i], s.failure, 0);
      else
        s.returned.push_back(p.in_flight[i]);
    }
    p.in_flight.clear();
  }
}

void Pool::KillAll() {
  for (Process& p : processes_) {
    if (p.pid <= 0) continue;
    ::kill(p.pid, SIGKILL);
    Reap(p);
  }
  processes_.clear();
}

PoolOutcome Pool::Run() {
  const int slots = std::max(1, job_.processes);
  while (!stop_) {
    while (static_cast<int>(processes_.size()) < slots) {
      std::optional<std::size_t> g = PickGrammar();
      if (!g) break;
      std::size_t before = processes_.size();
      Spawn(*g);
      if (processes_.size() == before) {
        FailGrammar(*g, DiedAnswer("ao ser criado", 0));
      }
    }
    if (processes_.empty()) break;

    std::vector<pollfd> fds;
    fds.push_back(pollfd{wake_fd_, POLLIN, 0});
    for (const Process& p : processes_) fds.push_back(pollfd{p.replies, POLLIN, 0});
    int n = ::poll(fds.data(), fds.size(), 100);
    if (events_.tick) events_.tick();
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (stop_) break;
    if (fds[0].revents != 0) {
      char drain[64];
      (void)!::read(wake_fd_, drain, sizeof drain);
    }
    for (std::size_t i = 0; i < processes_.size(); ++i) {
      Process& p = processes_[i];
      short revents = fds[i + 1].revents;
      if (revents == 0) continue;
      char chunk[65536];
      ssize_t got = ::read(p.replies, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got > 0) {
        p.buffer.append(chunk, static_cast<std::size_t>(got));
        std::vector<std::string> payloads;
        bool sane = TakeFrames(&p.buffer, &payloads);
        for (const std::string& payload : payloads)
          if (std::optional<Reply> reply = DecodeReply(payload)) Handle(p, *reply);
        if (sane) continue;
        ::kill(p.pid, SIGKILL);
      }
      Reap(p);
    }
    std::erase_if(processes_, [](const Process& p) { return p.pid < 0; });
  }
  outcome_.interrupted = stop_;
  KillAll();
  return outcome_;
}

}  // namespace

PoolOutcome RunPool(const PoolJob& job, const PoolEvents& events, int wake_fd,
                    const std::atomic<bool>& stop) {
  return Pool(job, events, wake_fd, stop).Run();
}

}  // namespace quorvella::workbench
