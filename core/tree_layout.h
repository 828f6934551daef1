#pragma once
// The tree diagram as a function from a text to drawing commands.
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

struct DrawCommand {
  enum Kind { kLine, kText } kind;
  int x1 = 0, y1 = 0;  // a line's start, or a text's top-left corner
  int x2 = 0, y2 = 0;  // a line's end
  std::string text;    // a text's characters (CP1252)
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// `text` is the box's Lines.Text.
std::vector<DrawCommand> LayoutTree(std::string_view text);

}  // namespace quorvella
