// The tree pictures and their files, under a QGuiApplication without widgets,
// as a program without windows uses them.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "../common/svg_texts.h"
#include "classic_tree_picture.h"
#include "cp1252.h"
#include "fixed_step_picture.h"
#include "picture_files.h"

using quorvella::ClassicTreePicture;

namespace {

// Draws one small Portuguese parse and checks what comes out as SVG, PNG and PDF bytes and as
// saved files. Most tests turn the answer below into a ClassicTreePicture and decode the result:
// texts of the SVG, counted pixels of the PNG, byte marks of the PDF. SavePicture answers with an
// empty string on success and a Portuguese reason otherwise, compared whole. The failure test
// changes a limit and a signal of the whole process, so the limit has to be put back before
// anything else writes a file.
const char kAnswer[] =
    "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]] "
    "sp,[p,[em] sn,[det,[a] n,[cozinha]]]]]";

// The first parse is moved out of a local that is dropped anyway; at(0) throws if the answer gave
// no parse.
quorvella::ParseTree Tree(const char* answer = kAnswer) {
  quorvella::AnswerTrees trees = quorvella::ReadAnswerTrees(std::string_view(answer));
  return std::move(trees.parses.at(0));
}

// Pure red has a qGray of 87 (255 * 11 / 32), so it passes IsInk as well as IsRed.
bool IsRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120; }
bool IsInk(QRgb p) { return qGray(p) < 160; }

// QRect's bottom and right are the last pixels inside, hence <=. The area must lie within the
// image, as pixel() has no meaningful colour outside it.
int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y))) ++count;
  return count;
}

// Rounds outwards so that edge ink is kept: x 10.4 and width 5.2 at scale 3 span 31.2 to 46.8,
// which becomes pixels 31 to 46.
QRect Scaled(const QRectF& rect, double scale) {
  return QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect();
}

}  // namespace

class TestTreePicture : public QObject {
  Q_OBJECT

 private slots:
  // Every name is one text of the SVG, once, and the document is XML.
  void svgIsXmlHoldingEveryNameOnce() {
    const quorvella::ParseTree tree = Tree();
    const QByteArray svg = quorvella::ClassicTreeSvg(tree);
    QStringList texts = quorvella::testing::SvgTexts(svg);
    // A first text starting with "XML: " is taken as a parse error and printed as the reason.
    QVERIFY2(texts.isEmpty() || !texts.front().startsWith(QStringLiteral("XML: ")), qPrintable(texts.front()));
    QStringList names;
    // Node texts are CP1252 bytes, so they are converted before being compared with the SVG's.
    for (const quorvella::TreeNode& node : tree.nodes)
      names << QString::fromStdString(quorvella::Cp1252ToUtf8(node.text));
    QVERIFY(names.contains(QStringLiteral("maçã")));
    // Drawing order need not be node order. Sorted lists still count repeats: "sn" occurs three
    // times in the answer and must occur three times in the SVG.
    texts.sort();
    names.sort();
    QCOMPARE(texts, names);
  }

  // A PNG of scale k is k times the picture, with the root label's ink where
  // the root's box is, a red label where a highlighted one is, white margins.
  void pngOfAScale() {
    const ClassicTreePicture picture(Tree());
    for (const double scale : {1.0, 3.0}) {
      QImage image;
      QVERIFY(image.loadFromData(quorvella::PicturePng(picture, scale), "PNG"));
      // The product is rounded up, not the size: a width of 200.2 at scale 3 gives 601 pixels, not
      // 603.
      QCOMPARE(image.size(), QSize(qCeil(picture.Size().width() * scale),
                                   qCeil(picture.Size().height() * scale)));
      QVERIFY(CountPixels(image, Scaled(picture.NodeRect(0), scale), IsInk) > 3 * scale);
      QVERIFY(CountPixels(image, Scaled(picture.NodeRect(1), scale), IsRed) > 3 * scale);  // sn
      QCOMPARE(CountPixels(image, QRect(0, 0, int(10 * scale), int(10 * scale)), IsInk), 0);
    }
  }

  void pdfIsOnePageThePictureSize() {
    const ClassicTreePicture picture(Tree());
    const QByteArray pdf = quorvella::PicturePdf(picture, QStringLiteral("arvore"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // The character after "/Page" keeps the page tree's "/Type /Pages" out of the count.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    QVERIFY(pdf.contains("/Title"));
  }

  void formatFollowsTheExtension() {
    using quorvella::PictureFormat;
    QCOMPARE(quorvella::PictureFormatOf(QStringLiteral("a/b.svg")), PictureFormat::kSvg);
    QCOMPARE(quorvella::PictureFormatOf(QStringLiteral("arvore.PNG")), PictureFormat::kPng);
    QCOMPARE(quorvella::PictureFormatOf(QStringLiteral("x.y.pdf")), PictureFormat::kPdf);
    QVERIFY(!quorvella::PictureFormatOf(QStringLiteral("arvore.jpg")));
    QVERIFY(!quorvella::PictureFormatOf(QStringLiteral("arvore")));
  }

  void savedFilesAreTheFormatOfTheirName() {
    QTemporaryDir dir;
    const ClassicTreePicture picture(Tree());
    QCOMPARE(quorvella::SavePicture(picture, dir.filePath("a.svg")), QString());
    QCOMPARE(quorvella::SavePicture(picture, dir.filePath("a.png"), 2), QString());
    QCOMPARE(quorvella::SavePicture(picture, dir.filePath("a.pdf")), QString());
    QFile svg(dir.filePath("a.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
    // Twice the width shows that the scale given to SavePicture reached the file.
    QCOMPARE(QImage(dir.filePath("a.png")).width(), qCeil(picture.Size().width() * 2));
    QFile pdf(dir.filePath("a.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
  }

  // Failures say why, and leave no file, or the old one as it was.
  void failuresSayWhyAndWriteNothing() {
    QTemporaryDir dir;
    const ClassicTreePicture picture(Tree());
    const QString missing = dir.filePath("falta/a.svg");
    const QString folder = dir.filePath("pasta.svg");
    QVERIFY(QDir().mkdir(folder));
    const std::pair<QString, QString> cases[] = {
        {missing, QStringLiteral("Não foi possível salvar \"%1\": a pasta não existe.").arg(missing)},
        {folder, QStringLiteral("Não foi possível salvar \"%1\": o nome é de uma pasta.").arg(folder)},
        {dir.filePath("a.jpg"),
         QStringLiteral("Não foi possível salvar \"%1\": o nome deve terminar em .svg, .png ou .pdf.")
             .arg(dir.filePath("a.jpg"))},
    };
    for (const auto& [path, reason] : cases) QCOMPARE(quorvella::SavePicture(picture, path), reason);
    // After three refusals only the folder made above is here, so no partial or temporary file
    // stayed behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"pasta.svg"});
    QVERIFY(QDir().rmdir(folder));

    // A file system that takes no more than 2 KiB per file: the big PNG fails
    // and the old file is left whole.
    const QString old_png = dir.filePath("velha.png");
    QFile old(old_png);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("antiga");
    old.close();
    // By default SIGXFSZ would kill the test program; ignored, it lets the write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit goes down, so the process may raise it again without privileges.
    small.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString reason = quorvella::SavePicture(picture, old_png, 4);
    // Restored before the checks, because a failing QCOMPARE returns from the slot at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(reason, QStringLiteral("Não foi possível salvar \"%1\": o arquivo passa do tamanho permitido.").arg(old_png));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("antiga"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"velha.png"});
  }

  // The window's own drawing, cropped to what it draws, negative places too.
  void fixedStepPictureCropsToItsDrawing() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    const std::vector<quorvella::DrawCommand> commands = {
        {quorvella::DrawCommand::kText, -25, 100, 0, 0, "a"},
        {quorvella::DrawCommand::kLine, -25, 100, 50, 125, {}},
        {quorvella::DrawCommand::kText, 50, 125, 0, 0, "bb"},
    };
    const quorvella::FixedStepPicture picture(commands, {font, Qt::black, Qt::white});
    // The line alone is 75 wide (-25 to 50) and 25 high (100 to 125); the letters and margins add
    // the rest, within bounds loose enough for another font.
    QVERIFY(picture.Size().width() > 75 && picture.Size().width() < 120);
    QVERIFY(picture.Size().height() > 25 && picture.Size().height() < 70);
    const QImage image = quorvella::PictureImage(picture, 1);
    QVERIFY(CountPixels(image, QRect(8, 8, 10, 16), IsInk) > 3);  // "a" at the top-left
  }
};

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  TestTreePicture test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_tree_picture.moc"
