#pragma once
// The workbench's command line.
#include <optional>
#include <string>
#include <vector>

namespace quorvella::workbench {

struct Options {
  std::string input;
  std::vector<std::string> grammars;  // empty: all those of `directory`
  std::string directory = ".";
  int processes = 0;                  // 0: one per core
  std::string report;                 // .json for JSON, TSV otherwise; empty: a dated name
  std::string html;
  std::string compare;
  bool table = false;                 // forced; also for *.tsv inputs
  bool quiet = false;
  bool help = false;
};

// False, with a message in Portuguese, for a command line that makes no sense.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* problem);

std::string Usage();

// The grammars of a working directory: the base and every variant the
// adaptation buttons install.
std::vector<std::string> AllGrammarNames();

}  // namespace quorvella::workbench
