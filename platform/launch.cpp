#include "launch.h"

#include <QDir>
#include <QProcess>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvella::platform {
namespace {

// The state and the start time of a process, from /proc/<pid>/stat.
bool StartTicks(qint64 pid, unsigned long long* ticks, char* state = nullptr) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  // The command name may hold blanks and parentheses: fields follow the last ')'.
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return false;
  const QList<QByteArray> fields = line.mid(close + 2).split(' ');
  // fields[0] is the state (field 3); the start time is field 22.
  if (fields.size() < 20) return false;
  if (state != nullptr) *state = fields[0].isEmpty() ? 0 : fields[0][0];
  bool ok = false;
  *ticks = fields[19].toULongLong(&ok);
  return ok;
}

}  // namespace

int LaunchProgram(const QString& directory, const QString& file, LaunchedProcess* launched) {
  // The file is looked for in `directory` only, never along PATH: the child
  // starts in `directory` and runs "./" + file there.
  const QString dir = directory.isEmpty() ? QStringLiteral("./") : directory;
  const QString path = QDir(dir).filePath(file);

  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (launched != nullptr) *launched = LaunchedProcess{};
  if (::stat(native.constData(), &info) != 0) {
    return errno == ENOTDIR ? kLaunchPathNotFound : kLaunchFileNotFound;
  }
  if (!S_ISREG(info.st_mode) || ::access(native.constData(), X_OK) != 0) {
    return kLaunchAccessDenied;
  }

  QProcess process;
  process.setProgram(QStringLiteral("./") + file);
  process.setWorkingDirectory(dir);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!process.startDetached(&pid)) return kLaunchBadFormat;
  if (launched != nullptr) {
    launched->pid = pid;
    StartTicks(pid, &launched->start_ticks);
  }
  return kLaunchSucceeded;
}

bool HasEnded(const LaunchedProcess& process) {
  if (process.pid <= 0) return true;
  char state = 0;
  unsigned long long ticks = 0;
  if (!StartTicks(process.pid, &ticks, &state)) return true;
  // A zombie has ended; so has a process whose id now names another.
  return state == 'Z' || state == 'X' || (process.start_ticks != 0 && ticks != process.start_ticks);
}

}  // namespace quorvella::platform
