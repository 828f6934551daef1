#pragma once
// A working file read whole, with the errno of a failure.
#include <cerrno>
#include <cstddef>
#include <string>

namespace quorvella {

// What is not a regular file (a FIFO, a device, a socket) is refused before
// a byte is read: reading it could wait for ever or never end.
inline constexpr int kNotRegularFile = ENODEV;

// 0, or the errno of the failure: EISDIR for a directory, kNotRegularFile
// for any other file that is not a regular one, EFBIG past `largest` bytes.
// Never waits for a writer.
int ReadWholeFile(const char* path, std::size_t largest, std::string* text);

}  // namespace quorvella
