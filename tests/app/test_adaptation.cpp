// The adaptation buttons: counters cycling through their group's grammars,
// captions, the grammar kept by a plain request, and a missing variant.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app_test_support.h"
#include "unit1.h"

using quorvella::test::ErrorRecorder;
using quorvella::test::SampleGrammar;
using quorvella::test::StartedProgram;
using quorvella::test::WorkDir;

namespace {

const char* const kGrammars[] = {
    "gram_prim.pl",   "gram_sadj01.pl", "gram_sadj02.pl", "gram_sadv01.pl", "gram_sn01.pl",
    "gram_sn02.pl",   "gram_sv01.pl",   "gram_sv02.pl",   "gram_sv03.pl",   "gram_sv04.pl",
    "gram_sv05.pl",   "gram_sv06.pl"};

QStringList Captions() {
  return {Form1->Button2->text(), Form1->Button3->text(), Form1->Button4->text(),
          Form1->Button5->text()};
}

QList<int> Counters() { return {SAdjIndex, SAdvIndex, SNIndex, SVIndex}; }

QPushButton* ButtonOf(int group) {
  return QList<QPushButton*>{Form1->Button2, Form1->Button3, Form1->Button4,
                             Form1->Button5}[group];
}

}  // namespace

class AdaptationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<WorkDir>();
    for (const char* name : kGrammars) dir_->Write(name, SampleGrammar(name));
    errors_ = std::make_unique<ErrorRecorder>();
    program_ = std::make_unique<StartedProgram>();
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // enables the buttons
  }

  void cleanup() {
    QVERIFY(errors_->Reports().isEmpty());
    program_.reset();
    errors_.reset();
    dir_.reset();
  }

  void PressesCycleThroughTheGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("installed");  // after each press
    QTest::newRow("SAdj") << 0
                          << QStringList{"gram_sadj01.pl", "gram_sadj02.pl", "gram_prim.pl",
                                         "gram_sadj01.pl"};
    QTest::newRow("SAdv") << 1
                          << QStringList{"gram_sadv01.pl", "gram_prim.pl", "gram_sadv01.pl"};
    QTest::newRow("SN") << 2
                        << QStringList{"gram_sn01.pl", "gram_sn02.pl", "gram_prim.pl"};
    QTest::newRow("SV") << 3
                        << QStringList{"gram_sv01.pl", "gram_sv02.pl", "gram_sv03.pl",
                                       "gram_sv04.pl", "gram_sv05.pl", "gram_sv06.pl",
                                       "gram_prim.pl", "gram_sv01.pl"};
  }

  void PressesCycleThroughTheGroup() {
    QFETCH(int, group);
    QFETCH(QStringList, installed);
    const QStringList prefixes{"SAdj : ", "SAdv : ", "SN : ", "SV : "};
    const QList<int> limits{2, 1, 2, 6};
    for (int press = 0; press < installed.size(); ++press) {
      QTest::mouseClick(ButtonOf(group), Qt::LeftButton);
      const int counter = (press + 1) % (limits[group] + 1);
      QCOMPARE(Counters()[group], counter);
      QCOMPARE(dir_->Read("gram.pl"), SampleGrammar(installed[press].toStdString()));
      QCOMPARE(Form1->windowTitle(), installed[press]);
      QStringList captions{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"};
      captions[group] = prefixes[group] + QString::number(counter);
      QCOMPARE(Captions(), captions);
      // The press analysed the sentence again.
      QCOMPARE(dir_->Read("consulta.pl"), std::string("?- s([eu,corro])."));
      dir_->Remove("consulta.pl");
    }
  }

  void CountersAndCaptionsPartCompany() {
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 1", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{2, 0, 1, 0}));
    QCOMPARE(dir_->Read("gram.pl"), SampleGrammar("gram_sn01.pl"));

    QTest::mouseClick(Form1->Button2, Qt::LeftButton);  // 2 -> 0: the base grammar
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{0, 0, 1, 0}));
    QCOMPARE(dir_->Read("gram.pl"), SampleGrammar("gram_prim.pl"));
  }

  void ExecutaAfterAnAdaptationKeepsTheGrammar() {
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{0, 0, 0, 2}));
    QCOMPARE(dir_->Read("gram.pl"), SampleGrammar("gram_sv02.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_sv02.pl"));
  }

  void MissingVariantChangesNothingButTheCounter() {
    dir_->Remove("gram_sn02.pl");
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    Form1->Edit1->setText(QStringLiteral("o gato"));  // would change the query
    const QString view = Form1->Memo1->toPlainText();
    const std::string query = dir_->Read("consulta.pl");

    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(errors_->Reports(), QStringList({QStringLiteral("File not found.")}));
    errors_->Clear();
    QCOMPARE(SNIndex, 2);
    QCOMPARE(dir_->Read("gram.pl"), SampleGrammar("gram_sn01.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_sn01.pl"));
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 1", "SV : 0"}));
    QCOMPARE(Form1->Memo1->toPlainText(), view);
    QCOMPARE(dir_->Read("consulta.pl"), query);

    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(SNIndex, 0);
    QCOMPARE(dir_->Read("gram.pl"), SampleGrammar("gram_prim.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_prim.pl"));
    QCOMPARE(Form1->Button4->text(), QStringLiteral("SN : 0"));
  }

 private:
  std::unique_ptr<WorkDir> dir_;
  std::unique_ptr<ErrorRecorder> errors_;
  std::unique_ptr<StartedProgram> program_;
};

QTEST_MAIN(AdaptationTest)
#include "test_adaptation.moc"
