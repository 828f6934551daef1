/*
 * Whole files are read under a size cap and replaced in one step, with results given as errno
 * values, 0 for success, or kNotRegularFile. The write tests check the content and, in most cases,
 * count the folder's entries, since a leftover temporary would show up as one more. Links,
 * permissions, a write that fails half-way and several processes writing at once are covered in
 * turn. Child processes are used where a limit or a race must not touch the test process itself.
 */
#include "whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "test_support.h"

namespace quorvella {
namespace {

using testing::EntriesIn;
using testing::ReadBytes;
using testing::StatusWithFileSizeLimit;
using testing::TempDir;
using testing::WriteBytes;

// Uses lstat, so a link would be described itself and not its target. The mask drops the file type
// bits; 0 stands for a failed call.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

TEST(ReadWholeFileTest, ReadsUpToTheCapAndRefusesMore) {
  TempDir dir;
  // The explicit length keeps the bytes behind the NUL, where a plain literal would stop after
  // "a".
  const std::string bytes("a\0b\r\n\xE7", 6);
  WriteBytes(dir.File("f"), bytes);
  std::string read = "stale";
  EXPECT_EQ(ReadWholeFile(dir.File("f"), 6, &read), 0);
  EXPECT_EQ(read, bytes);
  // The cap is inclusive: 6 bytes fit a cap of 6, and a cap of 5 is exceeded.
  EXPECT_EQ(ReadWholeFile(dir.File("f"), 5, &read), EFBIG);

  WriteBytes(dir.File("empty"), "");
  EXPECT_EQ(ReadWholeFile(dir.File("empty"), 0, &read), 0);
  EXPECT_EQ(read, "");
}

// A FIFO without a writer, or a device, would make the reader wait or read
// for ever: both are refused before any byte is read.
TEST(ReadWholeFileTest, FifoAndDeviceAreRefusedAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  std::string read;
  EXPECT_EQ(ReadWholeFile(dir.File("fifo"), 100, &read), kNotRegularFile);
  EXPECT_EQ(ReadWholeFile("/dev/zero", 100, &read), kNotRegularFile);
  EXPECT_EQ(read, "");
}

TEST(ReadWholeFileTest, MissingFileAndDirectoryAreErrors) {
  TempDir dir;
  std::string read;
  EXPECT_EQ(ReadWholeFile(dir.File("missing"), 100, &read), ENOENT);
  std::filesystem::create_directory(dir.File("d"));
  EXPECT_EQ(ReadWholeFile(dir.File("d"), 100, &read), EISDIR);
}

TEST(WriteFileAtomicallyTest, CreatesOrReplacesAndKeepsThePermissions) {
  TempDir dir;
  const std::string path = dir.File("resultado.pl");
  ASSERT_EQ(WriteFileAtomically(path, "first"), 0);
  EXPECT_EQ(ReadBytes(path), "first");
  // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
  // 022, for instance, a new file gets 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(ModeOf(path), 0666 & ~mask);

  ::chmod(path.c_str(), 0640);
  ASSERT_EQ(WriteFileAtomically(path, std::string("sec\0nd", 6)), 0);
  EXPECT_EQ(ReadBytes(path), std::string("sec\0nd", 6));
  // The mode set by chmod must survive the replacement, even if the new content arrives in a new
  // file.
  EXPECT_EQ(ModeOf(path), 0640u);
  ASSERT_EQ(WriteFileAtomically(path, ""), 0);
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(EntriesIn(dir.path()), 1u) << "a temporary file was left behind";
}

TEST(WriteFileAtomicallyTest, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
  TempDir dir;
  WriteBytes(dir.File("elsewhere"), "not to be touched");
  std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("consulta.pl"));
  ASSERT_EQ(WriteFileAtomically(dir.File("consulta.pl"), "new"), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("consulta.pl")));
  EXPECT_EQ(ReadBytes(dir.File("consulta.pl")), "new");
  EXPECT_EQ(ReadBytes(dir.File("elsewhere")), "not to be touched");

  // A dangling link is replaced too, and nothing appears where it pointed.
  std::filesystem::create_symlink(dir.File("nowhere"), dir.File("gram.pl"));
  ASSERT_EQ(WriteFileAtomically(dir.File("gram.pl"), "g"), 0);
  EXPECT_EQ(ReadBytes(dir.File("gram.pl")), "g");
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

TEST(WriteFileAtomicallyTest, RefusesADirectoryAndAMissingFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("d"));
  EXPECT_EQ(WriteFileAtomically(dir.File("d"), "x"), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("d")));
  EXPECT_EQ(WriteFileAtomically(dir.File("no/such/dir"), "x"), ENOENT);
  // The one entry is the directory "d": neither refused write left anything behind.
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(WriteFileAtomicallyTest, RefusesReadOnlyFilesAndFolders) {
  // Root passes the permission checks, so the writes below would succeed and the expectations
  // fail.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempDir dir;
  WriteBytes(dir.File("ro"), "old");
  ::chmod(dir.File("ro").c_str(), 0444);
  // Renaming over a file needs write permission on the folder, not on the file. The folder is
  // still writable here, so this pins that the file's own mode counts too.
  EXPECT_EQ(WriteFileAtomically(dir.File("ro"), "new"), EACCES);
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(WriteFileAtomically(dir.File("new"), "new"), EACCES);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(ReadBytes(dir.File("ro")), "old");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The write runs in a child whose file size limit stops it part-way, as a
// full disk would.
TEST(WriteFileAtomicallyTest, FailureMidWayLeavesTheOldFileWholeAndNoTemporary) {
  TempDir dir;
  const std::string path = dir.File("morfologia.tab");
  WriteBytes(path, "old table");
  // 50000 bytes cannot fit under the limit of 10000. A failed expectation inside the child would
  // not reach this process, so the outcome travels as the exit status: 0 for EFBIG, 1 for any
  // other result.
  const int status = StatusWithFileSizeLimit(
      10000, [&] { return WriteFileAtomically(path, std::string(50000, 'x')) == EFBIG ? 0 : 1; });
  EXPECT_EQ(status, 0) << "the failure was not reported as EFBIG";
  EXPECT_EQ(ReadBytes(path), "old table");
  EXPECT_EQ(EntriesIn(dir.path()), 1u) << "a temporary file was left behind";
}

// Writers racing on one file (two builds, two analysers) each put down a
// whole file of their own; a reader meanwhile sees one whole version.
TEST(WriteFileAtomicallyTest, ConcurrentWritersNeverMixTheirBytes) {
  TempDir dir;
  const std::string path = dir.File("shared");
  const std::size_t size = 200000;
  // Puts a whole version in place before the writers start, so the reader finds a file on its
  // first pass.
  ASSERT_EQ(WriteFileAtomically(path, std::string(size, '0')), 0);
  std::vector<pid_t> children;
  for (char mark : {'a', 'b', 'c'}) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      for (int i = 0; i < 30; ++i) failures += WriteFileAtomically(path, std::string(size, mark)) != 0;
      // _exit skips destructors, so a child does not remove the folder the others still use. The
      // count is at most 30 and fits an exit status.
      _exit(failures);
    }
    children.push_back(child);
  }
  for (int i = 0; i < 100; ++i) {
    std::string seen;
    ASSERT_EQ(ReadWholeFile(path, size, &seen), 0);
    // All versions have the same length, so a shorter one would be a partial write. The check also
    // guards seen[0] below.
    ASSERT_EQ(seen.size(), size);
    // Each version repeats a single character, so any character unlike the first proves a mixture.
    EXPECT_EQ(seen.find_first_not_of(seen[0]), std::string::npos) << "mixed versions";
  }
  for (pid_t child : children) {
    int status = 0;
    // The children must have ended before the entries are counted, as a writer still at work could
    // have a temporary in the folder.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace quorvella
