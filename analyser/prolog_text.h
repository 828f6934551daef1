#pragma once
// Text out of Prolog terms, as CP1252 bytes. The grammar is read as Latin-1,
// so an atom's character codes are the bytes of the working files.
#include <SWI-Prolog.h>

#include <string>

namespace quorvella {

std::string AtomText(atom_t atom);

// Atoms, strings and numbers as written; anything else through write/1.
std::string TermText(term_t term);

// A tree term in the answer's notation: a compound is its label, ",[", its
// daughters separated by single blanks, and "]"; an atom or number is
// written as it is; an unbound variable is "_"; a list stands for its
// elements, one after the other. Works without recursion, so a sentence of
// ten thousand words nested ten thousand deep prints as well.
std::string TreeText(term_t tree);

}  // namespace quorvella
