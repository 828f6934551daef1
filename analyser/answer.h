#pragma once
// What one run answers: the parses, then message lines.
#include <cstddef>
#include <string>
#include <vector>

namespace quorvella {

enum ExitCode {
  kExitParsed = 0,       // at least one parse
  kExitNoParse = 1,      // the grammar found none
  kExitBadInput = 2,     // missing or invalid consulta.pl or gram.pl, grammar error
  kExitLimit = 3,        // a limit stopped the search before any parse
  kExitNotWritten = 4,   // resultado.pl could not be written
  kExitSuperseded = 5,   // a newer request came meanwhile: no answer written
};

struct Answer {
  std::vector<std::string> parses;    // CP1252, in the answer notation
  std::vector<std::string> messages;  // UTF-8, Portuguese
  int exit_code = kExitNoParse;
  // Without a parse, the word at which every attempt fails (CP1252) and its
  // position from 1; position 0 when the sentence ends too early.
  std::string failing_word;
  std::size_t failing_position = 0;
};

// The lines of resultado.pl: the parses, then the messages in CP1252.
// Messages lose commas and square brackets, which the result view would
// drop or take for structure, so they must read well without them.
std::vector<std::string> AnswerLines(const Answer& answer);

// A message line as it is written: no commas or square brackets, one line.
std::string CleanMessage(const std::string& utf8);

}  // namespace quorvella
