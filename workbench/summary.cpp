/*
 * Adds up rows per grammar and lays the sums out as a plain text table. Totals makes one entry per
 * grammar; SummaryTable turns the entries into cells, measures them and only then pads them, so
 * the column widths are settled before the first line is rendered. Widths count characters, not
 * bytes, because the headings hold accented letters.
 */
#include "summary.h"

#include <cstdio>
#include <map>

namespace quorvella::workbench {
namespace {

// Display width of UTF-8 text: one column per character.
std::size_t Width(const std::string& text) {
  std::size_t n = 0;
  // Continuation bytes (10xxxxxx) are left out: "análise" has 8 bytes but takes 7 columns.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string PadRight(const std::string& text, std::size_t width) {
  std::size_t w = Width(text);
  return w >= width ? text : text + std::string(width - w, ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
  std::size_t w = Width(text);
  return w >= width ? text : std::string(width - w, ' ') + text;
}

}  // namespace

// Whole milliseconds below a second, seconds with one decimal below a minute, then minutes and
// seconds: 125000 gives "2 min 05 s".
std::string Duration(double milliseconds) {
  char text[32];
  if (milliseconds < 1000)
    std::snprintf(text, sizeof text, "%.0f ms", milliseconds);
  else if (milliseconds < 60'000)
    std::snprintf(text, sizeof text, "%.1f s", milliseconds / 1000);
  else
    std::snprintf(text, sizeof text, "%d min %02d s", static_cast<int>(milliseconds / 60'000),
                  static_cast<int>(milliseconds / 1000) % 60);
  std::string out = text;
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

// The names in `grammars` come first, in their order and even without rows; a grammar found only
// in `rows` is added after them.
std::vector<GrammarTotals> Totals(const std::vector<std::string>& grammars,
                                  const std::vector<Row>& rows) {
  std::vector<GrammarTotals> totals;
  std::map<std::string, std::size_t> index;
  auto slot = [&](const std::string& g) -> GrammarTotals& {
    auto [it, added] = index.emplace(g, totals.size());
    if (added) totals.push_back(GrammarTotals{g});
    return totals[it->second];
  };
  for (const std::string& g : grammars) slot(g);
  for (const Row& row : rows) {
    // Fetched anew for each row: slot may grow the vector, which can leave an earlier reference
    // dangling.
    GrammarTotals& t = slot(row.grammar);
    ++t.sentences;
    switch (OutcomeOf(row.code)) {
      case Outcome::kParsed: ++t.parsed; break;
      case Outcome::kNoParse: ++t.no_parse; break;
      case Outcome::kLimit: ++t.limit; break;
      case Outcome::kError: ++t.errors; break;
    }
    // Counted apart from the outcome, so this column overlaps the others; the four outcome counts
    // alone add up to the sentences.
    if (row.trees.size() > 1) ++t.ambiguous;
    t.milliseconds += row.milliseconds;
  }
  return totals;
}

std::string SummaryTable(const std::vector<GrammarTotals>& totals) {
  const std::vector<std::string> header = {"gramática", "frases", "analisadas", "sem análise",
                                           "limite", "ambíguas", "erros", "tempo", "ms/frase"};
  std::vector<std::vector<std::string>> lines;
  GrammarTotals all{"total"};
  auto cells = [](const GrammarTotals& t) {
    char per[32];
    // A grammar without sentences shows 0,0 instead of dividing by zero.
    std::snprintf(per, sizeof per, "%.1f", t.sentences ? t.milliseconds / t.sentences : 0.0);
    std::string per_text = per;
    for (char& c : per_text)
      if (c == '.') c = ',';
    return std::vector<std::string>{t.grammar,
                                    std::to_string(t.sentences),
                                    std::to_string(t.parsed),
                                    std::to_string(t.no_parse),
                                    std::to_string(t.limit),
                                    std::to_string(t.ambiguous),
                                    std::to_string(t.errors),
                                    Duration(t.milliseconds),
                                    per_text};
  };
  for (const GrammarTotals& t : totals) {
    lines.push_back(cells(t));
    all.sentences += t.sentences;
    all.parsed += t.parsed;
    all.no_parse += t.no_parse;
    all.limit += t.limit;
    all.ambiguous += t.ambiguous;
    all.errors += t.errors;
    all.milliseconds += t.milliseconds;
  }
  // With one grammar the total would only repeat its row. The total's ms/frase divides the sums: 1
  // sentence in 10 ms and 3 in 90 ms give 25,0, not the mean of 10,0 and 30,0.
  if (totals.size() > 1) lines.push_back(cells(all));

  std::vector<std::size_t> width(header.size());
  for (std::size_t i = 0; i < header.size(); ++i) width[i] = Width(header[i]);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i) width[i] = std::max(width[i], Width(line[i]));

  auto render = [&](const std::vector<std::string>& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i) out += "  ";
      out += i == 0 ? PadRight(line[i], width[i]) : PadLeft(line[i], width[i]);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + "\n";
  };
  std::string out = render(header);
  std::size_t rule = 0;
  for (std::size_t w : width) rule += w;
  // Two blanks stand between neighbouring columns, so nine columns add 16.
  rule += 2 * (width.size() - 1);
  std::string dashes;
  // The dash takes three bytes in UTF-8, so it is appended as a string, once per column.
  for (std::size_t i = 0; i < rule; ++i) dashes += "─";
  out += dashes + "\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (totals.size() > 1 && i + 1 == lines.size()) out += dashes + "\n";
    out += render(lines[i]);
  }
  return out;
}

}  // namespace quorvella::workbench
