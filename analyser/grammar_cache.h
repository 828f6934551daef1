#pragma once
// Where compiled forms are kept between runs, in the user's cache directory:
// - the libraries that go.exe's own Prolog and the grammars use most,
//   compiled once per Prolog version and library file
//   (quorvella_bibliotecas.pl);
// - each grammar that loaded without a single error or warning, in the form
//   compiled while its bytes were consulted through the sandbox's checks.
//   Its entry is named after a key, the SHA-256 of those bytes, of the
//   grammar's name, of go.exe's own Prolog (the checks) and of the engine's
//   version; the entry holds the key again and the SHA-256 of the compiled
//   form. An entry that is not a whole one, not the user's own, open to
//   others' writes, or made for other bytes is refused, and a new one is
//   written in its place.
#include <string>
#include <string_view>

namespace quorvella {

// $XDG_CACHE_HOME/quorvella/gramaticas, or ~/.cache/quorvella/gramaticas,
// created (mode 0700) when missing. Empty, and so no cache, when there is
// no such directory to write in, when it or quorvella/ above it belongs to
// another user or others may write in them, when the last one is open to
// others at all, or when its disk has too little room left.
std::string GrammarCacheDirectory();

// 64 hex digits that name the compiled form of the grammar `bytes`, read
// from the file `name`, checked by `support` (go.exe's own Prolog, with the
// list of libraries loaded before it) in an engine of Prolog version
// `version`.
std::string CompiledGrammarKey(std::string_view version, std::string_view support,
                               std::string_view name, std::string_view bytes);

// What an entry holds: the engine's compiled form of the grammar, and the
// library predicates that the grammar's module had imported once its load
// and checks were over (the checks load what the grammar's bodies call),
// as the engine wrote them.
struct CompiledGrammar {
  std::string form;
  std::string imports;
};

enum class CacheEntry { kMissing, kRefused, kFound };

// The compiled grammar kept under `key` in `directory`: kFound with it in
// `compiled`; kRefused when the file there is not a sound entry for that
// key (it is then removed, so that a new one can take its place).
CacheEntry ReadCompiledGrammar(const std::string& directory, const std::string& key,
                               CompiledGrammar* compiled);

// Keeps `compiled` under `key`, written beside and renamed (a reader never
// sees part of it). 0 or the errno of the failure. Every edit of a grammar
// makes a new entry, so the oldest written beyond kKeptCompiledGrammars are
// removed: a grammar whose entry went is consulted from its source again.
// So are the entries of go.exe's own Prolog but the newest few, and those
// of the cache's earlier form.
inline constexpr std::size_t kKeptCompiledGrammars = 64;
int StoreCompiledGrammar(const std::string& directory, const std::string& key,
                         const CompiledGrammar& compiled);

// Where this run may have the engine write a compiled form before it is
// kept: a name of its own in `directory`. The files that runs write before
// renaming them (these, the engine's own beside them and beside the
// libraries' forms, the entries' temporaries), left by runs that ended
// before they could remove theirs, are removed now.
std::string CompiledGrammarScratch(const std::string& directory);

// The file that holds the entry for `key` (for the tests).
std::string CompiledGrammarPath(const std::string& directory, const std::string& key);

// The same for go.exe's own Prolog (`support`, its text): one entry per
// text and engine version, held and checked as a grammar's is (with no
// imports).
std::string CompiledSupportKey(std::string_view version, std::string_view support);
CacheEntry ReadCompiledSupport(const std::string& directory, const std::string& key,
                               CompiledGrammar* compiled);
int StoreCompiledSupport(const std::string& directory, const std::string& key,
                         const CompiledGrammar& compiled);
std::string CompiledSupportPath(const std::string& directory, const std::string& key);

}  // namespace quorvella
