#pragma once
// The program's command line: which working directory to use.
//   -d PASTA, --diretorio PASTA, --diretorio=PASTA
//   -h, --ajuda        --versao
#include <string>
#include <vector>

namespace quorvella {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  std::string working_directory;  // as given; empty: the default one
  std::string error;              // for kError, in Portuguese
};

// `arguments` without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --ajuda, in Portuguese.
std::string CommandLineHelp(const std::string& program);

}  // namespace quorvella
