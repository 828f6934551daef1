/*
 * Builds the Portuguese sentences shown to the user, as UTF-8. Words of the sentence and texts
 * from the grammar's run arrive in CP1252 and are converted here, while problem texts marked utf8
 * are inserted as they come. Each function depends only on its arguments, so the caller decides
 * which messages an answer holds and in what order. The limit message has the most cases: its
 * wording depends both on what stopped the run and on what the run was doing.
 */
#include "messages.h"

#include <cerrno>
#include <cstring>

#include "cp1252.h"
#include "whole_file.h"

namespace quorvella {
namespace {

std::string Quoted(const std::string& word_cp1252) {
  return "\"" + Cp1252ToUtf8(word_cp1252) + "\"";
}

// "a" / "a e b" / "a b e c"
std::string Enumeration(const std::vector<std::string>& words_cp1252) {
  std::string text;
  for (std::size_t i = 0; i < words_cp1252.size(); ++i) {
    // Only the last gap gets "e": three words give "a" "b" e "c", two give "a" e "b", and a single
    // word gets no separator.
    if (i > 0) text += i + 1 == words_cp1252.size() ? " e " : " ";
    text += Quoted(words_cp1252[i]);
  }
  return text;
}

}  // namespace

// Returns a fragment without capital or full stop, to be set inside a longer sentence. `error` is
// an errno value or kNotRegularFile; `largest`, in bytes, matters only for EFBIG.
std::string FileProblem(int error, std::size_t largest) {
  switch (error) {
    case ENOENT: return "o arquivo não existe";
    case EACCES: case EPERM: return "sem permissão de leitura";
    case EISDIR: return "é um diretório e não um arquivo";
    case kNotRegularFile:
      return "não é um arquivo comum (é um FIFO ou um dispositivo ou um socket)";
    case EFBIG:
      return "o arquivo passa do tamanho máximo de " + std::to_string(largest >> 20) + " MB";
    case ELOOP: return "há um laço de ligações simbólicas no caminho";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ENOTDIR: return "uma parte do caminho não é um diretório";
    case EIO: return "erro de entrada e saída do disco";
    case ENOMEM: return "falta memória";
    case EMFILE: case ENFILE: return "há arquivos abertos demais";
    default: return "erro do sistema número " + std::to_string(error);
  }
}

std::string UnreadableFileMessage(const std::string& role, const std::string& file, int error,
                                  std::size_t largest) {
  return "Não foi possível ler " + role + " " + file + ": " + FileProblem(error, largest) + ".";
}

std::string InvalidQueryMessage(const std::string& problem_utf8) {
  return "A consulta em consulta.pl não foi executada: " + problem_utf8 + ".";
}

std::string EngineMessage(const std::string& problem_utf8) {
  return "Erro interno do analisador: " + problem_utf8 + ".";
}

std::string GrammarProblemMessage(bool is_error, long line, const std::string& text_cp1252) {
  std::string where = line > 0 ? " na linha " + std::to_string(line) : std::string();
  return std::string(is_error ? "Erro" : "Aviso") + " na gramática gram.pl" + where + ": " +
         Cp1252ToUtf8(text_cp1252) + ".";
}

std::string MoreGrammarErrorsMessage(std::size_t count) {
  // The count is of the errors left out, not of all: with six errors and five listed, it is 1 and
  // takes the singular.
  return "E mais " + std::to_string(count) + (count == 1 ? " problema" : " problemas") +
         " na gramática gram.pl.";
}

std::string GrammarRunErrorMessage(const std::string& text_cp1252) {
  return "Erro na gramática gram.pl durante a análise: " + Cp1252ToUtf8(text_cp1252) + ".";
}

std::string NoStartSymbolMessage() {
  // s//1 and s/3 name the same thing: translating a grammar rule adds two arguments to the
  // nonterminal, for the word list before and after it.
  return "A gramática gram.pl não define o símbolo inicial s//1 (o predicado s/3).";
}

std::string GrammarHaltedMessage() {
  return "A gramática gram.pl encerrou o analisador antes de uma resposta.";
}

std::string MorphologyMessage(const std::string& problem_utf8) {
  return "O analisador morfológico não está disponível: " + problem_utf8 + ".";
}

std::string NoParseMessage(bool empty_sentence) {
  return empty_sentence ? "Nenhuma análise encontrada para a frase vazia."
                        : "Nenhuma análise encontrada para a frase.";
}

// `position` counts from 1. If the longest prefix that can begin a sentence has 2 of 4 words,
// Diagnose passes 3 and the text says "palavra 3 de 4".
std::string FailingWordMessage(const std::string& word_cp1252, std::size_t position,
                               std::size_t count) {
  return "Todas as tentativas falham na palavra " + Quoted(word_cp1252) + " (palavra " +
         std::to_string(position) + " de " + std::to_string(count) + ").";
}

// For the case where all the words together can still begin a sentence, so no single word is to
// blame and the last one is quoted.
std::string IncompleteSentenceMessage(const std::string& last_word_cp1252) {
  return "A frase parece incompleta: a gramática espera mais palavras depois de " +
         Quoted(last_word_cp1252) + ".";
}

std::string UnknownWordsMessage(const std::vector<std::string>& words_cp1252) {
  return std::string(words_cp1252.size() == 1 ? "Palavra desconhecida: "
                                              : "Palavras desconhecidas: ") +
         Enumeration(words_cp1252) + ".";
}

// For a stop while loading, `grammar_bytes` must be the size the load was bounded with, since the
// time and inference figures are worked out again from it. Other stops quote the fixed limits and
// ignore it.
std::string LimitMessage(Stop stop, const Limits& limits, Stopped what,
                         std::size_t grammar_bytes) {
  const bool loading = what == Stopped::kLoading;
  std::string limit;
  switch (stop) {
    case Stop::kTime:
      limit = "no limite de tempo de " +
              std::to_string(loading ? LoadSeconds(limits, grammar_bytes) : limits.seconds) +
              " segundos";
      break;
    case Stop::kInferences:
      // Whole millions only: 2,500,000 inferences are written as 2.
      limit = "no limite de " +
              std::to_string((loading ? LoadInferences(limits, grammar_bytes) : limits.inferences) /
                             1'000'000) +
              " milhões de inferências";
      break;
    case Stop::kStack:
      limit = "no limite de memória de " + std::to_string(limits.stack_megabytes) +
              " MB da pilha do Prolog";
      break;
    case Stop::kMemory:
      limit = "no limite de memória de " + std::to_string(limits.memory_megabytes) +
              " MB do analisador";
      break;
    default:
      // A stop without a figure of its own still has to complete the sentences below, which all
      // continue after "parou".
      limit = "antes do fim";
  }
  // These two return before the hint is built: when counting stops, parses have already been
  // found, and when word lookup stops, the hints about a looping or runaway grammar would not fit.
  if (what == Stopped::kCounting) return "A busca de mais análises parou " + limit + ".";
  if (what == Stopped::kMorphology)
    return "A consulta das palavras da frase parou " + limit + ".";
  // Stack exhaustion suggests recursion and the memory cap suggests endless atoms, clauses or
  // texts; time, inferences and the rest fall to the loop hint.
  std::string hint = stop == Stop::kStack    ? ": a gramática pode ter uma recursão sem fim"
                     : stop == Stop::kMemory ? ": a gramática pode estar criando átomos ou "
                                               "cláusulas ou textos sem fim"
                                             : ": a gramática pode estar em laço";
  if (loading) return "A carga da gramática gram.pl parou " + limit + hint + ".";
  return "A análise parou " + limit + hint + ".";
}

// `more` excludes the parses shown. `at_least` marks it as a lower bound, for a search cut short
// or a full collector: 1 beyond 20 reads "Há pelo menos mais 1 análise além destas 20."
std::string MoreParsesMessage(std::size_t more, std::size_t shown, bool at_least) {
  return std::string("Há ") + (at_least ? "pelo menos " : "") + "mais " + std::to_string(more) +
         (more == 1 ? " análise" : " análises") + " além destas " + std::to_string(shown) + ".";
}

}  // namespace quorvella
