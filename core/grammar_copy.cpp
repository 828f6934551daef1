#include "grammar_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "file_error.h"
#include "text_file.h"

namespace quorvella {
namespace {

std::string DirectoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A new, empty file beside `destination`, opened for writing, and its name.
std::FILE* CreateTemporaryBeside(const std::string& destination, std::string& name) {
  std::string base = DirectoryOf(destination) + "/." +
                     destination.substr(destination.find_last_of('/') + 1) + ".tmp";
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = base + std::to_string(random() % 1000000);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw FileError::FromErrno(errno);
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
      int err = errno;
      ::close(fd);
      ::unlink(name.c_str());
      throw FileError::FromErrno(err);
    }
    return file;
  }
  throw FileError::FromErrno(EEXIST);
}

}  // namespace

void CopyGrammarFile(const std::string& source, const std::string& destination) {
  TextFileReader reader(source);

  // The destination is replaced by a rename, which would not ask whether the
  // old file may be written: ask first, so a read-only destination is still
  // refused, and keep its permissions for the new one.
  struct stat old_stat;
  bool had_destination = ::stat(destination.c_str(), &old_stat) == 0;
  if (had_destination && !S_ISDIR(old_stat.st_mode) && ::access(destination.c_str(), W_OK) != 0)
    throw FileError::FromErrno(errno);

  std::string temporary;
  TextFileWriter writer(CreateTemporaryBeside(destination, temporary));
  try {
    if (had_destination && S_ISREG(old_stat.st_mode))
      ::chmod(temporary.c_str(), old_stat.st_mode & 07777);
    while (!reader.Eof()) writer.WriteLine(reader.ReadLine());
    reader.Close();
    writer.Close();
    if (::rename(temporary.c_str(), destination.c_str()) != 0) throw FileError::FromErrno(errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace quorvella
