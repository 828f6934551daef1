#pragma once
// The Portuguese message lines of the answer. Words and texts that come from
// the working files are CP1252 and are converted here; the results are UTF-8.
// They are written without commas, which the result view removes.
#include <cstddef>
#include <string>
#include <vector>

#include "run_limits.h"

namespace quorvella {

// Why a file could not be read (an errno, or kNotRegularFile), in Portuguese.
// `largest`: the size cap that an EFBIG passed.
std::string FileProblem(int error, std::size_t largest = 0);

std::string UnreadableFileMessage(const std::string& role, const std::string& file, int error,
                                  std::size_t largest = 0);
std::string InvalidQueryMessage(const std::string& problem_utf8);
std::string EngineMessage(const std::string& problem_utf8);
std::string GrammarProblemMessage(bool is_error, long line, const std::string& text_cp1252);
std::string MoreGrammarErrorsMessage(std::size_t count);
std::string GrammarRunErrorMessage(const std::string& text_cp1252);
std::string NoStartSymbolMessage();
std::string GrammarHaltedMessage();
std::string MorphologyMessage(const std::string& problem_utf8);

std::string NoParseMessage(bool empty_sentence);
std::string FailingWordMessage(const std::string& word_cp1252, std::size_t position,
                               std::size_t count);
std::string IncompleteSentenceMessage(const std::string& last_word_cp1252);
std::string UnknownWordsMessage(const std::vector<std::string>& words_cp1252);

// What a limit stopped: loading the grammar, looking the words up, the
// search for a first parse, or the count of further parses. The bounds of
// loading grow with the grammar's size.
enum class Stopped { kLoading, kMorphology, kSearch, kCounting };
std::string LimitMessage(Stop stop, const Limits& limits, Stopped what,
                         std::size_t grammar_bytes = 0);
std::string MoreParsesMessage(std::size_t more, std::size_t shown, bool at_least);

}  // namespace quorvella
