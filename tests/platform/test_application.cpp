// The application object: guarded handlers, the default error report and its
// replacement, the fonts.
#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "application.h"
#include "file_error.h"
#include "fonts.h"

using quorvella::platform::Application;
using quorvella::platform::Guarded;

// The title and the error reporter belong to Application as a whole and outlast a single test. A
// test that installs a reporter must therefore remove it again, or the default message box would
// not appear in the test that expects it.
class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Application::SetTitle(QStringLiteral("Quorvella v0.8")); }

  // Each row pairs a kind of exception with the exact report. A full stop is added to "File not
  // found", but not to text that already ends in one or in a blank.
  void GuardedReportsWhatEscapesAndEndsTheHandler_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("report");
    QTest::newRow("file error") << 0 << QStringLiteral("File not found.");
    QTest::newRow("ends in a full stop") << 1 << QStringLiteral("Failed.");
    QTest::newRow("ends in a blank") << 2 << QStringLiteral("Cannot open file ");
    QTest::newRow("not a std::exception") << 3 << QStringLiteral("Unknown error.");
  }

  void GuardedReportsWhatEscapesAndEndsTheHandler() {
    QFETCH(int, kind);
    QFETCH(QString, report);
    QStringList reports;
    Application::SetErrorReporter([&](const QString& text) { reports << text; });
    bool after_throw = false;
    Guarded([&] {
      switch (kind) {
        case 0: throw quorvella::FileError(quorvella::kFileNotFound);
        case 1: throw std::runtime_error("Failed.");
        case 2: throw quorvella::ReportedError("Cannot open file ");
        // An int carries no message, so the report falls back to "Unknown error."
        default: throw 42;
      }
      // Each branch above throws, so this runs only if control wrongly came back into the handler.
      after_throw = true;
    });
    // Reset before the checks, because a failing QVERIFY or QCOMPARE returns from the test at
    // once.
    Application::SetErrorReporter({});
    QVERIFY(!after_throw);
    // Comparing the whole list also proves that there was exactly one report.
    QCOMPARE(reports, QStringList{report});
  }

  void HandlerThatSucceedsReportsNothing() {
    QStringList reports;
    Application::SetErrorReporter([&](const QString& text) { reports << text; });
    int runs = 0;
    Guarded([&] { ++runs; });
    Application::SetErrorReporter({});
    QCOMPARE(runs, 1);
    QVERIFY(reports.isEmpty());
  }

  void DefaultReportIsAModalStopBox() {
    QString title, text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    // The modal box blocks ReportError in its own event loop, so the inspection is queued
    // beforehand and runs inside that loop.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        modal = box->isModal();
        // The values are copied out first, since this click closes the box and lets ReportError
        // return.
        box->button(QMessageBox::Ok)->click();
      }
    });
    Application::ReportError("File access denied");
    QCOMPARE(title, QStringLiteral("Quorvella v0.8"));
    QCOMPARE(text, QStringLiteral("File access denied."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
  }

  void TahomaIsTheRealFaceWhenWineFontsAreThere() {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
      QSKIP("fonts-wine is not installed");
    }
    Application::RegisterFonts();
    for (bool bold : {false, true}) {
      // QFontInfo describes the font actually matched, not the one asked for, so a substitute
      // would show here. The height -11 means 11 pixels.
      const QFontInfo info(quorvella::platform::TahomaFont(-11, bold));
      QCOMPARE(info.family(), QStringLiteral("Tahoma"));
      QCOMPARE(info.pixelSize(), 11);
      QCOMPARE(info.bold(), bold);
    }
  }

  // Bold labels must stand out: bold text carries clearly more ink.
  void BoldTahomaIsHeavier() {
    Application::RegisterFonts();
    // Sums the darkness of all pixels: white adds 0 and black 255, so heavier strokes give a
    // larger total.
    const auto ink = [](const QFont& font) {
      QImage image(200, 30, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(2, 20, QStringLiteral("sn menino"));
      painter.end();
      long sum = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
      }
      return sum;
    };
    const long regular = ink(quorvella::platform::TahomaFont(-13));
    const long bold = ink(quorvella::platform::TahomaFont(-13, true));
    // Bold needs more than 1.3 times the regular ink, in whole numbers: with 1000 for regular,
    // 1300 fails and 1301 passes.
    QVERIFY2(bold * 10 > regular * 13, qPrintable(QStringLiteral("ink %1 vs %2").arg(bold).arg(regular)));
  }
};

QTEST_MAIN(ApplicationTest)
#include "test_application.moc"
