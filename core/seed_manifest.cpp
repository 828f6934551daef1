/*
 * Converts between the three maps and lines of tab-separated fields, where the first field chooses
 * the map and the second is its key. Parse accepts the line shapes that Text writes, and Text
 * writes each map in key order, so equal contents give equal text.
 */
#include "seed_manifest.h"

#include <sstream>
#include <vector>

namespace quorvella {
namespace {

// Empty fields are kept, so positions stay fixed: "a\t\tb" gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Without a slash, a name is a single path component.
bool Usable(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos;
}

}  // namespace

SeedManifest SeedManifest::Parse(const std::string& text) {
  SeedManifest manifest;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto fields = Fields(line);
    // The size is tested first, as the later conditions index the fields.
    if (fields.size() < 3 || !Usable(fields[1]) || fields[2].empty()) continue;
    if (fields[0] == "arquivo" && fields.size() == 3) {
      // A repeated name overwrites the earlier entry, so the last line wins.
      manifest.placed[fields[1]] = fields[2];
    } else if (fields[0] == "oferecido" && fields.size() == 4 && Usable(fields[3])) {
      manifest.offered[fields[1]] = Offer{fields[2], fields[3]};
    } else if (fields[0] == "ligacao" && fields.size() == 3) {
      manifest.links[fields[1]] = fields[2];
    }
  }
  return manifest;
}

std::string SeedManifest::Text() const {
  std::string text =
      "# Quorvella: os arquivos que o programa pôs nesta pasta, para saber quais\n"
      "# você modificou. Não edite este arquivo.\n";
  for (const auto& [name, hash] : placed) text += "arquivo\t" + name + "\t" + hash + "\n";
  for (const auto& [name, offer] : offered)
    text += "oferecido\t" + name + "\t" + offer.hash + "\t" + offer.offered_as + "\n";
  for (const auto& [name, target] : links) text += "ligacao\t" + name + "\t" + target + "\n";
  return text;
}

}  // namespace quorvella
