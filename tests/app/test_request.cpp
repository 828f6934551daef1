// The analysis request and the result poll, with the fake analyser. The
// poll is ticked by hand (Program::Tick) once the fake analyser has
// answered; the main path and an open error report keep the real timer.
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include "app_test_support.h"
#include "application.h"
#include "unit1.h"

using quorvella::test::Program;

namespace {

QString ViewText() { return Form1->Memo1->toPlainText(); }

// The character format the view shows at `position` of its document.
QTextCharFormat ShownFormatAt(int position) {
  QTextCursor cursor(Form1->Memo1->document());
  cursor.setPosition(position + 1);  // the format of the character before the cursor
  return cursor.charFormat();
}

}  // namespace

class RequestTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program_.emplace();
  }

  void cleanup() {
    program_.reset();
  }

  // On the real 500 ms timer.
  void AnswerIsShownHighlighted() {
    program_->dir.InstallFakeAnalyser("s[sn,[eu] sv,[corro]]\r\n", /*delay_seconds=*/1);
    program_->dir.Write("resultado.pl", "stale answer");
    Form1->Edit1->setText(QString::fromUtf8("O menino comeu a maçã."));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);

    QCOMPARE(program_->dir.Read("consulta.pl"), std::string("?- s([o,menino,comeu,a,ma\xE7\xE3])."));
    QCOMPARE(Form1->Edit2->text(), QString::fromUtf8("?- s([o,menino,comeu,a,maçã])."));
    QCOMPARE(ViewText(), QString::fromUtf8("Calculando expressão..."));
    QCOMPARE(program_->dir.Read("resultado.pl"), std::string());
    QVERIFY(WaitingForResult);
    QCOMPARE(Form1->Button2->text(), QStringLiteral("SAdj : 0"));
    QCOMPARE(Form1->Button3->text(), QStringLiteral("SAdv : 0"));
    QCOMPARE(Form1->Button4->text(), QStringLiteral("SN : 0"));
    QCOMPARE(Form1->Button5->text(), QStringLiteral("SV : 0"));
    for (QPushButton* b : {Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
      QVERIFY(b->isEnabled());
    }

    // While the analyser works, the ticks show the empty file.
    QTRY_COMPARE_WITH_TIMEOUT(ViewText(), QString(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(), QStringLiteral("s[sn[eu] sv[corro]]"));
    // The analyser ran in the working directory and found the query there.
    QCOMPARE(program_->dir.Read("fake_seen_query"), program_->dir.Read("consulta.pl"));

    const QTextCharFormat label = ShownFormatAt(2);  // "s" of "sn"
    QCOMPARE(label.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(label.fontWeight(), int(QFont::Bold));
    const QTextCharFormat word = ShownFormatAt(5);  // "e" of "eu"
    QVERIFY(word.fontWeight() != int(QFont::Bold));
    QVERIFY(!word.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(program_->errors.Reports().isEmpty());

    // The answer stays: later ticks read nothing.
    program_->dir.Write("resultado.pl", "later write");
    QTest::qWait(1200);
    QCOMPARE(ViewText(), QStringLiteral("s[sn[eu] sv[corro]]"));
  }

  void ManyLineAnswerKeepsItsLines() {
    program_->dir.InstallFakeAnalyser("s[sn,[eu] sv,[corro]]\r\ns[sv,[corro]]\r\n");
    program_->StopTimer();
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    QVERIFY(program_->dir.WaitUntilFilled("resultado.pl"));
    program_->Tick();
    QVERIFY(!WaitingForResult);
    QCOMPARE(Form1->Memo1->document()->blockCount(), 2);
    QCOMPARE(ViewText(), QStringLiteral("s[sn[eu] sv[corro]]\ns[sv[corro]]"));
  }

  void FailedLaunchLeavesItsLine() {
    program_->StopTimer();
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    const QString expected = QString::fromUtf8("Calculando expressão...\nErro no aplicativo Go.exe");
    QCOMPARE(ViewText(), expected);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("?- s([eu,corro])."));
    QVERIFY(!WaitingForResult);
    QVERIFY(Form1->Button5->isEnabled());
    program_->Tick();
    program_->Tick();
    QCOMPARE(ViewText(), expected);
    QVERIFY(program_->errors.Reports().isEmpty());
  }

  void UnwritableQueryFileIsReported() {
    program_->dir.InstallFakeAnalyser();
    program_->dir.Write("resultado.pl", "old answer");
    program_->dir.Write("consulta.pl", "?- s([velha]).");
    QVERIFY(QFile::setPermissions(QStringLiteral("consulta.pl"), QFile::ReadOwner));
    if (geteuid() == 0) {  // root writes read-only files: use a directory instead
      program_->dir.Remove("consulta.pl");
      QVERIFY(QDir().mkdir(QStringLiteral("consulta.pl")));
    }
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);

    QCOMPARE(program_->errors.Reports(), QStringList({QStringLiteral("File access denied.")}));
    QCOMPARE(ViewText(), QString::fromUtf8("Calculando expressão..."));
    QCOMPARE(program_->dir.Read("resultado.pl"), std::string());  // emptied before the failure
    QVERIFY(Form1->Edit2->text().isEmpty());
    QVERIFY(!WaitingForResult);
    QCOMPARE(Form1->Button2->text(), QStringLiteral("SAdj"));
    QVERIFY(!Form1->Button2->isEnabled());
    QTest::qWait(700);
    QVERIFY(!program_->dir.Exists("fake_seen_query"));  // nothing was launched
  }

  void DeletedResultFileIsReportedAndEndsTheWait() {
    program_->StopTimer();
    program_->dir.InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/10);
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    program_->Tick();
    QCOMPARE(ViewText(), QString());
    program_->dir.Remove("resultado.pl");
    program_->Tick();
    QCOMPARE(program_->errors.Reports(), QStringList{QStringLiteral("Cannot open file resultado.pl.")});
    QVERIFY(!WaitingForResult);  // one report per request
    program_->Tick();
    QCOMPARE(program_->errors.Reports().size(), 1);

    // The next request creates the file again and the wait ends normally.
    program_->dir.Write("fake_delay", "0");
    program_->errors.Clear();
    Form1->Button1Click(Form1->Button1);
    QVERIFY(program_->dir.WaitUntilFilled("resultado.pl"));
    program_->Tick();
    QVERIFY(!WaitingForResult);
    QCOMPARE(ViewText(), QStringLiteral("s[x]"));
  }

  // On the real timer: the guard against a tick inside a tick is its own.
  void OpenPollReportHoldsFurtherTicks() {
    // The first report stays open for three ticks, as a message box would.
    int reports = 0;
    int reports_while_open = -1;
    quorvella::platform::Application::SetErrorReporter([&](const QString&) {
      if (++reports > 1) return;
      QEventLoop open_box;
      QTimer::singleShot(1600, &open_box, &QEventLoop::quit);
      open_box.exec();
      reports_while_open = reports - 1;
    });
    program_->dir.InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/10);
    Form1->Button1Click(Form1->Button1);
    program_->dir.Remove("resultado.pl");
    QTRY_VERIFY_WITH_TIMEOUT(reports_while_open >= 0, 4000);
    QCOMPARE(reports_while_open, 0);
    QTest::qWait(1200);  // once closed, the failed request waits no more
    QCOMPARE(reports, 1);
    QVERIFY(!WaitingForResult);
    quorvella::platform::Application::SetErrorReporter({});
  }

  void ResultOfBlanksEndsTheWait() {
    program_->StopTimer();
    program_->dir.InstallFakeAnalyser("   ");
    Form1->Button1Click(Form1->Button1);
    QVERIFY(program_->dir.WaitUntilFilled("resultado.pl"));
    program_->Tick();
    QVERIFY(!WaitingForResult);
    QCOMPARE(ViewText(), QStringLiteral("   "));
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(RequestTest)
#include "test_request.moc"
