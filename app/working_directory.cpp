/*
 * Settles which folder the program works in, prepares it and makes it the current directory. An
 * installed program has the folder seeded from its installation; one that is not installed accepts
 * only a folder it was given, or the current one when gram_prim.pl is there. Failures handled here
 * are reported on the spot and end in nullopt, while the text about kept files travels back in the
 * result for ShowWorkingDirectoryNotice.
 */
#include "working_directory.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cerrno>
#include <cstdlib>

#include "application.h"
#include "errno_reason.h"
#include "installed_files.h"
#include "working_directory_location.h"
#include "working_directory_seeding.h"

namespace pf = quorvella::platform;

namespace {

// Where the package puts go.exe and the grammars, relative to the program.
const quorvella::InstallLayout kLayout{QUORVELLA_ANALYSER_FROM_PROGRAM,
                                       QUORVELLA_GRAMMARS_FROM_PROGRAM};

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocal(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

std::optional<EnteredWorkingDirectory> EnterWorkingDirectory(const std::string& given,
                                                             const QString& program_folder) {
  const auto installed = quorvella::FindInstalledFiles(Local(program_folder), kLayout);
  // A program that is not installed (the build tree) works in the folder it
  // is given, or in the current one when that holds the base grammar.
  std::string chosen = given;
  if (!installed && chosen.empty() && QFile::exists(QStringLiteral("gram_prim.pl"))) chosen = ".";
  const std::string folder = quorvella::ChooseWorkingDirectory(
      chosen, Local(QDir::currentPath()), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (folder.empty()) {
    pf::Application::ReportError(
        "Não foi possível escolher a pasta de trabalho: a variável HOME não indica uma pasta");
    return std::nullopt;
  }
  EnteredWorkingDirectory entered{FromLocal(folder), {}};
  // Only SeedingError is turned into a report and nullopt; any other exception passes on to the
  // caller.
  try {
    if (installed) {
      auto result = quorvella::SeedWorkingDirectory(folder, *installed);
      if (!result.offered.empty())
        entered.notice = QString::fromStdString(
            quorvella::OfferedFilesNotice(folder, result.offered));
    } else if (!chosen.empty()) {
      quorvella::MakeWorkingDirectory(folder);
    } else {
      // Neither an installation nor a chosen folder: nothing could supply go.exe or the grammars,
      // so the start ends here and the folder is not created.
      pf::Application::ReportError(
          "Os arquivos do Quorvella (o analisador go.exe e as gramáticas) não foram "
          "encontrados junto ao programa, em " +
          Local(program_folder) + "; indique uma pasta de trabalho com --diretorio");
      return std::nullopt;
    }
  } catch (const quorvella::SeedingError& e) {
    pf::Application::ReportError(e.what());
    return std::nullopt;
  }
  // errno is read straight after the failed change, before another system call can overwrite the
  // reason.
  if (!QDir::setCurrent(entered.path)) {
    pf::Application::ReportError(
        quorvella::SeedingError::InWorkingDirectory(folder, quorvella::ReasonForErrno(errno))
            .what());
    return std::nullopt;
  }
  return entered;
}

void ShowWorkingDirectoryNotice(QWidget* parent, const QString& notice) {
  QMessageBox box(QMessageBox::Information, pf::Application::Title(), notice, QMessageBox::Ok,
                  parent);
  // Modal: returns only once the box is closed.
  box.exec();
}
