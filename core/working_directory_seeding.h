#pragma once
// A person's working directory, made ready from an installation: the
// grammars as files they may edit, and go.exe beside them as a link to the
// installed analyser (which finds its readings table beside its real path,
// and stays the one that matches the installed libraries after an upgrade).
//
// A file the program placed and the person left alone is replaced by a newer
// installed version; a file the person changed (or had there before) is kept,
// and the newer version goes beside it under another name, once per version.
#include <stdexcept>
#include <string>
#include <vector>

#include "installed_files.h"

namespace quorvella {

// The working directory cannot be made, written or filled, or the installed
// files cannot be read. what() is the whole message, in Portuguese.
class SeedingError : public std::runtime_error {
 public:
  SeedingError(std::string message, std::string folder, std::string reason);
  static SeedingError InWorkingDirectory(const std::string& folder, const std::string& reason);
  static SeedingError InInstalledFiles(const std::string& folder, const std::string& reason);
  const std::string& folder() const { return folder_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string folder_;
  std::string reason_;
};

struct OfferedFile {
  std::string name;        // the person's file, kept as it was
  std::string offered_as;  // the newer installed version, beside it
};

struct SeedResult {
  std::vector<OfferedFile> offered;  // only those not offered before
};

// Makes `folder` (and its missing parents, mode 0700 as the XDG rule asks)
// and checks that a file can be written there. Throws SeedingError.
void MakeWorkingDirectory(const std::string& folder);

// Makes `folder` (and its missing parents, mode 0700 as the XDG rule asks),
// checks that a file can be written there, and seeds it from `installed`.
// Each file is written whole or not at all. Throws SeedingError.
SeedResult SeedWorkingDirectory(const std::string& folder, const InstalledFiles& installed);

// Where the newer version of `name` goes: "gram_sv03.pl" -> "gram_sv03.nova.pl",
// then "gram_sv03.nova-2.pl", ... for `attempt` 1, 2, ...
std::string OfferedName(const std::string& name, int attempt);

// What the person is told about the files in `offered`, in Portuguese.
std::string OfferedFilesNotice(const std::string& folder, const std::vector<OfferedFile>& offered);

}  // namespace quorvella
