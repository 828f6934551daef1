#include "analysis_run.h"

#include <atomic>
#include <cerrno>
#include <set>

#include "answer_delivery.h"
#include "ending_guesser.h"
#include "messages.h"
#include "morfo_readings.h"
#include "morphology.h"
#include "parse_collector.h"
#include "prolog_engine.h"
#include "query_file.h"
#include "whole_file.h"

namespace quorvella {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kParsesShown = 20;
constexpr std::size_t kParsesCounted = 100'000;  // beyond those shown
constexpr std::size_t kProblemsListed = 5;
constexpr std::size_t kLargestQuery = 16 * 1024 * 1024;
constexpr std::size_t kLargestGrammar = 64 * 1024 * 1024;

// No Portuguese word comes near this; the transducer slows down on longer
// strings, which are unknown words anyway.
constexpr std::size_t kLongestLookedUp = 100;

std::atomic<RunPhase> g_phase{RunPhase::kReading};
std::atomic<std::size_t> g_grammar_bytes{0};

Answer WithMessage(std::string message, int exit_code) {
  Answer answer;
  answer.messages.push_back(std::move(message));
  answer.exit_code = exit_code;
  return answer;
}

class Run {
 public:
  Run(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times)
      : settings_(settings), engine_(engine), times_(times) {}

  Answer Go();

 private:
  bool LoadGrammar(Answer* answer);
  bool AssertWords(Answer* answer);
  void Diagnose(Answer* answer);
  Answer EndedEarly(const StepEnd& end, Stopped what = Stopped::kSearch);
  void Enter(RunPhase phase, int seconds) const;
  void AddWarnings(Answer* answer) const;

  const RunSettings& settings_;
  PrologEngine& engine_;
  PhaseTimes* times_;
  std::vector<std::string> words_;
  std::vector<std::string> unknown_;
  std::vector<GrammarProblem> warnings_;
  std::string morphology_problem_;
  std::string grammar_text_;
};

void Run::Enter(RunPhase phase, int seconds) const {
  g_phase = phase;
  if (settings_.on_phase != nullptr) settings_.on_phase(phase, seconds);
}

Answer Run::EndedEarly(const StepEnd& end, Stopped what) {
  if (end.stop == Stop::kError) return WithMessage(GrammarRunErrorMessage(end.text), kExitBadInput);
  Answer answer = WithMessage(
      LimitMessage(end.stop, settings_.limits, what, grammar_text_.size()), kExitLimit);
  if (what == Stopped::kSearch)
    answer.messages.insert(answer.messages.begin(), NoParseMessage(words_.empty()));
  return answer;
}

void Run::AddWarnings(Answer* answer) const {
  std::size_t listed = 0;
  for (const GrammarProblem& w : warnings_)
    if (listed++ < kProblemsListed) answer->messages.push_back(GrammarProblemMessage(false, w.line, w.text));
}

Answer Run::Go() {
  std::string query_text;
  if (int error = ReadWholeFile("consulta.pl", kLargestQuery, &query_text))
    return WithMessage(error == EFBIG
                           ? InvalidQueryMessage("o arquivo é grande demais")
                           : UnreadableFileMessage("a consulta", "consulta.pl", error, kLargestQuery),
                       kExitBadInput);
  ParsedQuery query = ParseQuery(query_text);
  if (!query.ok) return WithMessage(InvalidQueryMessage(query.problem), kExitBadInput);
  words_ = std::move(query.words);

  if (int error = ReadWholeFile("gram.pl", kLargestGrammar, &grammar_text_))
    return WithMessage(UnreadableFileMessage("a gramática", "gram.pl", error, kLargestGrammar),
                       kExitBadInput);
  g_grammar_bytes = grammar_text_.size();
  RememberRequest(std::move(query_text), grammar_text_);

  auto started = Clock::now();
  std::string problem;
  if (!engine_.Start(settings_.limits, settings_.on_halt, &problem))
    return WithMessage(EngineMessage(problem), kExitBadInput);
  times_->engine = Clock::now() - started;

  Answer answer;
  started = Clock::now();
  Enter(RunPhase::kLoading, LoadSeconds(settings_.limits, grammar_text_.size()));
  bool loaded = LoadGrammar(&answer);
  times_->grammar = Clock::now() - started;
  if (!loaded) return answer;

  started = Clock::now();
  Enter(RunPhase::kMorphology, settings_.limits.seconds);
  bool asserted = AssertWords(&answer);
  times_->morphology = Clock::now() - started;
  if (!asserted) return answer;

  started = Clock::now();
  Enter(RunPhase::kAnalysis, 0);  // within the same bound as the words
  ParseCollector collector(kParsesShown, kParsesCounted);
  StepEnd end = engine_.CollectParses(words_, &collector);
  times_->parse = Clock::now() - started;

  if (!collector.shown().empty()) {
    answer.parses = collector.shown();
    answer.exit_code = kExitParsed;
    bool cut_short = end.stop != Stop::kNone;
    if (collector.more() > 0)
      answer.messages.push_back(
          MoreParsesMessage(collector.more(), kParsesShown, cut_short || collector.full()));
    if (end.stop == Stop::kError)
      answer.messages.push_back(GrammarRunErrorMessage(end.text));
    else if (cut_short)
      answer.messages.push_back(LimitMessage(end.stop, settings_.limits, Stopped::kCounting));
    return answer;
  }
  if (end.stop != Stop::kNone) return EndedEarly(end);

  answer.exit_code = kExitNoParse;
  answer.messages.push_back(NoParseMessage(words_.empty()));
  started = Clock::now();
  Diagnose(&answer);
  times_->diagnosis = Clock::now() - started;
  if (!unknown_.empty()) answer.messages.push_back(UnknownWordsMessage(unknown_));
  if (!morphology_problem_.empty()) answer.messages.push_back(MorphologyMessage(morphology_problem_));
  AddWarnings(&answer);
  return answer;
}

bool Run::LoadGrammar(Answer* answer) {
  GrammarLoad load = engine_.LoadGrammar(
      grammar_text_, "gram.pl", LoadInferences(settings_.limits, grammar_text_.size()));
  if (load.end.stop != Stop::kNone && load.end.stop != Stop::kError) {
    *answer = EndedEarly(load.end, Stopped::kLoading);
    return false;
  }
  std::vector<GrammarProblem> errors;
  for (GrammarProblem& p : load.problems) (p.is_error ? errors : warnings_).push_back(std::move(p));
  if (load.end.stop == Stop::kError) errors.push_back(GrammarProblem{true, 0, load.end.text});
  if (!errors.empty()) {
    *answer = Answer{};
    answer->exit_code = kExitBadInput;
    for (std::size_t i = 0; i < errors.size() && i < kProblemsListed; ++i)
      answer->messages.push_back(GrammarProblemMessage(true, errors[i].line, errors[i].text));
    if (errors.size() > kProblemsListed)
      answer->messages.push_back(MoreGrammarErrorsMessage(errors.size() - kProblemsListed));
    return false;
  }
  if (!engine_.DefinesStartSymbol()) {
    *answer = WithMessage(NoStartSymbolMessage(), kExitBadInput);
    AddWarnings(answer);
    return false;
  }
  if (StepEnd end = engine_.PrepareFacts(); end.stop != Stop::kNone) {
    *answer = EndedEarly(end, Stopped::kLoading);
    return false;
  }
  return true;
}

bool Run::AssertWords(Answer* answer) {
  Morphology morphology(settings_.fst_path, settings_.table_path);
  times_->used_table = morphology.UsesTable();
  std::set<std::string> done;
  for (const std::string& word : words_) {
    if (!done.insert(word).second) continue;
    bool in_lexicon = false;
    if (StepEnd end = engine_.LexiconKnows(word, &in_lexicon); end.stop != Stop::kNone) {
      *answer = EndedEarly(end);
      return false;
    }
    if (in_lexicon) continue;
    std::vector<std::string> readings;
    std::string problem;
    if (word.size() <= kLongestLookedUp && !morphology.Readings(word, &readings, &problem))
      morphology_problem_ = problem;
    std::vector<MorfoReading> facts = ToMorfoReadings(readings);
    if (facts.empty()) {
      unknown_.push_back(word);
      if (StepEnd end = engine_.AssertUnknown(word); end.stop != Stop::kNone) {
        *answer = EndedEarly(end);
        return false;
      }
      facts = GuessByEnding(word);
    }
    for (const MorfoReading& reading : facts)
      if (StepEnd end = engine_.AssertReading(word, reading); end.stop != Stop::kNone) {
        *answer = EndedEarly(end);
        return false;
      }
  }
  times_->loaded_transducer = morphology.LoadedTransducer();
  return true;
}

// The word at which every attempt fails: the one after the longest prefix
// that can begin a sentence. Prefixes that can begin a sentence are closed
// under shortening, so a binary search finds it.
void Run::Diagnose(Answer* answer) {
  if (words_.empty()) return;
  std::size_t can = 0;                    // the empty prefix always can
  std::size_t cannot = words_.size() + 1;
  while (cannot - can > 1) {
    std::size_t middle = can + (cannot - can) / 2;
    std::vector<std::string> prefix(words_.begin(), words_.begin() + middle);
    bool begins = false;
    if (engine_.CanBeginSentence(prefix, &begins).stop != Stop::kNone) return;
    (begins ? can : cannot) = middle;
  }
  if (can == words_.size())
    answer->messages.push_back(IncompleteSentenceMessage(words_.back()));
  else
    answer->messages.push_back(FailingWordMessage(words_[can], can + 1, words_.size()));
}

}  // namespace

RunPhase CurrentPhase() { return g_phase; }
std::size_t GrammarBytes() { return g_grammar_bytes; }

Answer RunAnalysis(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times) {
  return Run(settings, engine, times).Go();
}

}  // namespace quorvella
