// The About window: opened anew by "&Sobre", closed only by its own "Ok" or
// its close box, with the fixed layout of its labels.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "app_test_support.h"
#include "unit1.h"
#include "unit2.h"

using quorvella::test::Program;

class TestAbout : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program_.emplace();
    QVERIFY(Form2 == nullptr);  // never made at start-up
  }

  void cleanup() {
    QCOMPARE(program_->errors.Reports(), QStringList{});
    program_.reset();  // the main window takes its About windows with it
    Form2 = nullptr;
  }

  // Two "&Sobre" give two windows owned by the main window; "Ok" in the
  // second hides it alone.
  void okHidesOnlyItsOwnWindow() {
    Form1->Sobre1->trigger();
    TForm2* first = Form2;
    Form1->Sobre1->trigger();
    TForm2* second = Form2;
    QVERIFY(first != second);
    QCOMPARE(first->parent(), Form1);
    QCOMPARE(second->parent(), Form1);
    QVERIFY(first->isVisible());
    QVERIFY(second->isVisible());
    QVERIFY(Form1->isEnabled());

    QTest::mouseClick(second->Button1, Qt::LeftButton);
    QVERIFY(!second->isVisible());
    QVERIFY(first->isVisible());
    QCOMPARE(Form2, second);  // closing hides; the window still exists
  }

  // No default or cancel button: Enter and Esc leave the window open, also
  // when "Ok" has the focus.
  void enterAndEscDoNotClose() {
    Form1->Sobre1->trigger();
    TForm2* about = Form2;
    QVERIFY(QTest::qWaitForWindowExposed(about));
    for (QWidget* target : {static_cast<QWidget*>(about), static_cast<QWidget*>(about->Button1)}) {
      target->setFocus();
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(target, key);
        QVERIFY2(about->isVisible(), qPrintable(QString::number(key, 16)));
      }
    }
  }

  void fixedToolWindowOfTheDeclaredSize() {
    Form1->Sobre1->trigger();
    TForm2* about = Form2;
    QCOMPARE(about->windowTitle(), QStringLiteral("Sobre"));
    QCOMPARE(about->size(), QSize(336, 173));
    QCOMPARE(about->minimumSize(), QSize(336, 173));
    QCOMPARE(about->maximumSize(), QSize(336, 173));
    const Qt::WindowFlags flags = about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->Button1->geometry(), QRect(288, 144, 43, 25));
    QCOMPARE(about->Button1->text(), QStringLiteral("Ok"));
  }

  void labelsTextsFontsAndColours() {
    Form1->Sobre1->trigger();
    TForm2* about = Form2;
    const QColor text = about->palette().color(QPalette::WindowText);
    const QColor red(255, 0, 0), blue(0, 0, 255);
    struct Expected {
      QLabel* label;
      const char* caption;  // nullptr: a credit of our own, any non-empty text
      QPoint at;
      int pixels;
      bool bold;
      QColor color;
    };
    const Expected table[] = {
        {about->Label1, "Versão de novembro de 2004.", {96, 152}, 11, false, red},
        {about->Label2, "Gramática em Prolog por:", {56, 16}, 13, false, text},
        {about->Label3, nullptr, {96, 40}, 13, true, text},
        {about->Label4, "Interface gráfica para Windows por:", {56, 80}, 13, false, text},
        {about->Label5, nullptr, {96, 104}, 13, true, text},
        {about->Label6, nullptr, {96, 56}, 13, true, blue},
        {about->Label7, nullptr, {96, 120}, 13, true, blue},
    };
    for (const Expected& e : table) {
      const QString name = e.label->text();
      if (e.caption) {
        QCOMPARE(name, QString::fromUtf8(e.caption));
      } else {
        QVERIFY(!name.isEmpty());
      }
      QCOMPARE(e.label->pos(), e.at);
      QCOMPARE(e.label->font().pixelSize(), e.pixels);
      QCOMPARE(e.label->font().bold(), e.bold);
      QCOMPARE(e.label->palette().color(QPalette::WindowText), e.color);
      // Sized to the caption and inside the window.
      QVERIFY2(e.label->width() >= e.label->fontMetrics().horizontalAdvance(name),
               qPrintable(name));
      QVERIFY2(e.label->geometry().right() < about->width(), qPrintable(name));
      // Plain text: the addresses are no links.
      QCOMPARE(e.label->textFormat(), Qt::PlainText);
      QVERIFY(!e.label->openExternalLinks());
    }
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
