#include "launch.h"

#include <QDir>
#include <QProcess>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvella::platform {

int LaunchProgram(const QString& directory, const QString& file) {
  // The file is looked for in `directory` only, never along PATH: the child
  // starts in `directory` and runs "./" + file there.
  const QString dir = directory.isEmpty() ? QStringLiteral("./") : directory;
  const QString path = QDir(dir).filePath(file);

  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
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
  return process.startDetached() ? kLaunchSucceeded : kLaunchBadFormat;
}

}  // namespace quorvella::platform
