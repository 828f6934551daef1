#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace quorvella {
namespace {

std::string DirectoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new file beside `path`, named ".NAME.tmpNNNNNN", opened for writing;
// -1 with errno set when none could be made.
int CreateTemporaryBeside(const std::string& path, std::string* name) {
  const std::string base = DirectoryOf(path) + "/." + NameOf(path) + ".tmp";
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = base + std::to_string(random() % 1000000);
    // The kernel applies the umask to 0666, as for any new file.
    int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int ReadWholeFile(const std::string& path, std::size_t largest, std::string* bytes) {
  bytes->clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (S_ISDIR(info.st_mode))
    error = EISDIR;
  else if (!S_ISREG(info.st_mode))
    error = kNotRegularFile;
  else if (static_cast<unsigned long long>(info.st_size) > largest)
    error = EFBIG;
  // Sized once: growing by appends copies the bytes and touches fresh
  // pages at each doubling, which shows on grammars read by many processes.
  if (error == 0) bytes->reserve(static_cast<std::size_t>(info.st_size) + 1);
  char buffer[65536];
  while (error == 0) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes->append(buffer, static_cast<std::size_t>(n));
    if (bytes->size() > largest) error = EFBIG;
  }
  ::close(fd);
  return error;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // rename() would replace a read-only file without asking: ask first.
  struct stat old {};
  bool had_file = ::lstat(path.c_str(), &old) == 0;
  if (had_file && S_ISDIR(old.st_mode)) return EISDIR;
  bool regular = had_file && S_ISREG(old.st_mode);
  if (regular && ::access(path.c_str(), W_OK) != 0) return errno;

  std::string temporary;
  int fd = CreateTemporaryBeside(path, &temporary);
  if (fd < 0) return errno;
  int error = 0;
  if (regular && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace quorvella
