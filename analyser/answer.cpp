/*
 * Turns an Answer into output lines: parses pass through unchanged because they are CP1252
 * already, while messages are cleaned as UTF-8 and only then converted.
 */
#include "answer.h"

#include "cp1252.h"

namespace quorvella {

std::string CleanMessage(const std::string& utf8) {
  constexpr std::size_t kLongest = 400;
  std::string clean;
  for (char c : utf8) {
    if (c == '[') c = '(';
    if (c == ']') c = ')';
    if (c == ',' || c == '\n' || c == '\r' || c == '\t') c = ' ';
    // Drops leading and repeated spaces, so "a, b" becomes "a b".
    if (c == ' ' && (clean.empty() || clean.back() == ' ')) continue;
    clean += c;
  }
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  if (clean.size() > kLongest) {
    // Backs off to the start of a character: if byte 400 is the second byte of "ã", the cut moves
    // to 399.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    clean = clean.substr(0, cut) + "...";
  }
  return clean;
}

std::vector<std::string> AnswerLines(const Answer& answer) {
  std::vector<std::string> lines = answer.parses;
  for (const std::string& message : answer.messages)
    lines.push_back(Utf8ToCp1252(CleanMessage(message)));
  return lines;
}

}  // namespace quorvella
