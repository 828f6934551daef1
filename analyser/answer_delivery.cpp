#include "answer_delivery.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "answer_file.h"
#include "cp1252.h"

namespace quorvella {
namespace {

std::mutex g_mutex;
bool g_delivered = false;

int Write(const Answer& answer) {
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

}  // namespace

int DeliverAnswer(const Answer& answer) {
  std::lock_guard lock(g_mutex);
  if (g_delivered) return -1;
  g_delivered = true;
  return Write(answer);
}

void DeliverAndExit(const Answer& answer) {
  std::lock_guard lock(g_mutex);
  if (g_delivered) return;
  g_delivered = true;
  int status = Write(answer);
  std::fflush(stderr);
  ::_exit(status);
}

}  // namespace quorvella
