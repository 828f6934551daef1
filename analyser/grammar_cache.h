#pragma once
// Where compiled forms are kept between runs: the libraries that grammars
// call most, compiled once per Prolog version and library file, in the
// user's cache directory (made with mode 0700). A file there that is not a
// valid compiled form of this Prolog is refused at load. The grammar itself
// is never kept compiled: it is consulted, through the sandbox's checks,
// from the very bytes that were read.
#include <string>

namespace quorvella {

// $XDG_CACHE_HOME/quorvella/gramaticas, or ~/.cache/quorvella/gramaticas,
// created when missing; empty when there is no such directory to write in,
// or too little room left on its disk.
std::string GrammarCacheDirectory();

}  // namespace quorvella
