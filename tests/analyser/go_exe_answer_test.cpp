// go.exe end to end: the answer's format, the parse cap, duplicates, and the
// messages when there is no parse.
#include <gtest/gtest.h>

#include "go_run.h"

namespace quorvella::testing {
namespace {

// The files that may be in the working directory after a run; RunWith fails the test on any other.
const std::vector<std::string> kWorkFiles = {"gram.pl", "consulta.pl", "resultado.pl"};

// A small grammar with a lexicon of its own and number agreement.
const std::vector<std::string> kSmallGrammar = {
    "% o menino dorme / os meninos dormem / o menino comeu a ma\xE7\xE3",
    "s(s(SN, SV)) --> sn(SN, N), sv(SV, N).",
    "sn(sn(det(D), n(W)), N) --> [D], {det(D, N)}, [W], {nome(W, N)}.",
    "sv(sv(v(W)), N) --> [W], {verbo(W, N)}.",
    "sv(sv(v(W), SN), N) --> [W], {verbo(W, N)}, sn(SN, _).",
    "det(o, sg). det(os, pl). det(a, sg).",
    "nome(menino, sg). nome(meninos, pl). nome('ma\xE7\xE3', sg).",
    "verbo(dorme, sg). verbo(dormem, pl). verbo(comeu, sg).",
};

// Writes both inputs, runs go.exe and checks what it left behind. That check is an EXPECT, so the
// result still reaches the caller and its own checks go on. One directory can serve several calls,
// as the warnings test below does.
GoResult RunWith(const GoWorkDir& dir, const std::vector<std::string>& grammar,
                 const std::vector<std::string>& words) {
  dir.WriteGrammar(grammar);
  dir.WriteQuery(words);
  GoResult result = dir.Run();
  EXPECT_EQ(dir.OtherFiles(kWorkFiles), std::vector<std::string>{}) << "left behind";
  return result;
}

// A node prints as its label, a comma and its children in brackets, separated by blanks. The
// accented letters are single bytes here; in UTF-8 each would take two, and the comparison would
// fail.
TEST(GoExeAnswer, WritesNestedTreeInCp1252WithCrLf) {
  GoWorkDir dir;
  GoResult r = RunWith(dir, kSmallGrammar, {"o", "menino", "comeu", "a", "ma\xE7\xE3"});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.answer,
            "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]]]]\r\n");
}

// One term gathers the odd cases: a quoted atom prints without quotes, an unbound variable as _, a
// list's elements join the children without brackets of their own, and a compound without
// arguments keeps empty brackets. The newline inside the last atom becomes a blank, so that the
// tree stays on one line.
TEST(GoExeAnswer, PrintsAnyTreeTerm) {
  GoWorkDir dir;
  GoResult r = RunWith(dir,
                       {"s(frase(a, 'x y', 42, _, [p, q(r)], vazio(), 'linha\\nquebrada')) --> [a]."},
                       {"a"});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.answer, "frase,[a x y 42 _ p q,[r] vazio,[] linha quebrada]\r\n");
}

TEST(GoExeAnswer, ShowsTwentyParsesAndCountsTheOthersOnce) {
  GoWorkDir dir;
  // 25 distinct trees, each found twice.
  GoResult r = RunWith(dir, {"s(s(N)) --> [a], {between(1, 25, N) ; between(1, 25, N)}."}, {"a"});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  std::vector<std::string> lines;
  ASSERT_TRUE(SplitAnswer(r.answer, &lines)) << r.answer;
  // An ASSERT, because the checks below index up to lines[20].
  ASSERT_EQ(lines.size(), 21u) << r.answer;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(lines[i], "s,[" + std::to_string(i + 1) + "]");
  // 25 distinct trees less the 20 shown leave 5. If repeats counted, the 50 solutions would leave
  // 30.
  EXPECT_EQ(lines[20], "H\xE1 mais 5 an\xE1lises al\xE9m destas 20.");
}

// The solutions come in the order a, a, b, a. Each tree keeps the place where it was first found,
// so the answer is a, then b.
TEST(GoExeAnswer, PrintsDuplicateTreesOnce) {
  GoWorkDir dir;
  GoResult r = RunWith(dir,
                       {"s(s(a)) --> [a].", "s(s(a)) --> [a].", "s(s(b)) --> [a].",
                        "s(s(a)) --> [a]."},
                       {"a"});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.answer, "s,[a]\r\ns,[b]\r\n");
}

// The grammar writes lines shaped like trees both while loading, from a directive, and while
// parsing, and also writes to user_error. None of it may show up among the parses.
TEST(GoExeAnswer, GrammarOutputDoesNotReachTheAnswer) {
  GoWorkDir dir;
  GoResult r = RunWith(dir,
                       {":- write('s,[lixo]'), nl.",
                        "s(s(a)) --> [a], {write('s,[outro]'), nl, format(user_error, \"x~n\", [])}."},
                       {"a"});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.answer, "s,[a]\r\n");
}

// An empty sentence that has a parse is a success like any other, with exit code 0; the message
// about the empty sentence is for grammars that do not accept it.
TEST(GoExeAnswer, ParsesTheEmptySentenceWhenTheGrammarAllowsIt) {
  GoWorkDir dir;
  GoResult r = RunWith(dir, {"s(s(nada)) --> []."}, {});
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.answer, "s,[nada]\r\n");
}

// A message line: present, and in the shape the result view needs.
void ExpectMessages(const GoResult& r, const std::vector<std::string>& expected) {
  std::vector<std::string> lines;
  // A failed ASSERT leaves just this helper; the calling test goes on.
  ASSERT_TRUE(SplitAnswer(r.answer, &lines)) << r.answer;
  EXPECT_EQ(lines, expected);
  // Commas and brackets belong to tree lines, so a message must have none. The search in stderr
  // uses ten bytes because that prefix is plain ASCII in the messages expected here: "Nenhuma an"
  // stops just before the \xE1, whose UTF-8 form would not match.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of(",[]"), std::string::npos) << line;
    // The same text goes to stderr (there in UTF-8).
    EXPECT_NE(r.errors.find(line.substr(0, 10)), std::string::npos) << r.errors;
  }
}

struct NoParseCase {
  std::vector<std::string> words;
  std::vector<std::string> messages;
};

// The word named is the furthest one that an attempt reached. "o menino dormem" gets past the
// first two words and fails on number agreement at the third, while "o menino comeu a" runs out of
// words and is called incomplete. Unknown words are listed even beyond the failing one, and a
// repeated one is named once.
TEST(GoExeAnswer, NamesTheWordWhereEveryAttemptFails) {
  const std::string none = "Nenhuma an\xE1lise encontrada para a frase.";
  const std::vector<NoParseCase> cases = {
      {{"menino", "dorme"},
       {none, "Todas as tentativas falham na palavra \"menino\" (palavra 1 de 2)."}},
      {{"o", "meninos", "dorme"},
       {none, "Todas as tentativas falham na palavra \"meninos\" (palavra 2 de 3)."}},
      {{"o", "menino", "dormem"},
       {none, "Todas as tentativas falham na palavra \"dormem\" (palavra 3 de 3)."}},
      {{"o", "menino", "dorme", "dorme"},
       {none, "Todas as tentativas falham na palavra \"dorme\" (palavra 4 de 4)."}},
      {{"o", "menino", "comeu", "a"},
       {none, "A frase parece incompleta: a gram\xE1tica espera mais palavras depois de \"a\"."}},
      {{"o", "xyzzyq", "dorme"},
       {none, "Todas as tentativas falham na palavra \"xyzzyq\" (palavra 2 de 3).",
        "Palavra desconhecida: \"xyzzyq\"."}},
      {{"xyzzyq", "o", "qwzzk", "qwzzk"},
       {none, "Todas as tentativas falham na palavra \"xyzzyq\" (palavra 1 de 4).",
        "Palavras desconhecidas: \"xyzzyq\" e \"qwzzk\"."}},
      {{}, {"Nenhuma an\xE1lise encontrada para a frase vazia."}},
  };
  for (const NoParseCase& c : cases) {
    // The empty sentence needs its own label, since words[0] does not exist there.
    SCOPED_TRACE(c.words.empty() ? std::string("(vazia)") : c.words[0] + "...");
    GoWorkDir dir;
    GoResult r = RunWith(dir, kSmallGrammar, c.words);
    EXPECT_EQ(r.exit_code, 1);
    ExpectMessages(r, c.messages);
  }
}

// X occurs once in the clause, which earns a warning. The same grammar runs twice in one
// directory: with a parse the warning stays out of the answer, without one it follows the failure
// messages.
TEST(GoExeAnswer, ReportsGrammarWarningsOnlyWithoutParse) {
  GoWorkDir dir;
  std::vector<std::string> grammar = {"s(s(a)) --> [a], {X = 1}."};
  GoResult parsed = RunWith(dir, grammar, {"a"});
  EXPECT_EQ(parsed.answer, "s,[a]\r\n");
  GoResult failed = RunWith(dir, grammar, {"b"});
  EXPECT_EQ(failed.exit_code, 1);
  ExpectMessages(failed,
                 {"Nenhuma an\xE1lise encontrada para a frase.",
                  "Todas as tentativas falham na palavra \"b\" (palavra 1 de 1).",
                  "Aviso na gram\xE1tica gram.pl na linha 1: vari\xE1vel que aparece uma s\xF3 vez: X."});
}

// The compiler's warnings about a test that can never change, in words and
// with the clause's own variable names (the raw term held memory addresses).
TEST(GoExeAnswer, DescribesTestsThatAreAlwaysTrueOrFalse) {
  struct Case {
    std::string clause;
    std::string warning;
  };
  // In the first two clauses the test comes before the variables are bound, so it compares
  // distinct fresh variables and its result is fixed. Every named variable occurs twice, which
  // keeps the warning about single occurrences out of the expected messages.
  const std::vector<Case> cases = {
      {"t(X) :- X == Y, Y = 1.", "o teste X==Y \xE9 sempre falso."},
      {"t :- A \\== B, A = 1, B = 2.", "o teste A\\==B \xE9 sempre verdadeiro."},
      {"t(X) :- X == _.", "o teste X==_ \xE9 sempre falso."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clause);
    GoWorkDir dir;
    // The clause is the grammar's second line, hence "linha 2" below. Nothing calls it: loading it
    // is enough for the warning, and the word "b", which has no parse, makes the warning show.
    GoResult r = RunWith(dir, {"s(s(a)) --> [a].", c.clause}, {"b"});
    EXPECT_EQ(r.exit_code, 1);
    ExpectMessages(r, {"Nenhuma an\xE1lise encontrada para a frase.",
                       "Todas as tentativas falham na palavra \"b\" (palavra 1 de 1).",
                       "Aviso na gram\xE1tica gram.pl na linha 2: " + c.warning});
  }
}

}  // namespace
}  // namespace quorvella::testing
