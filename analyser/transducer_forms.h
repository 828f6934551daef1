#pragma once
// Build step: the written forms that Apertium's transducer can analyse, so
// that the readings table can hold every word the transducer knows.
#include <set>
#include <string>

namespace quorvella {

// Every form made only of letters and "_" (any case; a query word is one of
// these in small letters) on which a path through the transducer at
// `fst_path` ends, in UTF-8. False, with the reason, when the file cannot
// be read or when such forms are endless (a loop of letters that can end),
// since then no table can hold them all.
bool TransducerLetterForms(const std::string& fst_path, std::set<std::string>* forms,
                           std::string* problem);

}  // namespace quorvella
