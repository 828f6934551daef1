// A person types a sentence, presses Enter, and the real analyser with the
// real grammars answers in the result view; an adaptation button re-analyses
// the sentence under a variant.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "app_test_support.h"
#include "diagram/unit4.h"
#include "unit1.h"

using quorvella::test::Program;
using quorvella::test::WorkDir;

namespace {

constexpr int kAnswerTimeoutMs = 20000;

// What the program's working directory holds after the set-up: go.exe, its
// readings table and the grammars.
void CopyBuiltWorkDir(const WorkDir& dir) {
  const QDir built(QStringLiteral(QUORVELLA_BUILT_WORKDIR));
  QStringList names = built.entryList({"gram_*.pl", "go.exe", "*.tab"}, QDir::Files);
  QVERIFY2(names.contains("go.exe"), "go.exe is not built");
  QVERIFY2(names.contains("gram_prim.pl"), "gram_prim.pl is not built");
  for (const QString& name : names) {
    const QString to = dir.Path() + "/" + name;
    QVERIFY2(QFile::copy(built.filePath(name), to), qPrintable(name));
    QFile::setPermissions(to, QFile::permissions(built.filePath(name)));
  }
}

// Types the text into the focused field key by key, as a person would.
void Type(QWidget* field, const QString& text) {
  for (QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(field, ch.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

QString ViewText() { return Form1->Memo1->toPlainText(); }

QTextCharFormat ShownFormatAt(int position) {
  QTextCursor cursor(Form1->Memo1->document());
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

}  // namespace

class RealAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    program_.emplace(CopyBuiltWorkDir);
    Form1->show();
    Form1->Edit1->setFocus();
  }

  void cleanup() {
    program_.reset();
  }

  void TypedSentenceIsAnalysed() {
    Type(Form1->Edit1, QString::fromUtf8("O menino comeu a maçã"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(Form1->Edit2->text(), QString::fromUtf8("?- s([o,menino,comeu,a,maçã])."));

    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, kAnswerTimeoutMs);
    QCOMPARE(ViewText(),
             QString::fromUtf8("s[sn[det[o] n[menino]] sv[v[comeu] sn[det[a] n[maçã]]]]"));
    const QTextCharFormat sn = ShownFormatAt(2);
    QCOMPARE(sn.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(sn.fontWeight(), int(QFont::Bold));
    QCOMPARE(ShownFormatAt(0).fontWeight(), int(QFont::Normal));  // "s" has no comma after it
    QVERIFY(program_->errors.Reports().isEmpty());
  }

  void UngrammaticalSentenceGetsAMessage() {
    Type(Form1->Edit1, QStringLiteral("a menino dorme"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, kAnswerTimeoutMs);
    const QString answer = ViewText();
    QVERIFY2(!answer.isEmpty(), "no answer");
    QVERIFY2(!answer.contains('['), qPrintable(answer));
  }

  void AdaptationReanalysesUnderTheVariant() {
    Type(Form1->Edit1, QString::fromUtf8("o menino comeu a maçã na cozinha"));
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, kAnswerTimeoutMs);
    const QString base = ViewText();
    QVERIFY2(base.startsWith("s["), qPrintable(base));
    QVERIFY2(!base.contains("v_bar"), qPrintable(base));

    // The tree window follows the answers while it is shown.
    Form1->Diagrama1->trigger();
    QVERIFY(Form4->isVisible());

    QTest::mouseClick(Form1->Button5, Qt::LeftButton);  // SV: gram_sv01.pl
    QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_sv01.pl"));
    QCOMPARE(Form1->Button5->text(), QStringLiteral("SV : 1"));
    QTRY_VERIFY_WITH_TIMEOUT(!WaitingForResult, kAnswerTimeoutMs);
    const QString variant = ViewText();
    QVERIFY2(variant.startsWith("s["), qPrintable(variant));
    QVERIFY2(variant.contains("v_bar"), qPrintable(variant));
    QVERIFY(program_->errors.Reports().isEmpty());

    QCOMPARE(Form4->Edit1->Model().Text(), Form1->Memo1->Model().Text());
    QVERIFY(!Form4->LastCommands().empty());
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(RealAnalysisTest)
#include "test_real_analysis.moc"
