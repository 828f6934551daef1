/*
 * Reads a regular file into a string in blocks, checking its type and size on the open descriptor
 * before the first read.
 */
#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvella {

int ReadWholeFile(const char* path, std::size_t largest, std::string* text) {
  text->clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
  char buffer[65536];
  while (error == 0) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    text->append(buffer, static_cast<std::size_t>(n));
    // Checked again because the file can grow after fstat. On this error text still holds what was
    // read, up to one block past the limit.
    if (text->size() > largest) error = EFBIG;
  }
  ::close(fd);
  return error;
}

}  // namespace quorvella
