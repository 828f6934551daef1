#pragma once
// The sentences of a run: a text file of sentences as a person types them,
// one a line, or a table of sentences with the answer expected for each.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvella::workbench {

struct InputSentence {
  std::size_t line = 0;            // from 1, in the input file
  std::string text;                // as typed, UTF-8
  std::vector<std::string> words;  // the query's words, CP1252, as the front end makes them
  // Tables only: "-" (no parse), "*" (some parse, no other line) or the
  // trees, UTF-8, separated by " | ".
  std::optional<std::string> expected;
};

struct InputFile {
  std::vector<InputSentence> sentences;
  bool is_table = false;
};

// UTF-8 text, or CP1252 when it is not valid UTF-8; LF or CR LF line ends;
// empty lines and lines starting with "#" are skipped. In a table a line is
// "sentence<TAB>expected"; a line without a tab expects some parse.
// False, with a message in Portuguese, when the file cannot be read or holds
// no sentence.
bool ReadInput(const std::string& path, bool as_table, InputFile* input, std::string* problem);

// Tables are files named *.tsv, unless asked otherwise.
bool LooksLikeTable(const std::string& path);

// The query's words for a line as typed (UTF-8): the front end's own rule.
std::vector<std::string> QueryWords(const std::string& typed_utf8);

}  // namespace quorvella::workbench
