/*
 * Builds the JSON text by hand: the facts of the run first, then an array with one object per row,
 * in the order given. Strings from the run go through JsonString and lists through JsonStrings,
 * which supply quotes, escapes and the commas between items; JsonReport itself writes the keys and
 * the remaining punctuation.
 */
#include "report_json.h"

#include <cstdio>

namespace quorvella::workbench {
namespace {

std::string JsonStrings(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + JsonString(items[i]);
  return out + "]";
}

}  // namespace

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char raw : utf8) {
    unsigned char c = static_cast<unsigned char>(raw);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          // Bytes from 0x80 up are copied unchanged, so the output is valid UTF-8 only if the
          // input is.
          out += raw;
        }
    }
  }
  return out + "\"";
}

std::string JsonReport(const RunFacts& facts, const std::vector<Row>& rows) {
  std::string out = "{\n";
  out += "  \"entrada\": " + JsonString(facts.input) + ",\n";
  out += "  \"gramaticas\": " + JsonStrings(facts.grammars) + ",\n";
  out += "  \"frases\": " + std::to_string(facts.sentences) + ",\n";
  out += "  \"processos\": " + std::to_string(facts.processes) + ",\n";
  out += "  \"memoria_maxima_kb\": " + std::to_string(facts.peak_rss_kilobytes) + ",\n";
  out += std::string("  \"interrompida\": ") + (facts.interrupted ? "true" : "false") + ",\n";
  out += "  \"linhas\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", r.milliseconds);
    out += i ? ",\n    {" : "\n    {";
    out += "\"gramatica\": " + JsonString(r.grammar);
    out += ", \"frase\": " + JsonString(r.sentence);
    out += ", \"palavras\": " + JsonStrings(r.words);
    out += std::string(", \"situacao\": \"") + OutcomeName(OutcomeOf(r.code)) + "\"";
    out += ", \"codigo\": " + std::to_string(r.code);
    out += ", \"analises\": " + std::to_string(r.trees.size());
    // The key is written even without trees, as null, so that a reader can tell this from an empty
    // string.
    out += ", \"primeira_arvore\": " + (r.trees.empty() ? std::string("null") : JsonString(r.trees[0]));
    out += ", \"arvores\": " + JsonStrings(r.trees);
    out += ", \"mensagens\": " + JsonStrings(r.messages);
    // Both keys are left out together when there is no failing word; position 0 can still appear
    // beside a word.
    if (!r.failing_word.empty()) {
      out += ", \"palavra_da_falha\": " + JsonString(r.failing_word);
      out += ", \"posicao_da_falha\": " + std::to_string(r.failing_position);
    }
    out += std::string(", \"ms\": ") + ms + "}";
  }
  // With no rows the bracket closes on the same line, giving an empty array.
  out += rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace quorvella::workbench
