#include "tree_layout.h"

#include <array>

#include "query.h"

namespace quorvella {
namespace {

constexpr int kLevels = 101;
constexpr int kStepX = 75;
constexpr int kStepY = 25;

class TreeLayout {
 public:
  explicit TreeLayout(std::vector<DrawCommand>& out) : out_(out) {
    x_[1] = 0, y_[1] = 0;
    x_[2] = 50, y_[2] = 100;
  }

  // Characters that would reach outside the level tables are passed over as
  // if they were any other character: an opening bracket with 100 levels
  // open (it would write level 102), and a closing bracket or a word-ending
  // blank at depth 0 (they would touch level 0). The tables keep their fixed
  // size, the text is laid out to its end, and texts within the tables are
  // not affected.
  void OpenBracket() {
    if (depth_ + 2 > kLevels) return;
    const int d = depth_;
    if (!name_.empty()) {
      Text(x_[d + 1], y_[d + 1]);
    } else {
      x_[d + 1] -= kStepX;
      current_x_ = x_[d + 1];
    }
    x_[d + 2] = x_[d + 1];
    y_[d + 2] = y_[d + 1] + kStepY;
    depth_ = d + 1;
  }

  void CloseBracket() {
    if (depth_ < 1) return;
    const int d = depth_;
    if (!name_.empty()) {
      Line(x_[d], y_[d], x_[d + 1], y_[d + 1]);
      Text(x_[d + 1], y_[d + 1]);
      current_x_ += kStepX;
    }
    x_[d] = current_x_;
    depth_ = d - 1;
  }

  // A blank right after a word character.
  void EndWord() {
    if (name_.empty() || depth_ < 1) return;
    const int d = depth_;
    Line(x_[d], y_[d], x_[d + 1], y_[d + 1]);
    Text(x_[d + 1], y_[d + 1]);
    current_x_ += kStepX;
    x_[d + 1] = current_x_;
  }

  void Append(char c) { name_.push_back(c); }

 private:
  void Line(int x1, int y1, int x2, int y2) {
    out_.push_back({DrawCommand::kLine, x1, y1, x2, y2, {}});
  }
  void Text(int x, int y) {
    out_.push_back({DrawCommand::kText, x, y, 0, 0, std::move(name_)});
    name_.clear();
  }

  std::vector<DrawCommand>& out_;
  std::array<int, kLevels + 1> x_{};  // indexed 1..101
  std::array<int, kLevels + 1> y_{};
  int depth_ = 1;
  int current_x_ = 50;
  std::string name_;
};

}  // namespace

std::vector<DrawCommand> LayoutTree(std::string_view text) {
  std::vector<DrawCommand> commands;
  TreeLayout layout(commands);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '[') {
      layout.OpenBracket();
    } else if (c == ']') {
      layout.CloseBracket();
    } else if (c == ' ') {
      if (i > 0 && IsWordChar(LowerCase(static_cast<unsigned char>(text[i - 1])))) layout.EndWord();
    } else if (IsWordChar(LowerCase(static_cast<unsigned char>(c)))) {
      layout.Append(c);
    }
  }
  return commands;
}

}  // namespace quorvella
