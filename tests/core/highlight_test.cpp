#include "highlight.h"

#include <gtest/gtest.h>

#include <random>

#include "highlight_reference.h"

namespace quorvella {
namespace {

const TextColor kRed = TextColor::Rgb(255, 0, 0);

// One character per position: '^' red and bold alone, '.' the defaults,
// '?' anything else.
std::string Marks(const RichText& view) {
  std::string marks;
  for (const CharAttributes& a : view.Attributes()) {
    CharAttributes red_bold = view.defaults();
    red_bold.color = kRed;
    red_bold.style = kBold;
    marks.push_back(a == red_bold ? '^' : a == view.defaults() ? '.' : '?');
  }
  return marks;
}

// The view as the poll leaves it: the answer in the default attributes, the
// first character selected.
RichText ViewWithAnswer(const std::string& answer) {
  RichText view;
  view.SetLinesText(answer);
  view.SetSelStart(0);
  view.SetSelLength(1);
  return view;
}

struct Case {
  std::string entry, text, marks;
};

TEST(HighlightTest, WorkedExampleAndEdgeCases) {
  const Case cases[] = {
      {"s[sn,[eu] sv,[corro]]\r\n", "s[sn[eu] sv[corro]]", "..^^.....^^........"},
      {"sadv,bem", "sadvbem", "^^^^..."},
      {"adv_bar,x", "adv_barx", "^^^^^^^."},
      {"sp,,p,de", "sppde", "^^^.."},
      {"hifen,x", "hifenx", "....^."},
      {"SN,x", "SNx", "..."},
      {"s,sn", "ssn", "..."},
      {"sn,a\r\nsv,b", "sna\r\nsvb", "^^...^^."},
      {",,,", "", ""},
      {"s[sn[eu]]", "s[sn[eu]]", "........."},
      // Occurrences formed by deleting a comma, and tails of labels.
      {"s,adv,", "sadv", ".^^^"},
      {"sa,dv,", "sadv", "...^"},
      {"n_bar,,", "n_bar", "^^^^^"},
      {"sv,,v,", "svv", "^^^"},
      {"sp,p,,", "spp", "^^^"},
      {"adj_bar,adj,sadj,", "adj_baradjsadj", "^^^^^^^^^^^^^^"},
  };
  for (const Case& c : cases) {
    RichText view = ViewWithAnswer(c.entry);
    HighlightConstituents(view);
    EXPECT_EQ(view.Text(), c.text) << c.entry;
    EXPECT_EQ(Marks(view), c.marks) << c.entry;
  }
}

TEST(HighlightTest, TextWithoutPatternOrCommaIsLeftAsItWas) {
  RichText view = ViewWithAnswer("s[sn[eu]]\r\n");
  view.SetSelStart(2);
  view.SetSelLength(2);
  view.SetSelColor(TextColor::Rgb(0, 0, 255));
  view.SetSelStart(0);
  view.SetSelLength(1);
  const auto before = view.Attributes();
  HighlightConstituents(view);
  EXPECT_EQ(view.Text(), "s[sn[eu]]");
  EXPECT_EQ(view.Attributes(), before);
  EXPECT_EQ(view.SelStart(), 0u);
  EXPECT_EQ(view.SelLength(), 1u);
}

// Random answers built from pieces of labels, commas, brackets, blanks and
// line breaks; some characters start with attributes of their own. The fast
// form must leave exactly what the stepwise one leaves: text, every
// character's attributes, and the selection.
TEST(HighlightTest, MatchesTheStepwiseFormOnGeneratedTexts) {
  static const char* const kPieces[] = {
      "adj_bar", "adv_bar", "sp",  "vl",  "n_bar", "sn",   "sv", "sadv", "adv", "v",
      "v_bar",   "sadj",    "adj", "p",   "n",     "pro",  "det", "s",   "a",   "d",
      "j",       "_bar",    "_",   "bar", "r",     "o",    "eu", "SN",   "x",   "\xE9",
      ",",       ",",       ",",   ",",   ",,",    "[",    "]",  " ",    " ",   "\r\n",
      "\r",      "\n",
  };
  std::mt19937 random(20240611);
  const int kCases = 5000;
  for (int n = 0; n < kCases; ++n) {
    std::string answer;
    const int pieces = static_cast<int>(random() % 40);
    for (int i = 0; i < pieces; ++i) answer += kPieces[random() % std::size(kPieces)];

    RichText fast = ViewWithAnswer(answer);
    if (n % 3 == 0 && fast.Length() > 0) {
      for (int k = 0; k < 3; ++k) {
        fast.SetSelStart(random() % fast.Length());
        fast.SetSelLength(random() % 4);
        fast.SetSelColor(TextColor::Rgb(0, 0, static_cast<std::uint8_t>(random())));
        fast.SetSelStyle(static_cast<std::uint8_t>(random() % 16));
      }
      fast.SetSelStart(0);
      fast.SetSelLength(1);
    }
    RichText stepwise = fast;

    HighlightConstituents(fast);
    reference::HighlightConstituentsStepwise(stepwise);
    ASSERT_EQ(fast.Text(), stepwise.Text()) << "case " << n << ": " << answer;
    ASSERT_EQ(fast.Attributes(), stepwise.Attributes()) << "case " << n << ": " << answer;
    ASSERT_EQ(fast.SelStart(), stepwise.SelStart()) << "case " << n << ": " << answer;
    ASSERT_EQ(fast.SelLength(), stepwise.SelLength()) << "case " << n << ": " << answer;
  }
}

}  // namespace
}  // namespace quorvella
