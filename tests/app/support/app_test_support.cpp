/*
 * Gives window tests a running program inside a throwaway directory. A WorkDir switches the
 * process's working directory, so the relative file names used here land in it; an ErrorRecorder
 * collects reported errors, and StartedProgram makes the start-up windows and destroys them again.
 * Program joins the three, with the files in place and the recorder installed before the windows
 * appear. Working directory, error reporter and windows are shared by the whole process, so
 * objects of these types must not overlap in one test.
 */
#include "app_test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "application.h"
#include "unit1.h"

namespace quorvella::test {

WorkDir::WorkDir() : previous_(QDir::currentPath()) {
  // The QTemporaryDir is local to the constructor. With auto-removal left on, the directory would
  // vanish on return; the destructor deletes it instead.
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvella-app-XXXXXX"));
  dir.setAutoRemove(false);
  if (!dir.isValid()) throw std::runtime_error("no temporary directory");
  path_ = dir.path();
  QDir::setCurrent(path_);
}

WorkDir::~WorkDir() {
  // Leave the directory first, since Windows refuses to remove a process's current directory.
  QDir::setCurrent(previous_);
  // A grammar or answer file made unwritable by a test must not stop the clean-up.
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QDir(path_).removeRecursively();
}

QString WorkDir::Path() const { return path_; }

void WorkDir::Write(const std::string& name, const std::string& bytes) const {
  // Binary mode keeps the bytes as given; text mode on Windows would turn each CR LF into CR CR
  // LF.
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot write " + name);
}

std::string WorkDir::Read(const std::string& name) const {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WorkDir::Exists(const std::string& name) const {
  return QFile::exists(QString::fromStdString(name));
}

void WorkDir::Remove(const std::string& name) const {
  QFile::remove(QString::fromStdString(name));
}

void WorkDir::InstallFakeAnalyser(const std::string& answer, int delay_seconds) const {
  // QFile::copy never overwrites, so an earlier copy has to go first.
  QFile::remove(QStringLiteral("go.exe"));
  if (!QFile::copy(QStringLiteral(QUORVELLA_FAKE_GO), QStringLiteral("go.exe"))) {
    throw std::runtime_error("cannot copy the fake analyser");
  }
  QFile::setPermissions(QStringLiteral("go.exe"), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther);
  if (!answer.empty()) Write("fake_answer.txt", answer);
  if (delay_seconds > 0) Write("fake_delay", std::to_string(delay_seconds));
}

bool WorkDir::WaitUntilFilled(const std::string& name, int timeout_ms) const {
  return QTest::qWaitFor([&] { return !Read(name).empty(); }, timeout_ms);
}

ErrorRecorder::ErrorRecorder() {
  platform::Application::SetErrorReporter(
      [this](const QString& text) { reports_.append(text); });
}

ErrorRecorder::~ErrorRecorder() { platform::Application::SetErrorReporter({}); }

std::string SampleGrammar(const std::string& tag) {
  return "% " + tag + "\r\n"
         "s(s(SN,SV)) --> sn(SN), sv(SV).\r\n"
         "n(n(ma\xE7\xE3)) --> [ma\xE7\xE3].\r\n";
}

StartedProgram::StartedProgram() {
  // Settings the windows keep between runs go to a folder of this test
  // process (test programs run side by side and must not share one),
  // emptied for every started program: each test starts from the defaults.
  static const QTemporaryDir settings;
  // The path must be set before the windows are made, as it does not affect QSettings objects that
  // already exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QDir(settings.path() + QStringLiteral("/Quorvella")).removeRecursively();
  platform::Application::SetTitle(QStringLiteral("Quorvella v0.8"));
  platform::Application::RegisterFonts();
  CreateStartupWindows();
}

StartedProgram::~StartedProgram() {
  DestroyStartupWindows();
  WaitingForResult = false;
}

Program::Program(const Files& files)
    : Program([&files](const WorkDir& dir) {
        for (const auto& [name, bytes] : files) dir.Write(name, bytes);
      }) {}

Program::Program(const std::function<void(const WorkDir&)>& prepare) {
  prepare(dir);
  // The optional delays start-up to this point, after `prepare` has filled the directory.
  started_.emplace();
}

void Program::StopTimer() { Form1->Timer1->stop(); }

void Program::Tick() {
  platform::Guarded([] { Form1->Timer1Timer(Form1->Timer1); });
}

}  // namespace quorvella::test
