#pragma once
// Draws a tree laid out as drawing commands: lines with a black one-pixel
// pen; texts with their top-left corner at the point, on a box filled with
// the background colour.
#include <QColor>
#include <QFont>
#include <vector>

#include "tree_layout.h"

class QPainter;

namespace quorvella {

struct TreeStyle {
  QFont font;
  QColor text;
  QColor background;
};

void PaintTree(QPainter& painter, const std::vector<DrawCommand>& commands,
               const TreeStyle& style);

}  // namespace quorvella
