#pragma once
// The directory of the running program, where the build and the
// installation put the table of readings beside it.
#include <string>

namespace quorvella {

std::string ProgramDirectory();

}  // namespace quorvella
