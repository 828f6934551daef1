// Program entry: the application object, the start-up windows, the message loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "application.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Qt's own dialogs (save, print) in Portuguese, like the rest of the program.
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qt_texts);
  quorvella::platform::Application::SetTitle(QStringLiteral("Quorvella v0.8"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvella.png")));
  quorvella::platform::Application::RegisterFonts();

  CreateStartupWindows();
  Form1->Show();
  const int result = QApplication::exec();
  DestroyStartupWindows();
  return result;
}
