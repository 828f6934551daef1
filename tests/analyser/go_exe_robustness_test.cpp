// go.exe end to end: broken, hostile or missing inputs, looping grammars,
// huge sentences and concurrent runs all get an answer, and leave nothing
// behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "go_run.h"

namespace quorvella::testing {
namespace {

// OtherFiles gets these names as the expected ones, so anything else in the directory, such as a
// temporary answer, shows up by name and fails the comparison with an empty list. go.stderr needs
// no entry because OtherFiles skips it itself.
const std::vector<std::string> kWorkFiles = {"gram.pl", "consulta.pl", "resultado.pl"};
// One rule that accepts the sentence a. Its parse s(a) is written in the answer as "s,[a]".
const std::vector<std::string> kAcceptsA = {"s(s(a)) --> [a]."};

// A badly ended answer is recorded as a failure, but the test goes on with the lines split so far.
// Callers that index the result therefore check its size first.
std::vector<std::string> Lines(const GoResult& r) {
  std::vector<std::string> lines;
  EXPECT_TRUE(SplitAnswer(r.answer, &lines)) << r.answer;
  return lines;
}

// The whole answer must equal the given lines, so a parse written before the message fails too.
// Across these tests exit code 0 goes with parses found, 1 with none, 2 with a refused or
// unreadable input, 3 with a bound met before any parse and 5 with an answer dropped as out of
// date.
void ExpectOnlyMessage(const GoResult& r, int exit_code, const std::vector<std::string>& lines) {
  EXPECT_EQ(r.exit_code, exit_code) << r.errors;
  EXPECT_EQ(Lines(r), lines);
  EXPECT_FALSE(r.errors.empty());
}

TEST(GoExeRobustness, GrammarErrorsNameTheirLines) {
  GoWorkDir dir;
  dir.WriteQuery({"a"});
  dir.WriteGrammar({"% uma gram\xE1tica com erros", "s(s(a)) --> [a].",
                    "s(s(b)) --> [b] [c].", "p(\x01\x81\xFF)."});
  ExpectOnlyMessage(dir.Run(), 2,
                    {"Erro na gram\xE1tica gram.pl na linha 3: erro de sintaxe: operador esperado.",
                     "Erro na gram\xE1tica gram.pl na linha 4: erro de sintaxe: caractere inv\xE1lido."});
  EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{});
}

TEST(GoExeRobustness, GrammarOfRandomBytesIsAnError) {
  GoWorkDir dir;
  dir.WriteQuery({"a"});
  std::string noise;
  // The factor 7919 is odd, so any 256 steps in a row produce every byte value once, NUL and line
  // ends included. The noise is the same on each run: it starts with 13, then 252.
  for (int i = 0; i < 4000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
  dir.Write("gram.pl", noise);
  GoResult r = dir.Run();
  EXPECT_EQ(r.exit_code, 2);
  std::vector<std::string> lines = Lines(r);
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 can match only at the start, so this is a prefix test. The line number
  // and the reason after it are left open.
  EXPECT_EQ(lines[0].rfind("Erro na gram\xE1tica gram.pl na linha ", 0), 0u) << lines[0];
}

TEST(GoExeRobustness, MissingOrUnreadableFilesAreReported) {
  // At most one flag of each pair is set: a name is either written as a file, made as a directory,
  // or left missing when both are false.
  struct Case {
    const char* name;
    bool grammar, grammar_is_dir, query, query_is_dir;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"sem gram.pl", false, false, true, false,
       "N\xE3o foi poss\xEDvel ler a gram\xE1tica gram.pl: o arquivo n\xE3o existe."},
      {"gram.pl diret\xF3rio", false, true, true, false,
       "N\xE3o foi poss\xEDvel ler a gram\xE1tica gram.pl: \xE9 um diret\xF3rio e n\xE3o um arquivo."},
      {"sem consulta.pl", true, false, false, false,
       "N\xE3o foi poss\xEDvel ler a consulta consulta.pl: o arquivo n\xE3o existe."},
      {"consulta.pl diret\xF3rio", true, false, false, true,
       "N\xE3o foi poss\xEDvel ler a consulta consulta.pl: \xE9 um diret\xF3rio e n\xE3o um arquivo."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoWorkDir dir;
    if (c.grammar) dir.WriteGrammar(kAcceptsA);
    if (c.grammar_is_dir) std::filesystem::create_directory(dir.path() / "gram.pl");
    if (c.query) dir.WriteQuery({"a"});
    if (c.query_is_dir) std::filesystem::create_directory(dir.path() / "consulta.pl");
    ExpectOnlyMessage(dir.Run(), 2, {c.message});
  }
}

// Queries that are not "?- s([words])." are refused and nothing of them runs.
TEST(GoExeRobustness, RefusesAnyOtherQueryAndRunsNothing) {
  // Several entries are one character away from an accepted query, such as a space after the comma
  // or no final full stop. The entry with a NUL passes its length explicitly, because a
  // std::string built from a bare literal would stop at that byte.
  const std::vector<std::string> queries = {
      "?- halt.",
      ":- shell('touch marcador').",
      "?- shell('touch marcador').",
      "?- s([a]), shell('touch marcador').",
      "?- s([a]).\n?- shell('touch marcador').",
      "?- s([a]).\n:- initialization(shell('touch marcador')).",
      "?- s([a|X]).",
      "?- s([A]).",
      "?- s(['a']).",
      "?- s([a,]).",
      "?- s([a, b]).",
      "?- s([a])",
      " ?- s([a]).",
      "?- s([ma\xC3\xA7\xC3\xA3]).",  // UTF-8 instead of CP1252
      std::string("?- s([a\0b]).", 13),
      "",
  };
  for (const std::string& query : queries) {
    SCOPED_TRACE(query);
    GoWorkDir dir;
    // The grammar sets its own trap: parsing the word a would run the shell command. The expected
    // message is still the one about the query, so the query has to be refused before this rule
    // can be tried.
    dir.WriteGrammar({"s(s(a)) --> [a], {shell('touch marcador')}.", ":- dynamic x/1."});
    dir.Write("consulta.pl", query);
    GoResult r = dir.Run();
    EXPECT_EQ(r.exit_code, 2);
    std::vector<std::string> lines = Lines(r);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("A consulta em consulta.pl n\xE3o foi executada: ", 0), 0u) << lines[0];
    // The analyser runs with this directory as its current one, so a touch from the query or from
    // the grammar would leave marcador here.
    EXPECT_FALSE(dir.Exists("marcador"));
    EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{});
  }
}

TEST(GoExeRobustness, AcceptsTrailingBlanksAfterTheQuery) {
  GoWorkDir dir;
  dir.WriteGrammar(kAcceptsA);
  // Written with Write because WriteQuery adds nothing after the full stop, and the blanks and
  // line ends there are what is being tried.
  dir.Write("consulta.pl", "?- s([a]).\r\n \t\n");
  EXPECT_EQ(dir.Run().answer, "s,[a]\r\n");
}

// no_parse_line is true where the grammar loads and the search is what gets stopped, so the line
// saying that no parse was found comes before the message. It is false where a directive stops the
// loading itself and no search takes place.
struct LimitCase {
  const char* name;
  std::vector<std::string> grammar;
  std::string message;
  bool no_parse_line;
  // On a loaded machine the stack may fill more slowly than the clock runs.
  bool or_time_bound = false;
};

// Each case is stopped by a different bound; none may go unanswered.
TEST(GoExeRobustness, LoopingGrammarsMeetABound) {
  const std::string none = "Nenhuma an\xE1lise encontrada para a frase.";
  const std::string time =
      "A an\xE1lise parou no limite de tempo de 4 segundos: a gram\xE1tica pode estar em la\xE7o.";
  // Left recursion calls s again before taking a word, so the stack grows. repeat with fail spends
  // inferences without growing it. sleep spends almost none, so only the clock can end it. The
  // rule l catches whatever interrupts its loop and calls itself again, so it too lasts until the
  // time limit.
  const std::vector<LimitCase> cases = {
      {"recurs\xE3o \xE0 esquerda", {"s(s(X, a)) --> s(X), [a].", "s(a) --> [a]."},
       "A an\xE1lise parou no limite de mem\xF3ria de 32 MB da pilha do Prolog: "
       "a gram\xE1tica pode ter uma recurs\xE3o sem fim.", true, true},
      {"la\xE7o", {"s(x) --> {repeat, fail}."},
       "A an\xE1lise parou no limite de 10 milh\xF5" "es de infer\xEAncias: "
       "a gram\xE1tica pode estar em la\xE7o.", true},
      {"espera", {"s(x) --> {sleep(60)}."}, time, true},
      {"captura tudo", {"l :- catch((repeat, fail), _, l).", "s(x) --> {l}."}, time, true},
      {"diretiva em la\xE7o", {":- repeat, fail.", "s(x) --> [a]."},
       "A carga da gram\xE1tica gram.pl parou no limite de 10 milh\xF5" "es de infer\xEAncias: "
       "a gram\xE1tica pode estar em la\xE7o.", false},
      // Loading blocks interrupts: the answer comes from the grace period.
      {"diretiva que espera", {":- sleep(60).", "s(x) --> [a]."},
       "A carga da gram\xE1tica gram.pl parou no limite de tempo de 4 segundos: "
       "a gram\xE1tica pode estar em la\xE7o.", false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    GoWorkDir dir;
    dir.WriteGrammar(c.grammar);
    // The left-recursive grammar does derive the sentence a a, but its recursive clause comes
    // first and descends without end before the second clause is tried.
    dir.WriteQuery({"a", "a"});
    GoResult r = dir.Run();
    std::vector<std::string> expected;
    if (c.no_parse_line) expected.push_back(none);
    expected.push_back(c.message);
    // Only the last line is replaced, so the line saying that no parse was found stays expected.
    // The memory message does not contain "limite de tempo" and cannot be taken for the time one.
    if (c.or_time_bound && r.answer.find("limite de tempo") != std::string::npos)
      expected.back() = time;
    ExpectOnlyMessage(r, 3, expected);
    EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{});
  }
}

TEST(GoExeRobustness, LimitAfterParsesKeepsThem) {
  GoWorkDir dir;
  // The first rule gives 25 parses, of which 20 are written and 5 only counted. The second rule
  // then loops until the inference limit. That makes 20 + 1 + 1 = 22 lines, and the exit code
  // stays 0 because parses were found.
  dir.WriteGrammar({"s(s(N)) --> [a], {between(1, 25, N)}.", "s(x) --> [a], {repeat, fail}."});
  dir.WriteQuery({"a"});
  GoResult r = dir.Run();
  EXPECT_EQ(r.exit_code, 0);
  std::vector<std::string> lines = Lines(r);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "s,[1]");
  EXPECT_EQ(lines[19], "s,[20]");
  EXPECT_EQ(lines[20], "H\xE1 pelo menos mais 5 an\xE1lises al\xE9m destas 20.");
  EXPECT_EQ(lines[21],
            "A busca de mais an\xE1lises parou no limite de 10 milh\xF5" "es de infer\xEAncias.");
}

TEST(GoExeRobustness, EndlesslyAmbiguousGrammarIsCountedUpToACap) {
  GoWorkDir dir;
  // With inf as its upper end, between never runs out of solutions. The count stops at 100000
  // beyond the 20 parses written, and that stop adds no line about a limit, hence 21 lines.
  dir.WriteGrammar({"s(s(N)) --> [a], {between(1, inf, N)}."});
  dir.WriteQuery({"a"});
  GoResult r = dir.Run();
  EXPECT_EQ(r.exit_code, 0);
  std::vector<std::string> lines = Lines(r);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[20], "H\xE1 pelo menos mais 100000 an\xE1lises al\xE9m destas 20.");
}

// halt/0 is refused before it runs, like any call outside pure computation.
TEST(GoExeRobustness, GrammarThatHaltsStillGetsAnAnswer) {
  GoWorkDir dir;
  dir.WriteGrammar({":- halt.", "s(s(a)) --> [a]."});
  dir.WriteQuery({"a"});
  ExpectOnlyMessage(dir.Run(), 2,
                    {"Erro na gram\xE1tica gram.pl na linha 1: a gram\xE1tica chama halt/0 e isso "
                     "n\xE3o \xE9 permitido: uma gram\xE1tica s\xF3 pode fazer computa\xE7\xE3o pura "
                     "com os seus pr\xF3prios predicados (sem arquivos nem programas nem rede)."});
}

TEST(GoExeRobustness, GrammarErrorDuringTheSearchIsReported) {
  GoWorkDir dir;
  // The grammar translation adds two arguments to sintagma, hence sintagma/2 in the message. The
  // missing predicate is noticed only when the search calls it, after taking the word a, so the
  // message names no line.
  dir.WriteGrammar({"s(s(a)) --> [a], sintagma."});
  dir.WriteQuery({"a"});
  ExpectOnlyMessage(dir.Run(), 2,
                    {"Erro na gram\xE1tica gram.pl durante a an\xE1lise: "
                     "o predicado sintagma/2 n\xE3o est\xE1 definido."});
}

TEST(GoExeRobustness, TenThousandWords) {
  std::vector<std::string> words(10000, "menino");
  {
    GoWorkDir dir;
    // palavras may also stop early, but then words are left over and the parse fails, so the one
    // answer is the parse that takes all 10000 words.
    dir.WriteGrammar({"s(s(Ws)) --> palavras(Ws).", "palavras([W|Ws]) --> [W], palavras(Ws).",
                      "palavras([]) --> []."});
    dir.WriteQuery(words);
    GoResult r = dir.Run();
    EXPECT_EQ(r.exit_code, 0) << r.errors;
    // The first word is already in the text, so the loop starts at 1 and adds the other 9999.
    std::string expected = "s,[menino";
    for (int i = 1; i < 10000; ++i) expected += " menino";
    EXPECT_EQ(r.answer, expected + "]\r\n");
  }
  {
    GoWorkDir dir;
    // The first menino matches. The second is bound to V and is neither dorme nor corre, so the
    // report names word 2 although thousands follow.
    dir.WriteGrammar({"s(s(n(menino), v(V))) --> [menino], [V], {member(V, [dorme, corre])}."});
    dir.WriteQuery(words);
    GoResult r = dir.Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{
                            "Nenhuma an\xE1lise encontrada para a frase.",
                            "Todas as tentativas falham na palavra \"menino\" (palavra 2 de 10000)."}));
  }
}

// Reads resultado.pl over and over until `pid` ends; the distinct
// non-empty contents seen, in order.
std::vector<std::string> WatchAnswer(const GoWorkDir& dir, int pid, int* status) {
  std::vector<std::string> seen;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Called without any pause between looks, to have the best chance of catching a half-written
  // file if one ever appears.
  auto look = [&] {
    std::string now = dir.Read("resultado.pl");
    // An empty read means that there is no answer yet and is not recorded. Only repeats in a row
    // are dropped: contents A, A, B, A are kept as A, B, A, so a change back is seen.
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
  };
  while (waitpid(pid, status, WNOHANG) != pid && std::chrono::steady_clock::now() < give_up) look();
  // The process may have written and ended between two looks.
  look();
  return seen;
}

// Twenty lines of some 1400 bytes each, after a second; the directive
// marks on stderr the moment the grammar has been read.
const std::vector<std::string> kSlowLongGrammar = {
    ":- format(user_error, \"carregou~n\", []).",
    "s(s(N, Ws)) --> [W], {sleep(1), between(1, 20, N), length(Ws, 200),",
    "                      maplist(=(W), Ws)}."};

// The lines are 1407 bytes long for n from 1 to 9 and 1408 from 10 to 20, 28151 bytes in all, long
// enough for a write in pieces to be caught halfway.
std::string SlowLongAnswer() {
  std::string words;
  for (int i = 0; i < 200; ++i) words += " menino";
  std::string answer;
  for (int n = 1; n <= 20; ++n) answer += "s,[" + std::to_string(n) + words + "]\r\n";
  return answer;
}

// Three analysers of one request write at about the same moment: whenever
// the file is read it holds the whole answer, never a part or a mix.
TEST(GoExeRobustness, ConcurrentRunsNeverCorruptTheAnswer) {
  GoWorkDir dir;
  dir.WriteGrammar(kSlowLongGrammar);
  dir.WriteQuery({"menino"});
  // Each run sleeps one second inside the grammar, so starts only some 30 milliseconds apart bring
  // the three writes close together.
  int first = dir.Start();
  int second = dir.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  int third = dir.Start();
  int status = 0;
  std::vector<std::string> seen = WatchAnswer(dir, third, &status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // All three serve the same request, so none counts as out of date and each must end with 0.
  EXPECT_EQ(dir.Wait(first).exit_code, 0);
  EXPECT_EQ(dir.Wait(second).exit_code, 0);
  // With nothing seen, the loop below would pass without comparing anything.
  ASSERT_FALSE(seen.empty());
  for (const std::string& answer : seen) EXPECT_EQ(answer, SlowLongAnswer());
  EXPECT_EQ(dir.Read("resultado.pl"), SlowLongAnswer());
  EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{});
}

// A request made while an older analyser still works: the older one's
// answer would stand for a sentence no longer asked, so it is dropped.
TEST(GoExeRobustness, OlderAnalyserLeavesTheNewerRequestsAnswer) {
  GoWorkDir dir;
  dir.WriteGrammar(kSlowLongGrammar);
  dir.WriteQuery({"menino"});
  int older = dir.Start();
  auto loaded = [&] { return dir.Read("go.stderr").find("carregou") != std::string::npos; };
  // Waits at most about 2000 times 5 ms, ten seconds. The files may be replaced only once the
  // older run has read its grammar, otherwise it would simply answer the new request.
  for (int i = 0; i < 2000 && !loaded(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(loaded());
  dir.WriteQuery({"b"});
  dir.WriteGrammar({"s(s(W)) --> [W]."});
  // This run has to finish within the one-second sleep of the older one, so that the newer answer
  // is in place when the older run comes to write.
  GoResult newer = dir.Wait(dir.Start());
  EXPECT_EQ(newer.exit_code, 0) << newer.errors;
  int status = 0;
  std::vector<std::string> seen = WatchAnswer(dir, older, &status);
  EXPECT_EQ(WEXITSTATUS(status), 5);
  // A single entry shows that the newer answer was there from the first look and was not replaced
  // while the older run ended.
  EXPECT_EQ(seen, std::vector<std::string>{"s,[b]\r\n"});
  EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvella::testing
