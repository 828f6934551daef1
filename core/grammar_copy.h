#pragma once
#include <string>

namespace quorvella {

// Copies `source` onto `destination` line by line with the text-file rules
// (each line written with CR LF). The destination is replaced at once: the
// copy goes to a temporary file in the destination's directory that is then
// renamed over it, so a failure leaves the old destination whole and no
// temporary file behind. Throws FileError ("File not found" for a missing
// source, before the destination is touched).
void CopyGrammarFile(const std::string& source, const std::string& destination);

}  // namespace quorvella
