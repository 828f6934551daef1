#include "workbench_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <thread>

#include "comparison.h"
#include "cp1252.h"
#include "fst_analyser.h"
#include "grammar_session.h"
#include "messages.h"
#include "morphology.h"
#include "program_directory.h"
#include "progress_bar.h"
#include "report_html.h"
#include "report_json.h"
#include "report_tsv.h"
#include "sentence_input.h"
#include "summary.h"
#include "table_check.h"
#include "transdutor_modulo.h"
#include "tree_svg.h"
#include "whole_file.h"
#include "worker_pool.h"

namespace quorvella::workbench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestGrammar = 64 * 1024 * 1024;  // as go.exe reads gram.pl

void Say(std::FILE* to, const std::string& text) { std::fputs(text.c_str(), to); }


std::string DefaultReportName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "bancada-%Y%m%d-%H%M%S.tsv", &local);
  return name;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The readings table: beside this program in the build, beside go.exe once
// installed. Without it every word goes to the transducer: the same
// readings, only slower.
// A file that stays with go.exe: beside this program, or where go.exe is
// installed.
std::string BesideGoExe(const std::string& name) {
  const std::string here = ProgramDirectory();
  for (const std::string& candidate :
       {here + "/" + name, here + "/" + QUORVELLA_TABLE_FROM_PROGRAMS + "/" + name})
    if (::access(candidate.c_str(), R_OK) == 0) return candidate;
  return here + "/" + name;
}

std::string ReadingsTable() { return BesideGoExe(QUORVELLA_MORPHOLOGY_TABLE); }

// Puts a report down whole (written beside, then renamed over the target).
bool WriteReport(const std::string& path, const std::string& bytes, std::string* problem) {
  if (int error = WriteFileAtomically(path, bytes)) {
    *problem = "Não foi possível escrever " + path + ": " + std::strerror(error) + ".";
    return false;
  }
  return true;
}

// Each grammar read once, as the run starts, and a private working
// directory for each: the analysis processes consult those bytes under the
// very name go.exe reads, gram.pl, whatever happens to the file meanwhile.
class GrammarDirectories {
 public:
  ~GrammarDirectories() {
    if (!root_.empty()) {
      std::error_code ignored;
      fs::remove_all(root_, ignored);
    }
  }

  bool Prepare(const std::vector<std::string>& paths, std::vector<std::string>* directories,
               std::vector<std::string>* grammars, std::string* problem) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bancada-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      *problem = "Não foi possível criar um diretório temporário: " + std::string(std::strerror(errno)) + ".";
      return false;
    }
    root_ = pattern;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      std::string bytes;
      if (int error = ReadWholeFile(paths[i], kLargestGrammar, &bytes)) {
        *problem = "Não foi possível ler a gramática " + paths[i] + ": " + FileProblem(error, kLargestGrammar) + ".";
        return false;
      }
      std::string directory = root_ + "/g" + std::to_string(i);
      if (::mkdir(directory.c_str(), 0700) != 0) {
        *problem = "Não foi possível preparar a gramática " + paths[i] + " em " + root_ + ".";
        return false;
      }
      directories->push_back(directory);
      grammars->push_back(std::move(bytes));
    }
    return true;
  }

 private:
  std::string root_;
};

// The name a grammar goes by in the reports: its file name, or the path as
// given when two grammars share a file name.
std::vector<std::string> DisplayNames(const std::vector<std::string>& paths) {
  std::map<std::string, int> seen;
  for (const std::string& p : paths) ++seen[fs::path(p).filename().string()];
  std::vector<std::string> names;
  for (const std::string& p : paths) {
    std::string base = fs::path(p).filename().string();
    names.push_back(seen[base] > 1 ? p : base);
  }
  return names;
}

Row MakeRow(const std::string& grammar, const InputSentence& sentence, const Answer& answer,
            double ms) {
  Row row;
  row.grammar = grammar;
  row.sentence = sentence.text;
  for (const std::string& w : sentence.words) row.words.push_back(Cp1252ToUtf8(w));
  row.code = answer.exit_code;
  std::vector<std::string> lines = AnswerLines(answer);
  for (std::size_t i = 0; i < lines.size(); ++i)
    (i < answer.parses.size() ? row.trees : row.messages).push_back(Cp1252ToUtf8(lines[i]));
  row.failing_word = Cp1252ToUtf8(answer.failing_word);
  row.failing_position = answer.failing_position;
  row.milliseconds = ms;
  return row;
}

// What the terminal says of a grammar that did not load: go.exe's lines,
// naming the grammar's own file instead of gram.pl.
std::string LoadFailureText(const std::string& grammar, const Answer& failure) {
  std::string out = "bancada: a gramática " + grammar + " não pôde ser usada:\n";
  for (const std::string& m : failure.messages) {
    std::string line = CleanMessage(m);
    for (std::size_t at; (at = line.find("gram.pl")) != std::string::npos;)
      line.replace(at, 7, grammar);
    out += "  " + line + "\n";
  }
  return out;
}

// The analysis processes are forked from this one: with the engine and
// go.exe's own Prolog started here first, each of them only consults its
// grammar. The engine takes over some signals as it starts; this process
// keeps its own (Ctrl+C stops the run cleanly). A failure here is left for
// each process to meet and report as it starts the engine itself.
void StartEngineBeforeForking(const RunSettings& run) {
  constexpr int kKept[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD};
  struct sigaction before[std::size(kKept)];
  for (std::size_t i = 0; i < std::size(kKept); ++i) ::sigaction(kKept[i], nullptr, &before[i]);
  std::string problem;
  (void)StartEngineAhead(run, &problem);
  for (std::size_t i = 0; i < std::size(kKept); ++i) ::sigaction(kKept[i], &before[i], nullptr);
}

// Every word of the input looked up here, once, before the analysis
// processes are forked: they find each word's readings in the memory they
// start with, instead of each searching the table's pages for it again.
void LookUpEveryWord(const std::vector<std::vector<std::string>>& sentences, Morphology* morphology) {
  std::vector<std::string> words;  // LookUpAhead takes each one once
  for (const std::vector<std::string>& sentence : sentences)
    words.insert(words.end(), sentence.begin(), sentence.end());
  LookUpAhead(*morphology, words);
}

}  // namespace

int RunWorkbench(const Options& options, int wake_fd, const std::atomic<bool>& stop) {
  InputFile input;
  std::string problem;
  bool as_table = options.table || LooksLikeTable(options.input);
  if (!ReadInput(options.input, as_table, &input, &problem)) {
    Say(stderr, "bancada: " + problem + "\n");
    return kExitError;
  }

  std::vector<Row> earlier;
  if (!options.compare.empty()) {
    std::string text;
    if (int error = ReadWholeFile(options.compare, std::size_t{1} << 30, &text)) {
      Say(stderr, "bancada: Não foi possível ler o relatório anterior " + options.compare + ": " +
                      FileProblem(error, std::size_t{1} << 30) + ".\n");
      return kExitError;
    }
    if (!ParseTsvReport(text, &earlier, &problem)) {
      Say(stderr, "bancada: " + options.compare + " não é um relatório TSV da bancada: " + problem + ".\n");
      return kExitError;
    }
  }

  // A grammar named without a folder is the one in the grammars' folder
  // (-d, the current one unless given); a path is taken as it is.
  std::vector<std::string> paths;
  for (const std::string& grammar : options.grammars)
    paths.push_back(fs::path(grammar).has_parent_path()
                        ? grammar
                        : (fs::path(options.directory) / grammar).lexically_normal().string());
  if (paths.empty())
    for (const std::string& name : AllGrammarNames()) paths.push_back((fs::path(options.directory) / name).string());
  std::vector<std::string> names = DisplayNames(paths);

  PoolJob job;
  for (const InputSentence& s : input.sentences) job.sentences.push_back(s.words);
  job.run.fst_path = QUORVELLA_MORPHOLOGY_FST;
  job.run.table_path = ReadingsTable();
  SetTransducerModule(BesideGoExe(kTransdutorModulo));
  auto started = std::chrono::steady_clock::now();
  // The grammars are read and the words looked up on another thread while
  // this one starts the engine; both are done before the first fork.
  GrammarDirectories directories;
  Morphology morphology(job.run.fst_path, job.run.table_path);
  bool prepared = false;
  std::thread preparing([&] {
    prepared = directories.Prepare(paths, &job.grammar_directories, &job.grammars, &problem);
    if (prepared) LookUpEveryWord(job.sentences, &morphology);
  });
  StartEngineBeforeForking(job.run);
  preparing.join();
  if (!prepared) {
    Say(stderr, "bancada: " + problem + "\n");
    return kExitError;
  }
  job.run.morphology = &morphology;
  long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
  job.processes = options.processes > 0 ? options.processes : static_cast<int>(cores > 0 ? cores : 1);

  const std::size_t total = paths.size() * input.sentences.size();
  std::vector<std::vector<std::optional<Row>>> answered(paths.size(),
                                                        std::vector<std::optional<Row>>(input.sentences.size()));
  std::size_t done = 0;
  bool load_failed = false;
  ProgressBar progress(options.quiet ? -1 : 2, total);
  PoolEvents events;
  events.answered = [&](std::size_t g, std::size_t s, const Answer& answer, double ms) {
    answered[g][s] = MakeRow(names[g], input.sentences[s], answer, ms);
    ++done;
    progress.Update(done);
  };
  events.load_failed = [&](std::size_t g, const Answer& failure) {
    load_failed = true;
    progress.Finish();
    Say(stderr, LoadFailureText(names[g], failure));
  };
  events.tick = [&] { progress.Update(done); };

  PoolOutcome outcome = RunPool(job, events, wake_fd, stop);
  double wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  progress.Finish();

  std::vector<Row> rows;
  for (std::size_t g = 0; g < paths.size(); ++g)
    for (std::size_t s = 0; s < input.sentences.size(); ++s)
      if (answered[g][s]) rows.push_back(*answered[g][s]);

  RunFacts facts;
  facts.input = options.input;
  facts.grammars = names;
  facts.interrupted = outcome.interrupted;
  facts.sentences = input.sentences.size();
  facts.processes = outcome.processes_started;
  facts.peak_rss_kilobytes = outcome.peak_rss_kilobytes;

  int status = kExitOk;
  std::string report = options.report.empty() ? DefaultReportName() : options.report;
  std::string bytes = EndsWith(report, ".json") ? JsonReport(facts, rows) : TsvReport(rows);
  bool report_written = WriteReport(report, bytes, &problem);
  if (!report_written) {
    Say(stderr, "bancada: " + problem + "\n");
    status = kExitError;
  }
  bool page_written = !options.html.empty() &&
                      WriteReport(options.html, HtmlReport(facts, rows, TreeSvg), &problem);
  if (!options.html.empty() && !page_written) {
    Say(stderr, "bancada: " + problem + "\n");
    status = kExitError;
  }

  Say(stdout, SummaryTable(Totals(names, rows)));
  char line[256];
  std::snprintf(line, sizeof line,
                "%zu respostas em %s (%.1f por segundo), %d processos de análise; "
                "memória máxima de um processo: %.0f MB\n",
                rows.size(), Duration(wall_ms).c_str(), wall_ms > 0 ? rows.size() * 1000.0 / wall_ms : 0.0,
                outcome.processes_started, outcome.peak_rss_kilobytes / 1024.0);
  std::string summary = line;
  for (std::size_t at = summary.find('.'); at != std::string::npos && at < summary.find(')');
       at = summary.find('.', at + 1))
    summary[at] = ',';
  Say(stdout, summary);
  if (report_written) Say(stdout, "Relatório: " + report + "\n");
  if (page_written) Say(stdout, "Página: " + options.html + "\n");

  if (input.is_table) {
    std::size_t failed = 0;
    std::string table = fs::path(options.input).filename().string();
    for (std::size_t g = 0; g < paths.size(); ++g)
      for (std::size_t s = 0; s < input.sentences.size(); ++s) {
        if (!answered[g][s]) continue;
        const InputSentence& sentence = input.sentences[s];
        if (MeetsExpectation(*sentence.expected, *answered[g][s])) continue;
        ++failed;
        Say(stdout, DescribeFailure(table, sentence.line, *sentence.expected, *answered[g][s]));
      }
    Say(stdout, "Tabela " + table + ": " + std::to_string(rows.size()) + " linhas conferidas, " +
                    std::to_string(failed) + (failed == 1 ? " falhou\n" : " falharam\n"));
    if (failed > 0 && status == kExitOk) status = kExitFailures;
  }

  if (!options.compare.empty()) {
    std::vector<GrammarChanges> changes = Compare(earlier, rows);
    Say(stdout, "\nComparação com " + options.compare + ":\n" + DescribeChanges(changes));
    if (AnyLost(changes) && status == kExitOk) status = kExitFailures;
  }

  if (load_failed) status = kExitError;
  if (outcome.interrupted) {
    Say(stderr, "bancada: interrompida; o relatório tem as " + std::to_string(rows.size()) + " de " +
                    std::to_string(total) + " respostas analisadas até então.\n");
    status = kExitInterrupted;
  }
  std::fflush(stdout);
  return status;
}

}  // namespace quorvella::workbench
