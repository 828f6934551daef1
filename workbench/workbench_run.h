#pragma once
// A whole run of the workbench: the sentences, the grammars, the analysis
// processes, the reports, and the exit status.
#include <atomic>

#include "options.h"

namespace quorvella::workbench {

enum ExitStatus {
  kExitOk = 0,
  kExitFailures = 1,     // table rows failed, or sentences were lost
  kExitError = 2,        // a file, a grammar or the command line
  kExitInterrupted = 130,
};

// `stop` and `wake_fd` as for RunPool: Ctrl+C sets the one and writes to
// the other.
int RunWorkbench(const Options& options, int wake_fd, const std::atomic<bool>& stop);

}  // namespace quorvella::workbench
