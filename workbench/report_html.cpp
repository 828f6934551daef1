/*
 * Builds the whole page as one string: a table of totals, then a section per grammar of the run
 * with its sentences. HtmlReport gathers the rows by grammar, and Anchor ties the table's links to
 * the sections. Sentences, words, messages and names pass through XmlEscaped, while the style
 * sheet and the fragments from draw go in as they are, so these must be well-formed by themselves.
 */
#include "report_html.h"

#include <cctype>
#include <map>

#include "summary.h"

namespace quorvella::workbench {
namespace {

// Goes into the page unescaped, so a < or & here would break the XML. HtmlReport puts the name
// from OutcomeName as a second class beside frase, and selectors such as .frase.analisada depend
// on that name.
const char* const kStyle = R"CSS(
body { font-family: sans-serif; margin: 2em; color: #222; }
h1 { font-size: 1.4em; }
h2 { border-bottom: 2px solid #b00; padding-bottom: .2em; margin-top: 2em; }
nav a { margin-right: 1em; }
.frase { margin: 1em 0; padding: .5em 1em; border-left: 4px solid #ccc; }
.frase.analisada { border-left-color: #2a2; }
.frase.sem_analise { border-left-color: #c60; }
.frase.limite, .frase.erro { border-left-color: #b00; }
.texto { font-size: 1.1em; font-weight: bold; }
.palavras mark { background: #fc8; font-weight: bold; }
.arvore { margin: .5em 0; overflow-x: auto; }
.colchetes { font-family: monospace; white-space: pre-wrap; background: #f6f6f6; padding: .3em; }
.mensagem { color: #555; font-size: .9em; margin: .2em 0; }
.totais td, .totais th { padding: .1em .6em; text-align: right; }
.totais td:first-child, .totais th:first-child { text-align: left; }
)CSS";

// gram_prim.pl becomes g-gram_prim-pl. The link and the section id both come from here and so
// agree; the cast is needed because isalnum is undefined for negative char values.
std::string Anchor(const std::string& grammar) {
  std::string out = "g-";
  for (char c : grammar) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '-';
  return out;
}

// The sentence's words with the failing one marked.
std::string WordsWithFailure(const Row& row) {
  std::string out = "<p class=\"palavras\">";
  for (std::size_t i = 0; i < row.words.size(); ++i) {
    if (i) out += ' ';
    // failing_position counts from 1, so 3 marks words[2]; 0 matches no index and leaves the words
    // unmarked.
    bool failing = row.failing_position == i + 1;
    out += failing ? "<mark>" + XmlEscaped(row.words[i]) + "</mark>" : XmlEscaped(row.words[i]);
  }
  return out + "</p>\n";
}

// Gives nothing without a failing word. A word with position 0 is reported as the point after
// which the sentence seems incomplete; with another position the word itself is named as the
// failing one, with its place, such as word 3 of 5.
std::string FailureNote(const Row& row) {
  if (row.failing_word.empty()) return {};
  if (row.failing_position == 0)
    return "<p class=\"falha\">A frase parece incompleta depois de <mark>" +
           XmlEscaped(row.failing_word) + "</mark>.</p>\n";
  return "<p class=\"falha\">Todas as tentativas falham na palavra <mark>" +
         XmlEscaped(row.failing_word) + "</mark> (palavra " + std::to_string(row.failing_position) +
         " de " + std::to_string(row.words.size()) + ").</p>\n";
}

}  // namespace

// Works byte by byte and leaves bytes from 0x80 up alone, so UTF-8 passes intact. Use it once per
// text: a second pass would escape the ampersands that the first one wrote.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Control characters are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') out += ' ';
        else out += c;
    }
  }
  return out;
}

std::string BracketDrawing(const std::string& tree) {
  return "<pre class=\"colchetes\">" + XmlEscaped(tree) + "</pre>";
}

std::string HtmlReport(const RunFacts& facts, const std::vector<Row>& rows, const TreeDrawing& draw) {
  std::map<std::string, std::vector<const Row*>> by_grammar;
  // Stores pointers into rows, in their order, so the sentences of a section follow the order of
  // the run.
  for (const Row& row : rows) by_grammar[row.grammar].push_back(&row);

  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"pt\" xml:lang=\"pt\">\n<head>\n"
      "<meta charset=\"UTF-8\"/>\n<title>Bancada: " + XmlEscaped(facts.input) + "</title>\n"
      "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  out += "<h1>Bancada: " + XmlEscaped(facts.input) + "</h1>\n";
  if (facts.interrupted)
    out += "<p class=\"interrompida\">Execução interrompida: a página mostra só as frases "
           "analisadas até então.</p>\n";

  out += "<table class=\"totais\">\n<tr><th>gramática</th><th>frases</th><th>analisadas</th>"
         "<th>sem análise</th><th>limite</th><th>ambíguas</th><th>erros</th><th>tempo</th></tr>\n";
  for (const GrammarTotals& t : Totals(facts.grammars, rows))
    out += "<tr><td><a href=\"#" + Anchor(t.grammar) + "\">" + XmlEscaped(t.grammar) + "</a></td><td>" +
           std::to_string(t.sentences) + "</td><td>" + std::to_string(t.parsed) + "</td><td>" +
           std::to_string(t.no_parse) + "</td><td>" + std::to_string(t.limit) + "</td><td>" +
           std::to_string(t.ambiguous) + "</td><td>" + std::to_string(t.errors) + "</td><td>" +
           XmlEscaped(Duration(t.milliseconds)) + "</td></tr>\n";
  out += "</table>\n";

  for (const std::string& grammar : facts.grammars) {
    out += "<section id=\"" + Anchor(grammar) + "\">\n<h2>" + XmlEscaped(grammar) + "</h2>\n";
    // A grammar without rows gets an empty list from operator[], so its section is still written,
    // just without sentences.
    for (const Row* row : by_grammar[grammar]) {
      const char* outcome = OutcomeName(OutcomeOf(row->code));
      out += std::string("<div class=\"frase ") + outcome + "\">\n";
      out += "<p class=\"texto\">" + XmlEscaped(row->sentence) + "</p>\n";
      if (row->trees.empty()) {
        out += WordsWithFailure(*row);
        out += FailureNote(*row);
      }
      // An ambiguous sentence gets a drawing for each of its trees. draw must hold a callable once
      // there is a tree, or std::function throws.
      for (const std::string& tree : row->trees)
        out += "<div class=\"arvore\">" + draw(tree) + "</div>\n";
      for (const std::string& message : row->messages)
        out += "<p class=\"mensagem\">" + XmlEscaped(message) + "</p>\n";
      out += "</div>\n";
    }
    out += "</section>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace quorvella::workbench
