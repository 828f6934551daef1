/*
 * These tests pin down how ToMorfoReadings turns tagged readings such as "menino<n><m><sg>" into
 * parts made of a lemma, a category and traits. Input lemmas are UTF-8, while the expected ones
 * are lower case and CP1252. Comparisons cover whole readings and their order, so an extra reading
 * fails as well.
 */
#include "morfo_readings.h"

#include <gtest/gtest.h>


namespace quorvella {
namespace {

// Builds a reading of a single part, which is what everything but a contraction gives.
MorfoReading One(std::string lema, std::string categoria, MorfoTraits tracos) {
  return MorfoReading{{MorfoPart{std::move(lema), std::move(categoria), std::move(tracos)}}};
}

TEST(ToMorfoReadings, MapsTagsToCategoriesAndTraits) {
  // Traits stand in the order gender, number, person, tense. The tags mf and sp leave their trait
  // empty, and the four verb tags used here all become v.
  const std::vector<std::pair<std::string, MorfoReading>> cases = {
      {"menino<n><m><sg>", One("menino", "n", {"m", "sg", "", ""})},
      {"estudante<n><mf><sp>", One("estudante", "n", {"", "", "", ""})},
      {"Maria<np><ant><f><sg>", One("maria", "np", {"f", "sg", "", ""})},
      {"comer<vblex><ifi><p3><sg>", One("comer", "v", {"", "sg", "3", "ifi"})},
      {"ser<vbser><pri><p1><pl>", One("ser", "v", {"", "pl", "1", "pri"})},
      {"ter<vbhaver><pii><p3><sg>", One("ter", "v", {"", "sg", "3", "pii"})},
      {"poder<vbmod><inf>", One("poder", "v", {"", "", "", "inf"})},
      {"o<det><def><m><sg>", One("o", "det", {"m", "sg", "", ""})},
      {"o<detnt>", One("o", "det", {"nt", "", "", ""})},
      {"ele<prn><tn><p3><m><sg>", One("ele", "pro", {"m", "sg", "3", ""})},
      {"de<pr>", One("de", "p", {"", "", "", ""})},
      {"muito<preadv>", One("muito", "preadv", {"", "", "", ""})},
      {"que<rel><an><mf><sp>", One("que", "rel", {"", "", "", ""})},
      {"ma\xC3\xA7\xC3\xA3<n><f><sg>", One("ma\xE7\xE3", "n", {"f", "sg", "", ""})},
      {"\xC3\x89rica<np><ant><f><sg>", One("\xE9rica", "np", {"f", "sg", "", ""})},
  };
  for (const auto& [reading, expected] : cases) {
    std::vector<MorfoReading> got = ToMorfoReadings({reading});
    ASSERT_EQ(got.size(), 1u) << reading;
    EXPECT_EQ(got[0], expected) << reading;
  }
}

TEST(ToMorfoReadings, ParticipleIsAlsoAnAdjective) {
  // The adjective comes second and keeps gender and number but not the pp.
  EXPECT_EQ(ToMorfoReadings({"cansar<vblex><pp><f><pl>"}),
            (std::vector<MorfoReading>{One("cansar", "v", {"f", "pl", "", "pp"}),
                                       One("cansar", "adj", {"f", "pl", "", ""})}));
  // Not so for the auxiliaries.
  EXPECT_EQ(ToMorfoReadings({"ser<vbser><pp><m><sg>"}).size(), 1u);
}

TEST(ToMorfoReadings, ContractionKeepsItsParts) {
  // The plus sign separates parts of one reading, so the result is one reading with two parts and
  // not two readings.
  std::vector<MorfoReading> got = ToMorfoReadings({"de<pr>+ele<prn><tn><p3><m><sg>"});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].parts, (std::vector<MorfoPart>{{"de", "p", {}}, {"ele", "pro", {"m", "sg", "3", ""}}}));
}

TEST(ToMorfoReadings, SameFieldsOnceAndBrokenReadingsSkipped) {
  // The tags def and ind both end up as the same det, so the second reading is a duplicate. "<n>"
  // has no lemma and "semetiqueta" has no tag, so neither gives a reading.
  EXPECT_EQ(ToMorfoReadings({"o<det><def><m><sg>", "o<det><ind><m><sg>", "<n>", "semetiqueta"}),
            (std::vector<MorfoReading>{One("o", "det", {"m", "sg", "", ""})}));
}

}  // namespace
}  // namespace quorvella
