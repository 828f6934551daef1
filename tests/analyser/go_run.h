#pragma once
// Runs the real go.exe in a fresh working directory of its own.
#include <filesystem>
#include <string>
#include <vector>

namespace quorvella::testing {

struct GoResult {
  int exit_code = -1;
  std::string answer;  // resultado.pl, bytes
  std::string errors;  // stderr
};

class GoWorkDir {
 public:
  GoWorkDir();
  ~GoWorkDir();
  GoWorkDir(const GoWorkDir&) = delete;
  GoWorkDir& operator=(const GoWorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

  // Grammar lines joined by CR LF, as the program installs them.
  void WriteGrammar(const std::vector<std::string>& lines) const;
  // "?- s([" + words joined by "," + "]).", no line end.
  void WriteQuery(const std::vector<std::string>& words) const;

  // Starts go.exe here and returns its process id; `program` in place of
  // the built go.exe, under an address-space limit when one is given, with
  // `option` as its one argument when given.
  int Start(const std::string& program = GO_EXE_PATH, long address_space_megabytes = 0,
            const char* option = nullptr) const;
  GoResult Wait(int pid) const;
  GoResult Run() const { return Wait(Start()); }

  // Files here other than the given ones (a temporary answer left behind).
  std::vector<std::string> OtherFiles(const std::vector<std::string>& expected) const;

 private:
  std::filesystem::path path_;
};

// The answer's lines, split at CR LF; false if some line is not ended so.
bool SplitAnswer(const std::string& answer, std::vector<std::string>* lines);

}  // namespace quorvella::testing
