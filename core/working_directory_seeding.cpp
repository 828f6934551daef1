/*
 * Fills a working folder from the installed files while keeping what a person changed there. A
 * manifest kept in the folder records the hash of what was placed, the versions already offered
 * and the link target; comparing a present file's hash with it tells an untouched copy from a
 * changed one. Seeder::Run makes the folder, loads the manifest, handles the grammars and the
 * link, and writes the manifest last. A run that throws midway therefore leaves the old manifest
 * beside newer files; a later run with the same installed files finds equal hashes and records
 * them again.
 */
#include "working_directory_seeding.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "content_hash.h"
#include "errno_reason.h"
#include "seed_manifest.h"
#include "whole_file.h"

namespace quorvella {
namespace {

constexpr int kMostOfferedNames = 99;

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Grammars are small; a file this big in their place is not one.
constexpr std::size_t kLargestSeededFile = 64 << 20;

std::optional<std::string> ReadBytes(const std::string& path, int& err) {
  std::string bytes;
  // EFBIG can leave a part of the file in `bytes`; returning nullopt on any error keeps that part
  // from being hashed or placed.
  err = ReadWholeFile(path, kLargestSeededFile, &bytes);
  if (err != 0) return std::nullopt;
  return bytes;
}

// A new empty file in `folder`, named after `name`, that nothing else uses.
std::string TemporaryBeside(const std::string& folder, const std::string& name) {
  std::string pattern = Join(folder, "." + name + ".tmpXXXXXX");
  // mkstemp overwrites the six X in place, so `pattern` holds the real file name afterwards.
  // Callers read errno when the result is empty.
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

int ReplaceFile(const std::string& folder, const std::string& name, const std::string& bytes) {
  return WriteFileAtomically(Join(folder, name), bytes);
}

// Points folder/name at `target`, replacing what is there in one rename.
int ReplaceLink(const std::string& folder, const std::string& name, const std::string& target) {
  // symlink cannot overwrite, so the temporary file is removed and only its name reused. Another
  // process may take that name in between; EEXIST then starts again with a fresh name, at most 100
  // times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryBeside(folder, name);
    if (temporary.empty()) return errno;
    ::unlink(temporary.c_str());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (::rename(temporary.c_str(), Join(folder, name).c_str()) != 0) {
      // Saved first, because unlink may change errno.
      int err = errno;
      ::unlink(temporary.c_str());
      return err;
    }
    return 0;
  }
  return EEXIST;
}

void MakeFolder(const std::string& folder) {
  // Starting at 1 skips the root slash: "/a/b/c" makes "/a", "/a/b" and "/a/b/c" in turn. In the
  // last round find gives npos, and substr then takes the whole path.
  std::string::size_type at = 1;
  for (;;) {
    at = folder.find('/', at);
    std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      int err = errno;
      struct stat info;  // an existing folder may refuse mkdir with another error
      if (::stat(part.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw SeedingError::InWorkingDirectory(folder, ReasonForErrno(err));
    }
    if (at == std::string::npos) break;
    ++at;
  }
  // EEXIST in the loop is also what mkdir gives for a plain file, so the final path still has to
  // be shown to be a folder.
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0)
    throw SeedingError::InWorkingDirectory(folder, ReasonForErrno(errno));
  if (!S_ISDIR(info.st_mode))
    throw SeedingError::InWorkingDirectory(folder, "já existe ali um arquivo que não é uma pasta");
}

void CheckWritable(const std::string& folder) {
  // Creating a real file also catches what permission bits do not show, such as a read-only mount.
  std::string probe = TemporaryBeside(folder, "quorvella-teste");
  if (probe.empty()) throw SeedingError::InWorkingDirectory(folder, ReasonForErrno(errno));
  ::unlink(probe.c_str());
}

std::vector<std::string> InstalledNames(const std::string& grammars) {
  DIR* dir = ::opendir(grammars.c_str());
  if (!dir) throw SeedingError::InInstalledFiles(grammars, ReasonForErrno(errno));
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat info;
    // stat follows links, so a link to a regular file counts as installed; subfolders are passed
    // over.
    if (::stat(Join(grammars, name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names.push_back(name);
  }
  ::closedir(dir);
  // readdir gives no fixed order; sorting makes the order of placing, and of the offers reported,
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// One seeding run. It holds references to the folder and the installed paths, so both must outlive
// it, and Run moves the result out, so an instance serves one call.
class Seeder {
 public:
  Seeder(const std::string& folder, const InstalledFiles& installed)
      : folder_(folder), installed_(installed) {}

  SeedResult Run() {
    MakeWorkingDirectory(folder_);
    LoadManifest();
    for (const auto& name : InstalledNames(installed_.grammars)) SeedFile(name);
    LinkAnalyser();
    if (int err = ReplaceFile(folder_, kSeedManifestName, manifest_.Text()))
      Fail(kSeedManifestName, err);
    return std::move(result_);
  }

 private:
  void LoadManifest() {
    int err = 0;
    // A manifest that cannot be read is no error: files equal to the installed ones are recorded
    // afresh, and files that differ count as changed by the person.
    if (auto text = ReadBytes(Join(folder_, kSeedManifestName), err))
      manifest_ = SeedManifest::Parse(*text);
  }

  [[noreturn]] void Fail(const std::string& name, int err) {
    throw SeedingError::InWorkingDirectory(
        folder_, "não foi possível escrever " + name + ": " + ReasonForErrno(err));
  }

  void Place(const std::string& name, const std::string& bytes, const std::string& hash) {
    if (int err = ReplaceFile(folder_, name, bytes)) Fail(name, err);
    // Recorded only after the write succeeded. `name` may be an offered name too, which lets
    // LeftAsPlaced recognise an untouched offer later.
    manifest_.placed[name] = hash;
  }

  // True when `name` in the working directory is the program's own copy,
  // as placed, so that it may be replaced.
  bool LeftAsPlaced(const std::string& name, const std::optional<std::string>& hash) const {
    auto placed = manifest_.placed.find(name);
    // Without a hash the answer is false, so a file that could not be hashed is kept, not
    // replaced.
    return hash && placed != manifest_.placed.end() && placed->second == *hash;
  }

  // Example: version B is installed and the manifest has A as placed. A file still holding A is
  // replaced by B; one holding C is kept and B goes beside it as an offer. The next run with B
  // says nothing. When D is installed, an untouched offer holding B is overwritten with D and
  // reported again.
  void SeedFile(const std::string& name) {
    int err = 0;
    auto bytes = ReadBytes(Join(installed_.grammars, name), err);
    if (!bytes) throw SeedingError::InInstalledFiles(installed_.grammars, ReasonForErrno(err));
    const std::string hash = ContentHash(*bytes);

    struct stat info;
    // lstat sees a dangling link as present, so it is not taken for a free name. A grammar the
    // person deleted is absent here and is placed again.
    if (::lstat(Join(folder_, name).c_str(), &info) != 0) {
      Place(name, *bytes, hash);
      return;
    }
    auto present = FileContentHash(Join(folder_, name));
    if (present == hash) {
      // Recording an equal file, whoever put it there, lets a later version replace it.
      manifest_.placed[name] = hash;
      return;
    }
    if (LeftAsPlaced(name, present)) {
      Place(name, *bytes, hash);
      return;
    }
    auto offer = manifest_.offered.find(name);
    // The offer is remembered by hash, so deleting the offered file does not bring it back until
    // the installed version changes.
    if (offer != manifest_.offered.end() && offer->second.hash == hash) return;  // told already
    const std::string offered_as = FreeOfferedName(name, hash);
    Place(offered_as, *bytes, hash);
    manifest_.offered[name] = SeedManifest::Offer{hash, offered_as};
    result_.offered.push_back(OfferedFile{name, offered_as});
  }

  // The first offered name that is free, already holds this version, or
  // holds an earlier offer the person left alone.
  std::string FreeOfferedName(const std::string& name, const std::string& hash) const {
    for (int attempt = 1; attempt <= kMostOfferedNames; ++attempt) {
      std::string candidate = OfferedName(name, attempt);
      struct stat info;
      if (::lstat(Join(folder_, candidate).c_str(), &info) != 0) return candidate;
      auto present = FileContentHash(Join(folder_, candidate));
      // When the candidate already holds this version, the caller writes the same bytes again and
      // so gains the manifest entry.
      if (present == hash || LeftAsPlaced(candidate, present)) return candidate;
    }
    throw SeedingError::InWorkingDirectory(
        folder_, "não há nome livre para a nova versão de " + name);
  }

  // go.exe is the program's link unless the person put their own analyser
  // there: a regular file, or a link to a live program the manifest does not
  // know.
  void LinkAnalyser() {
    const std::string name = "go.exe";
    const std::string path = Join(folder_, name);
    const std::string& target = installed_.analyser;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) {
      if (!S_ISLNK(info.st_mode)) return;
      std::string current(4096, '\0');
      ssize_t n = ::readlink(path.c_str(), current.data(), current.size());
      // readlink adds no terminator and returns the length, so the buffer is cut to it; a failure
      // leaves an empty string.
      current.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
      if (current == target) {
        manifest_.links[name] = target;
        return;
      }
      auto ours = manifest_.links.find(name);
      bool dangling = ::stat(path.c_str(), &info) != 0;
      // A live link stays unless it still points exactly where the manifest says the program
      // pointed it. After an upgrade that old target matches and the link moves on; a dangling
      // link is replaced whoever made it.
      if (!dangling && (ours == manifest_.links.end() || ours->second != current)) return;
    }
    if (int err = ReplaceLink(folder_, name, target)) Fail(name, err);
    manifest_.links[name] = target;
  }

  const std::string& folder_;
  const InstalledFiles& installed_;
  SeedManifest manifest_;
  SeedResult result_;
};

}  // namespace

SeedingError::SeedingError(std::string message, std::string folder, std::string reason)
    : std::runtime_error(std::move(message)), folder_(std::move(folder)), reason_(std::move(reason)) {}

SeedingError SeedingError::InWorkingDirectory(const std::string& folder, const std::string& reason) {
  return SeedingError("Não foi possível usar a pasta de trabalho " + folder + ": " + reason,
                      folder, reason);
}

SeedingError SeedingError::InInstalledFiles(const std::string& folder, const std::string& reason) {
  return SeedingError("Não foi possível ler os arquivos instalados do Quorvella em " + folder +
                          ": " + reason,
                      folder, reason);
}

void MakeWorkingDirectory(const std::string& folder) {
  if (folder.empty() || folder[0] != '/')
    throw SeedingError::InWorkingDirectory(folder, "o caminho não é absoluto");
  MakeFolder(folder);
  CheckWritable(folder);
}

SeedResult SeedWorkingDirectory(const std::string& folder, const InstalledFiles& installed) {
  // Join adds its own slash and compares with exactly "/", so trailing slashes go first: "/a//"
  // becomes "/a", "///" becomes "/".
  std::string normal = folder;
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  if (normal.empty() || normal[0] != '/')
    throw SeedingError::InWorkingDirectory(folder, "o caminho não é absoluto");
  return Seeder(normal, installed).Run();
}

std::string OfferedName(const std::string& name, int attempt) {
  auto dot = name.rfind('.');
  // Only the last dot splits: "a.b.pl" gives "a.b.nova.pl". A name with no dot, or only a leading
  // one, is all stem: ".rc" gives ".rc.nova".
  std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
  std::string mark = attempt <= 1 ? ".nova" : ".nova-" + std::to_string(attempt);
  return stem + mark + extension;
}

std::string OfferedFilesNotice(const std::string& folder, const std::vector<OfferedFile>& offered) {
  std::string text =
      offered.size() == 1
          ? "Um arquivo da pasta de trabalho " + folder +
                " foi modificado por você e não foi substituído pela versão que veio com "
                "esta instalação do Quorvella. A nova versão foi posta ao lado dele:\n"
          : "Estes arquivos da pasta de trabalho " + folder +
                " foram modificados por você e não foram substituídos pelas versões que "
                "vieram com esta instalação do Quorvella. A nova versão de cada um foi "
                "posta ao lado dele:\n";
  // The heading ends in a newline and each entry begins with one, which leaves a blank line before
  // the list.
  for (const auto& file : offered) text += "\n" + file.name + " \xE2\x86\x92 " + file.offered_as;
  return text;
}

}  // namespace quorvella
