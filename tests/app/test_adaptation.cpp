// The adaptation buttons: counters cycling through their group's grammars,
// captions, the grammar kept by a plain request, and a missing variant.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "adaptation.h"
#include "app_test_support.h"
#include "unit1.h"

using quorvella::test::Program;
using quorvella::test::SampleGrammar;

namespace {

using quorvella::AdaptationGroup;
// The position in this array is the group number used by the tests. Captions, Counters and
// ButtonOf list their entries in the same order, so a change here must be made in all of them.
constexpr AdaptationGroup kGroups[] = {AdaptationGroup::kSAdj, AdaptationGroup::kSAdv,
                                       AdaptationGroup::kSN, AdaptationGroup::kSV};

// Every grammar the buttons can select, by core's table, each naming itself.
Program::Files GrammarFiles() {
  Program::Files files{{"gram_prim.pl", SampleGrammar("gram_prim.pl")}};
  // Counters start at 1 because 0 stands for the base grammar, already in the list.
  for (AdaptationGroup group : kGroups)
    for (int counter = 1; counter <= quorvella::GroupInfo(group).limit; ++counter) {
      const std::string name = quorvella::GrammarFileFor(group, counter);
      files.emplace_back(name, SampleGrammar(name));
    }
  return files;
}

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
    // The variants are written before start-up, so a button press in any test finds its file.
    program_.emplace(GrammarFiles());
    Form1->Edit1->setText(QStringLiteral("eu corro"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // enables the buttons
  }

  void cleanup() {
    // A test that provokes an error must clear the recorder itself, or it fails here.
    QVERIFY(program_->errors.Reports().isEmpty());
    program_.reset();
  }

  // Each group's button, pressed round its cycle and once more: the counter
  // runs 1..limit and back to 0 (the base grammar), as core's table says.
  void PressesCycleThroughTheGroup_data() {
    QTest::addColumn<int>("group");
    for (int group = 0; group < 4; ++group)
      QTest::newRow(quorvella::GroupInfo(kGroups[group]).name) << group;
  }

  void PressesCycleThroughTheGroup() {
    QFETCH(int, group);
    const quorvella::AdaptationGroupInfo& info = quorvella::GroupInfo(kGroups[group]);
    QVERIFY(info.limit >= 1);
    // It takes limit + 1 presses to come back to 0, and one more shows that the cycle starts
    // again. With a limit of 2, the four presses give counters 1, 2, 0, 1.
    for (int press = 0; press < info.limit + 2; ++press) {
      QTest::mouseClick(ButtonOf(group), Qt::LeftButton);
      const int counter = (press + 1) % (info.limit + 1);
      const std::string installed = counter == 0
                                        ? std::string("gram_prim.pl")
                                        : quorvella::GrammarFileFor(kGroups[group], counter);
      QCOMPARE(Counters()[group], counter);
      QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar(installed));
      QCOMPARE(Form1->windowTitle(), QString::fromStdString(installed));
      // Only the pressed group's caption carries a number; the others read 0.
      QStringList captions{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"};
      captions[group] = QString::fromUtf8(info.caption_prefix) + QString::number(counter);
      QCOMPARE(Captions(), captions);
      // The press analysed the sentence again.
      QCOMPARE(program_->dir.Read("consulta.pl"), std::string("?- s([eu,corro])."));
      // With the query file gone, the next round can only read it if its own press wrote it anew.
      program_->dir.Remove("consulta.pl");
    }
  }

  void CountersAndCaptionsPartCompany() {
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    // Pressing SN sets the SAdj caption back to 0 but leaves SAdjIndex at 2. Captions tell which
    // grammar is installed, while each counter remembers where its own group's cycle stands.
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 1", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{2, 0, 1, 0}));
    QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar("gram_sn01.pl"));

    // The reverse case: SAdj wraps to the base grammar, so the SN caption drops to 0 while SNIndex
    // stays 1. The next SN press would therefore go on to 2.
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);  // 2 -> 0: the base grammar
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{0, 0, 1, 0}));
    QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar("gram_prim.pl"));
  }

  void ExecutaAfterAnAdaptationKeepsTheGrammar() {
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    // The plain request resets the captions only: SVIndex stays 2, and gram.pl and the window
    // title still name the second SV variant.
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 0", "SV : 0"}));
    QCOMPARE(Counters(), (QList<int>{0, 0, 0, 2}));
    QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar("gram_sv02.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_sv02.pl"));
  }

  void MissingVariantChangesNothingButTheCounter() {
    // The first SN press needs only gram_sn01.pl and succeeds; the second asks for the removed
    // file.
    program_->dir.Remove("gram_sn02.pl");
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    Form1->Edit1->setText(QStringLiteral("o gato"));  // would change the query
    // View and query are taken after the sentence was changed but before the failing press. If
    // that press still analysed, consulta.pl would hold "o gato" instead of "eu corro".
    const QString view = Form1->Memo1->toPlainText();
    const std::string query = program_->dir.Read("consulta.pl");

    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(program_->errors.Reports(), QStringList({QStringLiteral("File not found.")}));
    program_->errors.Clear();
    // The counter has moved on although no grammar was installed, so it reads 2 while the caption
    // still says 1.
    QCOMPARE(SNIndex, 2);
    QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar("gram_sn01.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_sn01.pl"));
    QCOMPARE(Captions(), (QStringList{"SAdj : 0", "SAdv : 0", "SN : 1", "SV : 0"}));
    QCOMPARE(Form1->Memo1->toPlainText(), view);
    QCOMPARE(program_->dir.Read("consulta.pl"), query);

    // The failure does not block the cycle: from 2 the counter wraps to 0, and the base grammar is
    // installed without the missing file being needed.
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QCOMPARE(SNIndex, 0);
    QCOMPARE(program_->dir.Read("gram.pl"), SampleGrammar("gram_prim.pl"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_prim.pl"));
    QCOMPARE(Form1->Button4->text(), QStringLiteral("SN : 0"));
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(AdaptationTest)
#include "test_adaptation.moc"
