/*
 * Writes the bytes to a temporary file in the target's directory, syncs and closes it, then
 * renames it over the target; on a failure before the rename the old target stays as it was.
 */
#include "report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorvella::workbench {

bool WriteReportFile(const std::string& path, const std::string& bytes, std::string* problem) {
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    *problem = "Não foi possível escrever " + path + ": " + std::strerror(errno) + ".";
    return false;
  }
  // umask can be read only by setting it, so it is put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // mkstemp creates the file as 0600; a mask of 022 gives 0644 here.
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  // Kept because close and unlink may overwrite errno.
  int saved = errno;
  if (ok && ::fsync(fd) != 0) ok = false, saved = errno;
  if (::close(fd) != 0 && ok) ok = false, saved = errno;
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false, saved = errno;
  if (!ok) {
    ::unlink(temporary.c_str());
    *problem = "Não foi possível escrever " + path + ": " + std::strerror(saved == 0 ? EIO : saved) + ".";
  }
  return ok;
}

}  // namespace quorvella::workbench
