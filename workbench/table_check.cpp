/*
 * Compares a row's answer with what a table expects and words the mismatch for a person.
 * MeetsExpectation settles the two special marks first and only then splits the expected text into
 * trees; DescribeFailure shows the expectation above the answer.
 */
#include "table_check.h"

#include <algorithm>
#include <vector>

namespace quorvella::workbench {
namespace {

std::vector<std::string> SplitTrees(const std::string& text) {
  std::vector<std::string> trees;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(" | ", start);
    // After the last separator `at` is npos, and substr stops at the end of the text.
    trees.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 3;
  }
  return trees;
}

}  // namespace

bool MeetsExpectation(const std::string& expected, const Row& row) {
  // Messages are not looked at here, unlike in the cases below.
  if (expected == "-") return row.code == kCodeNoParse && row.trees.empty();
  if (row.code != kCodeParsed || !row.messages.empty() || row.trees.empty()) return false;
  if (expected == "*") return true;
  std::vector<std::string> wanted = SplitTrees(expected);
  std::vector<std::string> got = row.trees;
  // Sorting copies makes the order irrelevant but keeps duplicates: "a | a" does not match a
  // single "a".
  std::sort(wanted.begin(), wanted.end());
  std::sort(got.begin(), got.end());
  return wanted == got;
}

std::string DescribeFailure(const std::string& table, std::size_t line, const std::string& expected,
                            const Row& row) {
  std::string out = "FALHOU " + row.grammar + ", linha " + std::to_string(line) + " de " + table +
                    ": \"" + row.sentence + "\"\n";
  out += "  esperado: ";
  out += expected == "-" ? "nenhuma análise" : expected == "*" ? "ao menos uma análise" : expected;
  out += "\n  resposta (código " + std::to_string(row.code) + "):\n";
  for (const std::string& t : row.trees) out += "    " + t + "\n";
  for (const std::string& m : row.messages) out += "    " + m + "\n";
  return out;
}

}  // namespace quorvella::workbench
