#pragma once
// Which folder the program works in.
#include <string>

namespace quorvella {

// The per-person working directory: "quorvella" under $XDG_DATA_HOME, or under
// ~/.local/share when XDG_DATA_HOME is unset, empty or relative (the XDG rule
// ignores relative paths). Empty when neither gives an absolute folder.
std::string DefaultWorkingDirectory(const char* xdg_data_home, const char* home);

// The folder given on the command line, made absolute against `current`,
// or the default above when none was given.
std::string ChooseWorkingDirectory(const std::string& given, const std::string& current,
                                   const char* xdg_data_home, const char* home);

}  // namespace quorvella
