// bancada: a corpus of sentences against one grammar, several or all of them, with
// go.exe's own answers, in a few processes that each consult their grammar
// once. See Usage() for the command line.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "options.h"
#include "workbench_run.h"

namespace {

std::atomic<bool> g_stop{false};
int g_wake[2] = {-1, -1};

void OnInterrupt(int) {
  g_stop = true;
  char byte = 1;
  (void)!::write(g_wake[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvella::workbench;
  Options options;
  std::string problem;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &problem)) {
    std::fprintf(stderr, "bancada: %s\n\n%s", problem.c_str(), Usage().c_str());
    return kExitError;
  }
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return kExitOk;
  }
  if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("bancada: pipe");
    return kExitError;
  }
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
  return RunWorkbench(options, g_wake[0], g_stop);
}
