#pragma once
// The classic drawing of one parse: labels centred over their children with a
// line to each, words under their labels, as the core layout places them.
// Labels keep the colour and weight the result view gives them. Needs only
// QtGui: it works under a QGuiApplication on the offscreen platform.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "answer_tree.h"
#include "classic_tree_layout.h"
#include "picture.h"

namespace quorvella {

struct ClassicTreeStyle {
  QFont font;             // words and labels; bold and the like per name
  QColor text;            // names in the window-text colour
  QColor line;
  QColor background;
  double margin = 16;     // around the tree
  double padding = 3;     // left and right of each name inside its box
  ClassicSpacing spacing; // box_height is set from the font
};

// Times New Roman at 16 pixels, black on white, black lines.
ClassicTreeStyle DefaultClassicTreeStyle();

class ClassicTreePicture : public Picture {
 public:
  explicit ClassicTreePicture(const ParseTree& tree,
                              const ClassicTreeStyle& style = DefaultClassicTreeStyle());

  QSizeF Size() const override;
  void Paint(QPainter& painter) const override;

  const ParseTree& Tree() const { return tree_; }
  // Each node's box, margins included, same index as the tree's nodes.
  QRectF NodeRect(std::size_t node) const;

 private:
  QFont FontOf(const TreeNode& node) const;
  QColor ColorOf(const TreeNode& node) const;

  ParseTree tree_;
  ClassicTreeStyle style_;
  std::vector<QString> names_;  // UTF-8 of each node's text
  ClassicLayout layout_;
};

// The answer tree as an SVG document (UTF-8 XML), drawn as above.
QByteArray ClassicTreeSvg(const ParseTree& tree,
                          const ClassicTreeStyle& style = DefaultClassicTreeStyle());

}  // namespace quorvella
