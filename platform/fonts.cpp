/*
 * Builds QFonts from a face, a height and style flags; rich-text attributes pass through the same
 * builder after their typeface is turned from cp1252 into UTF-8.
 */
#include "fonts.h"

#include <algorithm>
#include <cstdlib>

#include "cp1252.h"

namespace quorvella::platform {

QFont DeclaredFont(const QString& face, int height, bool bold) {
  QFont font(face);
  // -11 and 11 both give 11 pixels; 0 becomes 1, because Qt refuses a pixel size of 0.
  font.setPixelSize(std::max(1, std::abs(height)));
  font.setBold(bold);
  font.setStyleHint(face == QLatin1String("Times New Roman") ? QFont::Serif
                                                             : QFont::SansSerif);
  return font;
}

QFont FontOf(const CharAttributes& attributes) {
  QFont font = DeclaredFont(QString::fromStdString(Cp1252ToUtf8(attributes.typeface)),
                            attributes.size, (attributes.style & kBold) != 0);
  font.setItalic((attributes.style & kItalic) != 0);
  font.setUnderline((attributes.style & kUnderline) != 0);
  font.setStrikeOut((attributes.style & kStrikeOut) != 0);
  return font;
}

}  // namespace quorvella::platform
