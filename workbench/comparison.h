#pragma once
// An earlier run against this one, grammar by grammar: the sentences gained
// (a parse now, none before), lost (a parse before, none now) and changed
// (parsed in both, other trees). Sentences are matched by their words.
#include <string>
#include <vector>

#include "row.h"

namespace quorvella::workbench {

struct GrammarChanges {
  std::string grammar;
  std::vector<Row> gained, lost, changed;  // the rows of this run
  std::vector<std::vector<std::string>> earlier_trees;  // of `changed`, in its order
  std::size_t compared = 0;                // sentences in both runs
};

// Grammars in the order this run has them; grammars of one run only are
// left out.
std::vector<GrammarChanges> Compare(const std::vector<Row>& earlier, const std::vector<Row>& now);

bool AnyLost(const std::vector<GrammarChanges>& changes);

// What a person reads on the terminal.
std::string DescribeChanges(const std::vector<GrammarChanges>& changes);

}  // namespace quorvella::workbench
