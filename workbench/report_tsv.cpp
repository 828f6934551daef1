/*
 * Writes rows as tab-separated text and reads such text back. Writing follows a fixed column
 * order; reading finds the columns by the header's names, so their order may differ. Not all of a
 * row survives the trip: the failing word and its position aren't written, tabs and line breaks
 * become spaces, and the time is rounded to a tenth.
 */
#include "report_tsv.h"

#include <cstdio>
#include <map>

namespace quorvella::workbench {
namespace {

// TsvReport fills its cells in this order, so a column added or moved here needs the same change
// there.
const char* const kColumns[] = {"gramatica", "frase", "palavras", "situacao", "codigo",
                                "analises", "primeira_arvore", "arvores", "mensagens", "ms"};
constexpr const char* kSeparator = " | ";

// A tab or line break inside a cell would be read back as a new column or row. The replacement
// can't be undone on reading.
std::string Field(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += kSeparator;
    out += Field(item);
  }
  return out;
}

// Empty text gives no parts, so an empty tree cell means no trees. Empty pieces beside separators
// are kept: a, tab, tab, b gives three parts, which the column count in ParseTsvReport relies on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    // Without a further separator at is npos, and the huge count makes substr stop at the end of
    // the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return parts;
}

}  // namespace

std::string TsvReport(const std::vector<Row>& rows) {
  std::string out;
  for (const char* column : kColumns) {
    if (!out.empty()) out += '\t';
    out += column;
  }
  out += '\n';
  for (const Row& row : rows) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", row.milliseconds);
    out += Field(row.grammar) + '\t' + Field(row.sentence) + '\t' + Field(JoinWords(row.words)) +
           '\t' + OutcomeName(OutcomeOf(row.code)) + '\t' + std::to_string(row.code) + '\t' +
           std::to_string(row.trees.size()) + '\t' + (row.trees.empty() ? "" : Field(row.trees[0])) +
           '\t' + Joined(row.trees) + '\t' + Joined(row.messages) + '\t' + ms + '\n';
  }
  return out;
}

bool ParseTsvReport(const std::string& text, std::vector<Row>* rows, std::string* problem) {
  std::vector<std::string> lines = Split(text, "\n");
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) {
    *problem = "o arquivo está vazio";
    return false;
  }
  std::map<std::string, std::size_t> at;
  std::vector<std::string> header = Split(lines[0], "\t");
  for (std::size_t i = 0; i < header.size(); ++i) at[header[i]] = i;
  // These columns are required. For others get returns an empty string, so a missing ms reads as 0
  // and a missing mensagens as no messages.
  for (const char* needed : {"gramatica", "palavras", "codigo", "arvores"})
    if (!at.count(needed)) {
      *problem = std::string("falta a coluna \"") + needed + "\" no cabeçalho";
      return false;
    }
  // Cleared once the header is accepted, so a header problem leaves the caller's rows alone, while
  // a later error leaves those read so far.
  rows->clear();
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string line = lines[n];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> fields = Split(line, "\t");
    if (fields.size() != header.size()) {
      *problem = "a linha " + std::to_string(n + 1) + " tem " + std::to_string(fields.size()) +
                 " colunas e o cabeçalho " + std::to_string(header.size());
      return false;
    }
    auto get = [&](const char* name) { return at.count(name) ? fields[at[name]] : std::string(); };
    Row row;
    row.grammar = get("gramatica");
    row.sentence = get("frase");
    row.words = Split(get("palavras"), " ");
    try {
      row.code = std::stoi(get("codigo"));
      std::string ms = get("ms");
      row.milliseconds = ms.empty() ? 0 : std::stod(ms);
    } catch (const std::exception&) {
      *problem = "a linha " + std::to_string(n + 1) + " tem um número inválido";
      return false;
    }
    row.trees = Split(get("arvores"), kSeparator);
    row.messages = Split(get("mensagens"), kSeparator);
    rows->push_back(std::move(row));
  }
  return true;
}

}  // namespace quorvella::workbench
