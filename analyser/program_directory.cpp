/*
 * Cuts the last component off the path behind /proc/self/exe, and answers "." when that link
 * cannot be read.
 */
#include "program_directory.h"

#include <unistd.h>

namespace quorvella {

std::string ProgramDirectory() {
  char path[4096];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string text(path, static_cast<std::size_t>(n));
  std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

}  // namespace quorvella
