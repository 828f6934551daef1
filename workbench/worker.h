#pragma once
// An analysis process of the workbench: one engine, one grammar consulted
// once, then the sentences it is sent, each under go.exe's bounds, until
// its requests end.
#include <string>

#include "grammar_session.h"

namespace quorvella::workbench {

struct WorkerSettings {
  RunSettings run;
  std::string directory;                // its working directory
  const std::string* grammar = nullptr;  // the grammar's bytes, consulted as gram.pl
};

// In a freshly forked process: reads requests from `requests_fd`, writes
// replies to `replies_fd`, and ends the process when the requests end.
[[noreturn]] void RunWorker(const WorkerSettings& settings, int requests_fd, int replies_fd);

}  // namespace quorvella::workbench
