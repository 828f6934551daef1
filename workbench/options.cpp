/*
 * Holds the command line's help text, its parser and the default list of grammars. ParseOptions
 * walks the arguments once, writing options straight into the caller's struct and setting the
 * other arguments aside; after the loop the first of these becomes the input and the rest the
 * grammars. On failure it returns false with a message in problem, and the struct may already be
 * partly filled.
 */
#include "options.h"

#include "adaptation.h"

namespace quorvella::workbench {

std::string Usage() {
  return "uso: bancada [opções] FRASES [GRAMÁTICA...]\n"
         "\n"
         "Analisa as frases de FRASES (uma por linha, como se digitam) com cada GRAMÁTICA,\n"
         "com as mesmas respostas do go.exe. Sem GRAMÁTICA, usa todas as gramáticas do\n"
         "diretório de trabalho: gram_prim.pl e as variantes dos botões de adaptação.\n"
         "Um arquivo .tsv (ou --tabela) é uma tabela \"frase<TAB>esperado\", em que esperado\n"
         "é \"-\" (nenhuma análise), \"*\" (ao menos uma) ou as árvores separadas por \" | \";\n"
         "cada linha é conferida.\n"
         "\n"
         "  -d, --diretorio DIR   onde estão as gramáticas (padrão: o diretório atual)\n"
         "  -j N                  processos de análise em paralelo (padrão: um por núcleo)\n"
         "  -o, --saida ARQUIVO   relatório, TSV ou JSON (.json); padrão: bancada-DATA-HORA.tsv\n"
         "      --html ARQUIVO    página com as árvores de cada frase, por gramática\n"
         "      --compare ANTERIOR.tsv\n"
         "                        frases ganhas, perdidas e mudadas desde um relatório anterior;\n"
         "                        termina com código 1 se alguma foi perdida\n"
         "      --tabela          FRASES é uma tabela, qualquer que seja o nome\n"
         "  -q, --silencioso      sem barra de progresso\n"
         "  -h, --ajuda           mostra esta ajuda\n"
         "\n"
         "Códigos de saída: 0 tudo certo; 1 linhas da tabela falharam ou frases perdidas;\n"
         "2 erro (arquivo, gramática, opções); 130 interrompida (o relatório fica com o que\n"
         "foi analisado).\n";
}

// Starts with the base grammar, then adds for each group the files numbered from 1 up to that
// group's limit, so a limit of 3 gives three names. The limits come from GroupInfo and the names
// from GrammarFileFor, so a changed limit needs no change here.
std::vector<std::string> AllGrammarNames() {
  std::vector<std::string> names = {"gram_prim.pl"};
  for (AdaptationGroup group :
       {AdaptationGroup::kSAdj, AdaptationGroup::kSAdv, AdaptationGroup::kSN, AdaptationGroup::kSV})
    for (int counter = 1; counter <= GroupInfo(group).limit; ++counter)
      names.push_back(GrammarFileFor(group, counter));
  return names;
}

bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* problem) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so that the loop's own step goes
    // past it. A missing or empty value is refused; one that starts with a dash is accepted as it
    // is.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *problem = "a opção " + a + " pede um valor";
        return false;
      }
      *out = args[++i];
      return true;
    };
    if (a == "-h" || a == "--ajuda" || a == "--help") {
      options->help = true;
    } else if (a == "-q" || a == "--silencioso") {
      options->quiet = true;
    } else if (a == "--tabela") {
      options->table = true;
    } else if (a == "-d" || a == "--diretorio") {
      if (!value(&options->directory)) return false;
    } else if (a == "-o" || a == "--saida") {
      if (!value(&options->report)) return false;
    } else if (a == "--html") {
      if (!value(&options->html)) return false;
    } else if (a == "--compare" || a == "--comparar") {
      if (!value(&options->compare)) return false;
    } else if (a == "-j" || (a.size() > 2 && a.compare(0, 2, "-j") == 0)) {
      // Both forms are taken: "-j4" gives "4" here, while "-j" alone leaves n empty and fetches
      // the next argument.
      std::string n = a.size() > 2 ? a.substr(2) : std::string();
      if (n.empty() && !value(&n)) return false;
      // used receives how many characters stoi read. For "4x" it is 1 against a length of 2, so
      // the trailing text is refused; an exception sets it to 0, which cannot equal the length of
      // n, as n is not empty here.
      std::size_t used = 0;
      int count = 0;
      try {
        count = std::stoi(n, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != n.size() || count < 1 || count > 256) {
        *problem = "-j pede um número de processos entre 1 e 256, e não \"" + n + "\"";
        return false;
      }
      options->processes = count;
    } else if (a.size() > 1 && a[0] == '-') {
      *problem = "opção desconhecida: " + a;
      return false;
    } else {
      // A lone "-" also lands here, since the branch above asks for more than one character.
      positional.push_back(a);
    }
  }
  // Help needs no sentence file, but a bad option met in the loop has already returned false.
  if (options->help) return true;
  if (positional.empty()) {
    *problem = "falta o arquivo de frases";
    return false;
  }
  options->input = positional[0];
  options->grammars.assign(positional.begin() + 1, positional.end());
  return true;
}

}  // namespace quorvella::workbench
