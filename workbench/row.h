#pragma once
// One sentence analysed with one grammar: the answer go.exe would write,
// in UTF-8, with what the reports need around it.
#include <cstddef>
#include <string>
#include <vector>

namespace quorvella::workbench {

// go.exe's exit statuses, and the one for a process that died unanswered.
constexpr int kCodeParsed = 0;
constexpr int kCodeNoParse = 1;
constexpr int kCodeLimit = 3;
constexpr int kCodeProcessDied = -1;

enum class Outcome { kParsed, kNoParse, kLimit, kError };

struct Row {
  std::string grammar;                // the grammar's file name
  std::string sentence;               // as typed
  std::vector<std::string> words;     // the query's words
  int code = kCodeNoParse;            // go.exe's exit status
  std::vector<std::string> trees;     // the answer's trees
  std::vector<std::string> messages;  // the answer's other lines
  std::string failing_word;           // without a parse, where every attempt fails
  std::size_t failing_position = 0;   // from 1; 0 when the sentence ends too early
  double milliseconds = 0;
};

Outcome OutcomeOf(int code);
// "analisada", "sem_analise", "limite", "erro": the report's words for them.
const char* OutcomeName(Outcome outcome);
bool OutcomeFromName(const std::string& name, Outcome* outcome);

// The words joined by blanks.
std::string JoinWords(const std::vector<std::string>& words);

}  // namespace quorvella::workbench
