#include "application.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QMessageBox>

#include "file_error.h"

namespace quorvella::platform {
namespace {

QString& TitleStorage() {
  static QString title;
  return title;
}

Application::ErrorReporter& ReporterStorage() {
  static Application::ErrorReporter reporter;
  return reporter;
}

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, Application::Title(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

void Application::SetTitle(const QString& title) { TitleStorage() = title; }

QString Application::Title() { return TitleStorage(); }

void Application::SetErrorReporter(ErrorReporter reporter) {
  ReporterStorage() = std::move(reporter);
}

void Application::ReportError(const std::string& message) {
  const QString text = QString::fromStdString(ErrorReportText(message));
  try {
    if (ReporterStorage()) {
      ReporterStorage()(text);
    } else {
      ShowErrorBox(text);
    }
  } catch (...) {
    // A report that fails has nowhere left to go; the event loop goes on.
  }
}

void Application::RegisterFonts() {
  // Only the regular face: Wine's tahomabd.ttf draws with regular strokes, so
  // bold text would not stand out. Without it Qt emboldens the regular face.
  const QString regular = QStringLiteral(QUORVELLA_TAHOMA_FONT);
  if (QFile::exists(regular)) QFontDatabase::addApplicationFont(regular);
}

}  // namespace quorvella::platform
