#pragma once
// A row of a sentence table against the answer: "-" wants no parse and no
// tree; "*" wants some parse and no other line; trees (separated by " | ")
// want exactly those trees, in any order, and no other line.
#include <string>

#include "row.h"

namespace quorvella::workbench {

bool MeetsExpectation(const std::string& expected, const Row& row);

// "FALHOU gram_prim.pl, linha 12 de gram_prim.tsv: ..." with what was
// expected and what came, for the terminal.
std::string DescribeFailure(const std::string& table, std::size_t line, const std::string& expected,
                            const Row& row);

}  // namespace quorvella::workbench
