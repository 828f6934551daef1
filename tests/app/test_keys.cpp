// Keys in the sentence field: Enter (any modifiers, keypad, auto-repeat) runs
// a request and selects the sentence; every key disables the adaptation
// buttons; no key is swallowed.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app_test_support.h"
#include "unit1.h"

using quorvella::test::Program;

namespace {

// True only when all four buttons are enabled. This is not the opposite of the helper below: with
// a mix of enabled and disabled buttons both return false, so either check fails on a half-updated
// set.
bool AdaptationButtonsEnabled() {
  for (QPushButton* b : {Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
    if (!b->isEnabled()) return false;
  }
  return true;
}

bool AdaptationButtonsDisabled() {
  for (QPushButton* b : {Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
    if (b->isEnabled()) return false;
  }
  return true;
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test and every data row, so each of the five Enter rows starts
  // with a new Program. The window must be exposed before the sentence field is given focus.
  void init() {
    program_.emplace();
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->Edit1->setFocus();
  }

  void cleanup() {
    // Runs even when a QVERIFY or QCOMPARE has returned early from the test, so no Program
    // outlives its row.
    program_.reset();
  }

  void EnterRunsARequest_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }

  void EnterRunsARequest() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Setting the text leaves nothing selected, so the selection checked below must come from the
    // key press.
    Form1->Edit1->setText(QStringLiteral("Eu corro"));
    QTest::keyClick(Form1->Edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(program_->dir.Read("consulta.pl"), std::string("?- s([eu,corro])."));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("?- s([eu,corro])."));
    QVERIFY(AdaptationButtonsEnabled());
    QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("Eu corro"));
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("Eu corro"));  // the key went on unharmed
    QVERIFY(program_->errors.Reports().isEmpty());
  }

  void EveryRepeatOfAHeldEnterRunsARequest() {
    Form1->Edit1->setText(QStringLiteral("o gato"));
    for (int repeat = 0; repeat < 3; ++repeat) {
      // Without this removal, the file left by the previous pass would satisfy the check even if
      // this repeat ran no request.
      program_->dir.Remove("consulta.pl");
      // Built by hand because keyClick cannot mark a press as auto-repeat. Pass 0 is the first
      // press; passes 1 and 2 are repeats, with no release between them.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                      /*autorep=*/repeat > 0);
      QApplication::sendEvent(Form1->Edit1, &press);
      QCOMPARE(program_->dir.Read("consulta.pl"), std::string("?- s([o,gato])."));
    }
  }

  void OtherKeysDisableTheButtonsAndType() {
    Form1->Edit1->setText(QStringLiteral("o gato"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QVERIFY(AdaptationButtonsEnabled());

    QTest::keyClick(Form1->Edit1, Qt::Key_End);
    QVERIFY(AdaptationButtonsDisabled());
    // Enter selects the whole sentence again after End dropped the selection, which is why the
    // next character replaces "o gato" instead of being appended.
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QVERIFY(AdaptationButtonsEnabled());

    // A non-ASCII character: typed like any other, and it disables too.
    QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key_unknown, QString::fromUtf8("ç"),
                        Qt::NoModifier);
    QVERIFY(AdaptationButtonsDisabled());
    QCOMPARE(Form1->Edit1->text(), QString::fromUtf8("ç"));  // it replaced the selection
    QVERIFY(!program_->dir.Read("consulta.pl").empty());
  }

  void EnterWithAFailingRequestLeavesTheSentenceUnselected() {
    program_->dir.Write("resultado.pl", "");
    // A directory of that name blocks the write even for root, which ignores read-only
    // permissions. mkdir also fails if the name is already taken.
    QVERIFY(QDir().mkdir(QStringLiteral("consulta.pl")));  // cannot be written
    Form1->Edit1->setText(QStringLiteral("o gato"));
    Form1->Edit1->deselect();
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(program_->errors.Reports(), QStringList({QStringLiteral("File access denied.")}));
    QVERIFY(!Form1->Edit1->hasSelectedText());
    QVERIFY(AdaptationButtonsDisabled());
  }

 private:
  std::optional<Program> program_;
};

// The moc include must follow, because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(KeysTest)
#include "test_keys.moc"
