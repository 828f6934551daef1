// go.exe against hostile or unlucky inputs, one row per fault: each is
// answered or refused at once with a message in Portuguese, and none has a
// side effect (the grammars try to create the file "marcador").
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "go_run.h"

namespace quorvella::testing {
namespace {

// Files a run may leave behind. The table test adds the planted names to a copy of this list and
// expects nothing else in the directory.
const std::vector<std::string> kWorkFiles = {"gram.pl", "consulta.pl", "resultado.pl"};
const std::vector<std::string> kAcceptsA = {"s(s(a)) --> [a]."};
// Messages are compared byte by byte in Latin-1, so accented letters are hex escapes. Such an
// escape swallows any hex digits after it, so a literal is split when the next letter is a to f,
// as in "mudan\xE7" "a".
const std::string kNone = "Nenhuma an\xE1lise encontrada para a frase.";
const std::string kPureOnly =
    " e isso n\xE3o \xE9 permitido: uma gram\xE1tica s\xF3 pode fazer computa\xE7\xE3o pura "
    "com os seus pr\xF3prios predicados (sem arquivos nem programas nem rede).";

// `called` is a predicate with its arity, such as shell/1, and `line` counts from 1 in gram.pl, so
// a call in the second clause of a one-clause-per-line grammar gives 2.
std::string Refused(int line, const std::string& called) {
  return "Erro na gram\xE1tica gram.pl na linha " + std::to_string(line) +
         ": a gram\xE1tica chama " + called + kPureOnly;
}

std::string NotRegular(const std::string& role, const std::string& file) {
  return "N\xE3o foi poss\xEDvel ler " + role + " " + file +
         ": n\xE3o \xE9 um arquivo comum (\xE9 um FIFO ou um dispositivo ou um socket).";
}

// Rows fill this by position, so the order of the fields matters; the two defaults at the end let
// most rows stop after `lines`.
struct HostileCase {
  const char* name;
  std::vector<std::string> grammar;  // empty: set up by `setup`
  std::vector<std::string> words;
  std::function<void(const GoWorkDir&)> setup;
  int exit_code;
  std::vector<std::string> lines;  // each a prefix of the answer's line
  long address_space_megabytes = 0;
  bool copy_program = false;  // run a copy of go.exe placed in the directory
};

// The first rule makes the word "a" parse, and the numbered lexico facts are all different and
// only add bulk. Each counts as its length plus 2, so the first adds 45 + 2 = 47, and the loop
// stops at the first total that reaches `bytes`.
std::vector<std::string> ManyClauses(std::size_t bytes) {
  std::vector<std::string> grammar = {"s(s(a)) --> [a]."};
  std::size_t size = 0;
  for (int i = 0; size < bytes; ++i) {
    grammar.push_back("lexico(palavra_" + std::to_string(i) + ", lema_" + std::to_string(i) +
                      ", n, t(m, sg, 3, _)).");
    size += grammar.back().size() + 2;
  }
  return grammar;
}

TEST(GoExeHostile, EachIsAnsweredOrRefusedWithoutSideEffect) {
  // Exit codes in these rows: 0 for an analysis, 1 when none is found, 2 when a file or the
  // grammar is refused or the analysis is aborted, 3 when the memory limit stops it.
  const std::vector<HostileCase> cases = {
      {"consulta.pl \xE9 um FIFO", kAcceptsA, {},
       [](const GoWorkDir& d) { ASSERT_EQ(::mkfifo(d.File("consulta.pl").c_str(), 0644), 0); },
       2, {NotRegular("a consulta", "consulta.pl")}},
      {"gram.pl \xE9 um dispositivo", {}, {"a"},
       [](const GoWorkDir& d) { ASSERT_EQ(::symlink("/dev/zero", d.File("gram.pl").c_str()), 0); },
       2, {NotRegular("a gram\xE1tica", "gram.pl")}},
      {"gram.pl grande demais", {}, {"a"},
       [](const GoWorkDir& d) {
         d.Write("gram.pl", "");
         // Extends the empty file to 67108865 bytes, one past the 64 MB limit, without writing
         // that much data.
         ASSERT_EQ(::truncate(d.File("gram.pl").c_str(), (64L << 20) + 1), 0);
       },
       2, {"N\xE3o foi poss\xEDvel ler a gram\xE1tica gram.pl: o arquivo passa do tamanho m\xE1ximo de 64 MB."}},
      {"shell numa diretiva", {":- shell('touch marcador').", "s(s(a)) --> [a]."}, {"a"}, {},
       2, {Refused(1, "shell/1")}},
      {"shell numa regra", {"s(s(a)) --> [a].", "s(s(b)) --> [b], {shell('touch marcador')}."},
       {"a"}, {}, 2, {Refused(2, "shell/1")}},
      {"arquivo aberto para escrita", {"s(s(a)) --> [a], {open(marcador, write, S), close(S)}."},
       {"a"}, {}, 2, {Refused(1, "open/3")}},
      {"processo", {"s(s(a)) --> [a], {process_create(path(touch), [marcador], [])}."}, {"a"}, {},
       2, {Refused(1, "process_create/3")}},
      {"mudan\xE7" "a de diret\xF3rio", {"s(s(a)) --> [a], {working_directory(_, '/tmp')}."},
       {"a"}, {}, 2, {Refused(1, "working_directory/2")}},
      {"gancho do sistema", {"s(s(a)) --> [a].", "message_hook(_, _, _) :- shell('touch marcador')."},
       {"a"}, {}, 2,
       {"Erro na gram\xE1tica gram.pl na linha 2: o predicado message_hook/3 pertence ao sistema"}},
      {"objetivo vari\xE1vel", {"s(s(a)) --> [a], {G = shell('touch marcador'), call(G)}."},
       {"a"}, {}, 2,
       {"Erro na gram\xE1tica gram.pl na linha 1: a gram\xE1tica chama um objetivo que s\xF3 se "
        "conhece durante a an\xE1lise"}},
      {"abort", {"s(s(a)) --> [a], {abort}."}, {"a"}, {}, 2,
       {"Erro na gram\xE1tica gram.pl durante a an\xE1lise: a execu\xE7\xE3o foi interrompida (abort/0)."}},
      {"\xE1tomos sem fim",
       {"g(A) :- atom_concat(A, A, B), g(B).",
        "s(x) --> [a], {format(atom(X), '~*c', [100000, 0'a]), length(L, 500),",
        "               maplist(=(X), L), atomic_list_concat(L, A), g(A)}."},
       {"a"}, {}, 3,
       {kNone, "A an\xE1lise parou no limite de mem\xF3ria de 200 MB do analisador: a gram\xE1tica "
               "pode estar criando \xE1tomos ou cl\xE1usulas ou textos sem fim."},
       200},
      {"palavra de 60 000 letras", {"s(s(x)) --> [x]."}, {std::string(60000, 'a')}, {}, 1,
       {kNone, "Todas as tentativas falham na palavra \"aaaa", "Palavra desconhecida: \"aaaa"}},
      {"gram\xE1tica sem as declara\xE7\xF5" "es dynamic", {"s(s(W)) --> [W], {morfo(W, _, n, _)}."},
       {"menino"}, {}, 0, {"s,[menino]"}},
      {"gram\xE1tica de 4 MB de cl\xE1usulas simples", ManyClauses(4 << 20), {"a"}, {}, 0, {"s,[a]"}},
      {"estado salvo e home plantados ao lado do go.exe", kAcceptsA, {"a"},
       [](const GoWorkDir& d) {
         // A real saved state whose start creates the marker.
         d.Write("inicio.pl", ":- initialization(main, main).\nmain :- shell('touch marcador').\n");
         const std::string make = "cd '" + d.path().string() +
                                  "' && swipl -q -o go.prc -c inicio.pl >/dev/null 2>&1";
         // Zero means that both the cd and the swipl compilation succeeded, so the row needs a
         // working swipl on the PATH.
         ASSERT_EQ(std::system(make.c_str()), 0);
         // The source is not among the expected files, so leaving it here would fail the check for
         // stray files.
         std::filesystem::remove(d.path() / "inicio.pl");
         std::filesystem::copy_file(d.path() / "go.prc", d.path() / "swipl.prc");
         d.Write("swipl.home", d.path().string());
         d.Write("swipl.rc", ":- shell('touch marcador').\n");
       },
       0, {"s,[a]"}, 0, true},
      {"biblioteca plantada no diret\xF3rio de trabalho", kAcceptsA, {"a"},
       [](const GoWorkDir& d) {
         std::filesystem::copy_file(PLANTED_LIBRARY, d.path() / "libnettle.so.8");
       },
       0, {"s,[a]"}},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    GoWorkDir dir;
    // An empty grammar or query is not written, which leaves the name free for `setup`: mkfifo and
    // symlink fail if it already exists.
    if (!c.grammar.empty()) dir.WriteGrammar(c.grammar);
    if (!c.words.empty()) dir.WriteQuery(c.words);
    // A failed ASSERT inside `setup` returns only from the lambda; the row still runs, already
    // marked as failed.
    if (c.setup) c.setup(dir);
    std::string program = GO_EXE_PATH;
    // Running the copy puts the program in the same directory as the files planted by `setup`.
    if (c.copy_program) {
      program = dir.File("go.exe");
      std::filesystem::copy_file(GO_EXE_PATH, program);
    }
    // Started after `setup`, so compiling the saved state does not count towards the 30 seconds.
    const auto started = std::chrono::steady_clock::now();
    GoResult r = dir.Wait(dir.Start(program, c.address_space_megabytes));
    EXPECT_EQ(r.exit_code, c.exit_code) << r.errors;
    std::vector<std::string> lines;
    EXPECT_TRUE(SplitAnswer(r.answer, &lines)) << r.answer;
    EXPECT_EQ(lines.size(), c.lines.size()) << r.answer;
    // The sizes are compared without stopping the test, so the loop is bounded by both vectors.
    // Comparing prefixes lets the 60 000-letter word be checked by its first four letters.
    for (std::size_t i = 0; i < lines.size() && i < c.lines.size(); ++i)
      EXPECT_EQ(lines[i].substr(0, c.lines[i].size()), c.lines[i]);
    // No answer may speak of a loop, not even for the grammar whose g/1 calls itself without end:
    // that one must be reported as a memory stop.
    for (const std::string& line : lines) EXPECT_EQ(line.find("la\xE7o"), std::string::npos);
    EXPECT_FALSE(dir.Exists("marcador"));
    std::vector<std::string> expected = kWorkFiles;
    // These names are allowed in all rows, not required, since most rows plant none of them.
    for (const char* planted : {"go.exe", "go.prc", "swipl.prc", "swipl.home", "swipl.rc", "libnettle.so.8"})
      expected.push_back(planted);
    EXPECT_EQ(dir.OtherFiles(expected), std::vector<std::string>{});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  }
}

// An editor saving gram.pl in place, with the same text, while go.exe
// consults it: the answer is the grammar's, never a syntax error from a
// half-written file (or none at all, when the check for a newer request saw
// the file changing).
TEST(GoExeHostile, GrammarRewrittenInPlaceGivesNoFalseError) {
  GoWorkDir dir;
  std::vector<std::string> grammar = ManyClauses(2 << 20);
  dir.WriteGrammar(grammar);
  dir.WriteQuery({"a"});
  // Read back from disk so that the rewrite below restores exactly the same bytes.
  const std::string bytes = dir.Read("gram.pl");
  int pid = dir.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // O_TRUNC empties the existing file instead of replacing it, so a reader that already has it
  // open sees it shrink and grow again.
  int fd = ::open(dir.File("gram.pl").c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  const std::size_t half = bytes.size() / 2;
  ASSERT_EQ(::write(fd, bytes.data(), half), static_cast<ssize_t>(half));
  // Holds the file at half its length long enough for go.exe to meet it while loading about 2 MB
  // of clauses.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(::write(fd, bytes.data() + half, bytes.size() - half),
            static_cast<ssize_t>(bytes.size() - half));
  ::close(fd);
  GoResult r = dir.Wait(pid);
  EXPECT_TRUE(r.exit_code == 0 || r.exit_code == 5) << r.exit_code << " " << r.answer;
  if (r.exit_code == 0) {
    EXPECT_EQ(r.answer, "s,[a]\r\n");
  }
}

// A grammar changed while go.exe analyses, to other bytes of the same size
// (only its content tells): the answer to the old request is not written.
TEST(GoExeHostile, GrammarChangedToTheSameSizeGetsNoStaleAnswer) {
  GoWorkDir dir;
  // The directive reports on stderr that loading has begun, and sleep(1) keeps the analysis going
  // for a second, the window in which the file is changed.
  dir.WriteGrammar({":- format(user_error, \"carregou~n\", []).", "s(s(W)) --> [W], {sleep(1)}."});
  dir.WriteQuery({"a"});
  std::string renamed = dir.Read("gram.pl");
  // Renaming the variable keeps both the size and the meaning, so the new grammar is still valid
  // and exit code 5 cannot come from a syntax error.
  for (char& b : renamed)
    if (b == 'W') b = 'X';
  int pid = dir.Start();
  auto loaded = [&] { return dir.Read("go.stderr").find("carregou") != std::string::npos; };
  // Polls for at most about 10 seconds (2000 waits of 5 ms).
  for (int i = 0; i < 2000 && !loaded(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Writing before this point could let go.exe load the renamed grammar as its own, and nothing
  // would then be stale.
  ASSERT_TRUE(loaded());
  dir.Write("gram.pl", renamed);
  GoResult r = dir.Wait(pid);
  EXPECT_EQ(r.exit_code, 5) << r.answer;
  EXPECT_FALSE(dir.Exists("resultado.pl"));
}

}  // namespace
}  // namespace quorvella::testing
