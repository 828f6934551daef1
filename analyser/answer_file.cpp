/*
 * Joins the lines into one CR LF text for a single atomic write, and turns a nonzero errno into a
 * Portuguese message in `problem`.
 */
#include "answer_file.h"

#include <cstring>

#include "whole_file.h"

namespace quorvella {

bool WriteAnswerFile(const std::string& path, const std::vector<std::string>& lines,
                     std::string* problem) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  if (int error = WriteFileAtomically(path, text)) {
    *problem = "não foi possível escrever " + path + ": " + std::strerror(error);
    return false;
  }
  return true;
}

}  // namespace quorvella
