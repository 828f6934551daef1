#pragma once
// A window built from a declared layout: absolute geometry, a fixed client
// size, the title-bar buttons it declares, centred on the screen when first
// shown. Closing a window hides it; the main window's own close ends the run
// (TForm1 does that).
#include <QPoint>
#include <QString>
#include <QWidget>

namespace quorvella::platform {

enum class BorderStyle {
  kSingle,      // fixed size, normal title bar
  kToolWindow,  // fixed size, small title bar
  kSizeable,    // the user can resize it
};

struct BorderIcons {
  bool minimize = false;  // the system menu and the close box are always there
};

class Form : public QWidget {
 public:
  // `owner` null: owned by the application object (whoever created it
  // deletes it at the end of the run). Otherwise the owner deletes it.
  explicit Form(QWidget* owner);

  // Applies the border and the client size (fixed unless kSizeable).
  void SetBorder(BorderStyle style, BorderIcons icons, int client_width,
                 int client_height);

  // Screen coordinates of the outer top-left corner (the frame's).
  int Left() const { return frameGeometry().left(); }
  int Top() const { return frameGeometry().top(); }

  // Show: modeless; the first show centres the window on its screen
  // (poScreenCenter). Later shows keep the place; raises and activates.
  void Show();

  // Centres the window on the screen now.
  void CentreOnScreen();

 private:
  bool placed_ = false;
};

}  // namespace quorvella::platform
