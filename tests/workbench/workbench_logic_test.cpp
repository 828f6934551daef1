// The workbench's reports, comparison and table check, on hand-made rows.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "comparison.h"
#include "report_html.h"
#include "report_tsv.h"
#include "sentence_input.h"
#include "table_check.h"

namespace quorvella::workbench {
namespace {

// Tests the workbench's comparison, TSV and HTML reports, table check and sentence input inside
// the test process, with no parser run. MakeRow builds the rows a run would give, with code 0 for
// parsed, 1 for no parse and 3 for a search stopped at a bound. ThroughTsv writes rows as TSV and
// reads them back, so comparisons start from what a saved report keeps. TempFile puts bytes on
// disk for the input tests, and ReadPage counts the elements of an HTML page by reading it as XML.
Row MakeRow(const std::string& grammar, const std::string& sentence, int code,
            std::vector<std::string> trees, std::vector<std::string> messages = {}) {
  Row row;
  row.grammar = grammar;
  row.sentence = sentence;
  row.words = {};
  std::size_t start = 0;
  // In "o gato" (size 6) the blanks found are 1 and then 6, the end; start becomes 7 and the loop
  // stops. An empty sentence gives one empty word, and so does each doubled blank.
  while (start <= sentence.size()) {
    std::size_t blank = sentence.find(' ', start);
    if (blank == std::string::npos) blank = sentence.size();
    row.words.push_back(sentence.substr(start, blank - start));
    start = blank + 1;
  }
  row.code = code;
  row.trees = std::move(trees);
  row.messages = std::move(messages);
  row.milliseconds = 1.5;
  return row;
}

// Rows stopped at a bound carry this message too, so the code and not this text tells them from a
// finished search.
const std::string kNone = "Nenhuma análise encontrada para a frase.";

// The earlier run goes through its TSV text, as --compare reads it.
std::vector<Row> ThroughTsv(const std::vector<Row>& rows) {
  std::vector<Row> back;
  std::string problem;
  EXPECT_TRUE(ParseTsvReport(TsvReport(rows), &back, &problem)) << problem;
  return back;
}

TEST(WorkbenchComparison, GainedLostAndChangedPerGrammar) {
  // "ela corre" is under both grammars with opposite outcomes, so rows matched by sentence alone
  // would mix a gain with a loss.
  std::vector<Row> earlier = ThroughTsv({
      MakeRow("gram_prim.pl", "o menino dorme", 0, {"s,[a]"}),
      MakeRow("gram_prim.pl", "ela corre", 1, {}, {kNone}),
      MakeRow("gram_prim.pl", "ele canta", 0, {"s,[x]", "s,[y]"}),
      MakeRow("gram_prim.pl", "nós vamos", 0, {"s,[n]"}),
      MakeRow("gram_sn01.pl", "o menino dorme", 3, {}, {kNone, "A análise parou no limite"}),
      MakeRow("gram_sn01.pl", "ela corre", 0, {"s,[e]"}),
      MakeRow("gram_sn01.pl", "só antes", 0, {"s,[s]"}),
  });
  std::vector<Row> now = {
      MakeRow("gram_prim.pl", "o menino dorme", 0, {"s,[a]"}),               // same
      MakeRow("gram_prim.pl", "ela corre", 0, {"s,[c]"}),                    // gained
      MakeRow("gram_prim.pl", "ele canta", 0, {"s,[y]", "s,[x]"}),           // same trees, other order
      MakeRow("gram_prim.pl", "nós vamos", 0, {"s,[n2]"}),                   // changed
      MakeRow("gram_sn01.pl", "o menino dorme", 0, {"s,[m]"}),               // gained from a bound
      MakeRow("gram_sn01.pl", "ela corre", 1, {}, {kNone}),                  // lost
      MakeRow("gram_sn01.pl", "só agora", 1, {}, {kNone}),                   // new: not compared
  };
  std::vector<GrammarChanges> changes = Compare(earlier, now);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].grammar, "gram_prim.pl");
  EXPECT_EQ(changes[0].compared, 4u);
  ASSERT_EQ(changes[0].gained.size(), 1u);
  EXPECT_EQ(changes[0].gained[0].sentence, "ela corre");
  EXPECT_TRUE(changes[0].lost.empty());
  ASSERT_EQ(changes[0].changed.size(), 1u);
  EXPECT_EQ(changes[0].changed[0].sentence, "nós vamos");
  // earlier_trees runs parallel to changed: entry 0 of both is about "nós vamos".
  EXPECT_EQ(changes[0].earlier_trees[0], std::vector<std::string>{"s,[n]"});

  // Two and not three: "só antes" and "só agora" are each in one run only, so they have nothing to
  // be compared with.
  EXPECT_EQ(changes[1].compared, 2u);
  ASSERT_EQ(changes[1].gained.size(), 1u);
  ASSERT_EQ(changes[1].lost.size(), 1u);
  EXPECT_EQ(changes[1].lost[0].sentence, "ela corre");
  EXPECT_TRUE(AnyLost(changes));
  // A gain and a changed tree do not count as a loss.
  EXPECT_FALSE(AnyLost({changes[0]}));

  std::string text = DescribeChanges(changes);
  EXPECT_NE(text.find("- perdida: \"ela corre\""), std::string::npos) << text;
  EXPECT_NE(text.find("+ ganha:   \"ela corre\""), std::string::npos) << text;
  EXPECT_NE(text.find("antes:  s,[n]"), std::string::npos) << text;
}

TEST(WorkbenchTsv, RoundTripKeepsTheAnswerAndRefusesOtherFiles) {
  Row row = MakeRow("gram_prim.pl", "a\tb", 0, {"s,[a]", "s,[b]"}, {"Há mais 3 análises além destas 20."});
  std::vector<Row> back;
  std::string problem;
  ASSERT_TRUE(ParseTsvReport(TsvReport({row}), &back, &problem)) << problem;
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].sentence, "a b");  // a tab would split the row
  EXPECT_EQ(back[0].trees, row.trees);
  EXPECT_EQ(back[0].messages, row.messages);
  EXPECT_EQ(back[0].code, 0);

  EXPECT_FALSE(ParseTsvReport("", &back, &problem));
  // The header of a sentence table is refused, and the message names a column it lacks.
  EXPECT_FALSE(ParseTsvReport("frase\tesperado\no menino\t*\n", &back, &problem));
  EXPECT_NE(problem.find("gramatica"), std::string::npos);
  std::string short_row = TsvReport({row});
  // Turning the last tab into a blank leaves the row one field short, which must be refused rather
  // than read with an empty field.
  short_row.replace(short_row.rfind('\t'), 1, " ");
  EXPECT_FALSE(ParseTsvReport(short_row, &back, &problem));
}

TEST(WorkbenchTableCheck, ExpectationsAsTheSentenceTablesMeanThem) {
  Row parsed = MakeRow("g", "o menino", 0, {"s,[a]", "s,[b]"});
  // The message says that more parses exist than are listed, so the row cannot prove a full set,
  // and even "*" is not met.
  Row more = MakeRow("g", "o menino", 0, {"s,[a]"}, {"Há mais 3 análises além destas 20."});
  Row none = MakeRow("g", "o menino", 1, {}, {kNone});
  Row bound = MakeRow("g", "o menino", 3, {}, {kNone, "A análise parou no limite"});
  // "-" needs a finished search, so a bound fails it. "*" takes any complete set of parses. A list
  // must match the whole set in any order: "s,[a]" fails for a row that also has "s,[b]". The
  // references are to the rows above, which outlive the array.
  struct Case {
    std::string expected;
    const Row& row;
    bool meets;
  } cases[] = {
      {"-", none, true},          {"-", bound, false},   {"-", parsed, false},
      {"*", parsed, true},        {"*", more, false},    {"*", none, false},
      {"s,[b] | s,[a]", parsed, true}, {"s,[a]", parsed, false}, {"s,[a]", more, false},
      {"s,[a] | s,[b] | s,[c]", parsed, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MeetsExpectation(c.expected, c.row), c.meets) << c.expected << " / " << c.row.code;
  std::string failure = DescribeFailure("t.tsv", 12, "-", parsed);
  EXPECT_NE(failure.find("linha 12 de t.tsv"), std::string::npos) << failure;
  EXPECT_NE(failure.find("s,[b]"), std::string::npos) << failure;
}

class TempFile {
 public:
  explicit TempFile(const std::string& bytes, const std::string& suffix = ".txt") {
    // The name depends only on the process and the suffix. A second object with the same suffix
    // rewrites the first one's file, so the first must have been read by then.
    path_ = (std::filesystem::temp_directory_path() / ("bancada-teste-" + std::to_string(::getpid()) + suffix)).string();
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the path is used; binary mode keeps them as given.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(WorkbenchInput, SentencesAsTypedBecomeTheFrontEndsWords) {
  TempFile text("\xEF\xBB\xBFO Menino, dorme!\r\n\n# nada\n   \nÉrica viu o avô\nguarda-chuva");
  InputFile input;
  std::string problem;
  ASSERT_TRUE(ReadInput(text.path(), false, &input, &problem)) << problem;
  // The blank line, the comment and the line of spaces are skipped, and the last sentence counts
  // though no newline ends it.
  ASSERT_EQ(input.sentences.size(), 3u);
  EXPECT_EQ(input.sentences[0].text, "O Menino, dorme!");
  EXPECT_EQ(input.sentences[0].words, (std::vector<std::string>{"o", "menino", "dorme"}));
  EXPECT_EQ(input.sentences[1].line, 5u);
  // The text stays UTF-8 as typed, while words are lower case and CP1252: É becomes the single
  // byte E9.
  EXPECT_EQ(input.sentences[1].words, (std::vector<std::string>{"\xE9rica", "viu", "o", "av\xF4"}));
  EXPECT_EQ(input.sentences[2].words, std::vector<std::string>{"guardachuva"});
  EXPECT_FALSE(input.sentences[0].expected.has_value());

  // A file typed in CP1252 reads the same.
  TempFile cp1252("a ma\xE7\xE3 caiu\n");
  // E7 followed by E3 is not valid UTF-8, which gives the encoding away. The same input object is
  // filled again, so entry 0 must be the new sentence.
  ASSERT_TRUE(ReadInput(cp1252.path(), false, &input, &problem)) << problem;
  EXPECT_EQ(input.sentences[0].text, "a maçã caiu");
  EXPECT_EQ(input.sentences[0].words[1], "ma\xE7\xE3");
}

TEST(WorkbenchInput, TablesAndErrors) {
  TempFile table("# cabeçalho\no menino dorme\ts,[x] | s,[y]\nchoveu\nxyz\t-\n", ".tsv");
  EXPECT_TRUE(LooksLikeTable(table.path()));
  InputFile input;
  std::string problem;
  ASSERT_TRUE(ReadInput(table.path(), true, &input, &problem)) << problem;
  ASSERT_EQ(input.sentences.size(), 3u);
  EXPECT_EQ(*input.sentences[0].expected, "s,[x] | s,[y]");
  // "choveu" has no second column, which means that any parse will do.
  EXPECT_EQ(*input.sentences[1].expected, "*");
  EXPECT_EQ(*input.sentences[2].expected, "-");

  TempFile empty("# só comentário\n\n   \n");
  EXPECT_FALSE(ReadInput(empty.path(), false, &input, &problem));
  EXPECT_NE(problem.find("não tem nenhuma frase"), std::string::npos) << problem;
  EXPECT_FALSE(ReadInput("/nao/existe.txt", false, &input, &problem));
  EXPECT_NE(problem.find("o arquivo não existe"), std::string::npos) << problem;
  // The path exists but is a directory, so the reason must differ from that of a missing file.
  EXPECT_FALSE(ReadInput(std::filesystem::temp_directory_path().string(), false, &input, &problem));
  EXPECT_NE(problem.find("diretório"), std::string::npos) << problem;
}

// Every element of the page, with the class of the element, for checks.
struct PageCounts {
  int trees = 0, marks = 0, sections = 0;
  QString error;
};

PageCounts ReadPage(const std::string& page) {
  PageCounts counts;
  QXmlStreamReader xml(QByteArray::fromStdString(page));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    QString cls = xml.attributes().value("class").toString();
    if (xml.name() == u"div" && cls == "arvore") ++counts.trees;
    if (xml.name() == u"mark") ++counts.marks;
    if (xml.name() == u"section") ++counts.sections;
  }
  // Reading stops at the first error, so the counts then cover only the page up to there; callers
  // check error first.
  if (xml.hasError()) counts.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
  return counts;
}

TEST(WorkbenchHtml, PageIsXmlWithOneDrawingPerTreeAndTheFailingWord) {
  // The angle brackets, ampersand and quotes here and in the file name below would break the XML
  // if the page did not escape them.
  Row two = MakeRow("gram_prim.pl", "o <menino> & \"ela\"", 0, {"s,[a]", "s,[b]"});
  Row none = MakeRow("gram_prim.pl", "o gato o", 1, {}, {kNone});
  none.failing_word = "o";
  // "o" is both word 1 and word 3. Marking by position gives one mark in the words and one in the
  // note; marking by text would give three.
  none.failing_position = 3;
  Row other = MakeRow("gram_sn01.pl", "o gato", 0, {"s,[g]"});
  RunFacts facts{"frases & <coisas>.txt", {"gram_prim.pl", "gram_sn01.pl"}, false, 2};
  int drawn = 0;
  std::string page = HtmlReport(facts, {two, none, other}, [&](const std::string& tree) {
    ++drawn;
    return BracketDrawing(tree);
  });
  PageCounts counts = ReadPage(page);
  EXPECT_TRUE(counts.error.isEmpty()) << counts.error.toStdString();
  // Two trees, none and one: the drawing function is called once for each tree and not for the row
  // without a parse.
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(counts.trees, 3);
  EXPECT_EQ(counts.sections, 2);
  EXPECT_EQ(counts.marks, 2);  // in the words, and in the note
  EXPECT_NE(page.find("<mark>o</mark> (palavra 3 de 3)"), std::string::npos);
}

}  // namespace
}  // namespace quorvella::workbench
