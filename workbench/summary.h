#pragma once
// The table a person reads on the terminal at the end of a run: per grammar,
// how many sentences parsed, did not, met a bound, were ambiguous, and the
// time they took.
#include <string>
#include <vector>

#include "row.h"

namespace quorvella::workbench {

struct GrammarTotals {
  std::string grammar;
  std::size_t sentences = 0, parsed = 0, no_parse = 0, limit = 0, ambiguous = 0, errors = 0;
  double milliseconds = 0;
};

// In the order the grammars first appear in `rows`, then `grammars` not seen.
std::vector<GrammarTotals> Totals(const std::vector<std::string>& grammars,
                                  const std::vector<Row>& rows);

std::string SummaryTable(const std::vector<GrammarTotals>& totals);

// "1234" -> "1,2 s"; what a person reads for a duration.
std::string Duration(double milliseconds);

}  // namespace quorvella::workbench
