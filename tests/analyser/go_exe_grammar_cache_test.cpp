// Compiled forms kept between runs in the user's cache: the libraries', and
// a grammar's once its bytes have loaded through every check without a
// problem. A kept grammar answers as its source does; an entry that is not
// sound, not the user's, or made for other bytes is refused and replaced;
// a cache directory that is not the user's private one is not used at all.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "go_run.h"
#include "grammar_cache.h"

namespace quorvella::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEntryPrefix = "gramatica-";

class GrammarCache : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    UseCache(cache_.path());
  }
  void TearDown() override {
    if (old_.empty()) ::unsetenv("XDG_CACHE_HOME");
    else ::setenv("XDG_CACHE_HOME", old_.c_str(), 1);
  }
  static void UseCache(const fs::path& base) { ::setenv("XDG_CACHE_HOME", base.c_str(), 1); }

  fs::path Directory() const { return cache_.path() / "quorvella" / "gramaticas"; }
  std::vector<fs::path> Compiled() const {
    std::vector<fs::path> files;
    if (fs::exists(Directory()))
      for (const auto& e : fs::directory_iterator(Directory())) files.push_back(e.path());
    return files;
  }
  // The grammars' entries, without the libraries'.
  std::vector<fs::path> Grammars() const {
    std::vector<fs::path> files;
    for (const fs::path& p : Compiled())
      if (p.filename().string().rfind(kEntryPrefix, 0) == 0) files.push_back(p);
    return files;
  }
  fs::path OnlyGrammar() const {
    std::vector<fs::path> entries = Grammars();
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? fs::path() : entries[0];
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Overwrite(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  // A run that used an entry leaves it as it was; one that wrote it renamed
  // a new file over it.
  static ino_t Inode(const fs::path& p) {
    struct stat info {};
    return ::lstat(p.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  GoWorkDir cache_;
  std::string old_;
};

// A grammar whose directive, clauses, library calls (maplist/N expanded at
// load, distinct/2 loaded by the checks) and missing word all show in its
// answers.
const std::vector<std::string> kGrammar = {
    ":- dynamic visto/1.",
    "s(s(N, X)) --> [X], {palavra(X), findall(Y, distinct(Y, member(Y, [x, x])), L), length(L, N)}.",
    "s(s(dois, X, Y)) --> [X, Y], {maplist(palavra, [X, Y])}.",
    "palavra(um).",
    "palavra(dois).",
};

TEST_F(GrammarCache, KeptGrammarAnswersAsItsSourceAndIsUsedOnTheNextRun) {
  GoWorkDir a, b;
  a.WriteGrammar(kGrammar);
  b.WriteGrammar({"s(s(b, X)) --> [X]."});
  b.WriteQuery({"um"});
  struct Case {
    std::vector<std::string> words;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {{"um"}, "s,[1 um]\r\n"},
      {{"um", "dois"}, "s,[dois um dois]\r\n"},
  };
  std::string no_parse;
  std::map<fs::path, ino_t> kept;
  // The first run of each grammar loads its source and keeps its entry; the
  // later ones load the entry, unchanged, and answer alike, a sentence
  // without a parse (and its failing word) included.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    for (const Case& c : cases) {
      a.WriteQuery(c.words);
      EXPECT_EQ(a.Run().answer, c.answer);
    }
    a.WriteQuery({"um", "tres"});
    GoResult none = a.Run();
    EXPECT_EQ(none.exit_code, 1);
    EXPECT_NE(none.answer.find("tres"), std::string::npos) << none.answer;
    if (run == 0) no_parse = none.answer;
    EXPECT_EQ(none.answer, no_parse);
    EXPECT_EQ(b.Run().answer, "s,[b um]\r\n");
    if (run == 0)
      for (const fs::path& p : Grammars()) kept[p] = Inode(p);
  }
  ASSERT_EQ(kept.size(), 2u);  // one per grammar
  for (const auto& [path, inode] : kept) {
    EXPECT_EQ(Inode(path), inode) << path << " was written again";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "an entry is the user's alone";
  }
  struct stat dir {};
  ASSERT_EQ(::stat(Directory().c_str(), &dir), 0);
  EXPECT_EQ(dir.st_mode & 077, 0u);

  // A grammar that changed is consulted again, never answered by the entry
  // kept for its old bytes.
  std::vector<std::string> changed = kGrammar;
  changed[3] = "palavra(tres).";
  a.WriteGrammar(changed);
  a.WriteQuery({"tres"});
  EXPECT_EQ(a.Run().answer, "s,[1 tres]\r\n");
  a.WriteQuery({"um"});
  EXPECT_EQ(a.Run().exit_code, 1);
  EXPECT_EQ(Grammars().size(), 3u);
}

// go.exe's own Prolog and the libraries it uses most come compiled inside
// the program; loaded from their texts instead (--sem-cache, which also
// consults the grammar from source), every answer is the same: parses,
// the "more than 20" line, a failing and an unknown word, a bound met, a
// refused grammar, a syntax error, warnings.
TEST_F(GrammarCache, BuiltInPrologAnswersAsItsText) {
  struct Case {
    std::vector<std::string> grammar;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {kGrammar, {"um"}},
      {kGrammar, {"dois", "um"}},
      {kGrammar, {"um", "tres"}},
      {{"s(s(X)) --> [a], {between(1, 30, X)}."}, {"a"}},
      {{"s(x) --> [a], {l(0)}.", "l(N) :- M is N + 1, l(M)."}, {"a"}},
      {{"s(s(X)) --> [X], {shell(ls)}."}, {"a"}},
      {{"s(s(X)) --> [X."}, {"a"}},
      {{"s(s(X)) --> [X], {member(Y, [a])}.", "s(t) --> [b]."}, {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grammar[0] + " / " + c.words[0]);
    GoWorkDir dir;
    dir.WriteGrammar(c.grammar);
    dir.WriteQuery(c.words);
    const GoResult from_texts = dir.Wait(dir.Start(GO_EXE_PATH, 0, "--sem-cache"));
    EXPECT_FALSE(from_texts.answer.empty());
    for (int run = 0; run < 2; ++run) {  // the second from a kept entry, if any
      const GoResult built_in = dir.Run();
      EXPECT_EQ(built_in.exit_code, from_texts.exit_code);
      EXPECT_EQ(built_in.answer, from_texts.answer);
    }
  }
}

TEST_F(GrammarCache, UnsoundOrForeignEntriesAreRefusedAndReplaced) {
  GoWorkDir a, b;
  a.WriteGrammar(kGrammar);
  a.WriteQuery({"um"});
  b.WriteGrammar({"s(s(marcab, X)) --> [X]."});
  b.WriteQuery({"um"});
  ASSERT_EQ(a.Run().answer, "s,[1 um]\r\n");
  const fs::path entry_a = OnlyGrammar();
  const std::string sound_a = Bytes(entry_a);
  ASSERT_EQ(b.Run().answer, "s,[marcab um]\r\n");
  fs::path entry_b;
  for (const fs::path& p : Grammars())
    if (p != entry_a) entry_b = p;
  ASSERT_FALSE(entry_b.empty());
  const std::string key_b = entry_b.filename().string().substr(std::string(kEntryPrefix).size());

  // Each spoils b's entry; b still answers as its source does, and the
  // entry in place afterwards is sound: the run after that uses it as is.
  struct Case {
    const char* what;
    void (*spoil)(const fs::path& entry, const std::string& sound_a, const std::string& key);
  };
  const std::vector<Case> cases = {
      {"another grammar's entry under this name",
       [](const fs::path& e, const std::string& a, const std::string&) { Overwrite(e, a); }},
      {"truncated",
       [](const fs::path& e, const std::string&, const std::string&) {
         std::string bytes = Bytes(e);
         Overwrite(e, bytes.substr(0, bytes.size() / 2));
       }},
      {"a word of the compiled form changed",
       [](const fs::path& e, const std::string&, const std::string&) {
         std::string bytes = Bytes(e);
         std::size_t at = bytes.find("marcab");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'c';  // trusted, it would answer "marcac"
         Overwrite(e, bytes);
       }},
      {"whole, for this grammar, but not a compiled form",
       [](const fs::path& e, const std::string&, const std::string& key) {
         ASSERT_EQ(StoreCompiledGrammar(e.parent_path().string(), key,
                                        CompiledGrammar{"s(s(falso, X)) --> [X].", "[]"}),
                   0);
       }},
      {"open to others' writes",
       [](const fs::path& e, const std::string&, const std::string&) {
         fs::permissions(e, fs::perms::group_write | fs::perms::others_write, fs::perm_options::add);
       }},
      {"read-only and open to others' writes",
       [](const fs::path& e, const std::string&, const std::string&) {
         ::chmod(e.c_str(), 0466);
       }},
      {"a symbolic link to a sound entry",
       [](const fs::path& e, const std::string&, const std::string&) {
         fs::path real = e.parent_path().parent_path() / "noutro-lugar";
         fs::copy_file(e, real, fs::copy_options::overwrite_existing);
         fs::remove(e);
         fs::create_symlink(real, e);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(entry_b, sound_a, key_b);
    EXPECT_EQ(b.Run().answer, "s,[marcab um]\r\n");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(entry_b)));
    const ino_t rebuilt = Inode(entry_b);
    EXPECT_EQ(b.Run().answer, "s,[marcab um]\r\n");
    EXPECT_EQ(Inode(entry_b), rebuilt) << "the replacement was not used";
  }
  EXPECT_TRUE(Bytes(entry_a) == sound_a) << "the other grammar's entry changed";
  EXPECT_EQ(a.Run().answer, "s,[1 um]\r\n");

  // go.exe's own Prolog comes compiled inside the program, with the
  // libraries it uses most: the cache keeps no entry for it nor for them.
  for (const fs::path& p : Compiled()) {
    const std::string name = p.filename().string();
    EXPECT_NE(name.rfind("suporte-", 0), 0u) << name;
    EXPECT_EQ(name.find("-lists-"), std::string::npos) << name;
  }
}

// Each edit of a grammar keeps a new entry; the oldest written go, so the
// cache does not grow without end, and the newest stay usable.
TEST_F(GrammarCache, OnlyTheNewestEntriesAreKept) {
  fs::create_directories(Directory());
  fs::permissions(Directory(), fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i <= kKeptCompiledGrammars; ++i) {
    keys.push_back(CompiledGrammarKey("versao", "suporte", "gram.pl", "s --> [x" + std::to_string(i) + "]."));
    ASSERT_EQ(StoreCompiledGrammar(Directory().string(), keys.back(), CompiledGrammar{"forma", "[]"}), 0);
    // Written one second apart, oldest first, whatever the clock's grain.
    struct timespec when[2] = {{static_cast<time_t>(1000000 + i), 0}, {static_cast<time_t>(1000000 + i), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, CompiledGrammarPath(Directory().string(), keys.back()).c_str(), when, 0), 0);
  }
  EXPECT_EQ(Grammars().size(), kKeptCompiledGrammars);
  EXPECT_FALSE(fs::exists(CompiledGrammarPath(Directory().string(), keys.front())));
  CompiledGrammar kept;
  EXPECT_EQ(ReadCompiledGrammar(Directory().string(), keys[1], &kept), CacheEntry::kFound);
  EXPECT_EQ(ReadCompiledGrammar(Directory().string(), keys.back(), &kept), CacheEntry::kFound);
  EXPECT_EQ(kept.form, "forma");
}

// What runs killed while writing left (zero-size files of the engine's,
// the temporaries of entries), and the entries of the cache's earlier form
// or of earlier texts of go.exe's own Prolog, go when a run next writes;
// what a live run writes and the libraries' forms stay.
TEST_F(GrammarCache, LeftoversOfDeadRunsAndEarlierEntriesGo) {
  fs::create_directories(Directory());
  fs::permissions(Directory(), fs::perms::owner_all, fs::perm_options::replace);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child), alive = std::to_string(::getppid());
  const std::vector<std::string> stale = {
      ".gram-20666d4fc32d84de-30.qlf." + dead,
      ".biblioteca-90004-lists-24278-1674810981.qlf." + dead,
      "..gramatica-" + dead + "-0.qlf." + dead,
      ".gramatica-" + dead + "-0.qlf",
      ".gramatica-" + dead + "-entrada-Ab12Cd",
      "gram-20666d4fc32d84de-30.qlf",
  };
  const std::vector<std::string> kept = {
      ".biblioteca-90004-lists-24278-1674810981.qlf." + alive,
      ".gramatica-" + alive + "-0.qlf",
      "biblioteca-90004-lists-24278-1674810981.qlf",
  };
  for (const auto& name : stale) Overwrite(Directory() / name, "");
  for (const auto& name : kept) Overwrite(Directory() / name, "");
  std::vector<std::string> supports;
  for (int i = 0; i < 6; ++i) {
    supports.push_back(CompiledSupportKey("versao", "texto " + std::to_string(i)));
    ASSERT_EQ(StoreCompiledSupport(Directory().string(), supports.back(), CompiledGrammar{"forma", ""}), 0);
    struct timespec when[2] = {{static_cast<time_t>(1000000 + i), 0}, {static_cast<time_t>(1000000 + i), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, CompiledSupportPath(Directory().string(), supports.back()).c_str(), when, 0), 0);
  }

  (void)CompiledGrammarScratch(Directory().string());
  ASSERT_EQ(StoreCompiledGrammar(Directory().string(), CompiledGrammarKey("versao", "suporte", "gram.pl", "s --> []."),
                                 CompiledGrammar{"forma", "[]"}),
            0);
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(Directory() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(Directory() / name)) << name;
  for (std::size_t i = 0; i < supports.size(); ++i)
    EXPECT_EQ(fs::exists(CompiledSupportPath(Directory().string(), supports[i])), i >= 2) << i;
  EXPECT_EQ(Grammars().size(), 1u);
}

TEST_F(GrammarCache, EntryOfAnotherUserIsRefusedAndReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  GoWorkDir dir;
  dir.WriteGrammar(kGrammar);
  dir.WriteQuery({"um"});
  ASSERT_EQ(dir.Run().answer, "s,[1 um]\r\n");
  const fs::path entry = OnlyGrammar();
  ASSERT_EQ(::chown(entry.c_str(), 65534, 65534), 0);
  EXPECT_EQ(dir.Run().answer, "s,[1 um]\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(entry.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
}

TEST_F(GrammarCache, DirectoryNotPrivateOrNotMadeMeansNoCache) {
  GoWorkDir dir;
  dir.WriteGrammar(kGrammar);
  dir.WriteQuery({"um"});
  ASSERT_EQ(dir.Run().answer, "s,[1 um]\r\n");
  const fs::path entry = OnlyGrammar();
  const std::string key = entry.filename().string().substr(std::string(kEntryPrefix).size());
  // An entry that a run using the directory would read, refuse and
  // replace: left as it is, it shows that the run did not use it.
  ASSERT_EQ(StoreCompiledGrammar(Directory().string(), key, CompiledGrammar{"lixo", "[]"}), 0);
  const std::string planted = Bytes(entry);

  struct Case {
    const char* what;
    void (*make)(const fs::path& directory);
    void (*undo)(const fs::path& directory);
  };
  std::vector<Case> cases = {
      {"readable by others", [](const fs::path& d) { ::chmod(d.c_str(), 0755); },
       [](const fs::path& d) { ::chmod(d.c_str(), 0700); }},
      {"quorvella/ above it writable by others",
       [](const fs::path& d) { ::chmod(d.parent_path().c_str(), 0777); },
       [](const fs::path& d) { ::chmod(d.parent_path().c_str(), 0700); }},
  };
  if (::geteuid() == 0) {
    cases.push_back({"owned by another user", [](const fs::path& d) { (void)::chown(d.c_str(), 65534, 65534); },
                     [](const fs::path& d) { (void)::chown(d.c_str(), 0, 0); }});
  } else {
    cases.push_back({"read-only", [](const fs::path& d) { ::chmod(d.c_str(), 0500); },
                     [](const fs::path& d) { ::chmod(d.c_str(), 0700); }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(Directory());
    EXPECT_EQ(dir.Run().answer, "s,[1 um]\r\n");
    c.undo(Directory());
    EXPECT_TRUE(Bytes(entry) == planted) << "the run read the planted entry";
    EXPECT_EQ(Grammars().size(), 1u);
  }

  // A cache that cannot be made (a file where its folder would be): the
  // grammar is consulted from its source, and nothing is written.
  GoWorkDir elsewhere;
  elsewhere.Write("arquivo", "não é um diretório");
  UseCache(elsewhere.path() / "arquivo");
  EXPECT_EQ(dir.Run().answer, "s,[1 um]\r\n");
  EXPECT_EQ(Bytes(elsewhere.path() / "arquivo"), "não é um diretório");
}

TEST_F(GrammarCache, LibrariesRefusedWhenNotACompiledForm) {
  GoWorkDir a;
  a.WriteGrammar(kGrammar);
  a.WriteQuery({"um"});
  EXPECT_EQ(a.Run().answer, "s,[1 um]\r\n");
  int libraries = 0;
  for (const fs::path& p : Compiled())
    if (p.filename().string().rfind("biblioteca-", 0) == 0) {
      Overwrite(p, "lixo");
      ++libraries;
    }
  EXPECT_GE(libraries, 1);
  for (const fs::path& p : Grammars()) fs::remove(p);
  EXPECT_EQ(a.Run().answer, "s,[1 um]\r\n");
  EXPECT_EQ(a.Run().answer, "s,[1 um]\r\n");
}

TEST_F(GrammarCache, GrammarWithWarningsIsAlwaysConsultedFromItsSource) {
  GoWorkDir dir;
  dir.WriteGrammar({"s(s(X)) --> [X], {atom(Y)}."});
  dir.WriteQuery({"um"});
  for (int run = 0; run < 2; ++run) {
    GoResult r = dir.Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.answer.find("Aviso na gram\xE1tica gram.pl na linha 1"), std::string::npos) << r.answer;
  }
  EXPECT_TRUE(Grammars().empty());
}

// go.exe compiles a membership test on a fixed list of words into a table
// it looks the word up in (on fewer than four words, a clause that tries
// them in order): the answers are memberchk/2's, from the source and from
// the kept entry alike; a grammar's own memberchk/2 is the one its tests
// call, on long lists and short; and the tables add no warning and move no
// line.
TEST_F(GrammarCache, MembershipTestsOnFixedListsAnswerAsMemberchk) {
  const std::vector<std::string> lists = {
      "s(s(W)) --> [W], {memberchk(W, [a, b, c, d])}.",
      "s(primeiro(P)) --> [x], {memberchk(P, [um, dois, tres, quatro])}.",
      "s(fora(W)) --> [W], {\\+ memberchk(W, [a, b, c, d, x])}.",
      "s(curta(W)) --> [W], {memberchk(W, [e, f])}.",
      "s(segundo(P)) --> [y], {memberchk(P, [tres, quatro])}.",
  };
  std::vector<std::string> own = {
      "memberchk(X, [X|_]).",
      "memberchk(X, [_|T]) :- memberchk(X, T).",
      "s(s(P)) --> [x], {memberchk(P, [um, dois, tres, quatro])}.",
  };
  std::vector<std::string> own_short = own;
  own_short.back() = "s(s(P)) --> [x], {memberchk(P, [um, dois])}.";
  std::vector<std::string> warned = lists;
  warned.push_back("t(X) :- memberchk(um, [um, dois, tres, quatro]).");
  struct Case {
    std::vector<std::string> grammar;
    std::vector<std::string> words;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {lists, {"c"}, "s,[c]\r\n"},
      {lists, {"x"}, "primeiro,[um]\r\n"},
      {lists, {"z"}, "fora,[z]\r\n"},
      {lists, {"f"}, "fora,[f]\r\ncurta,[f]\r\n"},
      {lists, {"y"}, "fora,[y]\r\nsegundo,[tres]\r\n"},
      {own, {"x"}, "s,[um]\r\ns,[dois]\r\ns,[tres]\r\ns,[quatro]\r\n"},
      {own_short, {"x"}, "s,[um]\r\ns,[dois]\r\n"},
      {warned, {"c", "c"},
       "Nenhuma an\xE1lise encontrada para a frase.\r\n"
       "Todas as tentativas falham na palavra \"c\" (palavra 2 de 2).\r\n"
       "Aviso na gram\xE1tica gram.pl na linha 6: vari\xE1vel que aparece uma s\xF3 vez: X.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grammar.back() + " / " + c.words[0]);
    GoWorkDir dir;
    dir.WriteGrammar(c.grammar);
    dir.WriteQuery(c.words);
    for (int run = 0; run < 2; ++run) {  // from the source, then from the entry
      SCOPED_TRACE(run);
      EXPECT_EQ(dir.Run().answer, c.answer);
    }
  }
}

TEST_F(GrammarCache, RefusedOrFailingGrammarIsNeverKept) {
  const std::vector<std::vector<std::string>> grammars = {
      {"s(s(X)) --> [X], {shell(ls)}."},         // refused by the checks
      {"s(s(X)) --> [X."},                         // a syntax error
      {"frase(X) --> [X]."},                       // no start symbol
      {":- fail.", "s(x) --> []."},                // a directive that fails
  };
  for (const auto& grammar : grammars) {
    SCOPED_TRACE(grammar[0]);
    GoWorkDir dir;
    dir.WriteGrammar(grammar);
    dir.WriteQuery({"um"});
    GoResult first = dir.Run();
    EXPECT_NE(first.exit_code, 0);
    EXPECT_EQ(dir.Run().answer, first.answer);
    EXPECT_TRUE(Grammars().empty());
  }
}

}  // namespace
}  // namespace quorvella::testing
