#pragma once
// The tree window's own drawing, the fixed-step layout's commands, as a
// Picture: cropped to what it draws, painted by PaintTree as in the window.
#include <QRectF>
#include <vector>

#include "picture.h"
#include "tree_layout.h"
#include "tree_painter.h"

namespace quorvella {

class FixedStepPicture : public Picture {
 public:
  FixedStepPicture(std::vector<DrawCommand> commands, const TreeStyle& style);

  bool Empty() const { return commands_.empty(); }
  QSizeF Size() const override { return bounds_.size(); }
  void Paint(QPainter& painter) const override;

 private:
  std::vector<DrawCommand> commands_;
  TreeStyle style_;
  QRectF bounds_;  // in the window's coordinates, margin included
};

}  // namespace quorvella
