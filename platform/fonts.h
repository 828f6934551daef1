#pragma once
// Fonts at the heights the window layouts declare. A declared height of -11
// is a character height of 11 pixels, which Qt calls the pixel size.
#include <QColor>
#include <QFont>
#include <QString>

#include "rich_text.h"

namespace quorvella::platform {

// `height` as declared (negative) or as a pixel count; only its size counts.
QFont DeclaredFont(const QString& face, int height, bool bold = false);
inline QFont TahomaFont(int height, bool bold = false) {
  return DeclaredFont(QStringLiteral("Tahoma"), height, bold);
}
inline QFont TimesFont(int height, bool bold = false) {
  return DeclaredFont(QStringLiteral("Times New Roman"), height, bold);
}

// The font of one character of a RichText (typeface, size, style bits).
QFont FontOf(const CharAttributes& attributes);

// clRed, clBlue: pure RGB colours, as the layouts name them.
inline QColor ColorRed() { return QColor(255, 0, 0); }
inline QColor ColorBlue() { return QColor(0, 0, 255); }

}  // namespace quorvella::platform
