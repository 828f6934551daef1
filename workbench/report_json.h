#pragma once
// The report of a run as JSON: the run's facts, then one object per
// sentence and grammar, with the answer's lines as they are.
#include <string>
#include <vector>

#include "row.h"

namespace quorvella::workbench {

struct RunFacts {
  std::string input;                  // the input file
  std::vector<std::string> grammars;  // in the order of the rows
  bool interrupted = false;
  std::size_t sentences = 0;          // in the input
  int processes = 0;                  // analysis processes started
  long peak_rss_kilobytes = 0;        // of the largest of them
};

std::string JsonReport(const RunFacts& facts, const std::vector<Row>& rows);

// A JSON string literal, quotes included.
std::string JsonString(const std::string& utf8);

}  // namespace quorvella::workbench
