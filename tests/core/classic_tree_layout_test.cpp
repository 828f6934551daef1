/*
 * Checks the classic tree drawing by its properties, not by stored pictures. Read makes a tree
 * from answer text, RandomWidths gives each node a width, and ExpectTidy lays the tree out and
 * checks levels, centring, gaps and word order. Random trees and extreme shapes go through that
 * one check; a small tree with equal widths is checked against positions worked out by hand.
 */
#include "classic_tree_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "random_answer.h"

namespace quorvella {
namespace {

constexpr double kEpsilon = 1e-6;

ParseTree Read(const std::string& text) {
  // The answer is not const, so that its first tree can be moved out. An unreadable text is
  // recorded as a failure and gives an empty tree, as ASSERT cannot be used in a function that
  // returns a value.
  AnswerTrees answer = ReadAnswerTrees(std::string_view(text));
  EXPECT_EQ(answer.error, "") << text;
  return answer.parses.empty() ? ParseTree{} : std::move(answer.parses[0]);
}

// The fixed seed makes a failing case come back with the same widths on the next run.
std::vector<double> RandomWidths(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> width(8, 120);
  std::vector<double> widths(count);
  for (double& w : widths) w = width(rng);
  return widths;
}

// The properties every classic drawing must have.
void ExpectTidy(const ParseTree& tree, const std::vector<double>& widths,
                const ClassicSpacing& spacing, const std::string& what) {
  SCOPED_TRACE(what);
  const ClassicLayout layout = LayoutClassicTree(tree, widths, spacing);
  const std::size_t n = tree.nodes.size();
  // This has to stop the check, because everything below indexes boxes by node number.
  ASSERT_EQ(layout.boxes.size(), n);  // every node has its one box

  const double level = spacing.box_height + spacing.level_gap;
  // The key is the exact y, so nodes of one depth are compared with each other only when the
  // layout gives them the very same value.
  std::map<double, std::vector<std::size_t>> levels;  // y -> nodes in pre-order
  std::vector<double> depth(n, 0);
  double left = INFINITY;
  for (std::size_t v = 0; v < n; ++v) {
    const NodeBox& box = layout.boxes[v];
    // A parent comes before its children in the node list, so its depth is already known. The root
    // has no parent and keeps 0.
    if (v > 0) depth[v] = depth[tree.nodes[v].parent] + 1;
    EXPECT_DOUBLE_EQ(box.width, widths[v]);
    EXPECT_NEAR(box.y, depth[v] * level, kEpsilon);
    EXPECT_LE(box.x + box.width, layout.width + kEpsilon);
    EXPECT_LE(box.y + box.height, layout.height + kEpsilon);
    left = std::min(left, box.x);
    levels[box.y].push_back(v);

    const auto& children = tree.nodes[v].children;
    if (!children.empty()) {  // centred over its children
      // The middle lies between the centres of the first and last child; children in between do
      // not count. Centres at 10 and 40 put the parent's at 25.
      const double middle =
          (layout.boxes[children.front()].CentreX() + layout.boxes[children.back()].CentreX()) / 2;
      ASSERT_NEAR(box.CentreX(), middle, kEpsilon) << "node " << v;
    }
  }
  EXPECT_NEAR(left, 0, kEpsilon);

  // On each level the boxes come in the tree's order, never closer than the gap.
  for (const auto& [y, nodes] : levels) {
    for (std::size_t i = 1; i < nodes.size(); ++i) {
      const NodeBox& a = layout.boxes[nodes[i - 1]];
      const NodeBox& b = layout.boxes[nodes[i]];
      ASSERT_GE(b.x, a.x + a.width + spacing.sibling_gap - kEpsilon)
          << "nodes " << nodes[i - 1] << " and " << nodes[i] << " at y " << y;
    }
  }

  // The words read left to right, whatever their levels, each clear of the last.
  const std::vector<std::size_t> words = tree.Words();
  for (std::size_t i = 1; i < words.size(); ++i) {
    const NodeBox& a = layout.boxes[words[i - 1]];
    const NodeBox& b = layout.boxes[words[i]];
    // Words on different levels need not keep the sibling gap, so only an overlap or a touch fails
    // here.
    ASSERT_GT(b.x, a.x + a.width) << "words " << i - 1 << " and " << i;
  }
}

TEST(ClassicTreeLayoutTest, RandomTreesAreTidy) {
  const ClassicSpacing spacing;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // Seeds 1 to 50 grow from 9 to 450, and the last ten ask for 3000.
    const std::size_t size = seed <= 50 ? seed * 9 : 3000;
    const ParseTree tree = Read(testing::RandomAnswer(seed, size, 4 + seed % 12));
    ExpectTidy(tree, RandomWidths(tree.nodes.size(), seed), spacing, "seed " + std::to_string(seed));
  }
}

TEST(ClassicTreeLayoutTest, ShapesAtTheEdges) {
  // Five hundred words under one label make the widest level; the chain below, 20000 labels over
  // one word, makes the deepest tree.
  const std::string flat = [] {
    std::string t = "s,[";
    for (int i = 0; i < 500; ++i) t += (i ? " w" : "w") + std::to_string(i % 10);
    return t + "]";
  }();
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "sn,[";
  deep += "eu" + std::string(20000, ']');
  const std::string cases[] = {
      "s,[eu]",
      "s,[]",
      "s,[a,[] b,[] c,[]]",
      flat,
      deep,
      // A subtree that widens deep down beside a word high up.
      "s,[sn,[det,[o] n_bar,[n,[bolo] sp,[p,[de] sn,[n,[chocolate] sadj,[adj,[amargo]]]]]] sv,[v,[caiu]]]",
      "s,[a,[b,[c,[d,[x y z w v u]]]] q]",
  };
  for (const std::string& text : cases) {
    const ParseTree tree = Read(text);
    // The text is cut to 60 characters, as the deep case would otherwise fill the failure message.
    ExpectTidy(tree, RandomWidths(tree.nodes.size(), 7), ClassicSpacing{}, text.substr(0, 60));
  }
}

TEST(ClassicTreeLayoutTest, TheRootAloneAndEqualWidthsArePlacedPlainly) {
  const ParseTree tree = Read("s,[sn,[eu] sv,[corro]]");  // s sn eu sv corro
  const std::vector<double> widths(5, 20);
  // Each column is 20 wide, so the second starts at 20 + 10 = 30. The column centres are 10 and
  // 40, so the root is centred at 25 and starts at 15. A level is 10 + 20 = 30 high, which puts
  // the words at 60 and the bottom at 70.
  const ClassicLayout layout = LayoutClassicTree(tree, widths, {10, 10, 20});
  // Two columns 20 wide, 10 apart: sn and eu in one, sv and corro in the other.
  EXPECT_DOUBLE_EQ(layout.boxes[1].x, 0);
  EXPECT_DOUBLE_EQ(layout.boxes[2].x, 0);
  EXPECT_DOUBLE_EQ(layout.boxes[3].x, 30);
  EXPECT_DOUBLE_EQ(layout.boxes[4].x, 30);
  EXPECT_DOUBLE_EQ(layout.boxes[0].x, 15);
  EXPECT_DOUBLE_EQ(layout.boxes[4].y, 60);
  EXPECT_DOUBLE_EQ(layout.width, 50);
  EXPECT_DOUBLE_EQ(layout.height, 70);

  // An empty tree must be accepted with no widths and give no boxes.
  EXPECT_TRUE(LayoutClassicTree(ParseTree{}, {}).boxes.empty());
}

}  // namespace
}  // namespace quorvella
