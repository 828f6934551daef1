// The analysis request and the result poll, with the fake analyser.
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

using quorvella::test::ErrorRecorder;
using quorvella::test::SampleGrammar;
using quorvella::test::StartedProgram;
using quorvella::test::WorkDir;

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
    dir_ = std::make_unique<WorkDir>();
    dir_->Write("gram_prim.pl", SampleGrammar("prim"));
    errors_ = std::make_unique<ErrorRecorder>();
    program_ = std::make_unique<StartedProgram>();
  }

  void cleanup() {
    program_.reset();
    errors_.reset();
    dir_.reset();
  }

  void AnswerIsShownHighlighted() {
    dir_->InstallFakeAnalyser("s[sn,[eu] sv,[corro]]\r\n", /*delay_seconds=*/1);
    dir_->Write("resultado.pl", "stale answer");
    Form1->Edit1->setText(QString::fromUtf8("O menino comeu a maçã."));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);

    QCOMPARE(dir_->Read("consulta.pl"), std::string("?- s([o,menino,comeu,a,ma\xE7\xE3])."));
    QCOMPARE(Form1->Edit2->text(), QString::fromUtf8("?- s([o,menino,comeu,a,maçã])."));
    QCOMPARE(ViewText(), QString::fromUtf8("Calculando expressão..."));
    QCOMPARE(dir_->Read("resultado.pl"), std::string());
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
    QCOMPARE(dir_->Read("fake_seen_query"), dir_->Read("consulta.pl"));

    const QTextCharFormat label = ShownFormatAt(2);  // "s" of "sn"
    QCOMPARE(label.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(label.fontWeight(), int(QFont::Bold));
    const QTextCharFormat word = ShownFormatAt(5);  // "e" of "eu"
    QVERIFY(word.fontWeight() != int(QFont::Bold));
    QVERIFY(!word.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(errors_->Reports().isEmpty());

    // The answer stays: later ticks read nothing.
    dir_->Write("resultado.pl", "later write");
    QTest::qWait(1200);
    QCOMPARE(ViewText(), QStringLiteral("s[sn[eu] sv[corro]]"));
  }

  void ManyLineAnswerKeepsItsLines() {
    dir_->InstallFakeAnalyser("s[sn,[eu] sv,[corro]]\r\ns[sv,[corro]]\r\n");
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(Form1->Memo1->document()->blockCount(), 2);
    QCOMPARE(ViewText(), QStringLiteral("s[sn[eu] sv[corro]]\ns[sv[corro]]"));
  }

  void FailedLaunchLeavesItsLine() {
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    const QString expected = QString::fromUtf8("Calculando expressão...\nErro no aplicativo Go.exe");
    QCOMPARE(ViewText(), expected);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("?- s([eu,corro])."));
    QVERIFY(!WaitingForResult);
    QVERIFY(Form1->Button5->isEnabled());
    QTest::qWait(1200);  // two ticks
    QCOMPARE(ViewText(), expected);
    QVERIFY(errors_->Reports().isEmpty());
  }

  void UnwritableQueryFileIsReported() {
    dir_->InstallFakeAnalyser();
    dir_->Write("resultado.pl", "old answer");
    dir_->Write("consulta.pl", "?- s([velha]).");
    QVERIFY(QFile::setPermissions(QStringLiteral("consulta.pl"), QFile::ReadOwner));
    if (geteuid() == 0) {  // root writes read-only files: use a directory instead
      dir_->Remove("consulta.pl");
      QVERIFY(QDir().mkdir(QStringLiteral("consulta.pl")));
    }
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);

    QCOMPARE(errors_->Reports(), QStringList({QStringLiteral("File access denied.")}));
    QCOMPARE(ViewText(), QString::fromUtf8("Calculando expressão..."));
    QCOMPARE(dir_->Read("resultado.pl"), std::string());  // emptied before the failure
    QVERIFY(Form1->Edit2->text().isEmpty());
    QVERIFY(!WaitingForResult);
    QCOMPARE(Form1->Button2->text(), QStringLiteral("SAdj"));
    QVERIFY(!Form1->Button2->isEnabled());
    QTest::qWait(700);
    QVERIFY(!dir_->Exists("fake_seen_query"));  // nothing was launched
  }

  void DeletedResultFileIsReportedAndEndsTheWait() {
    dir_->InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/10);
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    QTRY_COMPARE_WITH_TIMEOUT(ViewText(), QString(), 2000);
    dir_->Remove("resultado.pl");
    QTRY_VERIFY_WITH_TIMEOUT(!errors_->Reports().isEmpty(), 2000);
    QCOMPARE(errors_->Reports().first(), QStringLiteral("Cannot open file resultado.pl."));
    QVERIFY(!WaitingForResult);  // one report per request

    // The next request creates the file again and the wait ends normally.
    dir_->Write("fake_delay", "0");
    errors_->Clear();
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(), QStringLiteral("s[x]"));
  }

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
    dir_->InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/10);
    Form1->Button1Click(Form1->Button1);
    dir_->Remove("resultado.pl");
    QTRY_VERIFY_WITH_TIMEOUT(reports_while_open >= 0, 4000);
    QCOMPARE(reports_while_open, 0);
    QTest::qWait(1200);  // once closed, the failed request waits no more
    QCOMPARE(reports, 1);
    QVERIFY(!WaitingForResult);
    quorvella::platform::Application::SetErrorReporter({});
  }

  void ResultOfBlanksEndsTheWait() {
    dir_->InstallFakeAnalyser("   ");
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(), QStringLiteral("   "));
  }

 private:
  std::unique_ptr<WorkDir> dir_;
  std::unique_ptr<ErrorRecorder> errors_;
  std::unique_ptr<StartedProgram> program_;
};

QTEST_MAIN(RequestTest)
#include "test_request.moc"
