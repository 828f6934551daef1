/*
 * Matches the rows of two runs by grammar and word list, sorts the pairs by what became of the
 * parse, and words the result for the terminal. Compare builds one GrammarChanges per grammar that
 * has a match; AnyLost and DescribeChanges work from that list alone. A pair whose trees agree, or
 * that parsed in neither run, just adds to the compared count.
 */
#include "comparison.h"

#include <algorithm>
#include <map>

namespace quorvella::workbench {
namespace {

using Key = std::pair<std::string, std::string>;  // grammar, words

// Works on its own copy, so the rows keep their tree order. Compared this way, trees A, B against
// B, A count as unchanged, while A, A against A is a change.
std::vector<std::string> Sorted(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  return items;
}

bool Parsed(const Row& row) { return OutcomeOf(row.code) == Outcome::kParsed; }

std::string Quoted(const Row& row) { return "\"" + row.sentence + "\""; }

}  // namespace

std::vector<GrammarChanges> Compare(const std::vector<Row>& earlier, const std::vector<Row>& now) {
  std::map<Key, const Row*> before;
  // The map points into earlier, so those rows must stay put while it is in use; emplace keeps the
  // first row when a key repeats.
  for (const Row& row : earlier) before.emplace(Key{row.grammar, JoinWords(row.words)}, &row);

  std::vector<GrammarChanges> changes;
  std::map<std::string, std::size_t> index;
  for (const Row& row : now) {
    auto found = before.find(Key{row.grammar, JoinWords(row.words)});
    if (found == before.end()) continue;
    // Holds a position and not a pointer, since push_back may move the elements. A new grammar
    // gets the current size, 0 for the first, which is where the push_back below puts it.
    auto [it, added] = index.emplace(row.grammar, changes.size());
    if (added) changes.push_back(GrammarChanges{row.grammar, {}, {}, {}, {}, 0});
    GrammarChanges& c = changes[it->second];
    const Row& old = *found->second;
    ++c.compared;
    if (!Parsed(old) && Parsed(row)) {
      c.gained.push_back(row);
    } else if (Parsed(old) && !Parsed(row)) {
      c.lost.push_back(row);
    } else if (Parsed(old) && Parsed(row) && Sorted(old.trees) != Sorted(row.trees)) {
      c.changed.push_back(row);
      // Pushed together with changed, because DescribeChanges reads both lists with one index.
      c.earlier_trees.push_back(old.trees);
    }
  }
  return changes;
}

bool AnyLost(const std::vector<GrammarChanges>& changes) {
  return std::any_of(changes.begin(), changes.end(),
                     [](const GrammarChanges& c) { return !c.lost.empty(); });
}

std::string DescribeChanges(const std::vector<GrammarChanges>& changes) {
  std::string out;
  if (changes.empty()) return "Nenhuma frase em comum com a execução anterior.\n";
  for (const GrammarChanges& c : changes) {
    out += c.grammar + ": " + std::to_string(c.compared) + " frases comparadas, " +
           std::to_string(c.gained.size()) + " ganhas, " + std::to_string(c.lost.size()) +
           " perdidas, " + std::to_string(c.changed.size()) + " com árvores mudadas\n";
    for (const Row& row : c.gained) out += "  + ganha:   " + Quoted(row) + "\n";
    for (const Row& row : c.lost) {
      out += "  - perdida: " + Quoted(row);
      if (!row.messages.empty()) out += " (" + row.messages.back() + ")";
      out += "\n";
    }
    for (std::size_t i = 0; i < c.changed.size(); ++i) {
      const Row& row = c.changed[i];
      out += "  ~ mudou:   " + Quoted(row) + "\n";
      for (const std::string& t : c.earlier_trees[i]) out += "      antes:  " + t + "\n";
      for (const std::string& t : row.trees) out += "      agora:  " + t + "\n";
    }
  }
  return out;
}

}  // namespace quorvella::workbench
