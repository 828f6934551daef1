/*
 * Turns the analyser's raw output for one word into a list of readings, and packs such lists into
 * one string and back. Both ways of reading text rest on one splitter that leaves backslash
 * escapes in place, so an escaped slash inside a reading is not taken for a separator. No state is
 * kept between calls.
 */
#include "lt_output.h"

namespace quorvella {
namespace {

// Splits at the separators that are not escaped with a backslash.
std::vector<std::string> SplitUnescaped(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      parts.back() += c;
      parts.back() += text[++i];
    } else if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

std::optional<std::vector<std::string>> ReadingsOfUnit(std::string_view output,
                                                        std::string_view form) {
  std::size_t begin = output.find('^');
  if (begin == std::string_view::npos) return std::nullopt;
  std::size_t end = begin + 1;
  while (end < output.size() && output[end] != '$') {
    // An escaped character, even a dollar sign, cannot close the unit. A lone backslash at the end
    // carries `end` past the size, hence the >= below.
    if (output[end] == '\\') ++end;
    ++end;
  }
  if (end >= output.size()) return std::nullopt;
  // Anything after the unit but blanks means the word was cut in pieces.
  for (char c : output.substr(end + 1))
    if (c != '\n' && c != ' ' && c != '\r') return std::nullopt;
  for (char c : output.substr(0, begin))
    if (c != '\n' && c != ' ' && c != '\r') return std::nullopt;

  std::vector<std::string> parts =
      SplitUnescaped(output.substr(begin + 1, end - begin - 1), '/');
  if (parts.front() != form) return std::nullopt;
  parts.erase(parts.begin());
  if (parts.size() == 1 && !parts[0].empty() && parts[0][0] == '*') return std::vector<std::string>{};
  return parts;
}

std::string JoinReadings(const std::vector<std::string>& readings) {
  std::string joined;
  for (const std::string& r : readings) {
    if (!joined.empty()) joined += '/';
    joined += r;
  }
  return joined;
}

std::vector<std::string> SplitReadings(std::string_view joined) {
  // The splitter gives one empty string for empty text, not an empty list.
  if (joined.empty()) return {};
  return SplitUnescaped(joined, '/');
}

}  // namespace quorvella
