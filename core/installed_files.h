#pragma once
// Where an installed Quorvella keeps the analyser and the grammars it hands
// to each person's working directory, found from the program's own folder so
// that an unpacked tree works wherever it lies.
#include <optional>
#include <string>

namespace quorvella {

struct InstalledFiles {
  std::string analyser;  // go.exe, with its readings table beside it
  std::string grammars;  // the folder of the grammars and their README
};

// The layout of an installation, as paths relative to the program's folder
// ("../lib/quorvella", "../share/quorvella/grammars").
struct InstallLayout {
  std::string analyser_folder;
  std::string grammars_folder;
};

// The installed files beside the program in `program_folder`, as normalised
// absolute paths, or nothing when go.exe or the base grammar is not there.
std::optional<InstalledFiles> FindInstalledFiles(const std::string& program_folder,
                                                 const InstallLayout& layout);

}  // namespace quorvella
