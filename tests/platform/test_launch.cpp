// Starting a program by name in a directory: no PATH search, not waited for,
// the shell launcher's result values.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "launch.h"

using quorvella::platform::LaunchProgram;

namespace {

// The file is closed before anyone launches it, as Linux refuses to execute a file still open for
// writing. Without the execute bit it serves the refusal case.
void WriteScript(const QString& path, const QByteArray& body, bool executable) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n" + body);
  file.close();
  QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
  if (executable) perms |= QFile::ExeOwner;
  QVERIFY(file.setPermissions(perms));
}

}  // namespace

// Each test runs in a fresh temporary directory made current, because the launches name their
// directory as "./".
class LaunchTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    previous_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
  }
  void cleanup() {
    // Leaves the directory before it is deleted, so the process does not stay in a removed one.
    QDir::setCurrent(previous_);
    dir_.reset();
  }

  void StartsInTheDirectoryWithoutWaiting() {
    // It records where it ran, then lingers: the launch must return at once.
    WriteScript(QStringLiteral("go.exe"), "pwd > started.txt\necho noise\necho noise >&2\nsleep 5\n",
                true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(LaunchProgram(QStringLiteral("./"), QStringLiteral("go.exe")) > 32);
    // The limit lies below the script's five-second sleep, so a launch that waited for the script
    // would exceed it.
    QVERIFY(clock.elapsed() < 4000);
    // Gives an empty string while the file cannot be opened, so the check below keeps polling.
    // Canonical paths on both sides keep a symlinked temporary directory from causing a mismatch.
    const auto started_in = [] {
      QFile started(QStringLiteral("started.txt"));
      if (!started.open(QIODevice::ReadOnly)) return QString();
      return QDir(QString::fromUtf8(started.readAll().trimmed())).canonicalPath();
    };
    QTRY_COMPARE(started_in(), QDir(dir_->path()).canonicalPath());
  }

  // A missing file gives 2; a file without the execute bit and a directory of that name both give
  // 5.
  void FailuresGiveSmallValues() {
    QCOMPARE(LaunchProgram(QStringLiteral("./"), QStringLiteral("go.exe")), 2);
    WriteScript(QStringLiteral("go.exe"), "exit 0\n", false);
    QCOMPARE(LaunchProgram(QStringLiteral("./"), QStringLiteral("go.exe")), 5);
    QFile::remove(QStringLiteral("go.exe"));
    QVERIFY(QDir().mkdir(QStringLiteral("go.exe")));
    QCOMPARE(LaunchProgram(QStringLiteral("./"), QStringLiteral("go.exe")), 5);
  }

  void NeverSearchesPath() {
    QTemporaryDir elsewhere;
    WriteScript(elsewhere.path() + QStringLiteral("/go.exe"), "touch ran_from_path\n", true);
    const QByteArray old_path = qgetenv("PATH");
    // Placed first in PATH, so any search would find this script, while the current directory has
    // no go.exe.
    qputenv("PATH", QFile::encodeName(elsewhere.path()) + ":" + old_path);
    const int result = LaunchProgram(QStringLiteral("./"), QStringLiteral("go.exe"));
    qputenv("PATH", old_path);
    QCOMPARE(result, 2);
    // Launches are not waited for, so a wrongly started script needs time to leave its mark.
    QTest::qWait(300);
    // The script touches a relative name, so the mark could land in either directory.
    QVERIFY(!QFile::exists(elsewhere.path() + QStringLiteral("/ran_from_path")));
    QVERIFY(!QFile::exists(QStringLiteral("ran_from_path")));
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString previous_;
};

QTEST_MAIN(LaunchTest)
#include "test_launch.moc"
