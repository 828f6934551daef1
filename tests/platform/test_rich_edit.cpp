// The rich-edit control: what it shows of its model.
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "rich_edit.h"

using quorvella::CharAttributes;
using quorvella::RichText;
using quorvella::TextColor;
using quorvella::platform::RichEdit;

namespace {

// The base attributes for unformatted text; size 13 shows up as a pixel size of 13.
CharAttributes ViewFont() {
  CharAttributes a;
  a.typeface = "Tahoma";
  a.size = 13;
  return a;
}

// "s[sn[eu]]" with "sn" red and bold, as highlighting leaves it.
void FillHighlighted(RichText& model) {
  // Colour and style apply to the current selection, so start and length come first. In
  // "s[sn[eu]]", start 2 and length 2 cover "sn".
  model.SetLinesText("s[sn[eu]]");
  model.SetSelStart(2);
  model.SetSelLength(2);
  model.SetSelColor(TextColor::Rgb(255, 0, 0));
  model.SetSelStyle(quorvella::kBold);
  model.SetSelStart(0);
}

// A cursor reports the format of the character before it, hence the step of one: position 5 is
// read with the cursor at 6. The cast only satisfies QTextCursor's constructor; nothing is
// modified.
QTextCharFormat FormatAt(const QTextDocument* doc, int position) {
  QTextCursor cursor(const_cast<QTextDocument*>(doc));
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

}  // namespace

// The model and the shown document are separate: the tests change the model, then call Refresh
// before looking at the document.
class RichEditTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTextLinesAndAttributes() {
    RichEdit edit(nullptr, ViewFont());
    RichText& model = edit.Model();
    // The model takes one byte per character here, so "sn" starts at 5, just as it does in the
    // Unicode document.
    model.AddLine("ma\xE7\xE3 sn");
    model.AddLine("sv");
    model.SetSelStart(5);
    model.SetSelLength(2);
    model.SetSelColor(TextColor::Rgb(255, 0, 0));
    model.SetSelStyle(quorvella::kBold | quorvella::kUnderline);
    edit.Refresh();

    const QTextDocument* doc = edit.document();
    QCOMPARE(doc->toPlainText(), QString::fromUtf8("maçã sn\nsv"));
    QCOMPARE(doc->blockCount(), 2);
    const QTextCharFormat label = FormatAt(doc, 5);
    QCOMPARE(label.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(label.fontWeight(), int(QFont::Bold));
    QVERIFY(label.fontUnderline());
    // The first line fills positions 0 to 6 and the line break takes 7, so the second line starts
    // at 8.
    const QTextCharFormat plain = FormatAt(doc, 8);  // "s" of "sv"
    // Plain text carries no colour of its own, which leaves it to the palette.
    QVERIFY(!plain.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(plain.fontWeight() != int(QFont::Bold));
    QCOMPARE(plain.font().pixelSize(), 13);
    QCOMPARE(plain.font().family(), QStringLiteral("Tahoma"));
  }

  void RunsOfEqualAttributesAreOneFragment() {
    RichEdit edit(nullptr, ViewFont());
    FillHighlighted(edit.Model());
    edit.Refresh();
    QStringList fragments;
    for (auto it = edit.document()->begin().begin(); !it.atEnd(); ++it) {
      fragments << it.fragment().text();
    }
    // Three fragments show that neighbouring characters with equal attributes were not split up,
    // even inside "[eu]]".
    QCOMPARE(fragments, (QStringList{"s[", "sn", "[eu]]"}));
  }

  void RefreshReplacesWhatWasShown() {
    RichEdit edit(nullptr, ViewFont());
    FillHighlighted(edit.Model());
    edit.Refresh();
    edit.Model().Clear();
    edit.Refresh();
    QCOMPARE(edit.document()->toPlainText(), QString());
  }

  void DisabledViewKeepsRedAndDarkText() {
    RichEdit edit(nullptr, ViewFont());
    edit.resize(200, 60);
    // Qt normally draws a disabled widget's text in a greyed palette, which would lift the darkest
    // pixel checked below.
    edit.SetEnabled(false);
    FillHighlighted(edit.Model());
    edit.Refresh();
    const QImage image = edit.grab().toImage();
    bool red = false;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red = true;
        // Only neutral pixels count, so the red label cannot pass for dark window text.
        if (c.red() == c.green() && c.green() == c.blue()) darkest = std::min(darkest, c.red());
      }
    }
    QVERIFY(!edit.isEnabled());
    QVERIFY(red);
    QVERIFY2(darkest < 60, "window-text characters are greyed out");
  }

  void SelectionStartIsBroughtIntoSight() {
    RichEdit edit(nullptr, ViewFont());
    edit.resize(200, 80);
    edit.show();
    RichText& model = edit.Model();
    for (int i = 0; i < 100; ++i) model.AddLine("line " + std::to_string(i));
    // Three characters before the end lies within the last line, far below what 80 pixels of
    // height can show.
    model.SetSelStart(model.Length() - 3);
    edit.Refresh();
    QVERIFY(edit.verticalScrollBar()->value() > 0);
    // Going back to the start checks the other direction: Refresh must also scroll up, all the way
    // to 0.
    model.SetSelStart(0);
    edit.Refresh();
    QCOMPARE(edit.verticalScrollBar()->value(), 0);
  }
};

QTEST_MAIN(RichEditTest)
#include "test_rich_edit.moc"
