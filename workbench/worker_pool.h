#pragma once
// The analysis processes of a run: each forked with one grammar, fed its
// next sentences ahead of its answers, replaced when it dies, stopped when
// its grammar has no sentence left or the run is interrupted.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "answer.h"
#include "grammar_session.h"

namespace quorvella::workbench {

struct PoolJob {
  std::vector<std::string> grammar_directories;   // a private working directory per grammar
  std::vector<std::string> grammars;              // each grammar's bytes, read once
  std::vector<std::vector<std::string>> sentences;  // the query's words, CP1252
  RunSettings run;
  int processes = 1;
};

struct PoolEvents {
  // Every sentence of every grammar is answered once, unless the run is
  // interrupted. A grammar that cannot be loaded answers every sentence with
  // its failure; `load_failed` tells so first.
  std::function<void(std::size_t grammar, std::size_t sentence, const Answer&, double ms)> answered;
  std::function<void(std::size_t grammar, const Answer& failure)> load_failed;
  std::function<void()> tick;  // a few times a second
};

struct PoolOutcome {
  bool interrupted = false;
  long peak_rss_kilobytes = 0;  // of the largest analysis process
  int processes_started = 0;
};

// `stop` set (and a byte written to `wake_fd`'s pipe) ends the run early:
// the processes are killed and the sentences they held stay unanswered.
PoolOutcome RunPool(const PoolJob& job, const PoolEvents& events, int wake_fd,
                    const std::atomic<bool>& stop);

}  // namespace quorvella::workbench
