#pragma once
// A precomputed table word -> readings, made at build time by running a word
// list and every form the transducer can analyse through LookUpWord, so
// that a run needs the analyser's transducer only when the table is
// missing, stale, or was made without those forms. The file is mapped into memory and searched in
// place; it names the transducer it was made from (size and modification
// time), and a table that does not match the installed transducer is ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvella {

struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t mtime_sec = 0;
  std::int64_t mtime_nsec = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path);

// Entries: CP1252 word -> readings joined by "/" (JoinReadings); an empty
// value records a word that nobody knows. Keys must be unique; order free.
// `every_known_word`: the entries hold every word for which the transducer
// has a reading, so a word outside them has none.
bool WriteMorphologyTable(const std::string& path, const FileStamp& source,
                          std::vector<std::pair<std::string, std::string>> entries,
                          std::string* problem, bool every_known_word = false);

class MorphologyTable {
 public:
  MorphologyTable() = default;
  ~MorphologyTable();
  MorphologyTable(const MorphologyTable&) = delete;
  MorphologyTable& operator=(const MorphologyTable&) = delete;

  // False when the file is missing, damaged or made from another transducer.
  bool Open(const std::string& path, const FileStamp& expected_source);
  bool IsOpen() const { return data_ != nullptr; }

  // The readings of a word in the table; nullopt when the word is not in it.
  std::optional<std::vector<std::string>> Find(std::string_view cp1252_word) const;

  // Whether a word the table does not hold is one the transducer has no
  // reading for (see WriteMorphologyTable).
  bool HoldsEveryKnownWord() const { return every_known_word_; }

  std::size_t size() const { return count_; }
  // The word of the index-th entry, in byte order.
  std::string Key(std::size_t index) const;

 private:
  std::string_view KeyAt(std::size_t index) const;
  std::optional<std::string_view> ValueAfter(std::string_view key) const;

  const unsigned char* data_ = nullptr;
  std::size_t length_ = 0;
  std::size_t count_ = 0;
  bool every_known_word_ = false;
};

}  // namespace quorvella
