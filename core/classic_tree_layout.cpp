#include "classic_tree_layout.h"

#include <algorithm>
#include <limits>

namespace quorvella {
namespace {

constexpr std::size_t kNone = TreeNode::kNoParent;

// Walker's first walk and Buchheim's apportion. Nodes come in pre-order, so
// going through them backwards finishes every subtree before its parent; a
// node's place among its siblings is then settled by its parent, left to
// right, which is the order the recursive form settles it in.
class TidyTree {
 public:
  TidyTree(const ParseTree& tree, std::span<const double> widths, double gap)
      : tree_(tree), widths_(widths), gap_(gap), n_(tree.nodes.size()),
        prelim_(n_, 0), mod_(n_, 0), shift_(n_, 0), change_(n_, 0), midpoint_(n_, 0),
        thread_(n_, kNone), ancestor_(n_), number_(n_, 0) {
    for (std::size_t v = 0; v < n_; ++v) {
      ancestor_[v] = v;
      const auto& children = tree_.nodes[v].children;
      for (std::size_t i = 0; i < children.size(); ++i) number_[children[i]] = i;
    }
  }

  // The x of every node's centre.
  std::vector<double> CentreXs() {
    for (std::size_t v = n_; v-- > 0;) PlaceChildren(v);
    prelim_[0] = midpoint_[0];

    std::vector<double> x(n_);
    std::vector<double> mod_sum(n_, 0);  // sum of the ancestors' mods
    for (std::size_t v = 0; v < n_; ++v) {
      const std::size_t parent = tree_.nodes[v].parent;
      if (parent != kNone) mod_sum[v] = mod_sum[parent] + mod_[parent];
      x[v] = prelim_[v] + mod_sum[v];
    }
    return x;
  }

 private:
  const std::vector<std::size_t>& Children(std::size_t v) const { return tree_.nodes[v].children; }
  std::size_t Parent(std::size_t v) const { return tree_.nodes[v].parent; }

  std::size_t LeftSibling(std::size_t v) const {
    return number_[v] == 0 ? kNone : Children(Parent(v))[number_[v] - 1];
  }
  std::size_t LeftmostSibling(std::size_t v) const {
    return Parent(v) == kNone ? v : Children(Parent(v)).front();
  }
  std::size_t NextLeft(std::size_t v) const {
    return Children(v).empty() ? thread_[v] : Children(v).front();
  }
  std::size_t NextRight(std::size_t v) const {
    return Children(v).empty() ? thread_[v] : Children(v).back();
  }
  double Distance(std::size_t left, std::size_t right) const {
    return (widths_[left] + widths_[right]) / 2 + gap_;
  }

  // The children of v, whose own subtrees are laid out, side by side under
  // v; midpoint_[v] becomes their centre.
  void PlaceChildren(std::size_t v) {
    const auto& children = Children(v);
    if (children.empty()) return;
    std::size_t default_ancestor = children.front();
    for (std::size_t w : children) {
      const std::size_t left = LeftSibling(w);
      if (left == kNone) {
        prelim_[w] = midpoint_[w];
      } else {
        prelim_[w] = prelim_[left] + Distance(left, w);
        if (!Children(w).empty()) mod_[w] = prelim_[w] - midpoint_[w];
      }
      default_ancestor = Apportion(w, default_ancestor);
    }
    ExecuteShifts(v);
    midpoint_[v] = (prelim_[children.front()] + prelim_[children.back()]) / 2;
  }

  std::size_t Apportion(std::size_t v, std::size_t default_ancestor) {
    const std::size_t w = LeftSibling(v);
    if (w == kNone) return default_ancestor;
    std::size_t vip = v, vop = v, vim = w, vom = LeftmostSibling(v);
    double sip = mod_[vip], sop = mod_[vop], sim = mod_[vim], som = mod_[vom];
    while (NextRight(vim) != kNone && NextLeft(vip) != kNone) {
      vim = NextRight(vim);
      vip = NextLeft(vip);
      vom = NextLeft(vom);
      vop = NextRight(vop);
      ancestor_[vop] = v;
      const double shift = (prelim_[vim] + sim) - (prelim_[vip] + sip) + Distance(vim, vip);
      if (shift > 0) {
        MoveSubtree(Ancestor(vim, v, default_ancestor), v, shift);
        sip += shift;
        sop += shift;
      }
      sim += mod_[vim];
      sip += mod_[vip];
      som += mod_[vom];
      sop += mod_[vop];
    }
    if (NextRight(vim) != kNone && NextRight(vop) == kNone) {
      thread_[vop] = NextRight(vim);
      mod_[vop] += sim - sop;
    }
    if (NextLeft(vip) != kNone && NextLeft(vom) == kNone) {
      thread_[vom] = NextLeft(vip);
      mod_[vom] += sip - som;
      default_ancestor = v;
    }
    return default_ancestor;
  }

  std::size_t Ancestor(std::size_t vim, std::size_t v, std::size_t default_ancestor) const {
    const std::size_t a = ancestor_[vim];
    return Parent(a) == Parent(v) ? a : default_ancestor;
  }

  void MoveSubtree(std::size_t wm, std::size_t wp, double shift) {
    const double subtrees = static_cast<double>(number_[wp] - number_[wm]);
    change_[wp] -= shift / subtrees;
    shift_[wp] += shift;
    change_[wm] += shift / subtrees;
    prelim_[wp] += shift;
    mod_[wp] += shift;
  }

  void ExecuteShifts(std::size_t v) {
    double shift = 0, change = 0;
    const auto& children = Children(v);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      prelim_[*it] += shift;
      mod_[*it] += shift;
      change += change_[*it];
      shift += shift_[*it] + change;
    }
  }

  const ParseTree& tree_;
  std::span<const double> widths_;
  double gap_;
  std::size_t n_;
  std::vector<double> prelim_, mod_, shift_, change_, midpoint_;
  std::vector<std::size_t> thread_, ancestor_, number_;
};

// The tidy layout keeps subtrees apart level by level only, so a subtree
// that widens further down may reach past a word its right neighbour holds
// higher up. This moves every node from each such word on to the right, as
// far as the word needs to stand clear of the word before it, and centres the
// labels again. The moves never shrink with the pre-order index, so a node
// left of another on its level moves no further than that one: nothing comes
// to overlap, and each label stays centred over its children.
void KeepWordsInOrder(const ParseTree& tree, std::span<const double> widths, double gap,
                      std::vector<double>& centres) {
  const std::size_t n = tree.nodes.size();
  double offset = 0;
  double previous_right = -std::numeric_limits<double>::infinity();
  for (std::size_t v = 0; v < n; ++v) {
    if (tree.nodes[v].word) {
      const double left = centres[v] + offset - widths[v] / 2;
      if (left < previous_right + gap) offset += previous_right + gap - left;
      previous_right = centres[v] + offset + widths[v] / 2;
    }
    if (tree.nodes[v].children.empty()) centres[v] += offset;
  }
  if (offset == 0) return;
  for (std::size_t v = n; v-- > 0;) {
    const auto& children = tree.nodes[v].children;
    if (!children.empty()) centres[v] = (centres[children.front()] + centres[children.back()]) / 2;
  }
}

}  // namespace

ClassicLayout LayoutClassicTree(const ParseTree& tree, std::span<const double> widths,
                                const ClassicSpacing& spacing) {
  ClassicLayout layout;
  const std::size_t n = tree.nodes.size();
  if (n == 0 || widths.size() < n) return layout;

  std::vector<double> centres = TidyTree(tree, widths, spacing.sibling_gap).CentreXs();
  KeepWordsInOrder(tree, widths, spacing.sibling_gap / 2, centres);
  double left = std::numeric_limits<double>::infinity();
  for (std::size_t v = 0; v < n; ++v) left = std::min(left, centres[v] - widths[v] / 2);

  const double level = spacing.box_height + spacing.level_gap;
  std::vector<std::size_t> depth(n, 0);
  layout.boxes.resize(n);
  for (std::size_t v = 0; v < n; ++v) {
    const std::size_t parent = tree.nodes[v].parent;
    if (parent != TreeNode::kNoParent) depth[v] = depth[parent] + 1;
    NodeBox& box = layout.boxes[v];
    box.width = widths[v];
    box.height = spacing.box_height;
    box.x = centres[v] - widths[v] / 2 - left;
    box.y = static_cast<double>(depth[v]) * level;
    layout.width = std::max(layout.width, box.x + box.width);
    layout.height = std::max(layout.height, box.y + box.height);
  }
  return layout;
}

}  // namespace quorvella
