/*
 * Computes a 64-bit hash of bytes in memory or of a file and gives it as hexadecimal text. Both
 * entry points start from the same basis and use the same mixing step, so a string and a file with
 * equal bytes get equal text.
 */
#include "content_hash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace quorvella {
namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= kPrime;
  }
  return hash;
}

std::string Hex(std::uint64_t hash) {
  // Room for sixteen digits and the terminating zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

std::string ContentHash(std::string_view bytes) { return Hex(Mix(kOffsetBasis, bytes)); }

std::optional<std::string> FileContentHash(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::uint64_t hash = kOffsetBasis;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // The hash carries over from block to block, so where the reads split the file does not change
    // the result.
    hash = Mix(hash, std::string_view(buffer, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return Hex(hash);
}

}  // namespace quorvella
