#pragma once
// The parses as they come: the first distinct ones are kept for the answer,
// the distinct ones after them only counted.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace quorvella {

class ParseCollector {
 public:
  ParseCollector(std::size_t shown_at_most, std::size_t counted_at_most)
      : shown_at_most_(shown_at_most), counted_at_most_(counted_at_most) {}

  // False once enough parses are counted: the search can stop there.
  bool Add(const std::string& parse);

  const std::vector<std::string>& shown() const { return shown_; }
  // Distinct parses found beyond those shown.
  std::size_t more() const { return counted_.size(); }
  std::size_t shown_at_most() const { return shown_at_most_; }
  bool full() const { return counted_.size() >= counted_at_most_; }

 private:
  std::size_t shown_at_most_;
  std::size_t counted_at_most_;
  std::vector<std::string> shown_;
  std::unordered_set<std::string> shown_set_;
  // Hashes only: an ambiguous grammar can give millions of parses, and a
  // 64-bit clash among them is not worth their text in memory.
  std::unordered_set<std::size_t> counted_;
};

}  // namespace quorvella
