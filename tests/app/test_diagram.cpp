// The tree diagram window: Diagrama1Click copies the result view into the
// box with its attributes and shows the window; FormActivate fits the box to
// the window and lays the tree out; the paint event draws it.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <optional>

#include "app_test_support.h"
#include "highlight.h"
#include "rich_text.h"
#include "unit1.h"
#include "unit4.h"

using quorvella::CharAttributes;
using quorvella::DrawCommand;
using quorvella::RichText;
using quorvella::test::Program;

namespace {

// The result view as the poll leaves it: the answer, highlighted.
void ShowAnswer(const std::string& answer) {
  RichText& view = Form1->Memo1->Model();
  view.SetLinesText(answer);
  quorvella::HighlightConstituents(view);
  Form1->Memo1->Refresh();
}

DrawCommand Text(int x, int y, const char* s) { return {DrawCommand::kText, x, y, 0, 0, s}; }
DrawCommand Line(int x1, int y1, int x2, int y2) {
  return {DrawCommand::kLine, x1, y1, x2, y2, {}};
}

// s[sn[eu] sv[corro]], drawn in this order.
const std::vector<DrawCommand> kExample = {
    Text(50, 100, "s"),   Text(50, 125, "sn"),   Line(50, 125, 50, 150),
    Text(50, 150, "eu"),  Text(125, 125, "sv"),  Line(125, 125, 125, 150),
    Text(125, 150, "corro"),
};

bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }
bool IsDark(QRgb pixel) { return qGray(pixel) < 100; }

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class TestDiagram : public QObject {
  Q_OBJECT

 private slots:
  void init() { program_.emplace(); }
  void cleanup() {
    QCOMPARE(program_->errors.Reports(), QStringList{});
    program_.reset();
  }

  void createdHiddenHoldingSample() {
    QVERIFY(!Form4->isVisible());
    QCOMPARE(Form4->windowTitle(), QString::fromUtf8("Diagrama Arbóreo"));
    QCOMPARE(Form4->Edit1->Model().LinesText(), std::string("S[teste]\r\n"));
    QCOMPARE(Form4->Edit1->geometry(), QRect(8, 8, 721, 73));
    QVERIFY(!Form4->Edit1->isEnabled());
    QCOMPARE(Form4->Edit1->Model().defaults().typeface, std::string("Times New Roman"));
    QCOMPARE(Form4->Edit1->Model().defaults().size, 16);
    const Qt::WindowFlags flags = Form4->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form4->maximumWidth() > 750);  // sizeable
  }

  // Text and every attribute but the size come from the view; the labels
  // highlighted there are red and bold in the box.
  void copiesTextAndAttributes() {
    ShowAnswer("s[sn,[eu] sv,[corro]]");
    RichText& view = Form1->Memo1->Model();
    view.SetSelStart(4);  // one character in italic, fixed pitch
    view.SetSelLength(1);
    CharAttributes odd = view.SelAttributes();
    odd.style = quorvella::kItalic;
    odd.pitch = 1;
    odd.typeface = "Courier New";
    view.SetSelStyle(odd.style);
    view.AssignSelAttributes(odd);

    Form1->Diagrama1->trigger();

    const RichText& box = Form4->Edit1->Model();
    QCOMPARE(box.Text(), std::string("s[sn[eu] sv[corro]]"));
    QCOMPARE(Form4->Edit1->toPlainText(), QStringLiteral("s[sn[eu] sv[corro]]"));
    for (std::size_t i = 0; i < box.Length(); ++i) {
      const CharAttributes& from = view.AttributesAt(i);
      const CharAttributes& got = box.AttributesAt(i);
      const QByteArray where = QByteArray::number(qulonglong(i));
      QVERIFY2(got.color == from.color, where);
      QVERIFY2(got.style == from.style, where);
      QVERIFY2(got.typeface == from.typeface, where);
      QVERIFY2(got.charset == from.charset, where);
      QVERIFY2(got.pitch == from.pitch, where);
      QVERIFY2(got.size == 16, where);  // the box's own size
    }
    const CharAttributes red_bold = box.AttributesAt(2);  // "sn"
    QVERIFY(red_bold.color == quorvella::TextColor::Rgb(255, 0, 0));
    QCOMPARE(red_bold.style, std::uint8_t(quorvella::kBold));
    QCOMPARE(box.AttributesAt(9).style, std::uint8_t(quorvella::kBold));  // "sv"
    QVERIFY(box.AttributesAt(5).color == quorvella::TextColor::WindowText());
    QCOMPARE(box.AttributesAt(4).typeface, std::string("Courier New"));
    QCOMPARE(box.AttributesAt(4).pitch, 1);

    QVERIFY(Form4->isVisible());
    QTRY_VERIFY(Form4->isActiveWindow());
    QCOMPARE(Form4->LastCommands(), kExample);
  }

  // An empty view empties the box; nothing is laid out, and the window
  // still comes up.
  void emptyViewEmptiesBox() {
    ShowAnswer("s[sn,[eu]]");
    Form1->Diagrama1->trigger();
    QVERIFY(!Form4->LastCommands().empty());
    ShowAnswer("");
    Form4->hide();
    Form1->Diagrama1->trigger();
    QCOMPARE(Form4->Edit1->Model().Text(), std::string());
    QVERIFY(Form4->LastCommands().empty());
    QVERIFY(Form4->isVisible());
  }

  // The box is the window's outer width less 25, after showing and after
  // every resize.
  void boxFollowsWindowWidth() {
    ShowAnswer("s[sn,[eu]]");
    Form1->Diagrama1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QCOMPARE(Form4->frameGeometry().width(), 750);  // no frame offscreen
    QCOMPARE(Form4->Edit1->width(), 725);
    for (int width : {900, 300}) {
      Form4->resize(width, 400);
      QTRY_COMPARE(Form4->Edit1->width(), Form4->frameGeometry().width() - 25);
    }
    QCOMPARE(Form4->Edit1->height(), 73);
  }

  // What is painted: the lines in black, the texts in the window-text colour
  // (not red, although the box shows the labels red), over the lines they
  // cover; and painting settles instead of asking for itself again.
  void paintsTheLastLayout() {
    ShowAnswer("s[sn,[eu] sv,[corro]]");
    PaintCounter counter;
    Form4->installEventFilter(&counter);
    Form1->Diagrama1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QTest::qWait(50);
    const int settled = counter.paints;
    QVERIFY(settled >= 1);
    QTest::qWait(300);
    QCOMPARE(counter.paints, settled);

    const QImage image = Form4->grab().toImage();
    const int text_height = QFontMetrics(Form4->font()).height();
    QVERIFY(text_height < 25);
    // The line from "sv" down to "corro", one pixel wide; the text box of
    // "corro", drawn after it, covers its last point.
    QVERIFY(IsDark(image.pixel(125, 149)));
    QVERIFY(!IsDark(image.pixel(126, 149)));
    QVERIFY(!IsDark(image.pixel(124, 149)));
    QVERIFY(!IsDark(image.pixel(125, 150)));
    int dark = 0;
    for (int y = 125; y < 125 + text_height; ++y)
      for (int x = 125; x < 145; ++x) dark += IsDark(image.pixel(x, y));
    QVERIFY(dark > 10);  // "sv" itself
    for (int y = 90; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        QVERIFY2(!IsRed(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // In the box above, the labels are red.
    bool red_in_box = false;
    for (int y = 8; y < 81 && !red_in_box; ++y)
      for (int x = 8; x < 733 && !red_in_box; ++x) red_in_box = IsRed(image.pixel(x, y));
    QVERIFY(red_in_box);
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(TestDiagram)
#include "test_diagram.moc"
