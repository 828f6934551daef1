/*
 * Gives a top-level widget its declared border and client size and centres it when first shown.
 * SetBorder belongs before Show, because setWindowFlags hides a window that is already visible.
 */
#include "form.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvella::platform {

Form::Form(QWidget* owner) : QWidget(owner, Qt::Window) {}

void Form::SetBorder(BorderStyle style, BorderIcons icons, int client_width,
                     int client_height) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  flags |= style == BorderStyle::kToolWindow ? Qt::Tool : Qt::Window;
  if (icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (style == BorderStyle::kSizeable) {
    resize(client_width, client_height);
  } else {
    flags |= Qt::MSWindowsFixedSizeDialogHint;
    setFixedSize(client_width, client_height);
  }
  setWindowFlags(flags);
}

void Form::CentreOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QSize outer = frameGeometry().size();
  if (!isVisible()) outer = size();  // the frame is known only once shown
  // An 800 by 600 window goes 400 pixels left and 300 up from the centre of the area that panels
  // leave free.
  move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::Show() {
  if (!placed_) {
    CentreOnScreen();
    // Set even if no screen was found, so Show tries the centring once only.
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace quorvella::platform
