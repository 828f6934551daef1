/*
 * A text view is driven through its selection, and its text, per-character attributes and caret
 * are checked after the edits. Callers set SelStart first and SelLength second, then read or
 * change what is selected. Colour, style and replacement text all act through that one selection,
 * which the view keeps between calls. The later tests cover erasing by flags, copying attributes,
 * and loading from a file, where a failed load must not disturb the text.
 */
#include "rich_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "file_error.h"
#include "test_support.h"

namespace quorvella {
namespace {

using testing::TempDir;
using testing::WriteBytes;

const TextColor kRed = TextColor::Rgb(255, 0, 0);

TEST(RichTextTest, LinesTextEndsEveryLineWithCrLf) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      // written, Text, Lines.Text
      {"", "", ""},
      {"s[sn[eu]]", "s[sn[eu]]", "s[sn[eu]]\r\n"},
      {"a\r\nb\r\n", "a\r\nb", "a\r\nb\r\n"},
      {"a\rb\nc", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n"},
      {"a\r\n\r\n", "a\r\n", "a\r\n\r\n"},
      {"\r\n\r\nx", "\r\n\r\nx", "\r\n\r\nx\r\n"},
      {" ", " ", " \r\n"},
  };
  for (const auto& [written, text, lines] : cases) {
    RichText view;
    // Writing takes CR, LF or CR LF as a line end and absorbs one at the very end. "a\r\n\r\n" is
    // therefore held as "a\r\n", and LinesText puts the absorbed one back.
    view.SetLinesText(written);
    EXPECT_EQ(view.Text(), text) << written;
    EXPECT_EQ(view.LinesText(), lines) << written;
    // The attributes run parallel to the text, with CR and LF counted as a character each.
    EXPECT_EQ(view.Attributes().size(), view.Length());
    view.SetLinesText(view.LinesText());
    EXPECT_EQ(view.Text(), text) << "Lines.Text must read back as it was written";
  }
}

TEST(RichTextTest, ClearAndAddLine) {
  RichText view;
  view.AddLine("Calculando express\xE3o...");
  view.AddLine("Erro no aplicativo Go.exe");
  EXPECT_EQ(view.LinesText(), "Calculando express\xE3o...\r\nErro no aplicativo Go.exe\r\n");
  view.Clear();
  EXPECT_EQ(view.Length(), 0u);
  EXPECT_EQ(view.LinesText(), "");
  view.AddLine("x");
  EXPECT_EQ(view.Text(), "x");
  EXPECT_EQ(view.Attributes().size(), 1u);
}

TEST(RichTextTest, SelectionIsClampedToTheText) {
  RichText view;
  view.SetLinesText("abc");
  view.SetSelStart(1);
  // From position 1 only 3 - 1 = 2 characters remain, so the 5 asked for becomes 2.
  view.SetSelLength(5);
  EXPECT_EQ(view.SelStart(), 1u);
  EXPECT_EQ(view.SelLength(), 2u);
  EXPECT_EQ(view.SelText(), "bc");
  // A start past the end lands on the end, 3, where no length can be selected.
  view.SetSelStart(7);
  view.SetSelLength(1);
  EXPECT_EQ(view.SelStart(), 3u);
  EXPECT_EQ(view.SelLength(), 0u);
  EXPECT_EQ(view.SelText(), "");
  view.SetSelColor(kRed);  // selects nothing, changes nothing
  for (const auto& a : view.Attributes()) EXPECT_EQ(a, view.defaults());
  view.SelectAll();
  EXPECT_EQ(view.SelText(), "abc");
}

TEST(RichTextTest, ColourAndStyleActOnTheSelectionOnly) {
  RichText view;
  view.SetLinesText("sn,x");
  view.SetSelStart(0);
  view.SetSelLength(2);
  view.SetSelColor(kRed);
  view.SetSelStyle(kBold | kItalic);
  // A style write replaces the whole set of flags: italic, set just before, must be gone.
  view.SetSelStyle(kBold);
  EXPECT_EQ(view.AttributesAt(0).color, kRed);
  EXPECT_EQ(view.AttributesAt(1).style, kBold);
  EXPECT_EQ(view.AttributesAt(2), view.defaults());
  EXPECT_EQ(view.SelAttributes().color, kRed);
  // Moving the start also collapses the selection to length 0.
  view.SetSelStart(2);  // empty: the character before it
  EXPECT_EQ(view.SelAttributes().color, kRed);
  // Nothing precedes position 0, so the defaults are reported although the character at 0 is red.
  view.SetSelStart(0);
  EXPECT_EQ(view.SelAttributes(), view.defaults());
}

TEST(RichTextTest, SelTextWriteKeepsNeighboursAndInheritsFromTheLeft) {
  RichText view;
  view.SetLinesText("sn,x");
  view.SetSelStart(0);
  view.SetSelLength(2);
  view.SetSelColor(kRed);
  view.SetSelStart(2);
  view.SetSelLength(1);
  // Writing an empty text is how a selection is deleted. The caret stays where the comma was, and
  // the "x" that moves up to index 2 keeps its own attributes.
  view.SetSelText("");
  EXPECT_EQ(view.Text(), "snx");
  EXPECT_EQ(view.AttributesAt(1).color, kRed);
  EXPECT_EQ(view.AttributesAt(2), view.defaults());
  EXPECT_EQ(view.SelStart(), 2u);
  EXPECT_EQ(view.SelLength(), 0u);

  view.SetSelText("yz");  // after the red "n"
  EXPECT_EQ(view.Text(), "snyzx");
  EXPECT_EQ(view.AttributesAt(2).color, kRed);
  EXPECT_EQ(view.AttributesAt(3).color, kRed);
  EXPECT_EQ(view.AttributesAt(4), view.defaults());
  // The caret ends behind the inserted text, 2 + 2 = 4, so a further write would continue from
  // there.
  EXPECT_EQ(view.SelStart(), 4u);

  view.SetSelStart(0);
  view.SetSelText("[");  // at 0: the defaults
  EXPECT_EQ(view.Text(), "[snyzx");
  EXPECT_EQ(view.AttributesAt(0), view.defaults());
  EXPECT_EQ(view.AttributesAt(1).color, kRed);
}

TEST(RichTextTest, EraseFlaggedKeepsTheOthersAttributes) {
  RichText view;
  view.SetLinesText("sn,a\r\nb,");
  view.SetSelStart(0);
  view.SetSelLength(2);
  view.SetSelColor(kRed);
  // One flag per character, line ends included: the 8 flags match s n , a CR LF b , and erase the
  // commas at 2 and 7, leaving 6.
  view.EraseFlagged({false, false, true, false, false, false, false, true});
  EXPECT_EQ(view.Text(), "sna\r\nb");
  EXPECT_EQ(view.AttributesAt(1).color, kRed);
  EXPECT_EQ(view.AttributesAt(2), view.defaults());
  EXPECT_EQ(view.Attributes().size(), 6u);
  // Six characters are left, so a vector with a single flag does not fit and is refused.
  EXPECT_THROW(view.EraseFlagged({true}), std::invalid_argument);
}

TEST(RichTextTest, AssignSelAttributesCopiesAllButTheSize) {
  CharAttributes box_defaults;
  box_defaults.typeface = "Times New Roman";
  box_defaults.size = 16;
  RichText box(box_defaults);
  box.SetLinesText("ab");
  CharAttributes from;
  from.color = kRed;
  from.style = kBold;
  from.typeface = "Tahoma";
  from.charset = 0;
  from.pitch = 2;
  from.size = 13;
  box.SetSelStart(1);
  box.SetSelLength(1);
  box.AssignSelAttributes(from);
  CharAttributes expected = from;
  // The box keeps its own size of 16; the 13 of the source must not come across.
  expected.size = 16;
  EXPECT_EQ(box.AttributesAt(1), expected);
  EXPECT_EQ(box.AttributesAt(0), box_defaults);
}

TEST(RichTextTest, LoadFromFileReplacesTheText) {
  TempDir dir;
  WriteBytes(dir.File("resultado.pl"), "s[sn,[eu]]\r\ns[sv,[corro]]\r\n");
  RichText view;
  view.AddLine("Calculando express\xE3o...");
  view.SetSelStart(0);
  view.SetSelLength(3);
  view.SetSelColor(kRed);
  // Loading replaces both the old line and its red colouring, so the new text starts in the
  // defaults.
  view.LoadFromFile(dir.File("resultado.pl"));
  EXPECT_EQ(view.LinesText(), "s[sn,[eu]]\r\ns[sv,[corro]]\r\n");
  for (const auto& a : view.Attributes()) EXPECT_EQ(a, view.defaults());

  WriteBytes(dir.File("resultado.pl"), "");
  view.LoadFromFile(dir.File("resultado.pl"));
  EXPECT_EQ(view.LinesText(), "");
}

TEST(RichTextTest, LoadFromFileFailuresLeaveTheTextUnchanged) {
  TempDir dir;
  RichText view;
  view.SetLinesText("kept");
  // Tries one load that must fail and checks both the message and that the text survived. As the
  // view is unchanged each time, the calls do not depend on one another.
  auto expect_error = [&](const std::string& path, const std::string& message) {
    try {
      view.LoadFromFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const ReportedError& e) {
      EXPECT_EQ(e.what(), message);
    }
    EXPECT_EQ(view.Text(), "kept");
  };
  expect_error("no_such_dir/resultado.pl", "Cannot open file no_such_dir/resultado.pl");
  expect_error(dir.File("resultado.pl"), "Cannot open file " + dir.File("resultado.pl"));
  expect_error(dir.path().string(), "Cannot open file " + dir.path().string());

  // Sparse, so the test writes almost nothing.
  WriteBytes(dir.File("huge.pl"), "x");
  // truncate extends the one-byte file to a single byte over the limit. It needs an existing file,
  // hence the write before it. This file can be opened, so the message differs from the ones
  // above.
  ASSERT_EQ(truncate(dir.File("huge.pl").c_str(), RichText::kMaxLoadBytes + 1), 0);
  expect_error(dir.File("huge.pl"), "Failed to Load Stream");
}

}  // namespace
}  // namespace quorvella
