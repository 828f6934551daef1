/*
 * Checks the copying of a grammar file over the installed one, on real files in a temporary
 * directory. CopyGrammarFile rewrites the text line by line with CR LF endings and reports failure
 * by throwing FileError. Whatever goes wrong, the old destination must stay whole and no extra
 * file may remain, so the tests compare its bytes and often count the directory's entries.
 */
#include "grammar_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_error.h"
#include "test_support.h"

namespace quorvella {
namespace {

using testing::EntriesIn;
using testing::ReadBytes;
using testing::StatusWithFileSizeLimit;
using testing::TempDir;
using testing::WriteBytes;

TEST(GrammarCopyTest, CopiesLineByLineWithCrLf) {
  const std::string long_line(700, 'x');
  // A CR ends a line, with or without LF, while a lone LF is ordinary text: "a\nb\n" is one line
  // and gets CR LF after it. A 0x1A byte ends the input. Its literal is split because a following
  // "c" or "a" would be read as another hex digit. The case with zero bytes gives its length, 8,
  // as the text would otherwise stop at the first one.
  const std::pair<std::string, std::string> cases[] = {
      {"s --> sn, sv.\r\nsn --> [eu].\r\n", "s --> sn, sv.\r\nsn --> [eu].\r\n"},
      {"s --> sn, sv.\r\nsn --> [eu].", "s --> sn, sv.\r\nsn --> [eu].\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\nb\n", "a\nb\n\r\n"},
      {"a\r\nb\x1A" "c\r\n", "a\r\nb\r\n"},
      {"", ""},
      {"\x1A" "a\r\n", ""},
      {long_line, long_line + "\r\n"},
      {std::string("a\0b\r\n\0\r\n", 8), std::string("a\0b\r\n\0\r\n", 8)},
      {"ma\xE7\xE3\r\n", "ma\xE7\xE3\r\n"},
  };
  for (const auto& [source, expected] : cases) {
    TempDir dir;
    WriteBytes(dir.File("gram_prim.pl"), source);
    // The old content is longer than some sources, so a copy that did not cut the file would leave
    // a tail behind.
    WriteBytes(dir.File("gram.pl"), "previous grammar that is longer than some sources\r\n");
    CopyGrammarFile(dir.File("gram_prim.pl"), dir.File("gram.pl"));
    EXPECT_EQ(ReadBytes(dir.File("gram.pl")), expected) << source;
    EXPECT_EQ(EntriesIn(dir.path()), 2u) << "a temporary file was left behind";
  }
}

TEST(GrammarCopyTest, CreatesAMissingDestination) {
  TempDir dir;
  WriteBytes(dir.File("gram_sv03.pl"), "v --> [corro].\r\n");
  CopyGrammarFile(dir.File("gram_sv03.pl"), dir.File("gram.pl"));
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), "v --> [corro].\r\n");
}

TEST(GrammarCopyTest, MissingSourceLeavesDestinationUntouched) {
  TempDir dir;
  WriteBytes(dir.File("gram.pl"), "installed before\r\n");
  try {
    CopyGrammarFile(dir.File("gram_sv03.pl"), dir.File("gram.pl"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kFileNotFound);
    EXPECT_STREQ(e.what(), "File not found");
  }
  // The missing source must be noticed before the destination is emptied or replaced.
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), "installed before\r\n");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(GrammarCopyTest, DestinationThatIsADirectoryIsRefused) {
  TempDir dir;
  WriteBytes(dir.File("gram_prim.pl"), "s.\r\n");
  std::filesystem::create_directory(dir.File("gram.pl"));
  EXPECT_THROW(CopyGrammarFile(dir.File("gram_prim.pl"), dir.File("gram.pl")), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("gram.pl")));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// The copy runs in a child whose file size limit stops the write part-way,
// as a full disk would.
TEST(GrammarCopyTest, FailureMidWayLeavesOldDestinationWhole) {
  TempDir dir;
  std::string source;
  // Each line is at least 30 bytes, so the source exceeds 60000 bytes and the limit of 10000 is
  // met well before its end.
  for (int i = 0; i < 2000; ++i) source += "sn --> det, n_bar. % linha " + std::to_string(i) + "\r\n";
  const std::string old = "old grammar\r\nkept whole\r\n";
  WriteBytes(dir.File("gram_sv01.pl"), source);
  WriteBytes(dir.File("gram.pl"), old);

  // The child can report only through its exit status, so the outcomes are numbers and the
  // expectations stay in the parent.
  const int status = StatusWithFileSizeLimit(10000, [&] {
    try {
      CopyGrammarFile(dir.File("gram_sv01.pl"), dir.File("gram.pl"));
      return 1;
    } catch (const FileError& e) {
      return e.code() == kDiskFull ? 0 : 2;
    }
  });
  EXPECT_EQ(status, 0) << "1: no error, 2: another code, 99: another exception";
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), old);
  EXPECT_EQ(EntriesIn(dir.path()), 2u) << "a temporary file was left behind";
}

TEST(GrammarCopyTest, UnwritableDirectoryOrDestinationIsRefused) {
  // Root may write regardless of the mode bits, so the refusals below would not happen.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  WriteBytes(dir.File("gram_prim.pl"), "s.\r\n");
  WriteBytes(dir.File("gram.pl"), "old\r\n");

  // Unix lets a read-only file be replaced by a rename when its directory is writable. The refusal
  // must therefore come from the destination's own permissions.
  chmod(dir.File("gram.pl").c_str(), 0444);
  try {
    CopyGrammarFile(dir.File("gram_prim.pl"), dir.File("gram.pl"));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kFileAccessDenied);
  }
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), "old\r\n");

  chmod(dir.File("gram.pl").c_str(), 0644);
  // Now the file is writable but its directory is not, so no new file can be made beside it. The
  // copy must refuse and not fall back to writing over the old grammar.
  chmod(dir.path().c_str(), 0555);
  EXPECT_THROW(CopyGrammarFile(dir.File("gram_prim.pl"), dir.File("gram.pl")), FileError);
  // Nothing in the directory could be removed until write permission is given back.
  chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), "old\r\n");
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(GrammarCopyTest, KeepsTheDestinationsPermissions) {
  TempDir dir;
  WriteBytes(dir.File("gram_prim.pl"), "s.\r\n");
  WriteBytes(dir.File("gram.pl"), "old\r\n");
  // 0640 is neither the usual 0644 nor the 0600 common for temporary files, so a match shows that
  // the mode was carried over.
  chmod(dir.File("gram.pl").c_str(), 0640);
  CopyGrammarFile(dir.File("gram_prim.pl"), dir.File("gram.pl"));
  struct stat st;
  ASSERT_EQ(stat(dir.File("gram.pl").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace quorvella
