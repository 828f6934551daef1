// The tree window's menu and keys, on the real window offscreen: the classic
// drawing and back (kept between runs), the parses one at a time, zoom,
// copies, saving as SVG, PNG or PDF, printing, and the message shown when
// there is no tree.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>
#include <functional>
#include <optional>

#include "../common/svg_texts.h"
#include "app_test_support.h"
#include "classic_tree_view.h"
#include "highlight.h"
#include "tree_notation.h"
#include "unit1.h"
#include "unit4.h"

using quorvella::test::Program;
using quorvella::testing::SvgTexts;

namespace {

// Three parses of "ele viu a menina do livro com o binoculo", as go.exe
// answers them under a grammar with attachment ambiguity, and a message line.
const char kThreeParses[] =
    "s,[sn,[pro,[ele]] sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n,[menina]] sp,[p,[de] sn,[det,[o] "
    "n_bar,[n,[livro]]]]]] sp,[p,[com] sn,[det,[o] n_bar,[n,[binoculo]]]]]]\r\n"
    "s,[sn,[pro,[ele]] sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n_bar,[n,[menina]] sp,[p,[de] "
    "sn,[det,[o] n_bar,[n,[livro]]]]] sp,[p,[com] sn,[det,[o] n_bar,[n,[binoculo]]]]]]]]\r\n"
    "s,[sn,[pro,[ele]] sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n,[menina]] sp,[p,[de] sn,[det,[o] "
    "n_bar,[n_bar,[n,[livro]] sp,[p,[com] sn,[det,[o] n_bar,[n,[binoculo]]]]]]]]]]]\r\n"
    "H\xE1 pelo menos mais 1 an\xE1lise al\xE9m destas 3.\r\n";

const char kOneParse[] =
    "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]] sp,[p,[em] "
    "sn,[det,[a] n,[cozinha]]]]]";

// The answer in the result view, highlighted as the poll leaves it, and in
// the tree window, which comes up active.
void ShowAnswer(const std::string& answer) {
  quorvella::RichText& view = Form1->Memo1->Model();
  view.SetLinesText(answer);
  quorvella::HighlightConstituents(view);
  Form1->Memo1->Refresh();
  Form1->Diagrama1->trigger();
}

void ActivateDiagram() {
  Form4->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form4));
}

void Keys(QKeySequence keys) {
  const QKeyCombination combination = keys[0];
  QTest::keyClick(Form4, combination.key(), combination.keyboardModifiers());
}

// Runs `answer` on the modal dialog of type T once it is up.
template <typename T>
void WhenDialog(std::function<void(T*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dialog);
    }
  });
  timer->start();
}

void SaveAs(const QString& path) {
  WhenDialog<QFileDialog>([path](QFileDialog* dialog) {
    // The name is typed once the dialog has read the folder and selected
    // the name it proposes.
    QTest::qWait(200);
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
  });
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestDiagramMenu : public QObject {
  Q_OBJECT

 private slots:
  void init() { program_.emplace(); }
  void cleanup() {
    QCOMPARE(program_->errors.Reports(), QStringList{});
    program_.reset();
  }

  void menuHoldsTheActionsWithTheirKeys() {
    const std::tuple<QAction*, const char*, QKeySequence> actions[] = {
        {Form4->ClassicDrawing, "Desenho clássico", QKeySequence(QStringLiteral("Ctrl+D"))},
        {Form4->PreviousParse, "Análise anterior", QKeySequence(Qt::Key_PageUp)},
        {Form4->NextParse, "Análise seguinte", QKeySequence(Qt::Key_PageDown)},
        {Form4->ZoomIn, "Aumentar", QKeySequence(QStringLiteral("Ctrl++"))},
        {Form4->ZoomOut, "Diminuir", QKeySequence(QStringLiteral("Ctrl+-"))},
        {Form4->ZoomReset, "Tamanho original", QKeySequence(QStringLiteral("Ctrl+0"))},
        {Form4->CopyPicture, "Copiar imagem", QKeySequence(QStringLiteral("Ctrl+C"))},
        {Form4->CopyForest, "Copiar como LaTeX (forest)", QKeySequence()},
        {Form4->CopyQtree, "Copiar como LaTeX (qtree)", QKeySequence()},
        {Form4->CopyBrackets, "Copiar como colchetes rotulados", QKeySequence()},
        {Form4->SavePicture, "Salvar imagem como...", QKeySequence(QStringLiteral("Ctrl+S"))},
        {Form4->PrintPicture, "Imprimir...", QKeySequence(QStringLiteral("Ctrl+P"))},
    };
    for (const auto& [action, text, keys] : actions) {
      QCOMPARE(action->text(), QString::fromUtf8(text));
      QCOMPARE(action->shortcut(), keys);
      QVERIFY(Form4->DiagramMenu->actions().contains(action));
    }
    // A right click opens it.
    ShowAnswer(kOneParse);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(300, 300), Form4->mapToGlobal(QPoint(300, 300)));
    QApplication::sendEvent(Form4, &click);
    QTRY_VERIFY(Form4->DiagramMenu->isVisible());
    Form4->DiagramMenu->close();
  }

  // The fixed-step drawing is the default; the choice outlives the window,
  // as it outlives a run of the program.
  void classicChoiceIsKeptBetweenRuns() {
    QVERIFY(!Form4->Classic());
    ShowAnswer(kOneParse);
    ActivateDiagram();
    Keys(QKeySequence(QStringLiteral("Ctrl+D")));
    QVERIFY(Form4->Classic());
    QVERIFY(Form4->ClassicView()->isVisible());
    QVERIFY(Form4->ClassicDrawing->isChecked());
    {
      TForm4 next_run(nullptr);
      QVERIFY(next_run.Classic());
    }
    Form4->ClassicDrawing->trigger();
    QVERIFY(!Form4->Classic());
    QVERIFY(!Form4->ClassicView()->isVisible());
    TForm4 next_run(nullptr);
    QVERIFY(!next_run.Classic());
  }

  void stepsThroughTheParses() {
    Form4->SetClassic(true);
    ShowAnswer(kThreeParses);
    ActivateDiagram();
    const QString more = QStringLiteral(" — Há pelo menos mais 1 análise além destas 3.");
    QCOMPARE(Form4->ClassicView()->Status(), QStringLiteral("Análise 1 de 3") + more);
    QVERIFY(!Form4->PreviousParse->isEnabled());
    Keys(QKeySequence(Qt::Key_PageDown));
    QCOMPARE(Form4->ClassicView()->Status(), QStringLiteral("Análise 2 de 3") + more);
    Keys(QKeySequence(Qt::Key_PageDown));
    QCOMPARE(Form4->ParseIndex(), 2u);
    QVERIFY(!Form4->NextParse->isEnabled());
    Keys(QKeySequence(Qt::Key_PageDown));
    QCOMPARE(Form4->ParseIndex(), 2u);
    Keys(QKeySequence(Qt::Key_PageUp));
    QCOMPARE(Form4->ClassicView()->Status(), QStringLiteral("Análise 2 de 3") + more);

    // The text forms copy the parse shown; beside the fixed-step drawing,
    // which draws them all, all three.
    const quorvella::AnswerTrees trees = quorvella::ReadAnswerTrees(std::string_view(kThreeParses));
    Form4->CopyBrackets->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(quorvella::LabelledBrackets(trees.parses[1])));
    Form4->SetClassic(false);
    Form4->CopyBrackets->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n').size(), 3);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QString::fromStdString(quorvella::LabelledBrackets(trees.parses[0]))));
    // The same answer again keeps the parse shown; a new one starts at the first.
    Form4->SetClassic(true);
    ShowAnswer(kThreeParses);
    QCOMPARE(Form4->ParseIndex(), 1u);
    ShowAnswer(kOneParse);
    QCOMPARE(Form4->ClassicView()->Status(), QStringLiteral("Análise 1 de 1"));
  }

  void zoomScalesTheDrawing() {
    Form4->SetClassic(true);
    ShowAnswer(kOneParse);
    ActivateDiagram();
    const QSize normal = Form4->ClassicView()->Canvas()->size();
    QVERIFY(normal.width() > 300);
    Keys(QKeySequence(QStringLiteral("Ctrl++")));
    Keys(QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(Form4->ClassicView()->Zoom(), 1.5625);
    QVERIFY(qAbs(Form4->ClassicView()->Canvas()->width() - normal.width() * 1.5625) <= 1);
    for (int i = 0; i < 3; ++i) Keys(QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(Form4->ClassicView()->Zoom(), 0.8);
    for (int i = 0; i < 20; ++i) Form4->ZoomOut->trigger();
    QCOMPARE(Form4->ClassicView()->Zoom(), 0.25);
    QVERIFY(!Form4->ZoomOut->isEnabled());
    Keys(QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(Form4->ClassicView()->Canvas()->size(), normal);
  }

  void copiesThePictureAndTheLatex() {
    Form4->SetClassic(true);
    ShowAnswer(kOneParse);
    ActivateDiagram();
    QGuiApplication::clipboard()->clear();
    Keys(QKeySequence(QStringLiteral("Ctrl+C")));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), Form4->ClassicView()->Canvas()->size());
    QVERIFY(SvgTexts(data->data(QStringLiteral("image/svg+xml"))).contains(QStringLiteral("maçã")));

    const quorvella::AnswerTrees trees = quorvella::ReadAnswerTrees(std::string_view(kOneParse));
    Form4->CopyForest->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(quorvella::ForestCode(trees.parses[0])));
    Form4->CopyQtree->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\\Tree [.s [.sn [.det o ]")));

    // The fixed-step drawing is copied as it stands in the window.
    Form4->SetClassic(false);
    Form4->CopyPicture->trigger();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
  }

  // Ctrl+S: the name's extension picks the format; PNG asks for a scale.
  void savesInTheFormatOfTheName() {
    Form4->SetClassic(true);
    ShowAnswer(kOneParse);
    ActivateDiagram();
    const QString svg = program_->dir.Path() + QStringLiteral("/arvore.svg");
    SaveAs(svg);
    Keys(QKeySequence(QStringLiteral("Ctrl+S")));
    QTRY_VERIFY(QFile::exists(svg));
    const QStringList texts = SvgTexts(ReadFile(svg));
    for (const char* word : {"o", "menino", "comeu", "a", "maçã", "em", "cozinha", "sp"})
      QVERIFY2(texts.contains(QString::fromUtf8(word)), word);

    const QString png = program_->dir.Path() + QStringLiteral("/arvore.png");
    SaveAs(png);
    WhenDialog<QInputDialog>([](QInputDialog* dialog) {
      dialog->setTextValue(QStringLiteral("3×"));
      dialog->accept();
    });
    Form4->SavePicture->trigger();
    QTRY_VERIFY(QFile::exists(png));
    const QSizeF size = Form4->CurrentPicture()->Size() * 3;
    QCOMPARE(QImage(png).size(), QSize(qCeil(size.width()), qCeil(size.height())));

    const QString pdf = program_->dir.Path() + QStringLiteral("/arvore.pdf");
    SaveAs(pdf);
    Form4->SavePicture->trigger();
    QTRY_VERIFY(QFile::exists(pdf));
    QVERIFY(ReadFile(pdf).startsWith("%PDF-"));
  }

  // A file that cannot be written is reported with its reason; nothing is left.
  void failedSaveIsReported() {
    Form4->SetClassic(true);
    ShowAnswer(kOneParse);
    const QString path = program_->dir.Path() + QStringLiteral("/falta/arvore.svg");
    QVERIFY(!Form4->SavePictureTo(path, 1));
    QCOMPARE(program_->errors.Reports(),
             QStringList{QStringLiteral("Não foi possível salvar \"%1\": a pasta não existe.").arg(path)});
    program_->errors.Clear();
    QVERIFY(!Form4->SavePictureTo(program_->dir.Path() + QStringLiteral("/arvore.gif"), 1));
    QCOMPARE(program_->errors.Reports().size(), 1);
    QVERIFY(program_->errors.Reports()[0].endsWith(QStringLiteral("o nome deve terminar em .svg, .png ou .pdf.")));
    program_->errors.Clear();
    QVERIFY(!QFile::exists(program_->dir.Path() + QStringLiteral("/arvore.gif")));
  }

  void printsThroughThePrintDialog() {
    Form4->SetClassic(true);
    ShowAnswer(kOneParse);
    ActivateDiagram();
    const QString pdf = program_->dir.Path() + QStringLiteral("/impresso.pdf");
    bool asked = false;
    WhenDialog<QPrintDialog>([&asked](QPrintDialog* dialog) {
      asked = true;
      dialog->reject();
    });
    Keys(QKeySequence(QStringLiteral("Ctrl+P")));
    QTRY_VERIFY(asked);
    // The printer the dialog set up gets the picture, shrunk to its page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Form4->PrintPictureOn(printer);
    QVERIFY(ReadFile(pdf).startsWith("%PDF-"));
  }

  // No picture for an empty or malformed answer: a message says why, and the
  // picture actions are off.
  void noTreeGivesAMessage() {
    Form4->SetClassic(true);
    const std::pair<const char*, QString> cases[] = {
        {"", QStringLiteral("A resposta está vazia: não há árvore para desenhar.")},
        {"s,[sn,[eu]",
         QStringLiteral("A resposta não pôde ser lida como árvore (linha 1, coluna 9): falta fechar 1 colchete.")},
        {"Nenhuma an\xE1lise encontrada para a frase.", QStringLiteral("Nenhuma análise encontrada para a frase.")},
    };
    for (const auto& [answer, message] : cases) {
      ShowAnswer(answer);
      QCOMPARE(Form4->ClassicView()->Message(), message);
      QCOMPARE(Form4->ClassicView()->Status(), QString());
      QVERIFY(!Form4->CurrentPicture());
      for (QAction* action : {Form4->CopyPicture, Form4->SavePicture, Form4->PrintPicture,
                              Form4->CopyForest, Form4->NextParse, Form4->ZoomIn})
        QVERIFY(!action->isEnabled());
      Form4->SavePicture->trigger();  // no dialog comes up
      QVERIFY(!QApplication::activeModalWidget());
    }
    ShowAnswer(kOneParse);
    QCOMPARE(Form4->ClassicView()->Message(), QString());
    QVERIFY(Form4->SavePicture->isEnabled());
  }

 private:
  std::optional<Program> program_;
};

QTEST_MAIN(TestDiagramMenu)
#include "test_diagram_menu.moc"
