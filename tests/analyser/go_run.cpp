/*
 * Each GoWorkDir owns a temporary directory in which a test writes gram.pl and consulta.pl, starts
 * the program as a child process and collects the exit code, resultado.pl and stderr. Start forks
 * and returns at once, so several runs can share one directory; each process id must later be
 * waited for, by Wait or by the test itself. Runs share one go.stderr, which Start appends to and
 * Wait removes after reading. The destructor deletes the directory, so children should have ended
 * by then.
 */
#include "go_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvella::testing {

GoWorkDir::GoWorkDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvella-go-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern holds the real name only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

GoWorkDir::~GoWorkDir() {
  // The overload taking an error code does not throw on a file system error, which matters in a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void GoWorkDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string GoWorkDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  // A missing file reads as empty, just like an empty one; Exists tells them apart.
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool GoWorkDir::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

void GoWorkDir::WriteGrammar(const std::vector<std::string>& lines) const {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  Write("gram.pl", text);
}

void GoWorkDir::WriteQuery(const std::vector<std::string>& words) const {
  std::string text = "?- s([";
  // The comma goes before each word but the first: a and b give "?- s([a,b]).", and no words give
  // "?- s([]).".
  for (std::size_t i = 0; i < words.size(); ++i) text += (i ? "," : "") + words[i];
  Write("consulta.pl", text + "]).");
}

int GoWorkDir::Start(const std::string& program, long address_space_megabytes,
                     const char* option) const {
  std::string errors = File("go.stderr");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // Appending lets runs that overlap share the file without overwriting each other's messages.
    int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    int out = ::open("/dev/null", O_WRONLY);
    // _exit skips the exit handlers and stream flushing inherited from the test program, which are
    // the parent's to run.
    if (err < 0 || out < 0 || ::chdir(path_.c_str()) != 0) _exit(120);
    ::dup2(err, 2);
    ::dup2(out, 1);
    if (address_space_megabytes > 0) {
      struct rlimit limit {};
      // Shifting by 20 turns megabytes into bytes, so 64 becomes 67108864.
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(address_space_megabytes) << 20;
      ::setrlimit(RLIMIT_AS, &limit);
    }
    ::execl(program.c_str(), "go.exe", option, static_cast<char*>(nullptr));
    // Reached only when execl fails. A null option simply ends the argument list early.
    _exit(121);
  }
  return pid;
}

GoResult GoWorkDir::Wait(int pid) const {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) throw std::runtime_error("waitpid failed");
  GoResult result;
  // Death by a signal is reported as 128 plus its number, so signal 9 gives 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.answer = Read("resultado.pl");
  result.errors = Read("go.stderr");
  // Start appends, so without this the next run's errors would begin with those of this one.
  std::filesystem::remove(path_ / "go.stderr");
  return result;
}

std::vector<std::string> GoWorkDir::OtherFiles(const std::vector<std::string>& expected) const {
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end() && name != "go.stderr")
      others.push_back(name);
  }
  return others;
}

// "a\r\nb" stores a and then returns false, as b has no line end. An empty answer returns true
// with no lines.
bool SplitAnswer(const std::string& answer, std::vector<std::string>* lines) {
  lines->clear();
  std::size_t start = 0;
  while (start < answer.size()) {
    std::size_t end = answer.find("\r\n", start);
    if (end == std::string::npos) return false;
    std::string line = answer.substr(start, end - start);
    if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) return false;
    lines->push_back(line);
    start = end + 2;
  }
  return true;
}

}  // namespace quorvella::testing
