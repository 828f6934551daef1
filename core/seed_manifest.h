#pragma once
// The record that a working directory keeps of what the program put there:
// the hash of each file as it was placed, the newer versions already offered
// beside a file the person changed (so that they are told only once), and
// the target of each link to an installed program.
#include <map>
#include <string>

namespace quorvella {

struct SeedManifest {
  struct Offer {
    std::string hash;        // the version that was offered...
    std::string offered_as;  // ...under this name, beside the person's file
  };
  std::map<std::string, std::string> placed;  // file name -> hash as placed
  std::map<std::string, Offer> offered;       // file name -> offer made
  std::map<std::string, std::string> links;   // link name -> target as set

  // The manifest in the text form that Save writes. Lines it does not
  // understand are skipped: at worst a file is then taken as changed.
  static SeedManifest Parse(const std::string& text);
  std::string Text() const;
};

// The manifest's file name inside a working directory.
inline constexpr const char* kSeedManifestName = ".quorvella-manifesto";

}  // namespace quorvella
