/*
 * Turns a parse tree into a picture in two stages. The constructor copies the tree and style,
 * converts and measures each node's text, and hands the widths to the layout. Size, NodeRect and
 * Paint then read the stored boxes, shifted by the style's margin. Measuring and drawing get a
 * node's font from the same FontOf, which keeps a text matched to the width of its box.
 */
#include "classic_tree_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "cp1252.h"
#include "picture_files.h"

namespace quorvella {

ClassicTreeStyle DefaultClassicTreeStyle() {
  ClassicTreeStyle style;
  style.font = QFont(QStringLiteral("Times New Roman"));
  style.font.setPixelSize(16);
  style.text = Qt::black;
  style.line = Qt::black;
  style.background = Qt::white;
  return style;
}

ClassicTreePicture::ClassicTreePicture(const ParseTree& tree, const ClassicTreeStyle& style)
    : tree_(tree), style_(style) {
  const std::size_t n = tree_.nodes.size();
  names_.reserve(n);
  std::vector<double> widths(n);
  for (std::size_t v = 0; v < n; ++v) {
    names_.push_back(QString::fromStdString(Cp1252ToUtf8(tree_.nodes[v].text)));
    widths[v] = QFontMetricsF(FontOf(tree_.nodes[v])).horizontalAdvance(names_[v]) +
                2 * style_.padding;
  }
  // This replaces a box height given by the caller. It comes from the plain font and is the same
  // for the whole tree, whereas the widths above use each node's own font.
  style_.spacing.box_height = QFontMetricsF(style_.font).height() + 2;
  layout_ = LayoutClassicTree(tree_, widths, style_.spacing);
}

QSizeF ClassicTreePicture::Size() const {
  return {layout_.width + 2 * style_.margin, layout_.height + 2 * style_.margin};
}

QRectF ClassicTreePicture::NodeRect(std::size_t node) const {
  const NodeBox& box = layout_.boxes[node];
  return {style_.margin + box.x, style_.margin + box.y, box.width, box.height};
}

QFont ClassicTreePicture::FontOf(const TreeNode& node) const {
  QFont font = style_.font;
  // The flags work both ways: a node without one gets it turned off even if the style's font has
  // it on.
  font.setBold(node.style & kBold);
  font.setItalic(node.style & kItalic);
  font.setUnderline(node.style & kUnderline);
  font.setStrikeOut(node.style & kStrikeOut);
  return font;
}

QColor ClassicTreePicture::ColorOf(const TreeNode& node) const {
  if (node.color.window_text) return style_.text;
  // fromRgb ignores the top byte, so 0x00FF0000 comes out as opaque red.
  return QColor::fromRgb(static_cast<QRgb>(node.color.rgb));
}

void ClassicTreePicture::Paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(QPointF(0, 0), Size()), style_.background);

  painter.setPen(QPen(style_.line, 1.0));
  // Node 0 is taken as the root and gets no line, so its parent index is not read here.
  for (std::size_t v = 1; v < tree_.nodes.size(); ++v) {
    const QRectF parent = NodeRect(tree_.nodes[v].parent);
    const QRectF child = NodeRect(v);
    painter.drawLine(QPointF(parent.center().x(), parent.bottom()),
                     QPointF(child.center().x(), child.top()));
  }
  for (std::size_t v = 0; v < tree_.nodes.size(); ++v) {
    painter.setFont(FontOf(tree_.nodes[v]));
    painter.setPen(ColorOf(tree_.nodes[v]));
    painter.drawText(NodeRect(v), Qt::AlignCenter, names_[v]);
  }
  painter.restore();
}

QByteArray ClassicTreeSvg(const ParseTree& tree, const ClassicTreeStyle& style) {
  return PictureSvg(ClassicTreePicture(tree, style));
}

}  // namespace quorvella
