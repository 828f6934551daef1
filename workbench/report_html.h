#pragma once
// One self-contained page of a run: the sentences grouped by grammar, each
// parse drawn as its tree, and for a sentence without a parse the word where
// every attempt fails. The page is well-formed XML (XHTML), so that it can
// be read by tools as well as browsers.
#include <functional>
#include <string>
#include <vector>

#include "report_json.h"
#include "row.h"

namespace quorvella::workbench {

// A tree in the answer notation (UTF-8) -> an XHTML fragment that draws it.
using TreeDrawing = std::function<std::string(const std::string& tree)>;

// The labelled brackets, as text.
std::string BracketDrawing(const std::string& tree);

std::string HtmlReport(const RunFacts& facts, const std::vector<Row>& rows, const TreeDrawing& draw);

// &, <, >, " and ' as entities.
std::string XmlEscaped(const std::string& text);

}  // namespace quorvella::workbench
