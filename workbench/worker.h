#pragma once
// An analysis process of the workbench: one engine, one grammar consulted
// once, then the sentences it is sent, each under go.exe's bounds, until
// its requests end.
#include <string>

#include "grammar_session.h"

namespace quorvella::workbench {

struct WorkerSettings {
  RunSettings run;
  std::string directory;  // holds the grammar as gram.pl, where go.exe finds it
};

// In a freshly forked process: reads requests from `requests_fd`, writes
// replies to `replies_fd`, and ends the process when the requests end.
[[noreturn]] void RunWorker(const WorkerSettings& settings, int requests_fd, int replies_fd);

}  // namespace quorvella::workbench
