/*
 * Picks the working folder by path text alone, without looking at the disk: a given path wins,
 * then an absolute xdg_data_home, then an absolute home, else an empty string.
 */
#include "working_directory_location.h"

#include <filesystem>

namespace quorvella {
namespace {

namespace fs = std::filesystem;

std::string Normal(const fs::path& path) {
  // lexically_normal keeps a trailing slash, so "/a/../b/" becomes "/b/" here and "/b" after the
  // loop; "/" itself stays.
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string DefaultWorkingDirectory(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && xdg_data_home[0] == '/') return Normal(fs::path(xdg_data_home) / "quorvella");
  if (home && home[0] == '/') return Normal(fs::path(home) / ".local/share/quorvella");
  return {};
}

std::string ChooseWorkingDirectory(const std::string& given, const std::string& current,
                                   const char* xdg_data_home, const char* home) {
  if (given.empty()) return DefaultWorkingDirectory(xdg_data_home, home);
  fs::path folder(given);
  return Normal(folder.is_relative() ? fs::path(current) / folder : folder);
}

}  // namespace quorvella
