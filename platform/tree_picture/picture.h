#pragma once
// A drawing that looks the same in the window, in files and on paper: one
// Paint serves them all.
#include <QSizeF>

class QPainter;

namespace quorvella {

class Picture {
 public:
  virtual ~Picture() = default;
  // The drawing spans (0, 0) to Size(), in pixels at scale 1, margins included.
  virtual QSizeF Size() const = 0;
  // Paints background and drawing from the painter's origin at scale 1; the
  // painter's transformation zooms.
  virtual void Paint(QPainter& painter) const = 0;
};

}  // namespace quorvella
