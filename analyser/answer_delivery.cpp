/*
 * Delivers one answer per process, by an ordinary path that may allocate and by a signal path that
 * uses only text prepared beforehand. Both paths race for g_claimed, and the winner checks that
 * the input files still hold the remembered bytes before it writes resultado.pl. RememberRequest
 * has to run first for that check to happen, and PrepareLastAnswer for the signal path to have
 * anything to write.
 */
#include "answer_delivery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "answer_file.h"
#include "cp1252.h"
#include "whole_file.h"

namespace quorvella {
namespace {

// Set by whoever delivers first; never reset.
std::atomic<bool> g_claimed{false};
// While this is false, as when the input could not be read, answers are written without comparing
// the files.
bool g_request_known = false;
std::string g_query;
std::string g_grammar;

// Whether a file still holds the bytes the run read, compared piece by
// piece (no copy of a large grammar); signal-safe.
bool UnchangedNow(const char* path, const std::string& bytes) {
  // O_NONBLOCK keeps the open from hanging on a FIFO; the S_ISREG test below then rejects it.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::size_t>(info.st_size) == bytes.size();
  // Static, so that 64 KiB are not taken from what may be a small signal stack.
  static char buffer[65536];
  std::size_t done = 0;
  while (same) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // End of file counts as a match only once all the remembered bytes were seen, so a file cut
      // short after fstat is a change.
      same = n == 0 && done == bytes.size();
      break;
    }
    // The length test comes first: it keeps memcmp inside `bytes` when the file has grown since
    // fstat.
    same = done + static_cast<std::size_t>(n) <= bytes.size() &&
           std::memcmp(buffer, bytes.data() + done, static_cast<std::size_t>(n)) == 0;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return same;
}

int Write(const Answer& answer) {
  if (g_request_known && !(UnchangedNow("consulta.pl", g_query) && UnchangedNow("gram.pl", g_grammar))) {
    std::fprintf(stderr,
                 "go.exe: consulta.pl ou gram.pl mudou durante a análise: a resposta foi "
                 "descartada\n");
    return kExitSuperseded;
  }
  // Messages go to stderr only without a parse; resultado.pl gets them in either case.
  if (answer.parses.empty())
    for (const std::string& message : answer.messages)
      std::fprintf(stderr, "go.exe: %s\n", CleanMessage(message).c_str());
  std::string problem;
  if (!WriteAnswerFile("resultado.pl", AnswerLines(answer), &problem)) {
    std::fprintf(stderr, "go.exe: %s\n", problem.c_str());
    return kExitNotWritten;
  }
  return answer.exit_code;
}

// The answer of last resort, made ready while allocating still works.
struct LastAnswer {
  std::string text;      // CR LF lines, CP1252
  std::string messages;  // for stderr
  int exit_code = kExitLimit;
};
LastAnswer g_last[2];
// Index of the slot that is ready to deliver, or -1 before the first PrepareLastAnswer.
std::atomic<int> g_last_ready{-1};
char g_temporary[64];
mode_t g_mode = 0644;

}  // namespace

const std::string& RememberRequest(std::string query, std::string grammar) {
  g_query = std::move(query);
  g_grammar = std::move(grammar);
  g_request_known = true;
  return g_grammar;
}

int DeliverAnswer(const Answer& answer) {
  // The claim is not given back when Write fails, so a failed delivery is not tried again.
  if (g_claimed.exchange(true)) return -1;
  return Write(answer);
}

void DeliverAndExit(const Answer& answer) {
  if (g_claimed.exchange(true)) return;
  int status = Write(answer);
  // _exit does not flush stdio buffers, so this must come first.
  std::fflush(stderr);
  ::_exit(status);
}

void PrepareLastAnswer(const Answer& answer) {
  // Done on the first call only, since the handler must not format a name or work out a mode.
  if (g_temporary[0] == '\0') {
    std::snprintf(g_temporary, sizeof g_temporary, "resultado.pl.%ld.fim",
                  static_cast<long>(::getpid()));
    // The umask can be read only by setting it, hence the second call to restore it. A mask of 022
    // gives mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    g_mode = 0666 & ~mask;
  }
  // Two slots: the one being filled is never the one a handler may read.
  int slot = g_last_ready.load() == 0 ? 1 : 0;
  // The first call finds -1 and fills slot 0, the next fills slot 1, then slot 0 again.
  LastAnswer& last = g_last[slot];
  last.text.clear();
  for (const std::string& line : AnswerLines(answer)) last.text += line + "\r\n";
  last.messages.clear();
  for (const std::string& message : answer.messages)
    last.messages += "go.exe: " + CleanMessage(message) + "\n";
  last.exit_code = answer.exit_code;
  // Published last, once the slot is complete.
  g_last_ready = slot;
}

void DeliverLastAnswerAndExit() {
  int slot = g_last_ready.load();
  // With nothing prepared, the process ends before the claim is touched.
  if (slot < 0 || g_claimed.exchange(true)) ::_exit(kExitLimit);
  const LastAnswer& last = g_last[slot];
  if (g_request_known && !(UnchangedNow("consulta.pl", g_query) &&
                           UnchangedNow("gram.pl", g_grammar)))
    ::_exit(kExitSuperseded);
  (void)WriteAll(2, last.messages);
  int fd = ::open(g_temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, g_mode);
  if (fd < 0) ::_exit(kExitNotWritten);
  bool written = WriteAll(fd, last.text) == 0;
  bool closed = ::close(fd) == 0;
  // The rename puts the finished file in place in one step, and only after both the writes and the
  // close succeeded.
  if (!written || !closed || ::rename(g_temporary, "resultado.pl") != 0) {
    ::unlink(g_temporary);
    ::_exit(kExitNotWritten);
  }
  ::_exit(last.exit_code);
}

}  // namespace quorvella
