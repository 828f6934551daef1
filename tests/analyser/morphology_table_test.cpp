// The precomputed table must give exactly what the transducer gives.
#include "morphology_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "fst_analyser.h"
#include "lt_output.h"
#include "word_lookup.h"

namespace quorvella {
namespace {

class MorphologyTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetTransducerModule(QUORVELLA_TRANSDUCER_MODULE);
    analyser_ = new FstAnalyser;
    std::string problem;
    ASSERT_TRUE(analyser_->Load(QUORVELLA_MORPHOLOGY_FST, &problem)) << problem;
  }
  static void TearDownTestSuite() { delete analyser_; }

  std::string TempPath() {
    return (std::filesystem::temp_directory_path() /
            ("quorvella-tabela-" + std::to_string(::getpid()) + ".tab"))
        .string();
  }

  static FstAnalyser* analyser_;
};

FstAnalyser* MorphologyTableTest::analyser_ = nullptr;

TEST_F(MorphologyTableTest, BuiltTableAgreesWithTheTransducer) {
  MorphologyTable table;
  ASSERT_TRUE(table.Open(QUORVELLA_BUILT_TABLE, *StampOf(QUORVELLA_MORPHOLOGY_FST)))
      << "no table from the word list at " << QUORVELLA_BUILT_TABLE;
  ASSERT_GT(table.size(), 100000u);
  // Every 97th entry of the table, and words whose lookup has a twist.
  std::vector<std::string> words = {"menino", "comeu", "do", "\xE0", "maria", "paulo",
                                    "cansados", "ma\xE7\xE3", "p\xE3o", "rosa"};
  for (std::size_t i = 0; i < table.size(); i += 97) words.push_back(table.Key(i));
  std::size_t known = 0;
  for (const std::string& word : words) {
    std::optional<std::vector<std::string>> stored = table.Find(word);
    ASSERT_TRUE(stored.has_value()) << word;
    EXPECT_EQ(*stored, LookUpWord(*analyser_, word)) << word;
    known += stored->empty() ? 0 : 1;
  }
  EXPECT_GT(known, words.size() / 4);
  EXPECT_FALSE(table.Find("xyzzyq").has_value());
}

TEST_F(MorphologyTableTest, LookUpAddsProperNounsOfTheCapitalisedForm) {
  std::vector<std::string> maria = LookUpWord(*analyser_, "maria");
  EXPECT_NE(std::find(maria.begin(), maria.end(), "maria<n><f><sg>"), maria.end());
  EXPECT_NE(std::find(maria.begin(), maria.end(), "Maria<np><ant><f><sg>"), maria.end());
  EXPECT_EQ(LookUpWord(*analyser_, "paulo"), std::vector<std::string>{"Paulo<np><ant><m><sg>"});
  EXPECT_EQ(LookUpWord(*analyser_, "do"),
            (std::vector<std::string>{"de<pr>+o<detnt>", "de<pr>+o<det><def><m><sg>"}));
  EXPECT_TRUE(LookUpWord(*analyser_, "xyzzyq").empty());
}

TEST_F(MorphologyTableTest, RoundTripAndStaleTable) {
  std::string path = TempPath();
  FileStamp stamp{123, 456, 789};
  std::string problem;
  ASSERT_TRUE(WriteMorphologyTable(
      path, stamp,
      {{"menino", "menino<n><m><sg>"}, {"xyzzyq", ""}, {"a", "a<pr>/o<det><def><f><sg>"}},
      &problem))
      << problem;
  {
    MorphologyTable table;
    ASSERT_TRUE(table.Open(path, stamp));
    EXPECT_EQ(table.Find("a"), (std::vector<std::string>{"a<pr>", "o<det><def><f><sg>"}));
    EXPECT_EQ(table.Find("menino"), std::vector<std::string>{"menino<n><m><sg>"});
    EXPECT_EQ(table.Find("xyzzyq"), std::vector<std::string>{});
    EXPECT_FALSE(table.Find("b").has_value());
    EXPECT_FALSE(table.Find("").has_value());
  }
  MorphologyTable stale;
  EXPECT_FALSE(stale.Open(path, FileStamp{123, 456, 790}));
  // A damaged table is refused or misses; it never crashes.
  std::filesystem::resize_file(path, 60);
  MorphologyTable damaged;
  if (damaged.Open(path, stamp)) {
    EXPECT_FALSE(damaged.Find("menino").has_value());
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace quorvella
