#pragma once
// Composition of the analyser's query from a typed sentence (CP1252 bytes).
#include <string>
#include <string_view>

namespace quorvella {

// "_", "a" to "z", and the accented small letters à á â ã ç é ê í ó ô õ ú ü.
bool IsWordChar(unsigned char c);

// "A" to "Z" and the accented capitals 0xC0..0xDE except 0xD7 become small.
unsigned char LowerCase(unsigned char c);
std::string LowerCase(std::string_view text);

// Words of WordChars, separated by single commas, no comma at either end.
std::string ComposeWordList(std::string_view sentence);

// "?- s([" + word list + "]).".
std::string ComposeQuery(std::string_view sentence);

}  // namespace quorvella
