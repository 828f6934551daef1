// The compiled forms of the libraries, kept between runs in the user's
// cache: used when they are there, refused when they are not compiled forms.
// The grammar's own is never kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "go_run.h"

namespace quorvella::testing {
namespace {

namespace fs = std::filesystem;

class GrammarCache : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
  }
  void TearDown() override {
    if (old_.empty()) ::unsetenv("XDG_CACHE_HOME");
    else ::setenv("XDG_CACHE_HOME", old_.c_str(), 1);
  }
  std::vector<fs::path> Compiled() const {
    std::vector<fs::path> files;
    fs::path dir = cache_.path() / "quorvella" / "gramaticas";
    if (fs::exists(dir))
      for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    return files;
  }
  // The grammars' compiled forms, without the libraries'.
  std::vector<fs::path> Grammars() const {
    std::vector<fs::path> files;
    for (const fs::path& p : Compiled())
      if (p.filename().string().rfind("gram-", 0) == 0) files.push_back(p);
    return files;
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  GoWorkDir cache_;
  std::string old_;
};

TEST_F(GrammarCache, GrammarNeverKeptCompiledLibrariesKeptAndRefusedWhenNotACompiledForm) {
  // The grammar is consulted from the bytes that were read, through the
  // sandbox's checks, every time: no compiled form of it is kept or used.
  GoWorkDir a, b;
  a.WriteGrammar({"s(s(a, X)) --> [X]."});
  b.WriteGrammar({"s(s(b, X)) --> [X]."});
  a.WriteQuery({"um"});
  b.WriteQuery({"um"});
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(a.Run().answer, "s,[a um]\r\n");
    EXPECT_EQ(b.Run().answer, "s,[b um]\r\n");
  }
  EXPECT_TRUE(Grammars().empty());

  // The libraries' compiled forms are kept; garbage in their place is
  // refused, and the grammar, which calls them, still answers.
  a.WriteGrammar({"s(s(N, X)) --> [X], {findall(Y, distinct(Y, member(Y, [x, x])), L), length(L, N)}."});
  EXPECT_EQ(a.Run().answer, "s,[1 um]\r\n");
  int libraries = 0;
  for (const fs::path& p : Compiled())
    if (p.filename().string().rfind("biblioteca-", 0) == 0) {
      std::ofstream(p, std::ios::trunc) << "lixo";
      ++libraries;
    }
  EXPECT_GE(libraries, 1);  // those go.exe's own Prolog has not loaded already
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

}  // namespace
}  // namespace quorvella::testing
