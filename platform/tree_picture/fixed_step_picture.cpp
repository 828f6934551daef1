/*
 * Works out once, at construction, the rectangle that the drawing commands cover, and later paints
 * them moved so that its top-left corner falls on the origin.
 */
#include "fixed_step_picture.h"

#include <QFontMetrics>
#include <QPainter>

#include "cp1252.h"

namespace quorvella {
namespace {
constexpr int kMargin = 8;
}

FixedStepPicture::FixedStepPicture(std::vector<DrawCommand> commands, const TreeStyle& style)
    : commands_(std::move(commands)), style_(style) {
  const QFontMetrics metrics(style_.font);
  QRectF bounds;
  for (const DrawCommand& command : commands_) {
    QRectF part;
    if (command.kind == DrawCommand::kLine) {
      // A line may run left or up, hence normalized(). The added pixel gives a flat line some
      // area: (10, 5) to (30, 5) becomes 21 by 1 instead of 20 by 0.
      part = QRectF(QPointF(command.x1, command.y1), QPointF(command.x2, command.y2))
                 .normalized()
                 .adjusted(0, 0, 1, 1);
    } else {
      const QString text = QString::fromStdString(Cp1252ToUtf8(command.text));
      part = QRectF(command.x1, command.y1, metrics.horizontalAdvance(text), metrics.height());
    }
    bounds = bounds.isNull() ? part : bounds.united(part);
  }
  // Without commands this leaves 16 by 16 pixels of background.
  bounds_ = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void FixedStepPicture::Paint(QPainter& painter) const {
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), Size()), style_.background);
  painter.translate(-bounds_.topLeft());
  PaintTree(painter, commands_, style_);
  painter.restore();
}

}  // namespace quorvella
