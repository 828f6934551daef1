#include "grammar_session.h"

#include <unistd.h>

#include <atomic>
#include <set>

#include "grammar_cache.h"
#include "messages.h"
#include "morfo_readings.h"
#include "morphology.h"
#include "parse_collector.h"
#include "prolog_engine.h"
#include "prolog_support.h"
#include "whole_file.h"
#include "word_lookup.h"

namespace quorvella {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kParsesShown = 20;
constexpr std::size_t kParsesCounted = 100'000;  // beyond those shown
constexpr std::size_t kProblemsListed = 5;
constexpr std::size_t kLargestGrammar = 64 * 1024 * 1024;
// Writing the compiled form while the grammar loads costs the first run a
// share of its loading time; above this size that share could take a load
// that fits its bound past it, so the grammar is consulted from source each
// time, as before (the thirteen grammars are about 110 KB each).
constexpr std::size_t kLargestKeptGrammar = 1024 * 1024;

std::atomic<RunPhase> g_phase{RunPhase::kReading};
std::atomic<std::size_t> g_grammar_bytes{0};

Answer WithMessage(std::string message, int exit_code) {
  Answer answer;
  answer.messages.push_back(std::move(message));
  answer.exit_code = exit_code;
  return answer;
}

Answer EndedEarly(const StepEnd& end, const Limits& limits, Stopped what, bool no_words) {
  if (end.stop == Stop::kError) return WithMessage(GrammarRunErrorMessage(end.text), kExitBadInput);
  Answer answer = WithMessage(LimitMessage(end.stop, limits, what, g_grammar_bytes), kExitLimit);
  if (what == Stopped::kSearch) answer.messages.insert(answer.messages.begin(), NoParseMessage(no_words));
  return answer;
}

void AddWarnings(const std::vector<GrammarProblem>& warnings, Answer* answer) {
  std::size_t listed = 0;
  for (const GrammarProblem& w : warnings)
    if (listed++ < kProblemsListed) answer->messages.push_back(GrammarProblemMessage(false, w.line, w.text));
}

void Enter(const RunSettings& settings, RunPhase phase, int seconds) {
  g_phase = phase;
  if (settings.on_phase != nullptr) settings.on_phase(phase, seconds);
}

}  // namespace

// One sentence against the loaded grammar.
class GrammarSession::Sentence {
 public:
  Sentence(GrammarSession& session, const std::vector<std::string>& words, PhaseTimes* times)
      : session_(session), engine_(session.engine_), words_(words), times_(times) {}

  Answer Go();

 private:
  bool AssertWords(Answer* answer);
  void Diagnose(Answer* answer);
  Answer EndedEarly(const StepEnd& end) const {
    return quorvella::EndedEarly(end, session_.settings_.limits, Stopped::kSearch, words_.empty());
  }

  GrammarSession& session_;
  PrologEngine& engine_;
  const std::vector<std::string>& words_;
  PhaseTimes* times_;
  std::vector<std::string> unknown_;
  std::string morphology_problem_;
};

Answer GrammarSession::Sentence::Go() {
  auto started = Clock::now();
  bool asserted = false;
  Answer answer;
  Enter(session_.settings_, RunPhase::kMorphology, session_.settings_.limits.seconds);
  asserted = AssertWords(&answer);
  times_->morphology = Clock::now() - started;
  if (!asserted) return answer;

  started = Clock::now();
  Enter(session_.settings_, RunPhase::kAnalysis, 0);  // within the same bound as the words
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
      answer.messages.push_back(LimitMessage(end.stop, session_.settings_.limits, Stopped::kCounting));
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
  AddWarnings(session_.warnings_, &answer);
  return answer;
}

bool GrammarSession::Sentence::AssertWords(Answer* answer) {
  Morphology* shared = session_.settings_.morphology;
  if (shared == nullptr && !session_.morphology_)
    session_.morphology_ = std::make_unique<Morphology>(session_.settings_.fst_path,
                                                        session_.settings_.table_path);
  Morphology& morphology = shared != nullptr ? *shared : *session_.morphology_;
  times_->used_table = morphology.UsesTable();
  std::set<std::string> done;
  // The pieces of a word with a glued pronoun are looked up after it.
  std::vector<std::string> pending = words_;
  auto is_verb_form = [&morphology](const std::string& form) { return IsVerbForm(morphology, form); };
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const std::string word = pending[i];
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
    std::vector<GluedPronoun> splits = SplitGluedPronoun(word, is_verb_form);
    for (const GluedPronoun& split : splits) {
      if (StepEnd end = engine_.AssertGluedPronoun(word, split.verb, split.pronoun);
          end.stop != Stop::kNone) {
        *answer = EndedEarly(end);
        return false;
      }
      pending.push_back(split.verb);
      pending.push_back(split.pronoun);
    }
    // A word nobody knows is only marked: guessing it by its ending is the
    // grammar's business (lexico.pl's palpite/4 in ours).
    if (facts.empty() && splits.empty()) {
      unknown_.push_back(word);
      if (StepEnd end = engine_.AssertUnknown(word); end.stop != Stop::kNone) {
        *answer = EndedEarly(end);
        return false;
      }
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
void GrammarSession::Sentence::Diagnose(Answer* answer) {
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
  if (can == words_.size()) {
    answer->messages.push_back(IncompleteSentenceMessage(words_.back()));
    answer->failing_word = words_.back();
    answer->failing_position = 0;
  } else {
    answer->messages.push_back(FailingWordMessage(words_[can], can + 1, words_.size()));
    answer->failing_word = words_[can];
    answer->failing_position = can + 1;
  }
}

GrammarSession::GrammarSession(const RunSettings& settings, PrologEngine& engine)
    : settings_(settings), engine_(engine) {}

GrammarSession::~GrammarSession() = default;

namespace {

// The engine with go.exe's own Prolog, once per process: a process forked
// from one where it was ready (the workbench's analysis processes) starts
// from there.
struct Support {
  bool ready = false;
  bool compiled_prolog = false;  // from the form built into the program
  std::string cache;             // the user's cache of compiled forms, or empty
};
Support g_support;

bool StartEngine(const RunSettings& settings, PrologEngine& engine, std::string* problem,
                 PhaseTimes* times) {
  auto started = Clock::now();
  if (!engine.Start(settings.limits, settings.on_halt, problem)) return false;
  times->engine = Clock::now() - started;
  if (g_support.ready) return true;

  Support support;
  if (settings.library_cache) {
    started = Clock::now();
    support.cache = GrammarCacheDirectory();
    support.compiled_prolog = engine.LoadCompiledProlog(support.cache);
    if (!support.compiled_prolog && !support.cache.empty()) engine.PreloadLibraries(support.cache);
    times->libraries = Clock::now() - started;
  }
  if (!support.compiled_prolog) {
    started = Clock::now();
    if (!engine.LoadSupport(support.cache, problem)) return false;
    times->engine += Clock::now() - started;
  }
  support.ready = true;
  g_support = support;
  return true;
}

}  // namespace

bool StartEngineAhead(const RunSettings& settings, std::string* problem) {
  PrologEngine engine;
  PhaseTimes times;
  return StartEngine(settings, engine, problem, &times);
}

bool GrammarSession::LoadBytes(const std::string& bytes, const std::string& name, Answer* failure,
                               PhaseTimes* times) {
  g_grammar_bytes = bytes.size();
  std::string problem;
  if (!StartEngine(settings_, engine_, &problem, times)) {
    *failure = WithMessage(EngineMessage(problem), kExitBadInput);
    return false;
  }
  const std::string& cache = g_support.cache;
  const bool compiled_prolog = g_support.compiled_prolog;

  auto started = Clock::now();
  Enter(settings_, RunPhase::kLoading, LoadSeconds(settings_.limits, bytes.size()));
  const std::int64_t inferences = LoadInferences(settings_.limits, bytes.size());
  GrammarLoad load;
  std::string key, scratch;
  bool from_cache = false;
  load.end = engine_.PrepareLoad();
  if (load.end.stop == Stop::kNone) {
    if (!cache.empty()) {
      // An entry serves only an engine whose own Prolog came the same way.
      key = CompiledGrammarKey(engine_.Version(),
                               std::string(kLibrarySupport) + kPrologSupport +
                                   (compiled_prolog ? "%compilado" : ""),
                               name, bytes);
      CompiledGrammar compiled;
      if (ReadCompiledGrammar(cache, key, &compiled) == CacheEntry::kFound) {
        // Kept only after a load of these very bytes without a problem: a
        // problem now is the entry's, and the grammar is consulted from its
        // bytes instead (a reload, which replaces whatever the entry defined).
        load = engine_.LoadCompiledGrammar(compiled.form, compiled.imports, name, inferences);
        from_cache = load.end.stop == Stop::kNone && load.problems.empty();
        if (!from_cache && load.end.stop != Stop::kTime)
          ::unlink(CompiledGrammarPath(cache, key).c_str());
      }
      if (!from_cache && bytes.size() <= kLargestKeptGrammar)
        scratch = CompiledGrammarScratch(cache);
    }
    if (!from_cache) load = engine_.LoadGrammar(bytes, name, inferences, scratch);
  }
  times->compiled_grammar = from_cache;
  times->grammar = Clock::now() - started;
  const bool keep = !scratch.empty() && load.end.stop == Stop::kNone && load.problems.empty();
  CompiledGrammar compiled;
  if (!scratch.empty()) {
    if (keep && ReadWholeFile(scratch, kLargestGrammar * 4, &compiled.form) != 0) compiled.form.clear();
    ::unlink(scratch.c_str());
  }

  if (load.end.stop != Stop::kNone && load.end.stop != Stop::kError) {
    *failure = EndedEarly(load.end, settings_.limits, Stopped::kLoading, false);
    return false;
  }
  std::vector<GrammarProblem> errors;
  for (GrammarProblem& p : load.problems) (p.is_error ? errors : warnings_).push_back(std::move(p));
  if (load.end.stop == Stop::kError) errors.push_back(GrammarProblem{true, 0, load.end.text});
  if (!errors.empty()) {
    *failure = Answer{};
    failure->exit_code = kExitBadInput;
    for (std::size_t i = 0; i < errors.size() && i < kProblemsListed; ++i)
      failure->messages.push_back(GrammarProblemMessage(true, errors[i].line, errors[i].text));
    if (errors.size() > kProblemsListed)
      failure->messages.push_back(MoreGrammarErrorsMessage(errors.size() - kProblemsListed));
    return false;
  }
  if (!engine_.DefinesStartSymbol()) {
    *failure = WithMessage(NoStartSymbolMessage(), kExitBadInput);
    AddWarnings(warnings_, failure);
    return false;
  }
  if (StepEnd end = engine_.PrepareFacts(); end.stop != Stop::kNone) {
    *failure = EndedEarly(end, settings_.limits, Stopped::kLoading, false);
    return false;
  }
  // Kept for the next run only once the grammar has passed every check.
  if (keep && !compiled.form.empty()) {
    compiled.imports = engine_.GrammarImports();
    (void)StoreCompiledGrammar(cache, key, compiled);
  }
  return true;
}

Answer GrammarSession::Analyse(const std::vector<std::string>& words, PhaseTimes* times) {
  if (analysed_before_) engine_.ForgetSentence();
  analysed_before_ = true;
  return Sentence(*this, words, times).Go();
}

RunPhase CurrentPhase() { return g_phase; }
std::size_t GrammarBytes() { return g_grammar_bytes; }

}  // namespace quorvella
