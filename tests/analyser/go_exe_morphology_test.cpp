// go.exe end to end: the morfo/4 and desconhecida/1 facts a grammar sees.
#include <gtest/gtest.h>

#include "go_run.h"

namespace quorvella::testing {
namespace {

// The tree is one word: the facts about the query's one word, written
// with their variables as A, B, ...
const std::vector<std::string> kFactsGrammar = {
    ":- dynamic morfo/4, desconhecida/1.",
    "s(fatos(Texto)) --> [W], {",
    "    findall(morfo(W, L, C, T), morfo(W, L, C, T), Fs),",
    "    ( desconhecida(W) -> D = desconhecida ; D = conhecida ),",
    "    numbervars(D-Fs, 0, _),",
    "    format(atom(Texto), '~W', [D-Fs, [quoted(true), numbervars(true)]]) }.",
};

std::string FactsAbout(const std::string& word, std::vector<std::string> grammar = kFactsGrammar) {
  GoWorkDir dir;
  dir.WriteGrammar(grammar);
  dir.WriteQuery({word});
  GoResult r = dir.Run();
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  const std::string prefix = "fatos,[";
  const std::string suffix = "]\r\n";
  if (r.answer.rfind(prefix, 0) != 0 || !r.answer.ends_with(suffix)) {
    ADD_FAILURE() << r.answer;
    return {};
  }
  return r.answer.substr(prefix.size(), r.answer.size() - prefix.size() - suffix.size());
}

TEST(GoExeMorphology, ReadingsOfWordsOnlyTheAnalyserKnows) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"menino", "conhecida-[morfo(menino,menino,n,t(m,sg,A,B))]"},
      {"comeu", "conhecida-[morfo(comeu,comer,v,t(A,sg,3,ifi))]"},
      {"ma\xE7\xE3", "conhecida-[morfo(ma\xE7\xE3,ma\xE7\xE3,n,t(f,sg,A,B))]"},
      // A participle of a full verb is also an adjective.
      {"comidos", "conhecida-[morfo(comidos,comer,v,t(m,pl,A,pp)),morfo(comidos,comer,adj,t(m,pl,B,C))]"},
      // The person of a pronoun; the common gender left open.
      {"me", "conhecida-[morfo(me,me,pro,t(A,sg,1,B))]"},
  };
  for (const auto& [word, facts] : cases) {
    SCOPED_TRACE(word);
    EXPECT_EQ(FactsAbout(word), facts);
  }
}

TEST(GoExeMorphology, ContractionListsItsParts) {
  // The neuter article "o" of "o que" agrees with no noun.
  EXPECT_EQ(FactsAbout("do"),
            "conhecida-[morfo(do,de+o,contr,[m(de,p,t(A,B,C,D)),m(o,det,t(nt,E,F,G))]),"
            "morfo(do,de+o,contr,[m(de,p,t(H,I,J,K)),m(o,det,t(m,sg,L,M))])]");
  EXPECT_EQ(FactsAbout("\xE0"),
            "conhecida-[morfo(\xE0,a+o,contr,[m(a,p,t(A,B,C,D)),m(o,det,t(f,sg,E,F))])]");
}

TEST(GoExeMorphology, ProperNounsAreFoundInSmallLetters) {
  std::string maria = FactsAbout("maria");
  EXPECT_NE(maria.find("morfo(maria,maria,np,"), std::string::npos) << maria;
  EXPECT_NE(maria.find("morfo(maria,maria,n,t(f,sg,"), std::string::npos) << maria;
  std::string paulo = FactsAbout("paulo");
  EXPECT_NE(paulo.find("morfo(paulo,paulo,np,"), std::string::npos) << paulo;
}

// Whatever their ending, unknown words get no readings from go.exe: the
// grammar guesses them (gram_prim.tsv has its guesses).
TEST(GoExeMorphology, UnknownWordsAreMarkedWithoutReadings) {
  for (const char* word : {"xyzzyq", "zorbificamente", "zorbou", "zorba\xE7\xF5" "es", "zorbando"})
    EXPECT_EQ(FactsAbout(word), "desconhecida-[]") << word;
}

TEST(GoExeMorphology, TheGrammarsOwnLexiconComesFirst) {
  std::vector<std::string> grammar = kFactsGrammar;
  grammar.push_back("lexico(menino, menino, n, t(m, sg, 3, _)).");
  EXPECT_EQ(FactsAbout("menino", grammar), "conhecida-[]");
  EXPECT_EQ(FactsAbout("comeu", grammar), "conhecida-[morfo(comeu,comer,v,t(A,sg,3,ifi))]");
}

// The query has no hyphens: a pronoun glued to its verb splits when what
// stands before it is a verb form, and the verb form gets its own facts.
TEST(GoExeMorphology, AGluedPronounSplitsOffAVerbForm) {
  const std::vector<std::string> grammar = {
      ":- dynamic morfo/4, desconhecida/1, enclise/3.",
      "s(fatos(Texto)) --> [W], {",
      "    findall(V+P, enclise(W, V, P), Es),",
      "    findall(V-T, (enclise(W, V, _), morfo(V, _, v, t(_, _, _, T))), Vs),",
      "    ( desconhecida(W) -> D = desconhecida ; D = conhecida ),",
      "    format(atom(Texto), '~q', [D-Es-Vs]) }.",
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"digame", "conhecida-[diga+me]-[diga-imp,diga-prs,diga-prs]"},
      {"vendemse", "conhecida-[vendem+se]-[vendem-pri]"},
      {"comprouo", "conhecida-[comprou+o]-[comprou-ifi]"},
      // Before lo/la/los/las the verb has lost its r (and got an accent)
      // or, before nos, its s.
      {"vend\xEAla", "conhecida-[vender+a]-[vender-inf,vender-fts,vender-fts,vender-infps,vender-infps]"},
      {"vamonos", "conhecida-[vamos+nos]-[vamos-pri,vamos-imp,vamos-prs]"},
      // After a nasal ending o/a/os/as are written no/na/nos/nas, and nos
      // may also be the pronoun "nos" itself.
      {"elegeramno", "conhecida-[elegeram+o]-[elegeram-ifi,elegeram-pmp]"},
      {"p\xF5" "ena", "conhecida-[p\xF5" "e+a]-[p\xF5" "e-imp,p\xF5" "e-pri]"},
      {"temnos", "conhecida-[tem+nos,tem+os]-[tem-imp,tem-pri,tem-imp,tem-pri]"},
      // Nothing splits when the rest is not a verb form, nor o/a/os/as
      // after a consonant ("ficam-nos", never "ficam-os"), nor no/na after
      // what is not a nasal ending.
      {"menina", "conhecida-[]-[]"},
      {"semana", "conhecida-[]-[]"},
      {"ficamos", "conhecida-[]-[]"},
      {"xyzzyme", "desconhecida-[]-[]"},
  };
  for (const auto& [word, facts] : cases) {
    SCOPED_TRACE(word);
    GoWorkDir dir;
    dir.WriteGrammar(grammar);
    dir.WriteQuery({word});
    GoResult r = dir.Run();
    EXPECT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(r.answer, "fatos,[" + facts + "]\r\n");
  }
}

}  // namespace
}  // namespace quorvella::testing
