#pragma once
// The answer in resultado.pl, written whole at once (WriteFileAtomically):
// a reader never sees half an answer, and two analysers running at once
// each put down a whole answer of their own.
#include <string>
#include <vector>

namespace quorvella {

// CP1252 lines, each ended by CR LF. False, with the reason, when the file
// could not be written; no temporary file is left behind either way.
bool WriteAnswerFile(const std::string& path, const std::vector<std::string>& lines,
                     std::string* problem);

}  // namespace quorvella
