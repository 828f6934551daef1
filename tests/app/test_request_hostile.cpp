// The request and the poll against an unlucky or hostile working directory:
// an analyser that ends without answering, request files that are symbolic
// links, a poll that keeps failing, and the tree window during a wait.
#include <QApplication>
#include <QFile>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include <unistd.h>

#include "app_test_support.h"
#include "unit1.h"
#include "unit4.h"

using quorvella::test::ErrorRecorder;
using quorvella::test::SampleGrammar;
using quorvella::test::StartedProgram;
using quorvella::test::WorkDir;

namespace {

QString ViewText() { return Form1->Memo1->toPlainText(); }

// An analyser of our own: a shell script run as go.exe.
void InstallScript(const WorkDir& dir, const std::string& body) {
  dir.Write("go.exe", "#!/bin/sh\n" + body + "\n");
  QFile::setPermissions(QStringLiteral("go.exe"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool IsSymbolicLink(const char* name) { return QFileInfo(QString::fromUtf8(name)).isSymLink(); }

}  // namespace

class RequestHostileTest : public QObject {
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

  // An analyser that drops its answer (it saw gram.pl change, or could not
  // write) ends; the wait ends with it, and the view says so.
  void AnalyserEndedWithoutAnswerEndsTheWait() {
    InstallScript(*dir_, "sleep 1\nexit 5");
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    QVERIFY(WaitingForResult);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(),
             QString::fromUtf8(
                 "O analisador go.exe terminou sem deixar resposta: a frase não foi analisada."));
    QVERIFY(errors_->Reports().isEmpty());
    // An answer written by an analyser still at work is taken as before.
    dir_->InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/1);
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(), QStringLiteral("s[x]"));
  }

  // Links planted as consulta.pl and resultado.pl are replaced by files of
  // their own; what they pointed to is left as it was.
  void LinkedRequestFilesAreReplacedNotFollowed() {
    dir_->InstallFakeAnalyser("s[x]\r\n", /*delay_seconds=*/1);
    dir_->Write("alvo_consulta", "conteúdo a preservar");
    dir_->Write("alvo_resultado", "outro conteúdo a preservar");
    dir_->Remove("resultado.pl");  // emptied at start-up
    QVERIFY(::symlink("alvo_consulta", "consulta.pl") == 0);
    QVERIFY(::symlink("alvo_resultado", "resultado.pl") == 0);
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);

    QCOMPARE(dir_->Read("alvo_consulta"), std::string("conteúdo a preservar"));
    QCOMPARE(dir_->Read("alvo_resultado"), std::string("outro conteúdo a preservar"));
    QVERIFY(!IsSymbolicLink("consulta.pl"));
    QVERIFY(!IsSymbolicLink("resultado.pl"));
    QCOMPARE(dir_->Read("consulta.pl"), std::string("?- s([eu,corro])."));
    QCOMPARE(dir_->Read("resultado.pl"), std::string());
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(ViewText(), QStringLiteral("s[x]"));
    QVERIFY(errors_->Reports().isEmpty());
  }

  // resultado.pl turned into a directory: the poll fails, says so once, and
  // stops waiting; later ticks report nothing more.
  void FailingPollReportsOncePerRequest() {
    InstallScript(*dir_, "rm -f resultado.pl\nmkdir resultado.pl\nsleep 10");
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!errors_->Reports().isEmpty(), 3000);
    QTest::qWait(1600);  // three ticks more
    QCOMPARE(errors_->Reports(), QStringList({QStringLiteral("Cannot open file resultado.pl.")}));
    QVERIFY(!WaitingForResult);
  }

  // The tree window open during a wait is redrawn at every tick, but the
  // keyboard stays with the sentence field of the main window.
  void TreeWindowRefreshLeavesTheKeyboardAlone() {
    dir_->InstallFakeAnalyser("s[sn,[eu] sv,[corro]]\r\n", /*delay_seconds=*/2);
    Form1->show();
    Form1->Diagrama1Click(Form1->Diagrama1);  // the menu brings the window forward
    QVERIFY(Form4->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(Form4), 2000);
    Form1->activateWindow();
    Form1->Edit1->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(Form1), 2000);
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    Form1->Button1Click(Form1->Button1);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, 5000);
    QCOMPARE(Form4->Edit1->Model().Text(), std::string("s[sn[eu] sv[corro]]"));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->Edit1));
  }

 private:
  std::unique_ptr<WorkDir> dir_;
  std::unique_ptr<ErrorRecorder> errors_;
  std::unique_ptr<StartedProgram> program_;
};

QTEST_MAIN(RequestHostileTest)
#include "test_request_hostile.moc"
