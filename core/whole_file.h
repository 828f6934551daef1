#pragma once
// Whole files in one step, for every part of the program that reads or
// writes a working file, a table or a report.
//
// Both functions return 0 or the errno of the failure; FileError::FromErrno
// turns it into the runtime's file error where one is to be shown.
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvella {

// What is not a regular file (a FIFO, a device, a socket) is refused before
// a byte is read: reading it could wait for ever or never end.
inline constexpr int kNotRegularFile = ENODEV;

// Reads the file at `path` whole into `bytes`. EISDIR for a directory,
// kNotRegularFile for any other file that is not a regular one, EFBIG when
// the file holds more than `largest` bytes (then `bytes` holds a part only).
// Never waits for a writer.
[[nodiscard]] int ReadWholeFile(const std::string& path, std::size_t largest, std::string* bytes);

// Replaces the file at `path` by `bytes` at once: a new file beside it
// (same directory, the old file's permissions, or 0666 less the umask for
// a new one) is written, flushed and renamed over `path`. A reader sees the
// old file or the new one, never a part; on failure the old file stays as it
// was and the temporary file is removed. A symbolic link at `path` is itself
// replaced, never written through. Refused: a directory (EISDIR) and an
// existing file without write permission (EACCES), as an in-place write
// would refuse it.
// Writes all of `bytes` to the open descriptor `fd`, going on after
// interrupted or partial writes. 0, or the errno (EIO for a write of
// nothing). Only system calls: safe in a signal handler.
[[nodiscard]] int WriteAll(int fd, std::string_view bytes);

[[nodiscard]] int WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace quorvella
