/*
 * Checks that seeding a working directory from an installed tree updates what the person left
 * alone and keeps what they changed or made. The seeding tests build a small install in a
 * temporary directory, let FindInstalledFiles locate its parts, hand the result to
 * SeedWorkingDirectory, then look at the folder on disk and at the returned offers. What one run
 * remembers for the next lies in the work folder itself, in the manifest, so repeated calls on one
 * folder build on each other and their order matters. The last tests pin the naming of offered
 * copies and the content hash.
 */
#include "working_directory_seeding.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "content_hash.h"
#include "installed_files.h"
#include "seed_manifest.h"
#include "test_support.h"

namespace quorvella {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// An installed tree as the package lays it out: bin/, lib/quorvella/go.exe,
// share/quorvella/grammars/.
class InstalledTree {
 public:
  // The analyser is a stub, but it needs its execute bit, or FindInstalledFiles finds nothing. The
  // CRLF line ends and the lone 0xE1 byte, which is not valid UTF-8, make any text conversion
  // during copying show up as a byte difference.
  explicit InstalledTree(const fs::path& root) : root_(root) {
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "lib/quorvella");
    fs::create_directories(Grammars());
    WriteBytes(Analyser(), "#!/bin/sh\n");
    fs::permissions(Analyser(), fs::perms::owner_all);
    Write("gram_prim.pl", "s --> sn, sv.\r\n");
    Write("gram_sv03.pl", "sv --> v, sadj.\r\n");
    Write("README.md", "# Gram\xE1ticas\n");
  }
  // Also overwrites, which is how tests turn the tree into a newer package version between two
  // seedings.
  void Write(const std::string& name, const std::string& bytes) const {
    WriteBytes((Grammars() / name).string(), bytes);
  }
  fs::path Grammars() const { return root_ / "share/quorvella/grammars"; }
  fs::path Analyser() const { return root_ / "lib/quorvella/go.exe"; }
  // Dereferences the result unchecked, so the analyser must still be executable and gram_prim.pl
  // present when this is called.
  InstalledFiles Files() const {
    return *FindInstalledFiles((root_ / "bin").string(), Layout());
  }
  // Both paths are relative to the bin directory: from usr/bin, ../lib/quorvella leads to
  // usr/lib/quorvella.
  static InstallLayout Layout() { return {"../lib/quorvella", "../share/quorvella/grammars"}; }

 private:
  fs::path root_;
};

// Reads the stored target without following it, so it also works on a dangling link.
std::string LinkTarget(const fs::path& link) { return fs::read_symlink(link).string(); }

TEST(FindInstalledFilesTest, FindsTheTreeWhereverItLies) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  auto found = FindInstalledFiles((dir.path() / "usr/bin").string(), InstalledTree::Layout());
  ASSERT_TRUE(found);
  // Compared as strings, so the "bin/.." step must already be folded away in the result.
  EXPECT_EQ(found->analyser, (dir.path() / "usr/lib/quorvella/go.exe").string());
  EXPECT_EQ(found->grammars, (dir.path() / "usr/share/quorvella/grammars").string());

  // Moving the whole tree shows that the paths follow from the bin directory passed in, not from a
  // fixed place.
  fs::rename(dir.path() / "usr", dir.path() / "elsewhere");
  found = FindInstalledFiles((dir.path() / "elsewhere/bin").string(), InstalledTree::Layout());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->analyser, (dir.path() / "elsewhere/lib/quorvella/go.exe").string());
}

TEST(FindInstalledFilesTest, NothingWithoutTheAnalyserOrTheBaseGrammar) {
  TempDir dir;
  InstalledTree tree(dir.path());
  const std::string bin = (dir.path() / "bin").string();
  // Only the execute bit goes; the file stays, which tells "not executable" apart from "missing".
  fs::permissions(tree.Analyser(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(FindInstalledFiles(bin, InstalledTree::Layout())) << "go.exe not executable";
  fs::permissions(tree.Analyser(), fs::perms::owner_all);
  // Succeeding again here proves that the mode alone caused the failure above, and that the next
  // one comes from the removed grammar.
  ASSERT_TRUE(FindInstalledFiles(bin, InstalledTree::Layout()));
  fs::remove(tree.Grammars() / "gram_prim.pl");
  EXPECT_FALSE(FindInstalledFiles(bin, InstalledTree::Layout()));
  EXPECT_FALSE(FindInstalledFiles((dir.path() / "nowhere").string(), InstalledTree::Layout()));
}

TEST(SeedingTest, AFreshFolderGetsEveryFileAndALinkToTheAnalyser) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  // No part of this path below the temporary directory exists yet, so seeding has to create the
  // parents too.
  const fs::path work = dir.path() / "home/.local/share/quorvella";
  SeedResult result = SeedWorkingDirectory(work.string(), tree.Files());

  EXPECT_TRUE(result.offered.empty());
  for (const char* name : {"gram_prim.pl", "gram_sv03.pl", "README.md"})
    EXPECT_EQ(ReadBytes((work / name).string()), ReadBytes((tree.Grammars() / name).string()))
        << name;
  ASSERT_TRUE(fs::is_symlink(work / "go.exe"));
  EXPECT_EQ(LinkTarget(work / "go.exe"), tree.Analyser().string());
  // The folder must end up with mode 0700 exactly, open to its owner alone.
  EXPECT_EQ(fs::status(work).permissions() & fs::perms::all, fs::perms::owner_all);

  // Files, link and manifest; no temporary file left behind.
  EXPECT_EQ(testing::EntriesIn(work), 5u);
  auto manifest = SeedManifest::Parse(ReadBytes((work / kSeedManifestName).string()));
  // The manifest keeps the hash of the bytes placed, not of whatever the file holds later; a file
  // that no longer matches has been changed by the person.
  EXPECT_EQ(manifest.placed.at("gram_prim.pl"), ContentHash("s --> sn, sv.\r\n"));
  EXPECT_EQ(manifest.links.at("go.exe"), tree.Analyser().string());
}

TEST(SeedingTest, ANewerTreeReplacesUntouchedFilesAndOffersChangedOnesOnce) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  const fs::path work = dir.path() / "work";
  SeedWorkingDirectory(work.string(), tree.Files());
  // From here gram_sv03.pl differs from its manifest entry, while gram_prim.pl still matches.
  WriteBytes((work / "gram_sv03.pl").string(), "% minha versão\r\nsv --> v.\r\n");

  // One update covers three cases: an untouched file is replaced, a changed one is kept with the
  // new version beside it, and a file new to the package is simply placed.
  tree.Write("gram_prim.pl", "s --> sn, sv, sp.\r\n");
  tree.Write("gram_sv03.pl", "sv --> v, sadj, sp.\r\n");
  tree.Write("gram_sv04.pl", "sv --> pro, v.\r\n");
  SeedResult result = SeedWorkingDirectory(work.string(), tree.Files());

  EXPECT_EQ(ReadBytes((work / "gram_prim.pl").string()), "s --> sn, sv, sp.\r\n");
  EXPECT_EQ(ReadBytes((work / "gram_sv04.pl").string()), "sv --> pro, v.\r\n");
  EXPECT_EQ(ReadBytes((work / "gram_sv03.pl").string()), "% minha versão\r\nsv --> v.\r\n");
  EXPECT_EQ(ReadBytes((work / "gram_sv03.nova.pl").string()), "sv --> v, sadj, sp.\r\n");
  ASSERT_EQ(result.offered.size(), 1u);
  EXPECT_EQ(result.offered[0].name, "gram_sv03.pl");
  EXPECT_EQ(result.offered[0].offered_as, "gram_sv03.nova.pl");

  // The same tree again: nothing new to tell, even once the copy is deleted.
  fs::remove(work / "gram_sv03.nova.pl");
  // The copy is gone, so its presence cannot be what stops a second offer; the earlier offer has
  // to be remembered elsewhere.
  EXPECT_TRUE(SeedWorkingDirectory(work.string(), tree.Files()).offered.empty());
  EXPECT_FALSE(fs::exists(work / "gram_sv03.nova.pl"));
  EXPECT_EQ(ReadBytes((work / "gram_sv03.pl").string()), "% minha versão\r\nsv --> v.\r\n");

  // A yet newer version is offered again.
  tree.Write("gram_sv03.pl", "sv --> v, sadj, sp, sadv.\r\n");
  result = SeedWorkingDirectory(work.string(), tree.Files());
  ASSERT_EQ(result.offered.size(), 1u);
  // The name is taken from the result, so this step pins the content of the new offer and not its
  // mark.
  EXPECT_EQ(ReadBytes((work / result.offered[0].offered_as).string()),
            "sv --> v, sadj, sp, sadv.\r\n");
}

TEST(SeedingTest, AFolderWithItsOwnGrammarsKeepsThem) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  const fs::path work = dir.path() / "minhas";
  // This folder has files but no manifest, so whatever is in it counts as the person's own.
  fs::create_directories(work);
  WriteBytes((work / "gram_prim.pl").string(), "s --> [oi].\r\n");
  // Occupies the first name an offer would take, which pushes the offer on to gram_prim.nova-2.pl.
  WriteBytes((work / "gram_prim.nova.pl").string(), "outra coisa minha\r\n");
  WriteBytes((work / "go.exe").string(), "#!/bin/sh\n# meu analisador\n");

  SeedResult result = SeedWorkingDirectory(work.string(), tree.Files());

  EXPECT_EQ(ReadBytes((work / "gram_prim.pl").string()), "s --> [oi].\r\n");
  EXPECT_EQ(ReadBytes((work / "gram_prim.nova.pl").string()), "outra coisa minha\r\n");
  EXPECT_EQ(ReadBytes((work / "gram_prim.nova-2.pl").string()), "s --> sn, sv.\r\n");
  // One offer only: the missing files are placed without being reported, and the person's go.exe
  // is kept without an offer.
  ASSERT_EQ(result.offered.size(), 1u);
  EXPECT_EQ(result.offered[0].offered_as, "gram_prim.nova-2.pl");
  EXPECT_FALSE(fs::is_symlink(work / "go.exe")) << "the person's own analyser was replaced";
  EXPECT_EQ(ReadBytes((work / "go.exe").string()), "#!/bin/sh\n# meu analisador\n");
}

TEST(SeedingTest, TheLinkFollowsTheTreeWhenItMovesButNotAPersonsOwnLink) {
  TempDir dir;
  InstalledTree tree(dir.path() / "a");
  const fs::path work = dir.path() / "work";
  SeedWorkingDirectory(work.string(), tree.Files());

  // Tree "a" still exists, so the old link is intact and must be retargeted because the installed
  // tree changed, not because it broke.
  InstalledTree moved(dir.path() / "b");
  SeedWorkingDirectory(work.string(), moved.Files());
  EXPECT_EQ(LinkTarget(work / "go.exe"), moved.Analyser().string()) << "old tree still there";

  // Now the link's target is gone. A check that follows the link would see no file at all,
  // although the name is still taken.
  fs::remove_all(dir.path() / "b");
  InstalledTree third(dir.path() / "c");
  SeedWorkingDirectory(work.string(), third.Files());
  EXPECT_EQ(LinkTarget(work / "go.exe"), third.Analyser().string()) << "dangling link";

  // The manifest last recorded the target in "c", but this link leads to "a". That mismatch marks
  // it as the person's, even though seeding once made the very same link.
  fs::remove(work / "go.exe");
  fs::create_symlink(tree.Analyser(), work / "go.exe");  // made by the person
  SeedWorkingDirectory(work.string(), third.Files());
  EXPECT_EQ(LinkTarget(work / "go.exe"), tree.Analyser().string());
}

TEST(SeedingTest, AFolderThatCannotBeMadeSaysWhichAndWhy) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  WriteBytes(dir.File("arquivo"), "x");
  // The cases are a file in the folder's own place, a file where a parent should be, and a
  // relative path.
  struct Case {
    std::string folder;
    std::string reason;
  } cases[] = {
      {dir.File("arquivo"), "já existe ali um arquivo que não é uma pasta"},
      {dir.File("arquivo") + "/quorvella", "uma parte do caminho não é uma pasta"},
      {"relativo/quorvella", "o caminho não é absoluto"},
  };
  for (const auto& c : cases) {
    try {
      SeedWorkingDirectory(c.folder, tree.Files());
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.folder;
    } catch (const SeedingError& e) {
      EXPECT_EQ(e.folder(), c.folder);
      EXPECT_EQ(e.reason(), c.reason);
      EXPECT_EQ(std::string(e.what()),
                "Não foi possível usar a pasta de trabalho " + c.folder + ": " + c.reason);
    }
  }
}

// Seeds `work` as a user without write permission there: root drops to
// nobody in a child process, anyone else gets a read-only folder. Returns the
// reason of the error, or "" when seeding went through.
std::string SeedWithoutWritePermission(const fs::path& work, const InstalledFiles& files) {
  // Root is not held back by permission bits, so a read-only folder would prove nothing there.
  if (::geteuid() != 0) {
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    try {
      SeedWorkingDirectory(work.string(), files);
    } catch (const SeedingError& e) {
      reason = e.reason();
    }
    // Given back on both outcomes, so that the folder can be written to and cleared again.
    fs::permissions(work, fs::perms::owner_all);
    return reason;
  }
  // Giving up root cannot be undone, so it happens in a child, and the reason comes back through
  // this pipe.
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "pipe failed";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    // Set before the attempt, so a failed drop is not mistaken for the empty string that means
    // seeding went through.
    std::string reason = "setuid failed";
    // The group has to change first: once the user is no longer root, setgid would be refused.
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      reason.clear();
      try {
        SeedWorkingDirectory(work.string(), files);
      } catch (const SeedingError& e) {
        reason = e.reason();
      }
    }
    if (::write(pipe_ends[1], reason.data(), reason.size()) < 0) _exit(2);
    // _exit keeps the child from returning into the test and from running destructors or exit
    // handlers that belong to the parent.
    _exit(0);
  }
  ::close(pipe_ends[1]);
  std::string reason;
  char buffer[256];
  // Reads until end of file, which comes only when every write end is closed; the parent must
  // therefore close its own copy first or it would block here.
  for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, n);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return reason;
}

TEST(SeedingTest, AFolderThatCannotBeWrittenIsRefusedBeforeAnythingIsPlaced) {
  TempDir dir;
  // Mode 0755 lets the unprivileged child pass through the temporary directory to the work folder
  // and the tree.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
  InstalledTree tree(dir.path() / "usr");
  const fs::path work = dir.path() / "work";
  fs::create_directories(work);
  // Others may list and enter the folder but not write, so the refusal concerns writing and not
  // access.
  fs::permissions(work, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);

  // Files() runs in the parent, before any privileges are dropped; the analyser's mode 0700 would
  // make it fail for the child.
  EXPECT_EQ(SeedWithoutWritePermission(work, tree.Files()), "permissão negada");
  EXPECT_EQ(testing::EntriesIn(work), 0u);
}

TEST(SeedingTest, ADamagedManifestOnlyMakesSeedingCautious) {
  TempDir dir;
  InstalledTree tree(dir.path() / "usr");
  const fs::path work = dir.path() / "work";
  SeedWorkingDirectory(work.string(), tree.Files());
  // With the record unreadable, seeding cannot tell an untouched file from an edited one, so it
  // keeps the old gram_prim.pl and offers the new one. The other files equal the tree's and raise
  // no offer.
  WriteBytes((work / kSeedManifestName).string(), "lixo\n\tarquivo\n\x01\x02");
  tree.Write("gram_prim.pl", "s --> sn, sv, sp.\r\n");

  SeedResult result = SeedWorkingDirectory(work.string(), tree.Files());

  EXPECT_EQ(ReadBytes((work / "gram_prim.pl").string()), "s --> sn, sv.\r\n");
  ASSERT_EQ(result.offered.size(), 1u);
  EXPECT_EQ(result.offered[0].offered_as, "gram_prim.nova.pl");
}

// The first offer gets a bare mark and later ones add their number; without an extension the mark
// goes at the end.
TEST(OfferedNameTest, PutsTheMarkBeforeTheExtension) {
  EXPECT_EQ(OfferedName("gram_sv03.pl", 1), "gram_sv03.nova.pl");
  EXPECT_EQ(OfferedName("gram_sv03.pl", 3), "gram_sv03.nova-3.pl");
  EXPECT_EQ(OfferedName("README.md", 1), "README.nova.md");
  EXPECT_EQ(OfferedName("LEIAME", 2), "LEIAME.nova-2");
}

TEST(ContentHashTest, IsFnv1a64) {
  EXPECT_EQ(ContentHash(""), "cbf29ce484222325");
  EXPECT_EQ(ContentHash("a"), "af63dc4c8601ec8c");
  TempDir dir;
  // The explicit length keeps the zero byte and the "b" after it; a plain literal would stop at
  // "a". Hashing has to cover the whole file.
  WriteBytes(dir.File("f"), std::string("a\0b", 3));
  EXPECT_EQ(FileContentHash(dir.File("f")), ContentHash(std::string("a\0b", 3)));
  // A missing file yields no value, which differs from the hash of an empty file.
  EXPECT_FALSE(FileContentHash(dir.File("missing")));
  EXPECT_FALSE(FileContentHash(dir.path().string())) << "a folder has no content hash";
}

}  // namespace
}  // namespace quorvella
