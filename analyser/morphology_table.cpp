/*
 * Writes the table as one sorted block of bytes and reads it back through a memory mapping. Open
 * checks the header and the source stamp before it publishes the mapping, but not the entries;
 * KeyAt and ValueAfter check those as they are reached. Find is a binary search over the offsets,
 * so it relies on the byte order that WriteMorphologyTable sets.
 */
#include "morphology_table.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "lt_output.h"
#include "whole_file.h"

namespace quorvella {
namespace {

constexpr char kMagic[8] = {'Q', 'V', 'M', 'O', 'R', 'F', 'O', '1'};
// 8 bytes of magic and five 8-byte numbers: 8 + 40 = 48.
constexpr std::size_t kHeaderSize = 48;

constexpr std::uint64_t kEveryKnownWord = 1;

// Header: magic, source size, source mtime (s, ns), entry count, flags;
// then one 64-bit offset per entry; then the entries "key\0value\0" in
// byte order of their keys. Numbers are little-endian.
void PutU64(std::string& out, std::uint64_t v) {
  // Shifting out single bytes keeps the format independent of the machine's own byte order.
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t GetU64(const unsigned char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec,
                   info.st_mtim.tv_nsec};
}

bool WriteMorphologyTable(const std::string& path, const FileStamp& source,
                          std::vector<std::pair<std::string, std::string>> entries,
                          std::string* problem, bool every_known_word) {
  // Strings compare by unsigned bytes, as the views in Find do, so both sides agree on accented
  // letters. Sorting also puts equal keys side by side for the check below.
  std::sort(entries.begin(), entries.end());
  for (std::size_t i = 1; i < entries.size(); ++i)
    if (entries[i].first == entries[i - 1].first) {
      *problem = "palavra repetida na tabela: " + entries[i].first;
      return false;
    }
  std::string out(kMagic, sizeof kMagic);
  PutU64(out, source.size);
  PutU64(out, static_cast<std::uint64_t>(source.mtime_sec));
  PutU64(out, static_cast<std::uint64_t>(source.mtime_nsec));
  PutU64(out, entries.size());
  PutU64(out, every_known_word ? kEveryKnownWord : 0);
  // Offsets count from the start of the file. With two entries the first is at 48 + 16 = 64; if it
  // is "a" with the value "x", it takes 1 + 1 + 2 = 4 bytes and the next is at 68.
  std::uint64_t offset = kHeaderSize + 8 * entries.size();
  for (const auto& [key, value] : entries) {
    PutU64(out, offset);
    offset += key.size() + value.size() + 2;
  }
  for (const auto& [key, value] : entries) {
    out += key;
    out += '\0';
    out += value;
    out += '\0';
  }
  if (int error = WriteFileAtomically(path, out)) {
    *problem = "não foi possível escrever " + path + ": " + std::strerror(error);
    return false;
  }
  return true;
}

MorphologyTable::~MorphologyTable() {
  if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), length_);
}

bool MorphologyTable::Open(const std::string& path, const FileStamp& expected_source) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // The size is checked before mapping because the header fields are read without further checks.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) < kHeaderSize) {
    ::close(fd);
    return false;
  }
  std::size_t length = static_cast<std::size_t>(info.st_size);
  // The mapping outlives the descriptor, which can be closed at once.
  void* map = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return false;
  auto* data = static_cast<const unsigned char*>(map);
  std::uint64_t count = GetU64(data + 32);
  // Dividing the length, rather than multiplying the count, keeps a huge count from overflowing. A
  // 64-byte file can hold at most (64 - 48) / 8 = 2 offsets.
  bool valid = std::memcmp(data, kMagic, sizeof kMagic) == 0 &&
               GetU64(data + 8) == expected_source.size &&
               static_cast<std::int64_t>(GetU64(data + 16)) == expected_source.mtime_sec &&
               static_cast<std::int64_t>(GetU64(data + 24)) == expected_source.mtime_nsec &&
               count <= (length - kHeaderSize) / 8;
  if (!valid) {
    ::munmap(map, length);
    return false;
  }
  // Set only after the checks pass, so a non-null data_ means an accepted header.
  data_ = data;
  length_ = length;
  count_ = static_cast<std::size_t>(count);
  every_known_word_ = (GetU64(data + 40) & kEveryKnownWord) != 0;
  return true;
}

// An entry whose offset or terminators fall outside the file reads as empty,
// so a damaged table gives wrong misses, never a crash.
std::string_view MorphologyTable::KeyAt(std::size_t index) const {
  // The index must be below count_, which both callers ensure.
  std::uint64_t offset = GetU64(data_ + kHeaderSize + 8 * index);
  if (offset >= length_) return {};
  const char* begin = reinterpret_cast<const char*>(data_) + offset;
  const char* end = reinterpret_cast<const char*>(data_) + length_;
  // The search stops at the end of the mapping, so a key without a terminator is not read past it.
  const char* key_end = static_cast<const char*>(std::memchr(begin, '\0', end - begin));
  if (key_end == nullptr) return {};
  return std::string_view(begin, key_end - begin);
}

// The value after a key that KeyAt read whole.
std::optional<std::string_view> MorphologyTable::ValueAfter(std::string_view key) const {
  // A valid empty key has a non-null pointer, which tells it from a damaged entry.
  if (key.data() == nullptr) return std::nullopt;  // an entry read as empty
  const char* value = key.data() + key.size() + 1;
  const char* end = reinterpret_cast<const char*>(data_) + length_;
  if (value > end) return std::nullopt;
  // If the key's terminator is the file's last byte, value equals end and the search over zero
  // bytes finds nothing.
  const char* value_end = static_cast<const char*>(std::memchr(value, '\0', end - value));
  if (value_end == nullptr) return std::nullopt;
  return std::string_view(value, value_end - value);
}

std::string MorphologyTable::Key(std::size_t index) const {
  return index < count_ ? std::string(KeyAt(index)) : std::string();
}

std::optional<std::vector<std::string>> MorphologyTable::Find(std::string_view cp1252_word) const {
  // A closed table answers like a miss, which lets the caller turn to the transducer.
  if (data_ == nullptr) return std::nullopt;
  std::size_t low = 0;
  std::size_t high = count_;
  while (low < high) {
    std::size_t middle = low + (high - low) / 2;
    // A damaged entry reads as empty and sorts below any non-empty word, so the search moves on to
    // the upper half.
    std::string_view key = KeyAt(middle);
    int order = key.compare(cp1252_word);
    if (order == 0) {
      // Only a key with its terminator is found: a damaged value is a miss.
      std::optional<std::string_view> value = ValueAfter(key);
      if (!value) return std::nullopt;
      return SplitReadings(*value);
    }
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return std::nullopt;
}

}  // namespace quorvella
