#include "file_error.h"

#include <cerrno>

namespace quorvella {

std::string FileErrorMessage(int code) {
  switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

// errno -> file error code:
//   ENOENT, ENOTDIR                 -> 2   File not found
//   ENAMETOOLONG, EINVAL            -> 3   Invalid filename
//   EMFILE, ENFILE                  -> 4   Too many open files
//   EACCES, EPERM, EROFS, EISDIR    -> 5   File access denied
//   EBUSY, ETXTBSY                  -> 32  (sharing violation)
//   ENOSPC, EDQUOT, EFBIG           -> 101 Disk full
//   any other value e               -> 1000 + e, shown as "I/O error 1000+e"
// The offset keeps raw errno values apart from the codes above.
int FileErrorCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case ENAMETOOLONG:
    case EINVAL:
      return kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kFileAccessDenied;
    case EBUSY:
    case ETXTBSY:
      return kSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    default:
      return 1000 + err;
  }
}

FileError::FileError(int code) : std::runtime_error(FileErrorMessage(code)), code_(code) {}

std::string ErrorReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace quorvella
