/*
 * Reads the two input files, query first, and turns the first failure into an Answer that carries
 * one message and kExitBadInput. With both read, the bytes go to RememberRequest, and a
 * GrammarSession loads the grammar from the kept copy before it analyses the parsed words. The
 * caller gets an Answer on every path and has to deliver it.
 */
#include "analysis_run.h"

#include <cerrno>

#include "answer_delivery.h"
#include "messages.h"
#include "query_file.h"
#include "whole_file.h"

namespace quorvella {
namespace {

constexpr std::size_t kLargestQuery = 16 * 1024 * 1024;
constexpr std::size_t kLargestGrammar = 64 * 1024 * 1024;

Answer WithMessage(std::string message, int exit_code) {
  Answer answer;
  answer.messages.push_back(std::move(message));
  answer.exit_code = exit_code;
  return answer;
}

}  // namespace

Answer RunAnalysis(const RunSettings& settings, PrologEngine& engine, PhaseTimes* times) {
  std::string query_text;
  // Any nonzero result is an errno. Failures up to RememberRequest are delivered without the check
  // for changed files, because no request is remembered yet.
  if (int error = ReadWholeFile("consulta.pl", kLargestQuery, &query_text))
    return WithMessage(error == EFBIG
                           ? InvalidQueryMessage("o arquivo é grande demais")
                           : UnreadableFileMessage("a consulta", "consulta.pl", error, kLargestQuery),
                       kExitBadInput);
  ParsedQuery query = ParseQuery(query_text);
  if (!query.ok) return WithMessage(InvalidQueryMessage(query.problem), kExitBadInput);

  // Read once: the grammar is consulted from these bytes, and the answer is
  // dropped when gram.pl no longer holds them.
  std::string grammar_text;
  if (int error = ReadWholeFile("gram.pl", kLargestGrammar, &grammar_text))
    return WithMessage(UnreadableFileMessage("a gramática", "gram.pl", error, kLargestGrammar),
                       kExitBadInput);
  // Both strings are moved from here, so later code must use `grammar`, which refers to the copy
  // that delivery compares with the file.
  const std::string& grammar =
      RememberRequest(std::move(query_text), std::move(grammar_text));

  GrammarSession session(settings, engine);
  Answer failure;
  if (!session.LoadBytes(grammar, "gram.pl", &failure, times)) return failure;
  return session.Analyse(query.words, times);
}

}  // namespace quorvella
