// The Options button and its menu: placed by the window's position, opened by
// a click or by Alt+O.
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "app_test_support.h"
#include "unit1.h"

using quorvella::test::Program;

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program_.emplace();
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->move(100, 50);
    QTRY_COMPARE(Form1->frameGeometry().topLeft(), QPoint(100, 50));
  }

  void cleanup() {
    Form1->PopupMenu1->hide();
    program_.reset();
  }

  void ClickOpensTheMenuRightAligned() {
    // Where on the button the click lands does not matter.
    QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton, {}, QPoint(3, 3));
    QMenu* menu = Form1->PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->geometry().top(), 90);
    QCOMPARE(menu->geometry().left() + menu->geometry().width(), 560);
  }

  void AltOOpensTheMenu() {
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_O, Qt::AltModifier);
    QMenu* menu = Form1->PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->geometry().top(), 90);
    QCOMPARE(menu->geometry().left() + menu->geometry().width(), 560);
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
