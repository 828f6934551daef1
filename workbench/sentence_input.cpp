/*
 * Reads a file of sentences into memory and prepares each one for analysis. ReadInput first brings
 * the bytes to UTF-8, then cuts them into lines, drops blank and comment lines, and in a table
 * splits off the expected answer. The words of each sentence come from QueryWords, which goes
 * through the composed query text instead of splitting the line itself.
 */
#include "sentence_input.h"

#include <cerrno>
#include <cstring>

#include "cp1252.h"
#include "messages.h"
#include "query.h"
#include "query_file.h"
#include "whole_file.h"

namespace quorvella::workbench {
namespace {

bool ValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2
                      : (c & 0xF8) == 0xF0 ? 3 : 4;
    // An extra of 4 marks a byte that cannot start a character. The last test catches a sequence
    // cut off by the end of the text, such as a final C3; for ASCII the added 1 keeps it false.
    if (extra == 4 || (extra == 1 && c < 0xC2) || i + extra >= text.size() + (extra == 0)) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}


}  // namespace

std::vector<std::string> QueryWords(const std::string& typed_utf8) {
  // The same path as a sentence typed in the window: CP1252, the query text,
  // and the words go.exe reads back from it.
  return ParseQuery(ComposeQuery(Utf8ToCp1252(typed_utf8))).words;
}

bool LooksLikeTable(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".tsv") == 0;
}

bool ReadInput(const std::string& path, bool as_table, InputFile* input, std::string* problem) {
  constexpr std::size_t kLargestInput = std::size_t{1} << 30;
  std::string bytes;
  if (int error = ReadWholeFile(path, kLargestInput, &bytes)) {
    *problem = "Não foi possível ler as frases em " + path + ": " + FileProblem(error, kLargestInput) + ".";
    return false;
  }
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  // Decided for the file as a whole: one malformed sequence and the entire text is taken as
  // CP1252.
  if (!ValidUtf8(bytes)) bytes = Cp1252ToUtf8(bytes);

  input->is_table = as_table;
  input->sentences.clear();
  std::size_t number = 0;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    // Counted before the skips below, so it stays the line number in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    InputSentence sentence;
    sentence.line = number;
    if (as_table) {
      std::size_t tab = line.find('\t');
      sentence.text = line.substr(0, tab);
      sentence.expected = tab == std::string::npos ? std::string("*") : line.substr(tab + 1);
    } else {
      sentence.text = line;
    }
    sentence.words = QueryWords(sentence.text);
    input->sentences.push_back(std::move(sentence));
  }
  if (input->sentences.empty()) {
    *problem = "O arquivo " + path + " não tem nenhuma frase.";
    return false;
  }
  return true;
}

}  // namespace quorvella::workbench
