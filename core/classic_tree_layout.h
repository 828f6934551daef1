#pragma once
// The classic drawing of a parse tree, as linguists draw it: every label
// centred over its children, a line from each label to each child, the
// children's order kept, and the tree as narrow as boxes allow (the tidy-tree
// algorithm of Reingold and Tilford, in the linear form of Walker as
// corrected by Buchheim, Jünger and Leipert).
//
// A word stands right under its own label, one level below it, not on a
// common lowest row: so the drawing is the tree that forest and qtree typeset
// from the code copied out of the same tree and each line is short. The
// words still read left to right: each stands clear of the one before it,
// whatever their levels.
//
// Measures are in the caller's units (pixels at scale 1); text size comes
// from the caller, which knows the font.
#include <span>
#include <vector>

#include "answer_tree.h"

namespace quorvella {

struct ClassicSpacing {
  double box_height = 20;   // every node's box, one line of text
  double sibling_gap = 14;  // least room between two boxes on one level
  double level_gap = 26;    // room between a level's boxes and the next level's
};

struct NodeBox {
  double x = 0, y = 0;  // top-left corner
  double width = 0, height = 0;
  double CentreX() const { return x + width / 2; }
};

struct ClassicLayout {
  std::vector<NodeBox> boxes;  // one per node of the tree, same index
  double width = 0;            // the drawing spans (0, 0) to (width, height)
  double height = 0;
};

// `widths` holds each node's box width, same index as tree.nodes. Linear in
// the number of nodes, without recursion.
ClassicLayout LayoutClassicTree(const ParseTree& tree, std::span<const double> widths,
                                const ClassicSpacing& spacing = {});

}  // namespace quorvella
