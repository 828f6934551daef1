// The precomputed table must give exactly what the transducer gives.
#include "morphology_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "fst_analyser.h"
#include "lt_output.h"
#include "morphology.h"
#include "transducer_forms.h"
#include "word_lookup.h"

namespace quorvella {
namespace {

// The analyser is loaded once for the whole suite and shared. It has to be static because the
// framework makes a new fixture object for each test.
class MorphologyTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetTransducerModule(QUORVELLA_TRANSDUCER_MODULE);
    analyser_ = new FstAnalyser;
    std::string problem;
    ASSERT_TRUE(analyser_->Load(QUORVELLA_MORPHOLOGY_FST, &problem)) << problem;
  }
  static void TearDownTestSuite() { delete analyser_; }

  // The process id keeps test programs running side by side apart. Within one process the path is
  // the same at each call, so tests add suffixes to it and remove the file when done.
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
  // A table opens only with the stamp it was written with, so this also checks that the built
  // table belongs to the present transducer file.
  ASSERT_TRUE(table.Open(QUORVELLA_BUILT_TABLE, *StampOf(QUORVELLA_MORPHOLOGY_FST)))
      << "no table from the word list at " << QUORVELLA_BUILT_TABLE;
  ASSERT_GT(table.size(), 100000u);
  // Every 97th entry of the table, and words whose lookup has a twist.
  std::vector<std::string> words = {"menino", "comeu", "do", "\xE0", "maria", "paulo",
                                    "cansados", "ma\xE7\xE3", "p\xE3o", "rosa"};
  // A stride of 97 spreads the sample over the whole table while looking up only about one word in
  // a hundred.
  for (std::size_t i = 0; i < table.size(); i += 97) words.push_back(table.Key(i));
  std::size_t known = 0;
  for (const std::string& word : words) {
    // Find has three outcomes: no value for a word the table lacks, an empty list for a word
    // stored without readings, and otherwise the readings.
    std::optional<std::vector<std::string>> stored = table.Find(word);
    ASSERT_TRUE(stored.has_value()) << word;
    EXPECT_EQ(*stored, LookUpWord(*analyser_, word)) << word;
    known += stored->empty() ? 0 : 1;
  }
  // If both sides gave empty lists everywhere, the comparisons above would still pass; this
  // demands readings for more than a quarter of the words.
  EXPECT_GT(known, words.size() / 4);
  EXPECT_FALSE(table.Find("xyzzyq").has_value());
}

// A word the table lacks is one the transducer has no reading for: words
// near those of the table (a letter more, less or changed, names of places
// and people, unaccented spellings) are either in it or unknown to the
// transducer.
TEST_F(MorphologyTableTest, BuiltTableHoldsEveryWordTheTransducerReads) {
  MorphologyTable table;
  ASSERT_TRUE(table.Open(QUORVELLA_BUILT_TABLE, *StampOf(QUORVELLA_MORPHOLOGY_FST)));
  // Only a table marked as complete lets a miss mean that the word is unknown, and the rest of
  // this test depends on that.
  ASSERT_TRUE(table.HoldsEveryKnownWord());
  std::set<std::string> words = {"tres", "lisboa", "coimbra", "brasil", "portugal", "joao",
                                 "jo\xE3o", "europa", "onu", "ue", "eua", "afonso", "xyzzyq"};
  // Fifteen letters of one byte each in CP1252, so indexing by byte always picks a whole letter.
  const std::string letters = "aeiosrmnl\xE1\xE3\xE7\xE9\xEA\xF3";
  for (std::size_t i = 0; i < table.size(); i += 53) {
    const std::string key = table.Key(i);
    // Cutting a letter from a key of one letter would leave an empty word.
    if (key.size() < 2) continue;
    words.insert(key.substr(0, key.size() - 1));
    words.insert(key.substr(1));
    words.insert(key + letters[i % letters.size()]);
    std::string changed = key;
    // Dividing by 7 makes this letter vary differently from the appended one. At i = 53 the key
    // gets "l" at its end (53 % 15 = 8), while its middle letter becomes "n" (53 / 7 = 7). A
    // change that gives back the same word does no harm.
    changed[changed.size() / 2] = letters[(i / 7) % letters.size()];
    words.insert(changed);
  }
  std::size_t read = 0, held_with_readings = 0;
  for (const std::string& word : words) {
    std::vector<std::string> readings = LookUpWord(*analyser_, word);
    std::optional<std::vector<std::string>> stored = table.Find(word);
    // A word that the transducer reads must be in the table. The reverse is not required, since
    // the table may hold words without readings, but whatever it holds must agree.
    if (!readings.empty()) {
      ++read;
      ASSERT_TRUE(stored.has_value()) << word << " is read by the transducer";
    }
    if (stored.has_value()) {
      EXPECT_EQ(*stored, readings) << word;
      held_with_readings += stored->empty() ? 0 : 1;
    }
  }
  // Guards against a sample made almost wholly of non-words, which would prove little: more than
  // one in twenty must be read.
  EXPECT_GT(read, words.size() / 20);
  EXPECT_EQ(held_with_readings, read);
}

// With such a table, a word it lacks is answered without the transducer;
// without the table's word, the transducer is loaded (here it is gone, so
// the lookup fails and says so).
TEST_F(MorphologyTableTest, WordOutsideACompleteTableNeedsNoTransducer) {
  const std::string path = TempPath();
  const std::string transducer = path + ".bin";
  for (bool every_known_word : {true, false}) {
    SCOPED_TRACE(every_known_word);
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // stamp is taken. Each round writes it anew because the previous one removed it.
    std::ofstream(transducer) << "o transdutor";
    std::string problem;
    ASSERT_TRUE(WriteMorphologyTable(path, *StampOf(transducer), {{"menino", "menino<n><m><sg>"}},
                                     &problem, every_known_word))
        << problem;
    // Built while the transducer file still exists, so that its stamp can match the table's.
    // Removing the file afterwards makes any later attempt to load it fail.
    Morphology morphology(transducer, path);
    ASSERT_TRUE(morphology.UsesTable());
    std::remove(transducer.c_str());
    // Filled beforehand, so that an empty list afterwards proves that Readings cleared it.
    std::vector<std::string> readings = {"leitura"};
    // The complete table answers true with no readings. The other one has to turn to the missing
    // transducer, so it returns false and sets the problem.
    EXPECT_EQ(morphology.Readings("tres", &readings, &problem), every_known_word);
    EXPECT_EQ(problem.empty(), every_known_word) << problem;
    if (every_known_word) {
      EXPECT_TRUE(readings.empty());
    }
    EXPECT_FALSE(morphology.LoadedTransducer());
    // A word in the table is still answered in the second round, after the failed attempt to load
    // the transducer.
    EXPECT_TRUE(morphology.Readings("menino", &readings, &problem));
    EXPECT_EQ(readings, std::vector<std::string>{"menino<n><m><sg>"});
  }
  std::remove(path.c_str());
}

// The forms are read from the transducer's file; endless ones (a pattern
// of letters) are refused, since no table can hold them.
TEST_F(MorphologyTableTest, TransducerFormsAreThoseItEndsOn) {
  struct Case {
    const char* what;
    const char* entries;
    bool finite;
    std::set<std::string> forms;
  };
  // In the first dictionary "a1" is an entry but not an expected form, since a digit is not a
  // letter. The other forms keep their capitals and stay in UTF-8. The pattern [a-z]+ in the
  // second has no longest match, so its forms cannot be listed.
  const std::vector<Case> cases = {
      {"palavras", "<e><p><l>casa</l><r>casa<s n=\"n\"/></r></p></e>"
                   "<e><p><l>Lisboa</l><r>Lisboa<s n=\"np\"/></r></p></e>"
                   "<e><p><l>r\xC3\xA1pido</l><r>r\xC3\xA1pido<s n=\"adj\"/></r></p></e>"
                   "<e><p><l>a1</l><r>a1<s n=\"n\"/></r></p></e>",
       true, {"casa", "Lisboa", "r\xC3\xA1pido"}},
      {"padr\xE3o de letras", "<e><re>[a-z]+</re><p><l></l><r><s n=\"n\"/></r></p></e>", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dix = TempPath() + ".dix", bin = TempPath() + ".bin";
    // This stream too is closed at the end of its statement, before lt-comp reads the file.
    std::ofstream(dix) << "<dictionary><alphabet>abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                          "\xC3\xA1</alphabet><sdefs><sdef n=\"n\"/><sdef n=\"np\"/>"
                          "<sdef n=\"adj\"/></sdefs><section id=\"main\" type=\"standard\">"
                       << c.entries << "</section></dictionary>\n";
    // lr compiles the left side as input, the direction used for analysis. The test needs lt-comp
    // on the path.
    const std::string compile = "lt-comp lr '" + dix + "' '" + bin + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
    std::set<std::string> forms;
    std::string problem;
    EXPECT_EQ(TransducerLetterForms(bin, &forms, &problem), c.finite) << problem;
    // After a refusal, what was collected so far is left unchecked.
    if (c.finite) {
      EXPECT_EQ(forms, c.forms);
    }
    std::remove(dix.c_str());
    std::remove(bin.c_str());
  }
}

TEST_F(MorphologyTableTest, LookUpAddsProperNounsOfTheCapitalisedForm) {
  // The word is looked up as written and also with a capital, and both results must be there: the
  // common noun and the proper name. paulo below has only the second.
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
  // The entries are given out of alphabetical order on purpose of no caller having to sort them. A
  // slash separates the readings of one word, and an empty text stores a word known to have none.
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
  // The stamp differs by one in its last number only, which is enough for the table to be refused.
  EXPECT_FALSE(stale.Open(path, FileStamp{123, 456, 790}));
  // A damaged table is refused or misses; it never crashes.
  std::filesystem::resize_file(path, 60);
  MorphologyTable damaged;
  // Either outcome is accepted for the shortened file: it does not open, or it opens and lacks the
  // word.
  if (damaged.Open(path, stamp)) {
    EXPECT_FALSE(damaged.Find("menino").has_value());
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace quorvella
