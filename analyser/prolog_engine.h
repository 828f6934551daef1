#pragma once
// The embedded SWI-Prolog engine of one run: it consults the grammar,
// receives the words' readings as facts and runs the start symbol, each step
// within the run's limits.
#include <SWI-Prolog.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run_limits.h"
#include "morfo_readings.h"

namespace quorvella {

class ParseCollector;

// How a step ended: `succeeded` when it ran to its end and succeeded;
// `text` describes an error (Stop::kError), in Portuguese.
struct StepEnd {
  Stop stop = Stop::kNone;
  bool succeeded = false;
  std::string text;
};

struct GrammarProblem {
  bool is_error = false;  // otherwise a warning
  long line = 0;          // 0 when unknown
  std::string text;
};

struct GrammarLoad {
  StepEnd end;  // a limit or an error that stopped the loading itself
  std::vector<GrammarProblem> problems;
  bool has_errors() const;
};

class PrologEngine {
 public:
  // Starts the engine: no init file, no packs, the stack limit of `limits`.
  // `on_halt` runs if the grammar ends the process (halt/0 in a directive).
  // In a process forked from one whose engine had started, the engine is
  // the one inherited: only `limits` and `on_halt` are taken.
  bool Start(const Limits& limits, void (*on_halt)(), std::string* problem);
  // go.exe's own Prolog and the libraries that it and the grammars use
  // most, from the one compiled form built into the program; later, the
  // libraries that check a grammar loaded from source come from their
  // compiled forms kept in `cache_directory` (when not empty). False when
  // that form does not load in this engine (another version of Prolog):
  // PreloadLibraries() and LoadSupport() then do the same from the texts.
  bool LoadCompiledProlog(const std::string& cache_directory);
  // The libraries go.exe's own Prolog and the grammars use most, from their
  // compiled forms kept in `cache_directory` (written there when missing),
  // and later those that check a grammar loaded from source. Before
  // LoadSupport(), which then finds them loaded.
  void PreloadLibraries(const std::string& cache_directory);
  // go.exe's own Prolog, which every step below runs: from its compiled
  // form kept in `cache_directory` (written there when missing), or from
  // its text when that is empty.
  bool LoadSupport(const std::string& cache_directory, std::string* problem);
  // The engine's Prolog version, which a compiled form belongs to.
  std::string Version();

  // From now on a call of Interrupt() from any thread ends the running step
  // with Stop::kTime, and so does every later step.
  static void Interrupt();

  // Before either load below: what is defined already, which a grammar may
  // not redefine.
  StepEnd PrepareLoad();
  // Consults the grammar from `bytes` (CP1252, read from the file `name`,
  // the name its messages give) within `inferences`, sandboxed: a grammar
  // that can call anything but pure computation and its own predicates is
  // refused, with the line, before any of it runs. Unless `compiled_path`
  // is empty, the compiled form of what was loaded is written there.
  GrammarLoad LoadGrammar(const std::string& bytes, const std::string& name,
                          std::int64_t inferences, const std::string& compiled_path);
  // After a LoadGrammar() without a problem: the library predicates the
  // grammar's module imports (the checks loaded them), as text.
  std::string GrammarImports();
  // Loads the compiled form that LoadGrammar() wrote for the same bytes and
  // name, after a load that passed every check, and makes the imports that
  // GrammarImports() gave then.
  GrammarLoad LoadCompiledGrammar(const std::string& compiled, const std::string& imports,
                                  const std::string& name, std::int64_t inferences);
  bool DefinesStartSymbol();
  // Makes morfo/4 and desconhecida/1 dynamic; an error if the grammar
  // defined them as plain predicates.
  StepEnd PrepareFacts();

  // Before the next sentence in the same engine: the facts asserted for the
  // previous one go, and a time bound it met no longer holds.
  void ForgetSentence();

  // Whether the grammar's own lexico/4 knows the word.
  StepEnd LexiconKnows(const std::string& word, bool* known);
  StepEnd AssertReading(const std::string& form, const MorfoReading& reading);
  StepEnd AssertUnknown(const std::string& form);
  // enclise(Forma, Verbo, Pronome): the word splits into a verb form and a
  // glued pronoun.
  StepEnd AssertGluedPronoun(const std::string& form, const std::string& verb,
                             const std::string& pronoun);

  // Every parse of s//1 over the words, handed to `collector`.
  StepEnd CollectParses(const std::vector<std::string>& words, ParseCollector* collector);

  // Whether the words can begin a sentence: some attempt takes them all and
  // asks for more (or ends the sentence there).
  StepEnd CanBeginSentence(const std::vector<std::string>& words, bool* can);

 private:
  void CallLibrarySupport(const char* predicate);
  bool LoadModule(const char* module, std::string_view bytes, bool compiled,
                  const std::string& compiled_path);
  GrammarLoad Load(const std::string& bytes, bool compiled, const std::string& name,
                   std::int64_t inferences, const std::string& last);
  StepEnd Call(const char* predicate, int arity, term_t arguments);
  StepEnd Classify(term_t exception);
  term_t WordList(const std::vector<std::string>& words);

  Limits limits_;
  std::string library_cache_;  // where the libraries' compiled forms are, if anywhere
};

}  // namespace quorvella
