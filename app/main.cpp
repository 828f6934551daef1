// Program entry: the application object, the working directory, the
// start-up windows, the message loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "application.h"
#include "command_line.h"
#include "unit1.h"
#include "working_directory.h"

int main(int argc, char* argv[]) {
  // Help and the version need no display: answered before Qt opens one.
  const auto early = quorvella::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (early.action == quorvella::CommandLine::Action::kHelp) {
    std::fputs(quorvella::CommandLineHelp("quorvella").c_str(), stdout);
    return 0;
  }
  if (early.action == quorvella::CommandLine::Action::kVersion) {
    std::puts("Quorvella 0.8");
    return 0;
  }
  QApplication app(argc, argv);
  // QApplication has taken its own options (-platform, ...) out of argv.
  const quorvella::CommandLine command_line =
      quorvella::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (command_line.action != quorvella::CommandLine::Action::kRun) {
    std::fprintf(stderr, "quorvella: %s\n%s", command_line.error.c_str(),
                 quorvella::CommandLineHelp("quorvella").c_str());
    return 2;
  }

  // Qt's own dialogs (save, print) in Portuguese, like the rest of the program.
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qt_texts);
  quorvella::platform::Application::SetTitle(QStringLiteral("Quorvella v0.8"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvella.png")));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUORVELLA_DESKTOP_ID));
  quorvella::platform::Application::RegisterFonts();

  const auto working_directory =
      EnterWorkingDirectory(command_line.working_directory, QCoreApplication::applicationDirPath());
  if (!working_directory) return 1;

  CreateStartupWindows();
  Form1->Show();
  if (!working_directory->notice.isEmpty()) {
    QTimer::singleShot(0, Form1, [notice = working_directory->notice] {
      ShowWorkingDirectoryNotice(Form1, notice);
    });
  }
  const int result = QApplication::exec();
  DestroyStartupWindows();
  return result;
}
