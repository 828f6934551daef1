#include "grammar_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "whole_file.h"

namespace quorvella {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_SIZE>;

// An entry: kMagic, the key, the size of its body (8 bytes, least
// significant first), the body's SHA-256, then the body: the size of the
// compiled form (8 bytes again), the compiled form and the imports.
constexpr char kMagic[8] = {'Q', 'V', 'G', 'R', 'A', 'M', 'C', '1'};
constexpr std::size_t kHeaderSize = sizeof kMagic + 2 * SHA256_DIGEST_SIZE + 8;
constexpr std::uint64_t kLargestCompiled = 256ULL * 1024 * 1024;
constexpr const char* kScratchPrefix = ".gramatica-";
constexpr const char* kGrammarPrefix = "gramatica-";
constexpr const char* kSupportPrefix = "suporte-";
// Entries of an earlier form of the cache, which no run reads any more.
constexpr const char* kEarlierGrammarPrefix = "gram-";
// Each text of go.exe's own Prolog keeps an entry of its own: those of
// earlier texts go too.
constexpr std::size_t kKeptSupport = 4;

class Sha256 {
 public:
  Sha256() { sha256_init(&context_); }
  Sha256& Add(std::string_view bytes) {
    sha256_update(&context_, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return *this;
  }
  // A field of a key: its length first, so that no two lists of fields run
  // together into the same bytes.
  Sha256& AddField(std::string_view bytes) {
    char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<char>((bytes.size() >> (8 * i)) & 0xff);
    return Add(std::string_view(length, sizeof length)).Add(bytes);
  }
  Digest Finish() {
    Digest digest;
    sha256_digest(&context_, digest.size(), digest.data());
    return digest;
  }

 private:
  sha256_ctx context_;
};

std::string Hex(const Digest& digest) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

bool FromHex(const std::string& text, Digest* digest) {
  if (text.size() != 2 * digest->size()) return false;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < digest->size(); ++i) {
    int high = value(text[2 * i]), low = value(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    (*digest)[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return true;
}

// A directory of ours that no one else may write in (nor, when `private_`,
// read); made with mode 0700 when missing.
bool OwnDirectory(const std::string& path, bool private_) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (info.st_uid != ::geteuid()) return false;
  return (info.st_mode & (private_ ? 077 : 022)) == 0;
}

bool ReadAll(int fd, std::size_t size, std::string* bytes) {
  bytes->resize(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, bytes->data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  char extra;
  return ::read(fd, &extra, 1) == 0;  // nothing was appended meanwhile
}

void AppendSize(std::uint64_t size, std::string* bytes) {
  for (int i = 0; i < 8; ++i) *bytes += static_cast<char>((size >> (8 * i)) & 0xff);
}

std::uint64_t SizeAt(std::string_view bytes) {
  std::uint64_t size = 0;
  for (int i = 0; i < 8; ++i)
    size |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return size;
}

bool SoundEntry(const std::string& entry, const Digest& key, CompiledGrammar* compiled) {
  if (entry.size() < kHeaderSize || std::memcmp(entry.data(), kMagic, sizeof kMagic) != 0)
    return false;
  std::size_t at = sizeof kMagic;
  if (std::memcmp(entry.data() + at, key.data(), key.size()) != 0) return false;
  at += key.size();
  std::uint64_t size = SizeAt(std::string_view(entry).substr(at));
  at += 8;
  if (size != entry.size() - kHeaderSize) return false;
  std::string_view body(entry.data() + kHeaderSize, entry.size() - kHeaderSize);
  Digest digest = Sha256().Add(body).Finish();
  if (std::memcmp(entry.data() + at, digest.data(), digest.size()) != 0) return false;
  if (body.size() < 8 || SizeAt(body) > body.size() - 8) return false;
  std::size_t form = static_cast<std::size_t>(SizeAt(body));
  compiled->form.assign(body.substr(8, form));
  compiled->imports.assign(body.substr(8 + form));
  return true;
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
  if (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return {};
  std::string dir = base + "/quorvella/gramaticas";
  if (!OwnDirectory(base + "/quorvella", false) || !OwnDirectory(dir, true)) return {};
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

std::string CompiledGrammarKey(std::string_view version, std::string_view support,
                               std::string_view name, std::string_view bytes) {
  return Hex(Sha256()
                 .AddField("quorvella gramatica compilada 1")
                 .AddField(version)
                 .AddField(support)
                 .AddField(name)
                 .AddField(bytes)
                 .Finish());
}

std::string CompiledGrammarPath(const std::string& directory, const std::string& key) {
  return directory + "/" + kGrammarPrefix + key;
}

std::string CompiledSupportKey(std::string_view version, std::string_view support) {
  return Hex(Sha256()
                 .AddField("quorvella suporte compilado 1")
                 .AddField(version)
                 .AddField(support)
                 .Finish());
}

std::string CompiledSupportPath(const std::string& directory, const std::string& key) {
  return directory + "/suporte-" + key;
}

namespace {

CacheEntry ReadEntry(const std::string& path, const std::string& key, CompiledGrammar* compiled) {
  Digest raw_key;
  if (!FromHex(key, &raw_key)) return CacheEntry::kMissing;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return CacheEntry::kMissing;
  bool sound = false;
  if (fd >= 0) {
    struct stat info {};
    std::string entry;
    sound = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & 022) == 0 && static_cast<std::uint64_t>(info.st_size) >= kHeaderSize &&
            static_cast<std::uint64_t>(info.st_size) <= kHeaderSize + kLargestCompiled &&
            ReadAll(fd, static_cast<std::size_t>(info.st_size), &entry) &&
            SoundEntry(entry, raw_key, compiled);
    ::close(fd);
  }
  if (sound) return CacheEntry::kFound;
  *compiled = CompiledGrammar{};
  ::unlink(path.c_str());
  return CacheEntry::kRefused;
}

int StoreEntry(const std::string& directory, const std::string& path, const std::string& key,
               const CompiledGrammar& compiled) {
  Digest raw_key;
  std::string body;
  AppendSize(compiled.form.size(), &body);
  body += compiled.form;
  body += compiled.imports;
  if (!FromHex(key, &raw_key) || body.size() > kLargestCompiled) return EINVAL;
  std::string entry(kMagic, sizeof kMagic);
  entry.append(reinterpret_cast<const char*>(raw_key.data()), raw_key.size());
  AppendSize(body.size(), &entry);
  Digest digest = Sha256().Add(body).Finish();
  entry.append(reinterpret_cast<const char*>(digest.data()), digest.size());
  entry += body;
  // Written beside, for the user alone (mkstemp's mode 0600), and renamed
  // over the entry; another run that kept the same entry meanwhile had the
  // same bytes to write.
  std::string temporary =
      directory + "/" + kScratchPrefix + std::to_string(::getpid()) + "-entrada-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = WriteAll(fd, entry);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

CacheEntry ReadCompiledGrammar(const std::string& directory, const std::string& key,
                               CompiledGrammar* compiled) {
  return ReadEntry(CompiledGrammarPath(directory, key), key, compiled);
}

namespace {

bool StartsWith(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

using Written = std::vector<std::pair<struct timespec, std::string>>;

// Removes the entries in `entries` beyond the newest `kept`, by the time
// each was written.
void RemoveAllButNewest(DIR* dir, Written& entries, std::size_t kept) {
  if (entries.size() <= kept) return;
  auto newer = [](const auto& a, const auto& b) {
    return a.first.tv_sec != b.first.tv_sec ? a.first.tv_sec > b.first.tv_sec
                                            : a.first.tv_nsec > b.first.tv_nsec;
  };
  std::nth_element(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept),
                   entries.end(), newer);
  for (std::size_t i = kept; i < entries.size(); ++i)
    ::unlinkat(::dirfd(dir), entries[i].second.c_str(), 0);
}

// Removes the grammar entries of `directory` beyond the newest `kept`, the
// entries of go.exe's own Prolog beyond the newest kKeptSupport, and the
// entries of the cache's earlier form. Another run may be reading one of
// them: it then refuses or misses it and loads from the source.
void RemoveOldEntries(const std::string& directory, std::size_t kept) {
  Written grammars, supports;
  if (DIR* dir = ::opendir(directory.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      if (StartsWith(e->d_name, kEarlierGrammarPrefix)) {
        ::unlinkat(::dirfd(dir), e->d_name, 0);
        continue;
      }
      Written* kind = StartsWith(e->d_name, kGrammarPrefix)   ? &grammars
                      : StartsWith(e->d_name, kSupportPrefix) ? &supports
                                                              : nullptr;
      struct stat info {};
      if (kind != nullptr && ::fstatat(::dirfd(dir), e->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        kind->emplace_back(info.st_mtim, e->d_name);
    }
    RemoveAllButNewest(dir, grammars, kept);
    RemoveAllButNewest(dir, supports, kKeptSupport);
    ::closedir(dir);
  }
}

// The process that writes the hidden file `name`: ours are
// ".gramatica-<pid>-...", the engine's ".<file>.<pid>". 0 when none shows.
long WriterOf(const char* name) {
  if (StartsWith(name, kScratchPrefix))
    return std::strtol(name + std::strlen(kScratchPrefix), nullptr, 10);
  const char* dot = std::strrchr(name, '.');
  if (dot == nullptr || dot == name || dot[1] == '\0') return 0;
  for (const char* c = dot + 1; *c != '\0'; ++c)
    if (*c < '0' || *c > '9') return 0;
  return std::strtol(dot + 1, nullptr, 10);
}

}  // namespace

int StoreCompiledGrammar(const std::string& directory, const std::string& key,
                         const CompiledGrammar& compiled) {
  int error = StoreEntry(directory, CompiledGrammarPath(directory, key), key, compiled);
  if (error == 0) RemoveOldEntries(directory, kKeptCompiledGrammars);
  return error;
}

CacheEntry ReadCompiledSupport(const std::string& directory, const std::string& key,
                               CompiledGrammar* compiled) {
  return ReadEntry(CompiledSupportPath(directory, key), key, compiled);
}

int StoreCompiledSupport(const std::string& directory, const std::string& key,
                         const CompiledGrammar& compiled) {
  return StoreEntry(directory, CompiledSupportPath(directory, key), key, compiled);
}

std::string CompiledGrammarScratch(const std::string& directory) {
  // Every file that a run writes before renaming it is hidden and carries
  // the run's pid: ours, and those the engine writes a compiled form
  // through (a grammar's scratch or a library's form), ".<name>.<pid>".
  if (DIR* dir = ::opendir(directory.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      if (e->d_name[0] != '.') continue;
      long pid = WriterOf(e->d_name);
      if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
  }
  static int made = 0;
  return directory + "/" + kScratchPrefix + std::to_string(::getpid()) + "-" +
         std::to_string(made++) + ".qlf";
}

}  // namespace quorvella
