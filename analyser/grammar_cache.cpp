#include "grammar_cache.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quorvella {
namespace {

bool MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }
  return false;
}

}  // namespace

std::string GrammarCacheDirectory() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.cache";
  } else {
    return {};
  }
  for (const std::string& dir : {base, base + "/quorvella", base + "/quorvella/gramaticas"})
    if (!MakeDirectory(dir)) return {};
  std::string dir = base + "/quorvella/gramaticas";
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return {};
  // A compiled form that cannot be written whole would break the load it is
  // written during: with the disk nearly full, there is no cache.
  constexpr unsigned long long kRoomNeeded = 64ULL * 1024 * 1024;
  struct statvfs room {};
  if (::statvfs(dir.c_str(), &room) != 0 ||
      static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < kRoomNeeded)
    return {};
  return dir;
}

}  // namespace quorvella
