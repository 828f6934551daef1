// The adaptation buttons and the grammar recipes agree: every file a button
// can select is assembled by the build, and every assembled grammar is
// reachable by a button.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "adaptation.h"

namespace quorvella {
namespace {

constexpr AdaptationGroup kGroups[] = {AdaptationGroup::kSAdj, AdaptationGroup::kSAdv,
                                       AdaptationGroup::kSN, AdaptationGroup::kSV};

std::set<std::string> BuiltGrammars() {
  std::set<std::string> names;
  std::istringstream list(QUORVELLA_BUILT_GRAMMARS);
  for (std::string name; std::getline(list, name, ',');) names.insert(name);
  return names;
}

std::set<std::string> SelectableGrammars() {
  std::set<std::string> names;
  for (AdaptationGroup group : kGroups)
    for (int counter = 0; counter <= GroupInfo(group).limit; ++counter)
      names.insert(GrammarFileFor(group, counter));
  return names;
}

TEST(AdaptationGrammars, EverySelectableGrammarIsBuilt) {
  const std::set<std::string> built = BuiltGrammars();
  for (const std::string& name : SelectableGrammars())
    EXPECT_TRUE(built.count(name)) << name << " is selected by a button but no recipe builds it";
}

TEST(AdaptationGrammars, EveryBuiltGrammarIsSelectable) {
  const std::set<std::string> selectable = SelectableGrammars();
  for (const std::string& name : BuiltGrammars())
    EXPECT_TRUE(selectable.count(name)) << name << " is built but no button selects it";
}

}  // namespace
}  // namespace quorvella
