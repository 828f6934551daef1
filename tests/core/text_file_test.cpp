/*
 * Files are written as raw bytes and read back through the line reader, then written through the
 * line writer and compared byte for byte. The reader and the writer are checked apart from each
 * other, with ReadBytes and WriteBytes as the neutral side. Failures to open are expected as
 * FileError, with a code for the reader's cases.
 */
#include "text_file.h"

#include <gtest/gtest.h>

#include "file_error.h"
#include "test_support.h"

namespace quorvella {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

TEST(TextFileTest, SplitsLinesByTheRuntimeRules) {
  // CR ends a line and takes a directly following LF with it; a lone LF is ordinary text. Hence
  // "a\r\r\nb" holds an empty line between the two. Byte 0x1A ends the input wherever it stands.
  // The literals are split after \x1A because a following c or a would be read as another hex
  // digit.
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a\nb\n"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\nb\x1A" "c\r\n", {"a", "b"}},
      {"\x1A" "abc", {}},
      {"a\r\n\x1A", {"a"}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  TempDir dir;
  for (const auto& [bytes, lines] : cases) {
    WriteBytes(dir.File("in.pl"), bytes);
    EXPECT_EQ(ReadTextFileLines(dir.File("in.pl")), lines) << bytes;
  }
}

TEST(TextFileTest, EofIsTrueBeforeCtrlZAndStaysThere) {
  TempDir dir;
  WriteBytes(dir.File("in.pl"), "ab\x1A" "cd");
  TextFileReader reader(dir.File("in.pl"));
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "ab");
  EXPECT_TRUE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.Eof());
}

TEST(TextFileTest, OpeningFailuresRaiseFileErrors) {
  TempDir dir;
  try {
    TextFileReader reader(dir.File("missing.pl"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kFileNotFound);
    EXPECT_STREQ(e.what(), "File not found");
  }
  // A directory must be refused at once, not crash a later read.
  try {
    ReadTextFileLines(dir.path().string());
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kFileAccessDenied);
  }
  EXPECT_THROW(TextFileWriter writer(dir.path().string()), FileError);
  EXPECT_THROW(TextFileWriter writer(dir.File("no/such/dir.pl")), FileError);
}

TEST(TextFileTest, WritingAppendsCrLfToLinesOnly) {
  TempDir dir;
  WriteBytes(dir.File("out.pl"), "old content");
  {
    TextFileWriter writer(dir.File("out.pl"));
    writer.Write("?- s([]).");
    writer.WriteLine("x");
    writer.WriteLine("");
    writer.Close();
  }
  // Write adds no line end, so "x" continues the first line. Nothing of the old content remains.
  EXPECT_EQ(ReadBytes(dir.File("out.pl")), "?- s([]).x\r\n\r\n");

  WriteWholeFile(dir.File("q.pl"), "?- s([eu]).");
  EXPECT_EQ(ReadBytes(dir.File("q.pl")), "?- s([eu]).");

  EmptyFile(dir.File("out.pl"));
  EXPECT_EQ(ReadBytes(dir.File("out.pl")), "");
  // A file that does not exist yet is created empty.
  EmptyFile(dir.File("new.pl"));
  EXPECT_EQ(ReadBytes(dir.File("new.pl")), "");
}

}  // namespace
}  // namespace quorvella
