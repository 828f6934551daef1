/*
 * Folds each byte of a sentence to lower case, keeps the word characters and turns blanks into
 * commas, which gives the list that the query wraps. Bytes are classified by number, so a char is
 * cast to unsigned char first; accented letters could otherwise be negative.
 */
#include "query.h"

namespace quorvella {

bool IsWordChar(unsigned char c) {
  if (c == '_' || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE7: case 0xE9: case 0xEA:
    case 0xED: case 0xF3: case 0xF4: case 0xF5: case 0xFA: case 0xFC:
      return true;
    default:
      return false;
  }
}

unsigned char LowerCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  return c;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(LowerCase(static_cast<unsigned char>(c)));
  return out;
}

std::string ComposeWordList(std::string_view sentence) {
  std::string list;
  // Other characters vanish without parting words: "O  menino, a-b!" gives "o,menino,ab", the
  // second blank adding no second comma.
  for (char raw : sentence) {
    unsigned char c = LowerCase(static_cast<unsigned char>(raw));
    if (IsWordChar(c))
      list.push_back(static_cast<char>(c));
    else if (c == ' ' && !list.empty() && list.back() != ',')
      list.push_back(',');
  }
  if (!list.empty() && list.back() == ',') list.pop_back();
  return list;
}

std::string ComposeQuery(std::string_view sentence) {
  return "?- s([" + ComposeWordList(sentence) + "]).";
}

}  // namespace quorvella
