/*
 * Checks how file errors are numbered and worded. An errno value becomes a code through
 * FileErrorCodeFromErrno, the code becomes a message through FileErrorMessage, and FileError
 * carries both; ErrorReportText adds the closing full stop.
 */
#include "file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorvella {
namespace {

TEST(FileErrorTest, MessagesByCode) {
  // A code without a text of its own, 0 included, falls back to "I/O error" and its number.
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},        {3, "Invalid filename"},
      {4, "Too many open files"},   {5, "File access denied"},
      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {32, "I/O error 32"},
      {0, "I/O error 0"},           {1028, "I/O error 1028"},
  };
  for (auto [code, message] : cases) {
    EXPECT_EQ(FileErrorMessage(code), message) << code;
    FileError error(code);
    EXPECT_STREQ(error.what(), message);
    EXPECT_EQ(error.code(), code);
  }
}

TEST(FileErrorTest, CodesFromErrno) {
  // Several errno values share a code. One without a code is moved up by 1000, which keeps it
  // clear of the small codes.
  const std::pair<int, int> cases[] = {
      {ENOENT, 2},  {ENOTDIR, 2}, {ENAMETOOLONG, 3}, {EINVAL, 3}, {EMFILE, 4},
      {ENFILE, 4},  {EACCES, 5},  {EPERM, 5},        {EROFS, 5},  {EISDIR, 5},
      {EBUSY, 32},  {ETXTBSY, 32}, {ENOSPC, 101},    {EDQUOT, 101}, {EFBIG, 101},
      {EIO, 1000 + EIO},
  };
  for (auto [err, code] : cases) EXPECT_EQ(FileErrorCodeFromErrno(err), code) << err;
  EXPECT_EQ(FileError::FromErrno(EACCES).code(), kFileAccessDenied);
  EXPECT_STREQ(FileError::FromErrno(EIO).what(), ("I/O error " + std::to_string(1000 + EIO)).c_str());
}

TEST(FileErrorTest, ReportTextAppendsFullStopAfterCharactersAboveIt) {
  // The last byte decides: a stop is added only when its value is above that of ".", 0x2E. So ","
  // (0x2C) and "-" (0x2D) get none, while "/" (0x2F) does. Bytes must be compared as unsigned, or
  // 0xE3 would count as negative and lose its stop.
  const std::pair<std::string, std::string> cases[] = {
      {"File not found", "File not found."},
      {"I/O error 32", "I/O error 32."},
      {"Cannot open file resultado.pl", "Cannot open file resultado.pl."},
      {"a.", "a."},
      {"x)", "x)"},
      {"a,", "a,"},
      {"a-", "a-"},
      {"a!", "a!"},
      {"a ", "a "},
      {"", ""},
      {"a/", "a/."},           // "/" is the character after "."
      {"ação", "ação."},       // bytes above 0x7F count as large codes
      {"a\xE3", "a\xE3."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorReportText(message), shown) << message;
}

}  // namespace
}  // namespace quorvella
