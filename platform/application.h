#pragma once
// The application object: its title, the default error report and the guarded
// dispatch that every event handler runs through.
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace quorvella::platform {

class Application {
 public:
  // The title of the program: the caption of every error report box.
  static void SetTitle(const QString& title);
  static QString Title();

  // Receives the text of an error report as shown: the message with the "."
  // rule of ErrorReportText applied. The default shows a modal message box
  // (title = Title(), one OK button, the stop icon).
  using ErrorReporter = std::function<void(const QString& text)>;
  // Replaces the default report; an empty function restores it.
  static void SetErrorReporter(ErrorReporter reporter);

  // Reports an error message (UTF-8, before the "." rule).
  static void ReportError(const std::string& message);

  // Registers Wine's Tahoma when fonts-wine is installed, so that "Tahoma"
  // is that face and not a fallback.
  static void RegisterFonts();
};

// Runs `handler`; an exception that escapes it ends it and is reported with
// Application::ReportError. Never lets an exception reach the event loop.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    Application::ReportError(e.what());
  } catch (...) {
    Application::ReportError("Unknown error");
  }
}

// QObject::connect for an event handler: the handler runs through Guarded.
// The handler takes no arguments (capture what it needs, e.g. the sender).
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection OnEvent(Sender* sender, Signal signal, QObject* context,
                                Handler handler) {
  return QObject::connect(sender, signal, context,
                          [handler = std::move(handler)]() { Guarded(handler); });
}

}  // namespace quorvella::platform
