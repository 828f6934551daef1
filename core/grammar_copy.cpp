/*
 * Builds the whole converted text in memory before writing, so the source is read completely
 * before the destination is replaced.
 */
#include "grammar_copy.h"

#include "file_error.h"
#include "text_file.h"
#include "whole_file.h"

namespace quorvella {

void CopyGrammarFile(const std::string& source, const std::string& destination) {
  std::string text;
  for (const std::string& line : ReadTextFileLines(source)) {
    text += line;
    text += "\r\n";
  }
  if (int error = WriteFileAtomically(destination, text)) throw FileError::FromErrno(error);
}

}  // namespace quorvella
