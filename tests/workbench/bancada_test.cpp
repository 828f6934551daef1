// The real bancada against the real go.exe: the same answers, row for row;
// the exit statuses; the page; a clean stop on Ctrl+C.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "go_run.h"

namespace {

namespace fs = std::filesystem;
using quorvella::testing::GoResult;
using quorvella::testing::GoWorkDir;
using quorvella::testing::SplitAnswer;

// Runs the real bancada as a child process in a scratch directory and checks its reports, messages
// and exit statuses. Bench writes the grammars and sentences, Start launches the program with both
// output streams sent to files, and Wait turns the finished child into an Outcome. The first test
// also runs go.exe once for each report row and demands the same code and lines; the others try a
// memory cap, bad input, an earlier report, the HTML page and a SIGINT midway. Each start
// truncates the two output files, so a Bench can hold one run at a time.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// What a run leaves behind is on disk and not in members, so every method can be const. The child
// changes to this directory before it becomes bancada, which is why tests pass bare file names as
// arguments.
class Bench {
 public:
  Bench() : dir_() {}
  const fs::path& path() const { return dir_.path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }
  void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
  std::string Read(const std::string& name) const { return dir_.Read(name); }
  // Each element becomes one line ending in CRLF, so the line numbers expected in error messages
  // are positions in the vector, counted from 1 and with empty elements included.
  void WriteGrammar(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    Write(name, text);
  }

  // `address_space_megabytes`, when given, caps the run's address space
  // as a smaller machine would.
  pid_t Start(const std::vector<std::string>& args, long address_space_megabytes = 0) const {
    // Returns while the child is still running, so that a test can signal it. The pid must then go
    // to Wait, which reaps the child and reads its output.
    pid_t pid = ::fork();
    if (pid == 0) {
      if (address_space_megabytes > 0) {
        struct rlimit limit {};
        // Megabytes become bytes by the shift: 400 << 20 is 419430400. The limit survives execv
        // and is inherited by the processes bancada starts, each of which gets the cap for itself.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(address_space_megabytes) << 20;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(122);
      }
      int out = ::open(File("saida.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open(File("erros.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // The child leaves with _exit so that it does not flush stdio buffers copied from the test
      // program or run its exit handlers. 120 means files or directory, 121 a failed execv and 122
      // the limit, which tells a launch failure from bancada's own statuses.
      if (out < 0 || err < 0 || ::chdir(path().c_str()) != 0) ::_exit(120);
      ::dup2(out, 1);
      ::dup2(err, 2);
      // argv holds pointers into args, which stay valid as nothing changes args before execv;
      // execv needs the null pointer at the end. The casts only satisfy its signature.
      std::vector<char*> argv{const_cast<char*>("bancada")};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(BANCADA_PATH, argv.data());
      ::_exit(121);
    }
    return pid;
  }
  Outcome Wait(pid_t pid) const {
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome o;
    // A child killed by a signal is given the shell's number for it, so SIGKILL (9) gives 137 and
    // cannot pass for an ordinary small exit status.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Read only after waitpid has returned, when the child has written all it will.
    o.out = Read("saida.txt");
    o.err = Read("erros.txt");
    return o;
  }
  Outcome Run(const std::vector<std::string>& args, long address_space_megabytes = 0) const {
    return Wait(Start(args, address_space_megabytes));
  }

  // Files here other than these: a report half written would show.
  std::vector<std::string> Others(const std::vector<std::string>& known) const {
    // Names must match exactly, and directories are listed too. Directory order is unspecified, so
    // the result suits a comparison with an empty list rather than with several names.
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(path())) {
      std::string name = entry.path().filename().string();
      if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
    }
    return others;
  }

 private:
  GoWorkDir dir_;
};

// Text that is not JSON, or has no "linhas" array, gives an empty array and no error. Callers
// therefore check the number of rows or trees as well.
QJsonArray ReportRows(const Bench& bench, const std::string& name) {
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bench.Read(name)));
  return doc.object().value("linhas").toArray();
}

std::string Cp1252(const QString& text) {
  std::string out;
  // Code units below 256 become the byte of the same value, which covers the Portuguese letters: ã
  // is U+00E3 and becomes E3. Others become '?', so that a row holding one differs from go.exe's
  // line.
  for (QChar c : text) out += static_cast<char>(c.unicode() < 256 ? c.unicode() : '?');
  return out;
}

// A grammar whose sentences show every kind of answer: one parse, more than
// twenty, no parse with the failing word, an unknown word, and two bounds
// (inferences, time) after which the next sentence must be answered as if
// nothing had happened; and one that counts the readings it sees, which
// must be those of its own sentence alone.
const std::vector<std::string> kGrammar = {
    "s(s(D, N, V)) --> [D], {member(D, [o, a])}, [N], {member(N, [menino, menina])}, [V], "
    "{member(V, [dorme, corre])}.",
    "s(s(N)) --> [muitas], {between(1, 25, N)}.",
    "s(laco) --> [laco], {repeat, fail}.",
    "s(espera) --> [espera], {sleep(30)}.",
    "s(conta(Ws)) --> [conta], {findall(W, morfo(W, _, _, _), Ws)}.",
};

// The same with readings of its own, which every sentence still sees.
std::vector<std::string> WithOwnReadings() {
  // Works on a copy, so kGrammar stays without readings. None of the sentences contains "gato", so
  // its appearance in the answer to "conta" can only come from the grammar's own fact.
  std::vector<std::string> lines = kGrammar;
  lines.push_back(":- dynamic morfo/4.");
  lines.push_back("morfo(gato, gato, n, t(m, sg, _, _)).");
  return lines;
}

// Words as go.exe gets them, and as the text file has them typed.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSentences = {
    {"O menino dorme.", {"o", "menino", "dorme"}},
    {"muitas", {"muitas"}},
    {"o menino voa", {"o", "menino", "voa"}},
    {"laco", {"laco"}},
    {"a menina corre", {"a", "menina", "corre"}},
    {"espera", {"espera"}},
    {"o menino", {"o", "menino"}},
    {"zzxq menino dorme", {"zzxq", "menino", "dorme"}},
    {"Vendem-se casas.", {"vendemse", "casas"}},
    {"conta", {"conta"}},
};

TEST(Bancada, AnswersAreGoExesRowForRow) {
  Bench bench;
  bench.WriteGrammar("minha.pl", kGrammar);
  bench.WriteGrammar("propria.pl", WithOwnReadings());
  std::string text;
  for (const auto& s : kSentences) text += s.first + "\n";
  bench.Write("frases.txt", text);

  // Two jobs may finish out of order, yet the rows must come grammar by grammar as named here,
  // each with the sentences in file order. The index arithmetic below rests on that.
  Outcome o = bench.Run({"-q", "-j", "2", "-o", "relatorio.json", "frases.txt", "minha.pl",
                         "propria.pl", std::string(WORKDIR_PATH) + "/gram_prim.pl"});
  ASSERT_EQ(o.status, 0) << o.out << o.err;
  QJsonArray rows = ReportRows(bench, "relatorio.json");
  ASSERT_EQ(rows.size(), static_cast<int>(3 * kSentences.size()));

  // Same order as on the command line, since a row finds its grammar by division. The bytes are
  // read unchanged, for go.exe to get exactly what bancada got.
  std::vector<std::string> grammars{bench.Read("minha.pl"), bench.Read("propria.pl")};
  {
    std::ifstream in(std::string(WORKDIR_PATH) + "/gram_prim.pl", std::ios::binary);
    grammars.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<int> codes;
  for (int i = 0; i < rows.size(); ++i) {
    QJsonObject row = rows[i].toObject();
    // With ten sentences, row 13 is sentence 3 ("laco") of grammar 1, propria.pl.
    std::size_t s = static_cast<std::size_t>(i) % kSentences.size();
    SCOPED_TRACE(row.value("gramatica").toString().toStdString() + ": " + kSentences[s].first);
    EXPECT_EQ(row.value("frase").toString().toStdString(), kSentences[s].first);

    // A fresh directory and a new go.exe for each row: the reference answer cannot carry anything
    // over from an earlier sentence, while bancada's workers serve many.
    GoWorkDir go;
    go.Write("gram.pl", grammars[static_cast<std::size_t>(i) / kSentences.size()]);
    go.WriteQuery(kSentences[s].second);
    GoResult r = go.Run();
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitAnswer(r.answer, &lines));

    // go.exe gives trees and messages as one list of CP1252 lines, so the row's two arrays are
    // joined in that order and converted back before comparing.
    std::vector<std::string> mine;
    for (const QJsonValue& v : row.value("arvores").toArray()) mine.push_back(Cp1252(v.toString()));
    for (const QJsonValue& v : row.value("mensagens").toArray()) mine.push_back(Cp1252(v.toString()));
    EXPECT_EQ(row.value("codigo").toInt(), r.exit_code);
    EXPECT_EQ(mine, lines);
    // Collected so that the set can be checked at the end: if the sentences stopped reaching a
    // bound, the rows could still agree and the test would prove less.
    codes.insert(r.exit_code);
  }
  // Parses, no parse, and a bound were all among them.
  EXPECT_EQ(codes, (std::set<int>{0, 1, 3}));
  // Row 1 is "muitas", with 25 readings from between(1, 25, N): 20 are listed and the message
  // counts the other 5.
  QJsonObject many = rows[1].toObject();
  EXPECT_EQ(many.value("analises").toInt(), 20);
  EXPECT_EQ(many.value("mensagens").toArray()[0].toString(), QString("Há mais 5 análises além destas 20."));
  // The grammar with readings of its own keeps them, and no sentence's
  // readings outlive it (menino, dorme came earlier in the same process).
  const int last = static_cast<int>(kSentences.size()) - 1;
  EXPECT_EQ(rows[last].toObject().value("arvores").toArray()[0].toString(), QString("conta,[conta conta conta]"));
  // With last = 9 this is row 19, "conta" under propria.pl, where gato comes before the sentence's
  // own three readings.
  EXPECT_EQ(rows[2 * last + 1].toObject().value("arvores").toArray()[0].toString(),
            QString("conta,[gato conta conta conta]"));
  // Row 2 is "o menino voa"; the position counts words from 1, so "voa" is 3.
  QJsonObject failing = rows[2].toObject();
  EXPECT_EQ(failing.value("palavra_da_falha").toString(), QString("voa"));
  EXPECT_EQ(failing.value("posicao_da_falha").toInt(), 3);
}

// A process ends when a sentence takes it to the memory bound, with the
// next sentences already handed to it: that sentence gets the bound's
// answer, and the others are analysed by the process that takes its place,
// each with its own answer.
TEST(Bancada, SentencesHandedToAProcessThatEndsAreAnsweredByTheNext) {
  Bench bench;
  // "atomos" joins 500 copies of a 100000-letter atom into 50 million characters, and g/1 then
  // doubles that without end, so a few rounds are enough to pass the cap of 400 megabytes.
  bench.WriteGrammar("g.pl",
                     {"s(s(D, N, V)) --> [D], {member(D, [o, a])}, [N], {member(N, [menino, menina])}, [V], "
                      "{member(V, [dorme, corre])}.",
                      "g(A) :- atom_concat(A, A, B), g(B).",
                      "s(x) --> [atomos], {format(atom(X), '~*c', [100000, 0'a]), length(L, 500),",
                      "                    maplist(=(X), L), atomic_list_concat(L, A), g(A)}."});
  bench.Write("frases.txt", "o menino dorme\natomos\na menina corre\no menino corre\natomos\na menina dorme\n");
  // One job puts all the sentences through a single worker at a time, so those after "atomos"
  // depend on its replacement.
  Outcome o = bench.Run({"-q", "-j", "1", "-o", "r.json", "frases.txt", "g.pl"}, 400);
  ASSERT_EQ(o.status, 0) << o.out << o.err;
  // The first process ends at the first "atomos", its successor at the second, and the third
  // answers the last sentence.
  EXPECT_NE(o.out.find("3 processos de análise"), std::string::npos) << o.out;
  QJsonArray rows = ReportRows(bench, "r.json");
  ASSERT_EQ(rows.size(), 6);
  for (int i = 0; i < rows.size(); ++i) {
    QJsonObject row = rows[i].toObject();
    const std::string sentence = row.value("frase").toString().toStdString();
    SCOPED_TRACE(sentence);
    if (sentence == "atomos") {
      EXPECT_EQ(row.value("codigo").toInt(), 3);
      EXPECT_NE(row.value("mensagens").toArray()[1].toString().indexOf("limite de memória"), -1);
    } else {
      EXPECT_EQ(row.value("codigo").toInt(), 0);
      ASSERT_EQ(row.value("arvores").toArray().size(), 1);
      // The tree repeats the words of its sentence, so an answer handed to the wrong row would
      // show here.
      EXPECT_EQ(row.value("arvores").toArray()[0].toString(),
                "s,[" + QString::fromStdString(sentence) + "]");
    }
  }
}

TEST(Bancada, ExitStatusesAndMessages) {
  Bench bench;
  // Accepts sentences of one or two words and no others, which the table rows below rely on.
  bench.WriteGrammar("boa.pl", {"s(s(X)) --> [X].", "s(s(X, Y)) --> [X], [Y]."});
  bench.WriteGrammar("quebrada.pl", {"s(s(X)) --> [X].", "", "s(x) --> [a"});
  // The workers load grammars as go.exe does: sandboxed, from the bytes read once.
  const std::string marker = bench.File("marcador");
  // Were the directive run, it would create the marker file, whose absence is checked after all
  // the cases.
  bench.WriteGrammar("programa.pl", {"s(s(X)) --> [X].", ":- shell('touch " + marker + "')."});
  // Nothing writes to this pipe, so an ordinary blocking open for reading would wait forever. The
  // program has to refuse it by its type.
  ASSERT_EQ(::mkfifo(bench.File("fifo.pl").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(bench.File("outra").c_str(), 0700), 0);
  // so_nela.pl is only in "outra" and boa.pl only outside it, so the two -d cases show that the
  // option replaces the place searched rather than adding one.
  bench.WriteGrammar("outra/so_nela.pl", {"s(s(X)) --> [X]."});
  bench.Write("frases.txt", "um\num dois\n");
  bench.Write("vazio.txt", "\n# nada\n");
  // Row 2 expects no parse, but boa.pl has a rule for two words, so that row must be reported as
  // failed.
  bench.Write("tabela.tsv", "um\ts,[um]\num dois\t-\num dois tres\n");
  bench.Write("boa.tsv", "um\ts,[um]\n");

  // Status 0 means all went well, 1 that the run finished but a table row failed, and 2 that the
  // arguments or input were refused.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;  // on stderr, or on stdout for status 0 and 1
  } cases[] = {
      {{"-q", "frases.txt", "boa.pl"}, 0, "Relatório: bancada-"},
      {{"-q", "boa.tsv", "boa.pl"}, 0, "1 linhas conferidas, 0 falharam"},
      {{"-q", "tabela.tsv", "boa.pl"}, 1, "FALHOU boa.pl, linha 2 de tabela.tsv: \"um dois\""},
      {{"-q", "nao_existe.txt", "boa.pl"}, 2, "Não foi possível ler as frases em nao_existe.txt: o arquivo não existe."},
      {{"-q", "vazio.txt", "boa.pl"}, 2, "O arquivo vazio.txt não tem nenhuma frase."},
      {{"-q", "frases.txt", "falta.pl"}, 2, "Não foi possível ler a gramática falta.pl: o arquivo não existe."},
      {{"-q", "-d", "outra", "frases.txt", "so_nela.pl"}, 0, "Relatório: bancada-"},
      {{"-q", "-d", "outra", "frases.txt", "boa.pl"}, 2,
       "Não foi possível ler a gramática outra/boa.pl: o arquivo não existe."},
      {{"-q", "frases.txt", "quebrada.pl", "boa.pl"}, 2, "Erro na gramática quebrada.pl na linha 3"},
      {{"-q", "frases.txt", "programa.pl"}, 2,
       "Erro na gramática programa.pl na linha 2: a gramática chama shell/1 e isso não é permitido"},
      {{"-q", "frases.txt", "fifo.pl"}, 2, "Não foi possível ler a gramática fifo.pl: não é um arquivo comum"},
      {{"-q", "-j", "zero", "frases.txt"}, 2, "-j pede um número"},
      {{"-q", "--nada", "frases.txt"}, 2, "opção desconhecida: --nada"},
      {{"-q", "frases.txt", "boa.pl", "--compare", "frases.txt"}, 2, "não é um relatório TSV da bancada"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    Outcome o = bench.Run(c.args);
    EXPECT_EQ(o.status, c.status) << o.out << o.err;
    // The stream is chosen by the expected status, so a refusal printed on stdout fails even when
    // its text is right.
    const std::string& where = c.status == 2 ? o.err : o.out;
    EXPECT_NE(where.find(c.says), std::string::npos) << "stdout:\n" << o.out << "stderr:\n" << o.err;
  }
  EXPECT_FALSE(fs::exists(marker));
}

TEST(Bancada, ComparisonFailsOnlyWhenASentenceIsLost) {
  Bench bench;
  // The C++ escape leaves X \== dois in the grammar: any single word parses except "dois".
  bench.WriteGrammar("g.pl", {"s(s(X)) --> [X], {X \\== dois}.", "s(s(X, Y)) --> [X], [Y]."});
  bench.Write("frases.txt", "um\ndois\num dois\n");
  ASSERT_EQ(bench.Run({"-q", "-o", "antes.tsv", "frases.txt", "g.pl"}).status, 0);

  // Now "dois" parses (gained), "um" gets another tree (changed), "um dois" stays.
  bench.WriteGrammar("g.pl", {"s(t(X)) --> [X].", "s(s(X, Y)) --> [X], [Y]."});
  // A changed tree alone must not fail the run: "um" goes from s to t and the status is still 0.
  Outcome better = bench.Run({"-q", "-o", "depois.tsv", "--compare", "antes.tsv", "frases.txt", "g.pl"});
  EXPECT_EQ(better.status, 0) << better.out << better.err;
  EXPECT_NE(better.out.find("1 ganhas, 0 perdidas, 1 com árvores mudadas"), std::string::npos) << better.out;
  EXPECT_NE(better.out.find("+ ganha:   \"dois\""), std::string::npos) << better.out;

  // And back: "dois" is lost.
  bench.WriteGrammar("g.pl", {"s(s(X)) --> [X], {X \\== dois}.", "s(s(X, Y)) --> [X], [Y]."});
  // Compared with depois.tsv, in which "dois" had a parse, so restoring the first grammar loses it
  // and gives status 1.
  Outcome worse = bench.Run({"-q", "-o", "outra.tsv", "--compare", "depois.tsv", "frases.txt", "g.pl"});
  EXPECT_EQ(worse.status, 1) << worse.out << worse.err;
  EXPECT_NE(worse.out.find("- perdida: \"dois\""), std::string::npos) << worse.out;
}

TEST(Bancada, HtmlPageIsXmlWithOneSvgPerParse) {
  Bench bench;
  bench.Write("frases.txt", "O menino dorme.\nas meninas bonitas brincam\no a menino chegou\n");
  Outcome o = bench.Run({"-q", "-o", "r.json", "--html", "pagina.html", "frases.txt",
                         std::string(WORKDIR_PATH) + "/gram_prim.pl",
                         std::string(WORKDIR_PATH) + "/gram_sadj02.pl"});
  ASSERT_EQ(o.status, 0) << o.out << o.err;
  // The JSON report of the same run says how many trees the page should have, so the test holds no
  // counts of its own for these grammars.
  int trees_in_report = 0;
  for (const QJsonValue& row : ReportRows(bench, "r.json"))
    trees_in_report += row.toObject().value("arvores").toArray().size();

  QXmlStreamReader xml(QByteArray::fromStdString(bench.Read("pagina.html")));
  int trees = 0, drawings = 0, marks = 0, sections = 0;
  while (!xml.atEnd()) {
    // Counting start tags only counts each element once. A syntax error also ends the loop, since
    // atEnd() is then true, and is caught by hasError() below.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.attributes().value("class") == u"arvore") ++trees;
    if (xml.name() == u"svg") ++drawings;
    if (xml.name() == u"mark") ++marks;
    if (xml.name() == u"section") ++sections;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Without a minimum, a run that found no trees would pass the two equalities below as 0 == 0.
  EXPECT_GE(trees_in_report, 4);
  EXPECT_EQ(trees, trees_in_report);
  EXPECT_EQ(drawings, trees_in_report);  // one drawing per tree
  EXPECT_EQ(sections, 2);
  EXPECT_EQ(marks, 2 * 2);  // "o a menino chegou" under both grammars: the word and the note
}

TEST(Bancada, CtrlCLeavesACompleteReportOfWhatWasAnalysed) {
  Bench bench;
  // Each sentence takes at least 0.2 s, so all 200 would need 40 s on one job; at the signal,
  // after 2.5 s, about a dozen can be done at most.
  bench.WriteGrammar("lenta.pl", {"s(s(X)) --> [X], {sleep(0.2)}."});
  std::string text;
  for (int i = 0; i < 200; ++i) text += "palavra" + std::string(1, static_cast<char>('a' + i % 26)) + "\n";
  bench.Write("frases.txt", text);
  // Start and not Run, as the signal has to arrive while the program is working.
  pid_t pid = bench.Start({"-j", "1", "-o", "parcial.tsv", "--html", "parcial.html", "frases.txt", "lenta.pl"});
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  ::kill(pid, SIGINT);
  Outcome o = bench.Wait(pid);
  // 130 is 128 + 2, the number of SIGINT.
  EXPECT_EQ(o.status, 130) << o.out << o.err;
  EXPECT_NE(o.err.find("interrompida"), std::string::npos) << o.err;

  std::string report = bench.Read("parcial.tsv");
  std::vector<std::string> lines;
  // Takes only lines closed by a newline; a row cut off at the end would be left out here and
  // caught by the check of the last character.
  for (std::size_t start = 0, end; (end = report.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(report.substr(start, end - start));
  ASSERT_GE(lines.size(), 2u) << report;  // the header and at least one row
  // A full report would have 201 lines, the header and 200 rows, so fewer proves that the run was
  // cut short.
  EXPECT_LT(lines.size(), 201u);
  EXPECT_EQ(report.back(), '\n');
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Nine tabs make ten columns. Each row must also hold a finished analysis with one tree: the
    // sentence under way at the stop may not leave a half-filled row.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 9) << lines[i];
    EXPECT_NE(lines[i].find("\tanalisada\t0\t1\ts,["), std::string::npos) << lines[i];
  }
  QXmlStreamReader xml(QByteArray::fromStdString(bench.Read("parcial.html")));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // saida.txt and erros.txt come from Bench itself; any further name would be a temporary file
  // left by the interrupted run.
  EXPECT_EQ(bench.Others({"lenta.pl", "frases.txt", "parcial.tsv", "parcial.html", "saida.txt", "erros.txt"}),
            std::vector<std::string>{});
}

}  // namespace
