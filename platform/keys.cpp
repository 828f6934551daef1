/*
 * Maps Qt key events to 16-bit virtual-key codes: letters and digits pass through, listed keys use
 * a table and the rest give 0.
 */
#include "keys.h"

namespace quorvella::platform {

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt reports a letter key as its capital, so "a" and "A" both give 65; these codes end at 90 and
  // fit the cast.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(key);  // same codes as ASCII
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVkReturn;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

}  // namespace quorvella::platform
