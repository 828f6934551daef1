/*
 * Checks how repeated presses walk through a group's grammar files. NextCounter gives the next
 * counter, and GrammarFileFor and CounterCaption turn a group and its counter into a file name and
 * a caption.
 */
#include "adaptation.h"

#include <gtest/gtest.h>

namespace quorvella {
namespace {

using G = AdaptationGroup;

// Presses from start-up: the files installed and the captions shown.
TEST(AdaptationTest, PressesCycleThroughTheGroupsFiles) {
  // Each list goes one press past gram_prim.pl, so the return to the first file is checked as
  // well. With a limit of 2, the third press gives the base grammar and the fourth gives file 01
  // again.
  const std::pair<G, std::vector<std::string>> cases[] = {
      {G::kSAdj, {"gram_sadj01.pl", "gram_sadj02.pl", "gram_prim.pl", "gram_sadj01.pl"}},
      {G::kSAdv, {"gram_sadv01.pl", "gram_prim.pl", "gram_sadv01.pl"}},
      {G::kSN, {"gram_sn01.pl", "gram_sn02.pl", "gram_prim.pl", "gram_sn01.pl"}},
      {G::kSV, {"gram_sv01.pl", "gram_sv02.pl", "gram_sv03.pl", "gram_sv04.pl", "gram_sv05.pl",
                "gram_sv06.pl", "gram_prim.pl", "gram_sv01.pl"}},
  };
  for (const auto& [group, files] : cases) {
    int counter = 0;
    for (const std::string& file : files) {
      counter = NextCounter(group, counter);
      EXPECT_EQ(GrammarFileFor(group, counter), file) << GroupInfo(group).name;
    }
  }
}

TEST(AdaptationTest, GroupTableAndCaptions) {
  EXPECT_EQ(GroupInfo(G::kSAdj).limit, 2);
  EXPECT_EQ(GroupInfo(G::kSAdv).limit, 1);
  EXPECT_EQ(GroupInfo(G::kSN).limit, 2);
  EXPECT_EQ(GroupInfo(G::kSV).limit, 6);
  EXPECT_EQ(CounterCaption(G::kSAdj, 2), "SAdj : 2");
  EXPECT_EQ(CounterCaption(G::kSAdv, 0), "SAdv : 0");
  EXPECT_EQ(CounterCaption(G::kSN, 1), "SN : 1");
  EXPECT_EQ(CounterCaption(G::kSV, 6), "SV : 6");
}

}  // namespace
}  // namespace quorvella
