#pragma once
#include <string>

namespace quorvella {

// Copies `source` onto `destination` line by line with the text-file rules
// (each line written with CR LF). The destination is replaced at once
// (WriteFileAtomically), so a failure leaves the old destination whole.
// Throws FileError ("File not found" for a missing source, before the
// destination is touched).
void CopyGrammarFile(const std::string& source, const std::string& destination);

}  // namespace quorvella
