#pragma once
// Where the compiled form of a grammar is kept between runs: a file in the
// user's cache directory named after everything the compiled form depends
// on (the grammar's bytes, the Prolog version, the analyser's own Prolog
// code). A grammar whose bytes change gets another file, and a file that is
// not a valid compiled form of this Prolog is refused at load, so nothing
// stale is ever used.
#include <string>
#include <string_view>

namespace quorvella {

// $XDG_CACHE_HOME/quorvella/gramaticas, or ~/.cache/quorvella/gramaticas,
// created when missing; empty when there is no such directory to write in,
// or too little room left on its disk.
std::string GrammarCacheDirectory();

// The file for a grammar with these bytes in `directory`.
std::string GrammarCacheFile(const std::string& directory, std::string_view grammar_bytes);

}  // namespace quorvella
