#pragma once
// The query that the front end writes to consulta.pl, read strictly: the
// text "?- s([w1,w2,...])." and nothing else (blanks and line ends may
// follow). Nothing of it is ever run: the words are taken out here.
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

struct ParsedQuery {
  bool ok = false;
  std::vector<std::string> words;  // CP1252, WordChars only
  std::string problem;             // Portuguese, when not ok
};

ParsedQuery ParseQuery(std::string_view text);

}  // namespace quorvella
