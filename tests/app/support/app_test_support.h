#pragma once
// Helpers for the window tests: a temporary working directory, a recorder in
// place of the error message boxes, the fake analyser, the program's
// start-up windows, and `Program`, the three together: the fixture of every
// window test.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvella::test {

// A fresh temporary directory, made the working directory for the object's
// life; the previous working directory comes back afterwards.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  QString Path() const;
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;  // "" for a missing file
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;

  // Puts tests/fake_go/go.exe here; `answer` goes to fake_answer.txt unless
  // empty, `delay_seconds` to fake_delay.
  void InstallFakeAnalyser(const std::string& answer = {}, int delay_seconds = 0) const;

  // Waits, handling events, until the file exists and is not empty (the fake
  // analyser writes its answer at once); false after `timeout_ms`.
  bool WaitUntilFilled(const std::string& name, int timeout_ms = 5000) const;

 private:
  QString previous_;
  QString path_;
};

// Error reports go to a list instead of message boxes while the object lives.
class ErrorRecorder {
 public:
  ErrorRecorder();
  ~ErrorRecorder();
  const QStringList& Reports() const { return reports_; }
  void Clear() { reports_.clear(); }

 private:
  QStringList reports_;
};

// A small grammar in CP1252 with CR LF lines, its first line naming `tag`.
std::string SampleGrammar(const std::string& tag);

// The program's start-up (title, fonts, Form1, Form3, Form4) for the object's
// life; afterwards the windows are gone and WaitingForResult is back at its
// load value.
class StartedProgram {
 public:
  StartedProgram();
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
};

// The program started in a fresh working directory with error reports
// recorded. `files` (name, bytes) are written before start-up, by default a
// base grammar only; or `prepare` fills the directory. Members are made in
// order and go in reverse: the windows first, the directory last.
class Program {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;
  explicit Program(const Files& files = {{"gram_prim.pl", SampleGrammar("prim")}});
  explicit Program(const std::function<void(const WorkDir&)>& prepare);

  WorkDir dir;
  ErrorRecorder errors;

  // The result poll without its 500 ms timer: StopTimer keeps the timer from
  // ticking, Tick runs one tick as the timer would (errors to the report).
  void StopTimer();
  void Tick();

 private:
  std::optional<StartedProgram> started_;
};

}  // namespace quorvella::test
