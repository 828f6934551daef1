/*
 * Checks the two steps that settle the working directory before start-up. ParseCommandLine turns
 * the arguments into an action, a folder or an error, and ChooseWorkingDirectory turns a given
 * folder or the environment into a full path.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include "working_directory_location.h"

namespace quorvella {
namespace {

using Action = CommandLine::Action;

// Help wins over version wherever it stands, and either is answered even beside an option that is
// not known. The folder is filled in only for kRun: "-d a --versao" leaves it empty.
TEST(CommandLineTest, ReadsTheWorkingDirectoryAndTheOtherOptions) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string folder;
    std::string error;
  } cases[] = {
      {{}, Action::kRun, "", ""},
      {{"-d", "pasta"}, Action::kRun, "pasta", ""},
      {{"--diretorio", "/home/ana/gramaticas"}, Action::kRun, "/home/ana/gramaticas", ""},
      {{"--diretorio=/tmp/x y"}, Action::kRun, "/tmp/x y", ""},
      {{"-d", "-h"}, Action::kRun, "-h", ""},  // a folder may start with "-"
      {{"--ajuda"}, Action::kHelp, "", ""},
      {{"--versao", "-h"}, Action::kHelp, "", ""},
      {{"--versao"}, Action::kVersion, "", ""},
      {{"-d"}, Action::kError, "", "falta a pasta depois de -d"},
      {{"--diretorio="}, Action::kError, "", "a pasta de trabalho indicada está vazia"},
      {{"-d", "a", "-d", "b"}, Action::kError, "", "indique uma só pasta de trabalho"},
      {{"--pasta", "a"}, Action::kError, "", "opção desconhecida: --pasta"},
      {{"gram_prim.pl"}, Action::kError, "", "opção desconhecida: gram_prim.pl"},
      {{"-platform", "--ajuda"}, Action::kHelp, "", ""},  // answered before Qt's own options
      {{"-d", "a", "--versao"}, Action::kVersion, "", ""},
  };
  for (const auto& c : cases) {
    CommandLine line = ParseCommandLine(c.arguments);
    std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.working_directory, c.folder) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

// A null pointer stands for an unset variable and must count the same as an empty one. An empty
// result means that no place was found. A given folder is resolved against "/repo" and tidied, so
// "../outra/./pasta" becomes "/outra/pasta".
TEST(WorkingDirectoryLocationTest, FollowsTheXdgRuleUnlessAFolderIsGiven) {
  struct Case {
    std::string given;
    const char* xdg;
    const char* home;
    std::string expected;
  } cases[] = {
      {"", "/dados/ana", "/home/ana", "/dados/ana/quorvella"},
      {"", "/dados/ana/", "/home/ana", "/dados/ana/quorvella"},
      {"", nullptr, "/home/ana", "/home/ana/.local/share/quorvella"},
      {"", "", "/home/ana", "/home/ana/.local/share/quorvella"},
      {"", "dados", "/home/ana", "/home/ana/.local/share/quorvella"},  // relative: ignored
      {"", nullptr, nullptr, ""},
      {"", nullptr, "", ""},
      {"", "relativo", "tambem", ""},
      {"/srv/gram/", nullptr, nullptr, "/srv/gram"},
      {"build/work", "/dados", "/home/ana", "/repo/build/work"},
      {"../outra/./pasta", nullptr, nullptr, "/outra/pasta"},
  };
  // Unset variables are named in the message, so that a failing case can be told from one with an
  // empty value.
  for (const auto& c : cases)
    EXPECT_EQ(ChooseWorkingDirectory(c.given, "/repo", c.xdg, c.home), c.expected)
        << c.given << " " << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

}  // namespace
}  // namespace quorvella
