/*
 * Looks for the analyser and the grammars in folders given relative to the program's own, and
 * returns their paths only when both are found.
 */
#include "installed_files.h"

#include <unistd.h>

#include <filesystem>

namespace quorvella {

namespace fs = std::filesystem;

std::optional<InstalledFiles> FindInstalledFiles(const std::string& program_folder,
                                                 const InstallLayout& layout) {
  std::error_code error;
  fs::path base = fs::absolute(program_folder, error);
  if (error) return std::nullopt;
  fs::path analyser = (base / layout.analyser_folder / "go.exe").lexically_normal();
  fs::path grammars = (base / layout.grammars_folder).lexically_normal();
  if (!fs::is_regular_file(analyser, error) || ::access(analyser.c_str(), X_OK) != 0)
    return std::nullopt;
  if (!fs::is_regular_file(grammars / "gram_prim.pl", error)) return std::nullopt;
  std::string grammars_text = grammars.string();
  // Normalising "/a/b/.." gives "/a/", so the final slash is dropped here; the size test keeps the
  // root "/" from becoming empty.
  if (grammars_text.size() > 1 && grammars_text.back() == '/') grammars_text.pop_back();
  return InstalledFiles{analyser.string(), grammars_text};
}

}  // namespace quorvella
