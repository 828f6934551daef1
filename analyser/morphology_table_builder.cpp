// Build step: runs a word list and every form the transducer itself can
// analyse through the morphological analyser, exactly as go.exe looks a
// word up, and writes the table that go.exe maps at run time. With the
// transducer's forms in it, a word the table lacks has no reading, and a run
// never needs the transducer. Usage:
//   morphology_table_builder WORD_LIST TRANSDUCER OUTPUT
// (a missing word list gives a table of the transducer's forms alone).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cp1252.h"
#include "fst_analyser.h"
#include "lt_output.h"
#include "morphology_table.h"
#include "query.h"
#include "transducer_forms.h"
#include "word_lookup.h"

namespace {

// The word as a query can hold it: CP1252 small letters of WordChars only.
bool ToQueryWord(const std::string& utf8_line, std::string* word) {
  std::optional<std::string> cp1252 = quorvella::Utf8ToCp1252Exact(utf8_line);
  if (!cp1252 || cp1252->empty()) return false;
  *word = quorvella::LowerCase(*cp1252);
  for (unsigned char c : *word)
    if (!quorvella::IsWordChar(c)) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "uso: " << argv[0] << " LISTA_DE_PALAVRAS TRANSDUTOR SAIDA\n";
    return 2;
  }
  const std::string list_path = argv[1];
  const std::string fst_path = argv[2];
  const std::string output_path = argv[3];

  quorvella::SetTransducerModule(QUORVELLA_TRANSDUCER_MODULE);
  std::optional<quorvella::FileStamp> stamp = quorvella::StampOf(fst_path);
  quorvella::FstAnalyser analyser;
  std::string problem;
  if (!stamp || !analyser.Load(fst_path, &problem)) {
    std::cerr << "morphology_table_builder: " << (problem.empty() ? fst_path : problem) << "\n";
    return 1;
  }

  std::set<std::string> words;
  std::ifstream list(list_path);
  if (!list) std::cerr << "morphology_table_builder: sem lista de palavras " << list_path << "\n";
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string word;
    if (ToQueryWord(line, &word)) words.insert(std::move(word));
  }

  // A query word, capitalised or not, that the transducer reads is one of
  // its forms in small letters.
  std::set<std::string> forms;
  const bool every_known_word = quorvella::TransducerLetterForms(fst_path, &forms, &problem);
  if (!every_known_word)
    std::cerr << "morphology_table_builder: " << problem
              << " (go.exe carregará o transdutor para palavras fora da tabela)\n";
  for (const std::string& form : forms) {
    std::string word;
    if (ToQueryWord(form, &word)) words.insert(std::move(word));
  }

  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(words.size());
  for (const std::string& word : words)
    entries.emplace_back(word, quorvella::JoinReadings(quorvella::LookUpWord(analyser, word)));

  if (!quorvella::WriteMorphologyTable(output_path, *stamp, std::move(entries), &problem,
                                       every_known_word)) {
    std::cerr << "morphology_table_builder: " << problem << "\n";
    return 1;
  }
  return 0;
}
