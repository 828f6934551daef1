/*
 * Replays drawing commands in their order, so a text's filled box can cover lines drawn before it.
 * The painter's state is saved first and restored at the end, so the caller's pen, font and hints
 * survive.
 */
#include "tree_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "cp1252.h"

namespace quorvella {
namespace {

// More characters than this never fit on the surface; shaping them would
// keep the window busy for seconds on a long answer.
constexpr std::size_t kLongestDrawn = 1000;

}  // namespace

void PaintTree(QPainter& painter, const std::vector<DrawCommand>& commands,
               const TreeStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(style.font);
  const QFontMetrics metrics(style.font);
  const QPen line_pen(Qt::black, 1, Qt::SolidLine);
  const QPen text_pen(style.text);
  const QRect surface = painter.viewport();
  for (const DrawCommand& command : commands) {
    if (command.kind == DrawCommand::kLine) {
      painter.setPen(line_pen);
      painter.drawLine(command.x1, command.y1, command.x2, command.y2);
    } else {
      if (command.x1 > surface.width() || command.y1 > surface.height()) continue;
      // The cut comes before the conversion, while one byte is still one character, so it cannot
      // split one. The box below is measured on the cut text.
      const QString text = QString::fromStdString(
          Cp1252ToUtf8(command.text.substr(0, std::min(command.text.size(), kLongestDrawn))));
      painter.fillRect(QRect(command.x1, command.y1, metrics.horizontalAdvance(text),
                             metrics.height()),
                       style.background);
      painter.setPen(text_pen);
      // drawText takes the baseline, so the ascent is added: with y1 at 40 and an ascent of 13,
      // the baseline is at 53 and the text's top at 40.
      painter.drawText(command.x1, command.y1 + metrics.ascent(), text);
    }
  }
  painter.restore();
}

}  // namespace quorvella
