#pragma once
// Helpers for the window tests: a temporary working directory, a recorder in
// place of the error message boxes, the fake analyser, and the program's
// start-up windows.
#include <QString>
#include <QStringList>
#include <string>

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

}  // namespace quorvella::test
