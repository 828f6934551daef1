// The grammar viewer: a snapshot of "gram.pl" read with the runtime's line
// rules, file errors reported by the default report, one new viewer per
// "Ver &Gramática", Esc and "Ok" hiding it.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>
#include <memory>
#include <optional>

#include "app_test_support.h"
#include "application.h"
#include "unit1.h"
#include "unit3.h"

using quorvella::test::ErrorRecorder;
using quorvella::test::Program;
using quorvella::test::WorkDir;

namespace {

// The memo's lines, one per document block.
QStringList MemoLines(const TForm3* viewer) {
  QStringList lines;
  const QTextDocument* doc = viewer->Memo1->document();
  if (doc->isEmpty()) return lines;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    lines << block.text();
  return lines;
}

const QStringList kBaseGrammar{QStringLiteral("s --> [a].")};

// The program started with a one-line base grammar.
const Program::Files kBaseFiles{{"gram_prim.pl", "s --> [a].\r\n"}};

}  // namespace

class TestViewer : public QObject {
  Q_OBJECT

 private slots:
  void lineRules_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList abc{"a.", "b.", "c."};
    QTest::newRow("three lines, CR LF") << QByteArray("a.\r\nb.\r\nc.\r\n") << abc;
    QTest::newRow("three lines, no final CR LF") << QByteArray("a.\r\nb.\r\nc.") << abc;
    QTest::newRow("one line") << QByteArray("s --> sn, sv.") << QStringList{"s --> sn, sv."};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("CP1252 accents")
        << QByteArray("ma\xe7\xe3 \xf4\r\n") << QStringList{QString::fromUtf8("maçã ô")};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("lone LF inside a line, Ctrl-Z ends")
        << QByteArray("a\nb\rc\x1a" "d\r\n")
        << QStringList{QString("a") + QChar(QChar::LineSeparator) + "b", "c"};
  }

  // A viewer owned by the application, as start-up makes it: filled at
  // creation, hidden, and silent when the file reads well.
  void lineRules() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    WorkDir dir;
    dir.Write("gram.pl", bytes.toStdString());
    ErrorRecorder errors;
    auto viewer = std::make_unique<TForm3>(nullptr);
    QCOMPARE(MemoLines(viewer.get()), lines);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(errors.Reports(), QStringList{});
  }

  // A missing gram.pl: "File not found." is reported during creation, before
  // the viewer is shown; then the viewer is stored and shown, empty.
  void missingFileReportedThenEmptyViewer() {
    Program program(kBaseFiles);
    program.dir.Remove("gram.pl");
    QStringList reports;
    bool viewer_shown_during_report = false;
    // Records like ErrorRecorder (which restores the default at the end), and
    // notes whether a viewer was already on screen when the report came.
    quorvella::platform::Application::SetErrorReporter([&](const QString& text) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm3*>(w) && w->isVisible()) viewer_shown_during_report = true;
      reports << text;
    });
    TForm3* startup_viewer = Form3;
    Form1->VerGramtica1->trigger();
    QCOMPARE(reports, QStringList{QStringLiteral("File not found.")});
    QVERIFY(!viewer_shown_during_report);
    QVERIFY(Form3 != startup_viewer);
    QVERIFY(Form3->isVisible());
    QVERIFY(Form3->Memo1->document()->isEmpty());
  }

  // Each viewer keeps the grammar of its own moment; three can be open at
  // once, each hidden by its own "Ok" while the others stay.
  void snapshotsSideBySide() {
    Program program(kBaseFiles);
    TForm3* startup_viewer = Form3;
    Form1->VerGramtica1->trigger();
    TForm3* first = Form3;
    program.dir.Write("gram.pl", "second.\r\n");
    Form1->VerGramtica1->trigger();
    TForm3* second = Form3;
    program.dir.Write("gram.pl", "third.\r\n");
    Form1->VerGramtica1->trigger();
    TForm3* third = Form3;

    QCOMPARE(MemoLines(startup_viewer), kBaseGrammar);
    QVERIFY(!startup_viewer->isVisible());
    QCOMPARE(MemoLines(first), kBaseGrammar);
    QCOMPARE(MemoLines(second), QStringList{"second."});
    QCOMPARE(MemoLines(third), QStringList{"third."});
    for (TForm3* viewer : {first, second, third}) {
      QCOMPARE(viewer->parent(), Form1);
      QVERIFY(viewer->isVisible());
    }

    QTest::mouseClick(second->Button1, Qt::LeftButton);
    QVERIFY(!second->isVisible());
    QVERIFY(first->isVisible());
    QVERIFY(third->isVisible());
    QTest::mouseClick(first->Button1, Qt::LeftButton);
    QTest::mouseClick(third->Button1, Qt::LeftButton);
    QVERIFY(!first->isVisible() && !third->isVisible());
    QCOMPARE(MemoLines(first), kBaseGrammar);  // hidden, unchanged
    QVERIFY(Form1->isEnabled());
    QCOMPARE(program.errors.Reports(), QStringList{});
  }

  // Esc in the focused memo reaches the cancel button and hides the viewer;
  // other keys neither close it nor change its text.
  void escCloses() {
    Program program(kBaseFiles);
    Form1->VerGramtica1->trigger();
    TForm3* viewer = Form3;
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->Memo1->setFocus();
    QTest::keyClick(viewer->Memo1, Qt::Key_Return);
    QTest::keyClick(viewer->Memo1, Qt::Key_A);
    QTest::keyClick(viewer->Memo1, Qt::Key_Delete);
    QVERIFY(viewer->isVisible());
    QCOMPARE(MemoLines(viewer), kBaseGrammar);
    QTest::keyClick(viewer->Memo1, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
  }

  void fixedWindowAndMemo() {
    Program program(kBaseFiles);
    Form1->VerGramtica1->trigger();
    TForm3* viewer = Form3;
    QCOMPARE(viewer->windowTitle(), QString::fromUtf8("Gramática"));
    QCOMPARE(viewer->minimumSize(), QSize(522, 444));
    QCOMPARE(viewer->maximumSize(), QSize(522, 444));
    const Qt::WindowFlags flags = viewer->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(viewer->Memo1->geometry(), QRect(0, 0, 521, 409));
    QVERIFY(viewer->Memo1->isReadOnly());
    QCOMPARE(viewer->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(viewer->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(viewer->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(viewer->Button1->geometry(), QRect(264, 416, 57, 25));
    QCOMPARE(viewer->Memo1->textCursor().position(), 0);  // opens at the top
  }
};

QTEST_MAIN(TestViewer)
#include "test_viewer.moc"
