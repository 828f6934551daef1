#pragma once
// A working file read whole, with the errno of a failure.
#include <cstddef>
#include <string>

namespace quorvella {

// 0, or the errno of the failure: EISDIR for a directory, EFBIG past
// `largest` bytes.
int ReadWholeFile(const char* path, std::size_t largest, std::string* text);

}  // namespace quorvella
