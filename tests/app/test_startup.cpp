// Start-up: the base grammar installed, the result file emptied, the
// adaptation buttons disabled; a missing base grammar reported and survived.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app_test_support.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"

using quorvella::test::Program;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void InstallsBaseGrammarAndResets() {
    // No final line end, a lone LF and a Ctrl-Z tail: the copy's rules show.
    Program program({{"gram_prim.pl", "% base\r\na\nb\r\nc\x1A" "junk"},
                     {"gram.pl", "old grammar, longer than the new one\r\n"},
                     {"resultado.pl", "s[sn,[eu]]\r\n"}});
    const auto& dir = program.dir;

    QVERIFY(program.errors.Reports().isEmpty());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_prim.pl"));
    QCOMPARE(dir.Read("gram.pl"), std::string("% base\r\na\nb\r\nc\r\n"));
    QVERIFY(dir.Exists("resultado.pl"));
    QCOMPARE(dir.Read("resultado.pl"), std::string());
    for (QPushButton* button : {Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
      QVERIFY(!button->isEnabled());
    }
    QCOMPARE(Form1->Button2->text(), QStringLiteral("SAdj"));
    QCOMPARE(SVIndex, 0);
    QVERIFY(!WaitingForResult);
    QVERIFY(Form1->Edit1->text().isEmpty());
    QVERIFY(Form1->Memo1->Model().Text().empty());
    // The viewer and the diagram exist from start-up on, hidden.
    QVERIFY(Form3 != nullptr && !Form3->isVisible());
    QVERIFY(Form4 != nullptr && !Form4->isVisible());
  }

  void CountersAreResetOnEveryStart() {
    SAdjIndex = 2;
    SVIndex = 5;
    Program program;
    QCOMPARE(SAdjIndex, 0);
    QCOMPARE(SVIndex, 0);
  }

  void MissingBaseGrammarIsReportedAndStartUpGoesOn() {
    Program program(Program::Files{{"resultado.pl", "earlier answer"}});
    const auto& dir = program.dir;

    // The main window's handler, then the viewer's own reading of gram.pl.
    QCOMPARE(program.errors.Reports(),
             QStringList({QStringLiteral("File not found."), QStringLiteral("File not found.")}));
    QCOMPARE(Form1->windowTitle(), QString::fromUtf8("Quorvella - versão 0.8"));
    QVERIFY(!dir.Exists("gram.pl"));
    QCOMPARE(dir.Read("resultado.pl"), std::string("earlier answer"));
    for (QPushButton* button : {Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5}) {
      QVERIFY(button->isEnabled());
    }
    QCOMPARE(Form1->Button5->text(), QStringLiteral("SV"));
    QVERIFY(Form3 != nullptr && Form4 != nullptr);
  }

  void ExistingGramPlSurvivesAMissingBaseGrammar() {
    Program program(Program::Files{{"gram.pl", "kept\r\n"}});
    QCOMPARE(program.errors.Reports(), QStringList({QStringLiteral("File not found.")}));
    QCOMPARE(program.dir.Read("gram.pl"), std::string("kept\r\n"));
  }

  void ClosingTheMainWindowEndsTheRun() {
    Program program;
    Form1->Show();
    Form1->SobreClick(Form1);  // another window stays open meanwhile
    QTimer::singleShot(100, Form1, [] { Form1->close(); });
    QTimer still_running;
    still_running.setSingleShot(true);
    connect(&still_running, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    still_running.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
