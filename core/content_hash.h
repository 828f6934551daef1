#pragma once
// A fingerprint of a file's bytes, to tell whether a person changed a file
// that the program put in place. FNV-1a, 64 bits: enough to notice an edit,
// not meant to withstand anyone forging a collision.
#include <optional>
#include <string>
#include <string_view>

namespace quorvella {

// Sixteen lower-case hex digits.
std::string ContentHash(std::string_view bytes);

// The hash of a regular file's bytes (following a symbolic link), or nothing
// when the file is missing, unreadable or not a regular file.
std::optional<std::string> FileContentHash(const std::string& path);

}  // namespace quorvella
