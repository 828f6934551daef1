#pragma once
// The report of a run as tab-separated text, one row per sentence and
// grammar, and reading an earlier one back for a comparison.
#include <string>
#include <vector>

#include "row.h"

namespace quorvella::workbench {

// A header line, then the rows; UTF-8, LF line ends. Trees and message
// lines within a field are separated by " | ".
std::string TsvReport(const std::vector<Row>& rows);

// False, with a message in Portuguese, when `text` is not such a report.
bool ParseTsvReport(const std::string& text, std::vector<Row>* rows, std::string* problem);

}  // namespace quorvella::workbench
