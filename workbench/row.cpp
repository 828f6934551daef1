/*
 * Sorts exit codes into outcomes, maps outcomes to report words and back, and joins words with
 * blanks.
 */
#include "row.h"

namespace quorvella::workbench {

Outcome OutcomeOf(int code) {
  switch (code) {
    case kCodeParsed: return Outcome::kParsed;
    case kCodeNoParse: return Outcome::kNoParse;
    case kCodeLimit: return Outcome::kLimit;
    // Codes without a case of their own, such as 2 or kCodeProcessDied (-1), count as errors.
    default: return Outcome::kError;
  }
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kParsed: return "analisada";
    case Outcome::kNoParse: return "sem_analise";
    case Outcome::kLimit: return "limite";
    case Outcome::kError: return "erro";
  }
  return "erro";
}

bool OutcomeFromName(const std::string& name, Outcome* outcome) {
  // Matching through OutcomeName keeps both directions on one spelling; an unknown name leaves
  // *outcome untouched.
  for (Outcome o : {Outcome::kParsed, Outcome::kNoParse, Outcome::kLimit, Outcome::kError})
    if (name == OutcomeName(o)) {
      *outcome = o;
      return true;
    }
  return false;
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    if (!text.empty()) text += ' ';
    text += w;
  }
  return text;
}

}  // namespace quorvella::workbench
