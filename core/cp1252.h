#pragma once
// Windows code page 1252 <-> UTF-8. Working files are CP1252 bytes; Qt and
// lttoolbox speak Unicode.
#include <optional>
#include <string>
#include <string_view>

namespace quorvella {

// Every CP1252 byte maps to a character; the five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters outside CP1252, and malformed UTF-8, become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// nullopt when some character has no CP1252 byte or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view utf8);

}  // namespace quorvella
