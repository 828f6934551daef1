#include "answer_delivery.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "answer_file.h"
#include "cp1252.h"
#include "whole_file.h"

namespace quorvella {
namespace {

std::mutex g_mutex;
bool g_delivered = false;
bool g_request_known = false;
std::string g_query;
std::string g_grammar;

bool Unchanged(const char* path, const std::string& bytes) {
  std::string now;
  return ReadWholeFile(path, bytes.size() + 1, &now) == 0 && now == bytes;
}

int Write(const Answer& answer) {
  if (g_request_known && !(Unchanged("consulta.pl", g_query) && Unchanged("gram.pl", g_grammar))) {
    std::fprintf(stderr,
                 "go.exe: consulta.pl ou gram.pl mudou durante a análise: a resposta foi "
                 "descartada\n");
    return kExitSuperseded;
  }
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

void RememberRequest(std::string query, std::string grammar) {
  std::lock_guard lock(g_mutex);
  g_query = std::move(query);
  g_grammar = std::move(grammar);
  g_request_known = true;
}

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
