/*
 * Converts text between CP1252 bytes and UTF-8, one character at a time by way of its code point.
 * Towards UTF-8 each byte has a character; the other way, a strict decoder and then a lookup of
 * the byte can each answer -1. The two conversions from UTF-8 differ in what they do then: one
 * writes a replacement, the other gives up the whole text.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>

namespace quorvella {
namespace {

// Characters of the bytes 0x80..0x9F; the other bytes are their own code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// The CP1252 byte of a code point, or -1.
int ByteOf(char32_t cp) {
  // Code points 0x80 to 0x9F must go through the table: U+0081 is found there, but U+0080 is not
  // and gives -1, because byte 0x80 stands for U+20AC.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // Three bytes are the longest form needed, since the largest code point CodePointOf returns is
    // U+2122.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 character at `pos`, advancing it. Returns -1 for a
// malformed sequence (overlong forms, surrogates and values past U+10FFFF
// included) after skipping its lead byte only.
long DecodeUtf8(std::string_view s, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  int extra;
  char32_t cp;
  char32_t min;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    ++pos;
    return -1;
  }
  // A sequence takes extra + 1 bytes. If the text ends in E2 82, two bytes remain and extra is 2,
  // so only E2 is skipped; 82 is then malformed by itself, and the text yields two errors.
  if (s.size() - pos <= static_cast<std::size_t>(extra)) {
    ++pos;
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, which ByteOf
    // turns into 0x80.
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return -1;
  }
  pos += extra + 1;
  return static_cast<long>(cp);
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    long cp = DecodeUtf8(utf8, pos);
    int b = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
    out.push_back(b < 0 ? replacement : static_cast<char>(b));
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    long cp = DecodeUtf8(utf8, pos);
    int b = cp < 0 ? -1 : ByteOf(static_cast<char32_t>(cp));
    if (b < 0) return std::nullopt;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

}  // namespace quorvella
