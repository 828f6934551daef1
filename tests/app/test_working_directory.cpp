// The working directory before the windows: the person's own folder made
// from the installation beside the program and made current, so that the
// start-up installs the base grammar there; a folder that cannot be used is
// reported with its name and the reason, and nothing starts.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app_test_support.h"
#include "unit1.h"
#include "working_directory.h"

using quorvella::test::ErrorRecorder;
using quorvella::test::SampleGrammar;
using quorvella::test::StartedProgram;
using quorvella::test::WorkDir;

namespace {

// bin/, lib/quorvella/go.exe and share/quorvella/grammars/ under the
// current directory, as the package lays them out.
QString MakeInstalledTree(const WorkDir& dir) {
  // The folders are made from the WorkDir's path, but the rename uses bare relative names, so the
  // WorkDir must still be the current directory when this runs. The tests therefore call it before
  // EnterWorkingDirectory, which changes the current directory.
  QDir root(dir.Path());
  root.mkpath(QStringLiteral("arvore/bin"));
  root.mkpath(QStringLiteral("arvore/lib/quorvella"));
  root.mkpath(QStringLiteral("arvore/share/quorvella/grammars"));
  dir.InstallFakeAnalyser();
  QFile::rename(QStringLiteral("go.exe"), QStringLiteral("arvore/lib/quorvella/go.exe"));
  dir.Write("arvore/share/quorvella/grammars/gram_prim.pl", SampleGrammar("prim"));
  dir.Write("arvore/share/quorvella/grammars/gram_sv01.pl", SampleGrammar("sv01"));
  // Only the bin folder is returned. EnterWorkingDirectory gets it as the program's place and
  // finds lib and share from there.
  return root.filePath(QStringLiteral("arvore/bin"));
}

// XDG_DATA_HOME for the object's life.
class DataHome {
 public:
  // The old value is saved in the initialiser, before the body overwrites it. A variable that was
  // unset comes back as set but empty.
  explicit DataHome(const QString& path) : previous_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(path));
  }
  ~DataHome() { qputenv("XDG_DATA_HOME", previous_); }

 private:
  QByteArray previous_;
};

}  // namespace

// Qt Test runs the private slots one after another in one process, and the current directory
// belongs to the whole process. Each test therefore starts with a WorkDir of its own and compares
// full paths under it.
class WorkingDirectoryTest : public QObject {
  Q_OBJECT

 private slots:
  void ThePersonsFolderIsMadeAndTheProgramStartsThere() {
    WorkDir dir;
    const QString program = MakeInstalledTree(dir);
    DataHome data(dir.Path() + QStringLiteral("/dados"));
    const QString expected = dir.Path() + QStringLiteral("/dados/quorvella");
    ErrorRecorder errors;

    // An empty first argument means that no folder was given, so the place comes from
    // XDG_DATA_HOME. Neither dados nor dados/quorvella exists yet, so both have to be made.
    auto entered = EnterWorkingDirectory("", program);

    QVERIFY(entered.has_value());
    QCOMPARE(entered->path, expected);
    QVERIFY(entered->notice.isEmpty());
    QCOMPARE(QDir::currentPath(), expected);
    // The relative name is looked up in the folder just entered. The analyser there is a link to
    // the installed one, not a copy.
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("go.exe")),
             dir.Path() + QStringLiteral("/arvore/lib/quorvella/go.exe"));
    {
      // The main window is looked at while the program object lives; gram.pl is read after the
      // block has ended it.
      StartedProgram started;
      QCOMPARE(Form1->windowTitle(), QStringLiteral("gram_prim.pl"));
    }
    QCOMPARE(dir.Read(expected.toStdString() + "/gram.pl"), SampleGrammar("prim"));
    QVERIFY(errors.Reports().isEmpty());
  }

  void AChangedGrammarIsKeptAndThePersonToldOnce() {
    WorkDir dir;
    const QString program = MakeInstalledTree(dir);
    const std::string work = dir.Path().toStdString() + "/minha";
    QVERIFY(EnterWorkingDirectory(work, program).has_value());
    // Both sides now differ from what the first call installed: the person's copy and the grammar
    // in the installation. Neither may replace the other, so the new one is expected beside the
    // old as gram_sv01.nova.pl.
    dir.Write(work + "/gram_sv01.pl", "% minha\r\n");
    dir.Write(dir.Path().toStdString() + "/arvore/share/quorvella/grammars/gram_sv01.pl",
              SampleGrammar("sv01, nova"));

    auto entered = EnterWorkingDirectory(work, program);
    QVERIFY(entered.has_value());
    QVERIFY2(entered->notice.contains(QStringLiteral("gram_sv01.nova.pl")),
             qPrintable(entered->notice));
    QCOMPARE(dir.Read(work + "/gram_sv01.pl"), std::string("% minha\r\n"));

    // Shown once over the window, in an information box.
    QString shown;
    // The box blocks its caller, so the timer is set beforehand and fires inside the box's own
    // event loop. Accepting the box is what lets ShowWorkingDirectoryNotice return.
    QTimer::singleShot(0, [&shown] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
          shown = box->text();
          box->accept();
        }
      }
    });
    ShowWorkingDirectoryNotice(nullptr, entered->notice);
    QCOMPARE(shown, entered->notice);

    // Nothing changed since the last call, so the same difference is not announced again.
    entered = EnterWorkingDirectory(work, program);
    QVERIFY(entered.has_value());
    QVERIFY(entered->notice.isEmpty());
  }

  void AFolderThatCannotBeUsedIsReportedAndNothingStarts() {
    WorkDir dir;
    const QString program = MakeInstalledTree(dir);
    // A plain file stands where the path needs a folder, so ocupado/quorvella cannot be made,
    // whoever runs the test.
    dir.Write("ocupado", "um arquivo, não uma pasta");
    const QString folder = dir.Path() + QStringLiteral("/ocupado/quorvella");
    ErrorRecorder errors;

    QVERIFY(!EnterWorkingDirectory(folder.toStdString(), program).has_value());

    QCOMPARE(errors.Reports(),
             QStringList{QStringLiteral("Não foi possível usar a pasta de trabalho ") + folder +
                         QStringLiteral(": uma parte do caminho não é uma pasta.")});
    // A refused folder leaves the current directory where it was.
    QCOMPARE(QDir::currentPath(), dir.Path());
  }

  void WithoutAnInstallationOnlyAGivenFolderIsUsed() {
    WorkDir dir;
    const QString nowhere = dir.Path() + QStringLiteral("/sem-instalacao");
    DataHome data(dir.Path() + QStringLiteral("/dados"));
    ErrorRecorder errors;

    QVERIFY(!EnterWorkingDirectory("", nowhere).has_value());
    QCOMPARE(errors.Reports().size(), 1);
    QVERIFY2(errors.Reports()[0].contains(nowhere), qPrintable(errors.Reports()[0]));
    // The refusal comes before anything is made in the data folder.
    QVERIFY(!QFile::exists(dir.Path() + QStringLiteral("/dados/quorvella")));

    // The build tree: a folder given is used as it stands...
    auto entered = EnterWorkingDirectory("trabalho", nowhere);
    QVERIFY(entered.has_value());
    QCOMPARE(QDir::currentPath(), dir.Path() + QStringLiteral("/trabalho"));
    // Hidden entries are listed too, so an empty list proves that nothing at all was copied or
    // linked into the folder.
    QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());

    // ...and so is the current folder when it holds the base grammar.
    dir.Write(dir.Path().toStdString() + "/trabalho/gram_prim.pl", SampleGrammar("prim"));
    // The current directory is still trabalho from the call before, and it now holds gram_prim.pl.
    // That is enough to be chosen, although XDG_DATA_HOME is set.
    entered = EnterWorkingDirectory("", nowhere);
    QVERIFY(entered.has_value());
    QCOMPARE(entered->path, dir.Path() + QStringLiteral("/trabalho"));
    // The one report is from the first call; the two later successes added none.
    QCOMPARE(errors.Reports().size(), 1);
  }
};

QTEST_MAIN(WorkingDirectoryTest)
#include "test_working_directory.moc"
