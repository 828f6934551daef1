#pragma once
// The Prolog side of go.exe (module quorvella_go, quorvella_go.pl): loading
// the grammar while catching its errors and warnings with their lines,
// describing them in Portuguese, and the searches that the engine runs.
namespace quorvella {

// UTF-8 source text of quorvella_go.pl, embedded at build time.
extern const char* const kPrologSupport;
// UTF-8 source text of quorvella_bibliotecas.pl, which loads the libraries
// from their compiled forms before quorvella_go.pl.
extern const char* const kLibrarySupport;
// Both texts with the libraries that quorvella_bibliotecas.pl always loads,
// compiled together by the engine at build time (compila_prolog.pl):
// kCompiledPrologSize bytes of the engine's compiled form.
extern const char* const kCompiledProlog;
extern const unsigned long kCompiledPrologSize;
// The engine's boot file as installed when go.exe was built, its member
// stored uncompressed (descomprime_boot.pl), and the installed file's size
// and modification time (seconds) then.
extern const char* const kBootCopy;
extern const unsigned long kBootCopySize;
extern const unsigned long kBootSourceSize;
extern const long kBootSourceTime;

}  // namespace quorvella
