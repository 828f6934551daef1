#pragma once
// Errors of file operations, with the runtime's numeric codes and messages.
#include <stdexcept>
#include <string>

namespace quorvella {

// Codes of the runtime's file errors.
enum FileErrorCode : int {
  kFileNotFound = 2,
  kInvalidFilename = 3,
  kTooManyOpenFiles = 4,
  kFileAccessDenied = 5,
  kSharingViolation = 32,
  kReadBeyondEnd = 100,
  kDiskFull = 101,
  kInvalidNumericInput = 106,
};

// "File not found", ..., "I/O error %d" for a code without a text of its own.
std::string FileErrorMessage(int code);

// Maps an errno value to a file error code (ENOENT -> 2, EACCES -> 5, ...);
// see file_error.cpp for the table.
int FileErrorCodeFromErrno(int err);

// A failed file operation. what() is the message of its code.
class FileError : public std::runtime_error {
 public:
  explicit FileError(int code);
  int code() const noexcept { return code_; }
  static FileError FromErrno(int err) { return FileError(FileErrorCodeFromErrno(err)); }

 private:
  int code_;
};

// Any other error that the default report shows as it stands
// ("Cannot open file resultado.pl", "Failed to Load Stream").
class ReportedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of the default error report: the message, with "." appended when
// it is not empty and its last character's code is greater than that of ".".
std::string ErrorReportText(const std::string& message);

}  // namespace quorvella
