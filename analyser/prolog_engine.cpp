/*
 * Drives one embedded SWI-Prolog engine: Start() boots it, LoadSupport() puts the program's own
 * Prolog into the module quorvella_go, a grammar is loaded, and the words of a sentence become
 * facts that the searches run over. The step methods follow one pattern: open a foreign frame,
 * build the argument terms, go through Call(), copy out what is needed and discard the frame, so
 * that terms do not pile up from step to step. Call() turns a Prolog exception into a StepEnd with
 * the help of Classify(). The globals below tie the plain C callbacks, which receive no engine
 * object, to the step in progress and to Interrupt().
 */
#include "prolog_engine.h"

#include <SWI-Prolog.h>
#include <SWI-Stream.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iterator>
#include <csignal>
#include <cstring>
#include <string>

#include "grammar_cache.h"
#include "parse_collector.h"
#include "prolog_support.h"
#include "prolog_text.h"
#include "whole_file.h"

namespace quorvella {
namespace {

constexpr const char* kModule = "quorvella_go";

// Set by Interrupt() and cleared only by ForgetSentence(). While it is set, Call() answers
// Stop::kTime without entering Prolog.
std::atomic<bool> g_interrupted{false};
// The signal number the engine assigned for the time limit, or 0 while there is none. A positive
// value also tells Start() that an engine is already running, which holds in a forked child too,
// since it inherits this variable.
std::atomic<int> g_signal{0};
// Borrowed from the caller of CollectParses(), and non-null only while its analisa/2 call runs.
ParseCollector* g_collector = nullptr;
void (*g_on_halt)() = nullptr;

// Raises the atom that Classify() maps to Stop::kTime, so the two spellings must stay the same.
void RaiseTimeLimit(int) {
  term_t ex = PL_new_term_ref();
  PL_put_atom_chars(ex, "quorvella_tempo_esgotado");
  PL_raise_exception(ex);
}

// arvore/1, which Prolog calls with a finished tree. The cycle test has to come first: TreeText()
// follows arguments and tails without remembering where it has been, so on a cyclic term it would
// never finish. When the collector's Add() answers false, the exception quorvella_basta breaks off
// the search instead of letting it backtrack for more trees.
foreign_t CollectTree(term_t tree) {
  if (!PL_is_acyclic(tree)) {
    term_t ex = PL_new_term_ref();
    PL_put_atom_chars(ex, "quorvella_arvore_ciclica");
    return PL_raise_exception(ex);
  }
  if (g_collector != nullptr && !g_collector->Add(TreeText(tree))) {
    term_t ex = PL_new_term_ref();
    PL_put_atom_chars(ex, "quorvella_basta");
    return PL_raise_exception(ex);
  }
  return TRUE;
}

// Looks the callback up at halt time, so a forked child can replace it in Start() without
// registering the hook again.
int OnHalt(int, void*) {
  if (g_on_halt != nullptr) g_on_halt();
  return 0;
}

// Takes the bytes as Latin-1 codes, one character per byte, just as Load() reads the grammar
// source. That is what makes a word from the input the same atom as the word written in the
// grammar.
bool PutWord(term_t t, const std::string& cp1252) {
  return PL_put_atom_nchars(t, cp1252.size(), cp1252.data());
}

bool IsAtom(term_t t, const char* name) {
  atom_t a;
  return PL_get_atom(t, &a) && std::strcmp(PL_atom_chars(a), name) == 0;
}

}  // namespace

// Covers the recorded problems only: a load stopped by a limit may have none, so callers must look
// at `end` as well.
bool GrammarLoad::has_errors() const {
  for (const GrammarProblem& p : problems)
    if (p.is_error) return true;
  return false;
}

// The order matters: the environment is cleaned and the arguments are built before
// PL_initialise(), while signals, the time-limit handler and arvore/1 need a running engine. On
// failure `problem` holds a message in Portuguese.
bool PrologEngine::Start(const Limits& limits, void (*on_halt)(), std::string* problem) {
  limits_ = limits;
  if (g_signal.load() > 0) {
    g_on_halt = on_halt;
    return true;
  }
  // The engine starts from its installed home and boot file only: nothing
  // beside this program or in the working directory (a saved state, an
  // init file, a home pointer) is looked at, and no environment variable.
  for (const char* variable : {"SWI_HOME_DIR", "SWIPL", "SWIHOME", "SWIPL_PACK_PATH"})
    ::unsetenv(variable);
  // Static, so that the strings and the argument array outlive this call. They are also built just
  // once, from the limits of the first call that gets here: 512 megabytes gives
  // "--stack-limit=512m".
  static std::string stack = "--stack-limit=" + std::to_string(limits.stack_megabytes) + "m";
  static std::string home = std::string("--home=") + QUORVELLA_SWIPL_HOME;
  static std::string boot = std::string(QUORVELLA_SWIPL_HOME) + "/boot.prc";
  static const char* argv[] = {QUORVELLA_SWIPL_EXECUTABLE, "-x", boot.c_str(), home.c_str(),
                               "-q", "--no-packs", "-f", "none", "-F", "none",
                               "--no-tty", stack.c_str(), nullptr};
  // While the installed boot file is the one the build copied, the engine
  // starts from that copy in memory, which needs no inflating: the same
  // code, so the same engine.
  int argc = static_cast<int>(std::size(argv)) - 1;
  // The closing nullptr is not counted, which leaves 12 of the 13 entries.
  char** args = const_cast<char**>(argv);
  struct stat installed {};
  // Size and modification time must both match before the copy is handed to the engine, because &&
  // stops at the first mismatch. In that case the arguments stay whole and the engine boots from
  // the installed file through -x.
  if (::stat(boot.c_str(), &installed) == 0 &&
      static_cast<unsigned long>(installed.st_size) == kBootSourceSize &&
      installed.st_mtim.tv_sec == kBootSourceTime &&
      PL_set_resource_db_mem(reinterpret_cast<const unsigned char*>(kBootCopy), kBootCopySize)) {
    // The program name is copied over the boot path and the array then starts there. With argc
    // down from 12 to 10, the engine sees the program name followed directly by --home=.
    args[2] = args[0];  // "-x boot.prc" left out
    args += 2;
    argc -= 2;
  }
  if (!PL_initialise(argc, args)) {
    *problem = "não foi possível iniciar o SWI-Prolog";
    return false;
  }
  g_on_halt = on_halt;
  PL_exit_hook(OnHalt, nullptr);
  // The engine takes over these signals and acts on them only between
  // steps, never while it loads a file: let them end the process at once.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);

  // PLSIG_SYNC makes the engine run the handler at a point of its own choosing, not inside an
  // operating system signal. The handler needs this, as it creates a term and raises an exception.
  pl_sigaction_t action{};
  action.sa_cfunction = RaiseTimeLimit;
  action.sa_flags = PLSIG_SYNC;
  // Passing 0 asks the engine to pick a free signal number, which it returns.
  int signal = PL_sigaction(0, &action, nullptr);
  if (signal <= 0) {
    *problem = "não foi possível preparar o limite de tempo";
    return false;
  }
  // Stored after the handler is installed, since Interrupt() raises whatever positive number it
  // finds here, possibly from another thread.
  g_signal = signal;
  PL_register_foreign_in_module(kModule, "arvore", 1, reinterpret_cast<pl_function_t>(CollectTree), 0);

  return true;
}

// Loads `module` from a stream: its UTF-8 source `bytes`, then with the
// compiled form written to `compiled_path` unless that is empty; or, when
// `compiled`, the compiled form itself.
bool PrologEngine::LoadModule(const char* module, std::string_view bytes, bool compiled,
                              const std::string& compiled_path) {
  // Prolog may leave an exception or bindings behind. Both are dropped before returning, so the
  // caller learns the outcome from the boolean alone.
  fid_t frame = PL_open_foreign_frame();
  term_t stream_term = PL_new_term_ref();
  term_t load_args = PL_new_term_refs(2);
  term_t option = PL_new_term_ref();
  // The stream reads straight from the caller's bytes, which must therefore stay alive until it is
  // closed. It is opened for reading, so the const_cast does not lead to a write.
  char* buffer = const_cast<char*>(bytes.data());
  std::size_t size = bytes.size();
  IOSTREAM* stream = Sopenmem(&buffer, &size, "r");
  if (stream != nullptr) stream->encoding = compiled ? ENC_OCTET : ENC_UTF8;
  bool ok = stream != nullptr && PL_unify_stream(stream_term, stream) &&
            PL_put_atom_chars(load_args, module) && PL_put_nil(load_args + 1);
  // PL_cons_list puts an option in front of those already there, so the list is built from its
  // end. A compiled form is loaded with [stream(S), format(qlf)], and source that is also to be
  // compiled with [stream(S), '$qlf'(Path)].
  if (ok && compiled) {
    term_t qlf = PL_new_term_ref();
    ok = PL_put_atom_chars(qlf, "qlf") &&
         PL_cons_functor(option, PL_new_functor(PL_new_atom("format"), 1), qlf) &&
         PL_cons_list(load_args + 1, option, load_args + 1);
  }
  if (ok && !compiled_path.empty()) {
    term_t path = PL_new_term_ref();
    ok = PL_put_atom_nchars(path, compiled_path.size(), compiled_path.data()) &&
         PL_cons_functor(option, PL_new_functor(PL_new_atom("$qlf"), 1), path) &&
         PL_cons_list(load_args + 1, option, load_args + 1);
  }
  ok = ok && PL_cons_functor(option, PL_new_functor(PL_new_atom("stream"), 1), stream_term) &&
       PL_cons_list(load_args + 1, option, load_args + 1) &&
       PL_call_predicate(nullptr, PL_Q_NODEBUG | PL_Q_CATCH_EXCEPTION,
                         PL_predicate("load_files", 2, "system"), load_args);
  PL_clear_exception();
  // Closed here whether or not the load succeeded, unlike the stream in Load(), which is left to
  // the Prolog side.
  if (stream != nullptr) Sclose(stream);
  PL_discard_foreign_frame(frame);
  return ok;
}

// Tries the stored compiled form first and falls back to the embedded text, which is compiled into
// a scratch file on the way and then stored. Without a cache directory both `key` and `scratch`
// stay empty and nothing is read or written.
bool PrologEngine::LoadSupport(const std::string& cache_directory, std::string* problem) {
  std::string key, scratch;
  if (!cache_directory.empty()) {
    // Both the Prolog version and the two texts go into the key, because a compiled form suits
    // only the engine and the source it was made from.
    key = CompiledSupportKey(Version(), std::string(kLibrarySupport) + kPrologSupport);
    CompiledGrammar compiled;
    if (ReadCompiledSupport(cache_directory, key, &compiled) == CacheEntry::kFound) {
      if (LoadModule(kModule, compiled.form, true, {})) return true;
      // Loaded again from its text below, which replaces what was loaded.
      ::unlink(CompiledSupportPath(cache_directory, key).c_str());
    }
    scratch = CompiledGrammarScratch(cache_directory);
  }
  bool ok = LoadModule(kModule, kPrologSupport, false, scratch);
  if (!scratch.empty()) {
    CompiledGrammar compiled;
    // Storing is a best effort: the module is already loaded by now, so a failure to read back or
    // store the form does not change the result. The scratch file is removed either way.
    if (ok && ReadWholeFile(scratch, 64 * 1024 * 1024, &compiled.form) == 0)
      (void)StoreCompiledSupport(cache_directory, key, compiled);
    ::unlink(scratch.c_str());
  }
  if (!ok) *problem = "não foi possível carregar o suporte Prolog do analisador";
  return ok;
}

// The flag is set before the signal is raised: the signal breaks off a step that is running, and
// the flag stops those that have not begun. Thread 1 is the engine's main thread. Before Start()
// has a signal number, only the flag is set.
void PrologEngine::Interrupt() {
  g_interrupted = true;
  if (int signal = g_signal.load(); signal > 0) PL_thread_raise(1, signal);
}

void PrologEngine::ForgetSentence() {
  // Must come before the call of esquece_frase below, which Call() would otherwise refuse to run.
  g_interrupted = false;
  // A time bound raised as the last sentence ended may still be pending.
  if (PL_handle_signals() < 0) PL_clear_exception();
  fid_t frame = PL_open_foreign_frame();
  Call("esquece_frase", 0, PL_new_term_refs(0));
  PL_discard_foreign_frame(frame);
}

// Runs a predicate of quorvella_go for its first solution at most. Plain failure is not an error:
// it comes back as Stop::kNone with `succeeded` false, which methods such as LexiconKnows() take
// as the answer "no".
StepEnd PrologEngine::Call(const char* predicate, int arity, term_t arguments) {
  if (g_interrupted) return StepEnd{Stop::kTime, false, {}};
  term_t exception = PL_new_term_ref();
  qid_t query = PL_open_query(nullptr, PL_Q_CATCH_EXCEPTION | PL_Q_NODEBUG,
                              PL_predicate(predicate, arity, kModule), arguments);
  int succeeded = PL_next_solution(query);
  term_t raised = succeeded ? 0 : PL_exception(query);
  // The exception term belongs to the query and goes away with it, so it is copied to a reference
  // made before the query was opened.
  bool kept = raised && PL_put_term(exception, raised);
  // Cutting, unlike closing, keeps the bindings of the solution, so callers such as
  // GrammarImports() can still read their arguments afterwards.
  PL_cut_query(query);
  if (!raised) return StepEnd{Stop::kNone, succeeded != 0, {}};
  // An exception that could not even be copied is reported as an exhausted stack.
  if (!kept) {
    PL_clear_exception();
    return StepEnd{Stop::kStack, false, {}};
  }
  PL_clear_exception();
  return Classify(exception);
}

// Sorts an exception by its shape, from the most specific to the least.
// quorvella_limite(inferencias) gives kInferences, quorvella_limite(pilha) gives kStack and any
// other argument kTime; error(resource_error(_), _) gives kStack as well. Whatever remains is an
// error to be put into words.
StepEnd PrologEngine::Classify(term_t exception) {
  if (IsAtom(exception, "quorvella_tempo_esgotado")) return StepEnd{Stop::kTime, false, {}};
  atom_t name;
  size_t arity;
  if (PL_get_name_arity(exception, &name, &arity)) {
    term_t arg = PL_new_term_ref();
    if (arity == 1 && std::strcmp(PL_atom_chars(name), "quorvella_limite") == 0) {
      _PL_get_arg(1, exception, arg);
      if (IsAtom(arg, "inferencias")) return StepEnd{Stop::kInferences, false, {}};
      if (IsAtom(arg, "pilha")) return StepEnd{Stop::kStack, false, {}};
      return StepEnd{Stop::kTime, false, {}};
    }
    if (arity == 2 && std::strcmp(PL_atom_chars(name), "error") == 0) {
      _PL_get_arg(1, exception, arg);
      atom_t formal;
      size_t formal_arity;
      if (PL_get_name_arity(arg, &formal, &formal_arity) &&
          std::strcmp(PL_atom_chars(formal), "resource_error") == 0)
        return StepEnd{Stop::kStack, false, {}};
    }
  }
  // Once an interruption has been asked for, an unrecognised exception counts as the time limit
  // and not as an error of the grammar.
  if (g_interrupted) return StepEnd{Stop::kTime, false, {}};
  // Described by the support module; that call may itself meet a limit.
  term_t args = PL_new_term_refs(2);
  if (!PL_put_term(args, exception)) return StepEnd{Stop::kStack, false, {}};
  qid_t query = PL_open_query(nullptr, PL_Q_CATCH_EXCEPTION | PL_Q_NODEBUG,
                              PL_predicate("descreve", 2, kModule), args);
  bool described = PL_next_solution(query);
  std::string text = described ? TermText(args + 1) : std::string("erro desconhecido");
  PL_cut_query(query);
  PL_clear_exception();
  // Asked again because the time limit may have struck while descreve/2 was running, and the text
  // would then be no real description.
  if (g_interrupted) return StepEnd{Stop::kTime, false, {}};
  return StepEnd{Stop::kError, false, text};
}

GrammarLoad PrologEngine::LoadGrammar(const std::string& bytes, const std::string& name,
                                      std::int64_t inferences, const std::string& compiled_path) {
  // Lets the library module prepare first, from the cache directory. Its outcome is ignored, since
  // the predicate of the same name in quorvella_go runs next in any case and decides whether the
  // load goes on.
  if (!library_cache_.empty()) CallLibrarySupport("prepara_verificacao");
  fid_t frame = PL_open_foreign_frame();
  StepEnd prepared = Call("prepara_verificacao", 0, PL_new_term_refs(0));
  PL_discard_foreign_frame(frame);
  if (prepared.stop != Stop::kNone) return GrammarLoad{prepared, {}};
  return Load(bytes, false, name, inferences, compiled_path);
}

// Goes straight to Load(), without the prepara_verificacao step that LoadGrammar() runs first.
GrammarLoad PrologEngine::LoadCompiledGrammar(const std::string& compiled, const std::string& imports,
                                              const std::string& name, std::int64_t inferences) {
  return Load(compiled, true, name, inferences, imports);
}

// Gives an empty text when the call fails or is stopped, so an empty result alone does not prove
// that there are no imports.
std::string PrologEngine::GrammarImports() {
  fid_t frame = PL_open_foreign_frame();
  term_t text = PL_new_term_ref();
  StepEnd end = Call("importados", 1, text);
  std::string imports = end.succeeded ? TermText(text) : std::string();
  PL_discard_foreign_frame(frame);
  return imports;
}

// The last argument is the path to write the compiled form to (from
// source) or the imports to make (from a compiled form).
GrammarLoad PrologEngine::Load(const std::string& bytes, bool compiled, const std::string& name,
                               std::int64_t inferences, const std::string& last) {
  // The four arguments are the stream, the name, the inference limit and `last`. If one of them
  // cannot be built, the load ends as Stop::kStack before any Prolog of the grammar runs.
  GrammarLoad load;
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(4);
  // A stream over the bytes themselves: a grammar may be larger than the
  // Prolog stacks, so it never becomes a term. The Prolog side closes it.
  char* buffer = const_cast<char*>(bytes.data());
  std::size_t size = bytes.size();
  IOSTREAM* stream = Sopenmem(&buffer, &size, "r");
  // Latin-1 maps every byte to one character and cannot fail to decode, so CP1252 source passes
  // through with its byte values unchanged. A compiled form is binary and is read as plain octets.
  if (stream != nullptr) stream->encoding = compiled ? ENC_OCTET : ENC_ISO_LATIN_1;
  if (stream == nullptr || !PL_unify_stream(args, stream) ||
      !PL_put_atom_nchars(args + 1, name.size(), name.data()) ||
      !PL_put_int64(args + 2, inferences) ||
      !(compiled ? PL_put_string_nchars(args + 3, last.size(), last.data())
                 : PL_put_atom_nchars(args + 3, last.size(), last.data()))) {
    PL_discard_foreign_frame(frame);
    load.end = StepEnd{Stop::kStack, false, {}};
    return load;
  }
  load.end = compiled ? Call("carrega_compilada", 4, args) : Call("carrega", 4, args);
  // An error may follow problems already recorded, so they are fetched in that case too. After a
  // time, inference or stack limit the list is left empty.
  if (load.end.stop == Stop::kNone || load.end.stop == Stop::kError) {
    term_t fields = PL_new_term_refs(3);
    // Opened directly and not through Call(), which would stop at the first solution, while here
    // each solution is one problem.
    qid_t query = PL_open_query(nullptr, PL_Q_CATCH_EXCEPTION | PL_Q_NODEBUG,
                                PL_predicate("problema_registrado", 3, kModule), fields);
    while (PL_next_solution(query)) {
      // The fields are bound anew for the next solution, so their text is copied into `problem` at
      // once. A first field that is no integer makes a warning, and a line that is no integer
      // becomes 0, the mark for unknown.
      GrammarProblem problem;
      int is_error = 0;
      problem.is_error = PL_get_integer(fields, &is_error) && is_error != 0;
      if (!PL_get_long(fields + 1, &problem.line)) problem.line = 0;
      problem.text = TermText(fields + 2);
      load.problems.push_back(std::move(problem));
    }
    PL_cut_query(query);
    PL_clear_exception();
  }
  PL_discard_foreign_frame(frame);
  return load;
}

StepEnd PrologEngine::PrepareLoad() {
  fid_t frame = PL_open_foreign_frame();
  StepEnd end = Call("prepara_carga", 0, PL_new_term_refs(0));
  PL_discard_foreign_frame(frame);
  return end;
}

// Returns an empty string if the flag cannot be read. Needs a started engine but not the support
// module, which lets LoadSupport() use it for its key.
std::string PrologEngine::Version() {
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(2);
  std::string version;
  if (PL_put_atom_chars(args, "version") &&
      PL_call_predicate(nullptr, PL_Q_NODEBUG | PL_Q_CATCH_EXCEPTION,
                        PL_predicate("current_prolog_flag", 2, "system"), args))
    version = TermText(args + 1);
  PL_discard_foreign_frame(frame);
  return version;
}

bool PrologEngine::LoadCompiledProlog(const std::string& cache_directory) {
  if (!LoadModule("quorvella_prolog", std::string_view(kCompiledProlog, kCompiledPrologSize), true, {}))
    return false;
  // Set only once the library module is loaded, because a non-empty value makes LoadGrammar() call
  // into that module.
  library_cache_ = cache_directory;
  return true;
}

// A failure here is not reported: library_cache_ then keeps its value and LoadSupport() can still
// be called.
void PrologEngine::PreloadLibraries(const std::string& cache_directory) {
  if (!LoadModule("quorvella_bibliotecas", kLibrarySupport, false, {})) return;
  library_cache_ = cache_directory;
  CallLibrarySupport("prepara_bibliotecas");
}

// Does not go through Call(), which is tied to the module quorvella_go and heeds interruptions.
// Failure and exceptions are dropped, so callers must not depend on the preparation having worked.
void PrologEngine::CallLibrarySupport(const char* predicate) {
  fid_t frame = PL_open_foreign_frame();
  term_t dir = PL_new_term_ref();
  if (PL_put_atom_nchars(dir, library_cache_.size(), library_cache_.data()))
    PL_call_predicate(nullptr, PL_Q_NODEBUG | PL_Q_CATCH_EXCEPTION,
                      PL_predicate(predicate, 1, "quorvella_bibliotecas"), dir);
  PL_clear_exception();
  PL_discard_foreign_frame(frame);
}

// A limit or an error also yields false here, as only `succeeded` is passed on.
bool PrologEngine::DefinesStartSymbol() {
  fid_t frame = PL_open_foreign_frame();
  StepEnd end = Call("define_inicial", 0, PL_new_term_refs(0));
  PL_discard_foreign_frame(frame);
  return end.succeeded;
}

StepEnd PrologEngine::PrepareFacts() {
  fid_t frame = PL_open_foreign_frame();
  StepEnd end = Call("prepara_fatos", 0, PL_new_term_refs(0));
  PL_discard_foreign_frame(frame);
  return end;
}

// `known` is also false when a limit or an error ended the call, so check the returned `stop`
// before trusting a "no".
StepEnd PrologEngine::LexiconKnows(const std::string& word, bool* known) {
  fid_t frame = PL_open_foreign_frame();
  term_t arg = PL_new_term_ref();
  PutWord(arg, word);
  StepEnd end = Call("conhece", 1, arg);
  *known = end.succeeded;
  PL_discard_foreign_frame(frame);
  return end;
}

namespace {

// t(Genero, Numero, Pessoa, Tempo), open fields left as fresh variables.
bool PutTraits(term_t t, const MorfoTraits& traits) {
  // New term references start as unbound variables, so skipping an empty trait is enough to leave
  // it open: "m", "s", "3" and "" give t(m, s, 3, _). The third field becomes an integer, and
  // std::stoi throws if its text does not begin with a number.
  term_t fields = PL_new_term_refs(4);
  const std::string* values[] = {&traits.genero, &traits.numero, &traits.pessoa, &traits.tempo};
  for (int i = 0; i < 4; ++i) {
    const std::string& v = *values[i];
    if (v.empty()) continue;
    bool put = i == 2 ? PL_put_integer(fields + i, std::stoi(v))
                      : PL_put_atom_chars(fields + i, v.c_str());
    if (!put) return false;
  }
  return PL_cons_functor_v(t, PL_new_functor(PL_new_atom("t"), 4), fields);
}

}  // namespace

StepEnd PrologEngine::AssertReading(const std::string& form, const MorfoReading& reading) {
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(4);
  PutWord(args, form);
  bool ok = true;
  // A single part fills the fact directly with its lemma, category and traits. Several parts make
  // a contraction, whose lemma is a + term and whose last argument is the list of parts.
  if (reading.parts.size() == 1) {
    const MorfoPart& part = reading.parts[0];
    ok = PutWord(args + 1, part.lema) && PL_put_atom_chars(args + 2, part.categoria.c_str()) &&
         PutTraits(args + 3, part.tracos);
  } else {
    // morfo(do, de+o, contr, [m(de, p, T1), m(o, det, T2)])
    functor_t plus = PL_new_functor(PL_new_atom("+"), 2);
    functor_t m = PL_new_functor(PL_new_atom("m"), 3);
    term_t lemma = args + 1;
    term_t list = args + 3;
    PL_put_nil(list);
    // Runs from the last part to the first, because PL_cons_list adds at the front and the list
    // must keep the order of the parts.
    for (size_t i = reading.parts.size(); ok && i-- > 0;) {
      const MorfoPart& part = reading.parts[i];
      term_t fields = PL_new_term_refs(3);
      term_t item = PL_new_term_ref();
      ok = PutWord(fields, part.lema) && PL_put_atom_chars(fields + 1, part.categoria.c_str()) &&
           PutTraits(fields + 2, part.tracos) && PL_cons_functor_v(item, m, fields) &&
           PL_cons_list(list, item, list);
    }
    // Runs forwards, since + nests to the left: parts a, b and c give (a+b)+c.
    for (size_t i = 0; ok && i < reading.parts.size(); ++i) {
      term_t word = PL_new_term_ref();
      ok = PutWord(word, reading.parts[i].lema) &&
           (i == 0 ? PL_put_term(lemma, word) : PL_cons_functor(lemma, plus, lemma, word));
    }
    ok = ok && PL_put_atom_chars(args + 2, "contr");
  }
  term_t fact = PL_new_term_ref();
  StepEnd end;
  if (ok && PL_cons_functor_v(fact, PL_new_functor(PL_new_atom("morfo"), 4), args))
    end = Call("afirma", 1, fact);
  else
    end = StepEnd{Stop::kStack, false, {}};
  PL_discard_foreign_frame(frame);
  return end;
}

// The result starts out as Stop::kStack and is replaced only when the fact could be built and
// passed to afirma/1.
StepEnd PrologEngine::AssertUnknown(const std::string& form) {
  fid_t frame = PL_open_foreign_frame();
  term_t word = PL_new_term_ref();
  term_t fact = PL_new_term_ref();
  PutWord(word, form);
  StepEnd end = StepEnd{Stop::kStack, false, {}};
  if (PL_cons_functor(fact, PL_new_functor(PL_new_atom("desconhecida"), 1), word))
    end = Call("afirma", 1, fact);
  PL_discard_foreign_frame(frame);
  return end;
}

StepEnd PrologEngine::AssertGluedPronoun(const std::string& form, const std::string& verb,
                                         const std::string& pronoun) {
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(3);
  term_t fact = PL_new_term_ref();
  StepEnd end = StepEnd{Stop::kStack, false, {}};
  if (PutWord(args, form) && PutWord(args + 1, verb) && PutWord(args + 2, pronoun) &&
      PL_cons_functor_v(fact, PL_new_functor(PL_new_atom("enclise"), 3), args))
    end = Call("afirma", 1, fact);
  PL_discard_foreign_frame(frame);
  return end;
}

// Returns 0 when a term cannot be built, which callers must test before using the list; no words
// give the empty list. The references live in the caller's open frame.
term_t PrologEngine::WordList(const std::vector<std::string>& words) {
  term_t list = PL_new_term_ref();
  term_t word = PL_new_term_ref();
  PL_put_nil(list);
  for (size_t i = words.size(); i-- > 0;) {
    if (!PutWord(word, words[i]) || !PL_cons_list(list, word, list)) return 0;
  }
  return list;
}

StepEnd PrologEngine::CollectParses(const std::vector<std::string>& words,
                                    ParseCollector* collector) {
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(2);
  StepEnd end{Stop::kStack, false, {}};
  if (term_t list = WordList(words); list && PL_put_term(args, list) &&
                                     PL_put_int64(args + 1, limits_.inferences)) {
    // Set just around the call, so that arvore/1 never reaches a collector that its owner has
    // since destroyed.
    g_collector = collector;
    end = Call("analisa", 2, args);
    g_collector = nullptr;
  }
  PL_discard_foreign_frame(frame);
  return end;
}

// Takes the same arguments as CollectParses() but gathers no trees. `can` is false after a limit
// or an error too, so the returned `stop` tells a real "no" from an unfinished search.
StepEnd PrologEngine::CanBeginSentence(const std::vector<std::string>& words, bool* can) {
  fid_t frame = PL_open_foreign_frame();
  term_t args = PL_new_term_refs(2);
  StepEnd end{Stop::kStack, false, {}};
  if (term_t list = WordList(words); list && PL_put_term(args, list) &&
                                     PL_put_int64(args + 1, limits_.inferences))
    end = Call("pode_comecar", 2, args);
  *can = end.succeeded;
  PL_discard_foreign_frame(frame);
  return end;
}

}  // namespace quorvella
