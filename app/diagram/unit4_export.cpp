// TForm4's picture leaving the window: clipboard, files and the printer, all
// painted by the picture's one Paint.
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "application.h"
#include "diagram_settings.h"
#include "picture_files.h"
#include "unit4.h"

namespace {

// SuffixOf recognises these strings by equality, so the dialog must be given these very constants
// as its filters.
const QString kSvgFilter = QStringLiteral("Imagem SVG (*.svg)");
const QString kPngFilter = QStringLiteral("Imagem PNG (*.png)");
const QString kPdfFilter = QStringLiteral("Documento PDF (*.pdf)");

QString SuffixOf(const QString& filter) {
  if (filter == kPngFilter) return QStringLiteral("png");
  if (filter == kPdfFilter) return QStringLiteral("pdf");
  return QStringLiteral("svg");
}

// The PNG's scale, asked of the user; 0 when they cancel.
double AskPngScale(QWidget* parent) {
  const QStringList scales = {QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("3×"),
                              QStringLiteral("4×")};
  bool ok = false;
  // The 1 preselects "2×", and the false makes the list non-editable. The answer is therefore one
  // of the entries, and indexOf cannot give -1, which would turn into the 0 that means cancelled.
  const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Salvar imagem PNG"),
                                               QStringLiteral("Escala da imagem:"), scales, 1,
                                               false, &ok);
  if (!ok) return 0;
  // The position stands for the scale: "3×" is at index 2 and gives 3. The list must start at 1×
  // and have no gaps.
  return scales.indexOf(chosen) + 1;
}

}  // namespace

void TForm4::CopyPictureToClipboard() {
  const quorvella::Picture* picture = CurrentPicture();
  if (!picture) return;
  auto* data = new QMimeData;
  // Both formats travel in one QMimeData, since a second setMimeData would replace the first; the
  // pasting program takes the one it understands. The clipboard then owns the object.
  data->setImageData(quorvella::PictureImage(*picture, 1));
  data->setData(QStringLiteral("image/svg+xml"), quorvella::PictureSvg(*picture));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TForm4::SaveWithDialog() {
  // Only tested here, not kept: while the dialog is open a repaint can read a new answer and
  // replace the picture. SavePictureTo asks for it again.
  if (!CurrentPicture()) return;
  QFileDialog dialog(this, QStringLiteral("Salvar imagem"), DiagramSettings::SaveFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kSvgFilter, kPngFilter, kPdfFilter});
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  dialog.selectFile(QStringLiteral("arvore.svg"));
  // The default suffix is added only to a name typed without one. A typed extension wins over the
  // chosen filter, which is why the format below is taken from the path.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();

  double png_scale = 1;
  if (quorvella::PictureFormatOf(path) == quorvella::PictureFormat::kPng) {
    png_scale = AskPngScale(this);
    if (png_scale == 0) return;
  }
  // The folder is remembered only after a successful save, so a failed or cancelled one leaves the
  // old folder in place.
  if (SavePictureTo(path, png_scale)) DiagramSettings::SetSaveFolder(QFileInfo(path).absolutePath());
}

bool TForm4::SavePictureTo(const QString& path, double png_scale) {
  const quorvella::Picture* picture = CurrentPicture();
  if (!picture) return false;
  // An empty string means success; otherwise it is the text shown to the user.
  const QString failure = quorvella::SavePicture(*picture, path, png_scale);
  if (failure.isEmpty()) return true;
  quorvella::platform::Application::ReportError(failure.toStdString());
  return false;
}

void TForm4::PrintWithDialog() {
  if (!CurrentPicture()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Diagrama Arbóreo"));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Imprimir diagrama"));
  if (dialog.exec() != QDialog::Accepted) return;
  PrintPictureOn(printer);
}

// At its size on the screen (96 pixels to the inch), shrunk to fit the page,
// centred across the page's top.
void TForm4::PrintPictureOn(QPrinter& printer) const {
  const quorvella::Picture* picture = CurrentPicture();
  if (!picture) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    quorvella::platform::Application::ReportError("Não foi possível imprimir: a impressora não aceitou o trabalho.");
    return;
  }
  // Only the size of the printable area is used, because the painter's origin already lies at that
  // area's corner.
  const QRectF page(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QSizeF size = picture->Size();
  // At 1200 dots per inch this gives 12.5. A picture 960 wide on a page 9600 dots wide is then
  // limited to 9600 / 960 = 10; a small picture keeps 12.5 and is never enlarged beyond it.
  double scale = printer.resolution() / 96.0;
  scale = std::min({scale, page.width() / size.width(), page.height() / size.height()});
  // Translated before scaling, so the offset is in printer dots.
  painter.translate((page.width() - size.width() * scale) / 2, 0);
  painter.scale(scale, scale);
  picture->Paint(painter);
  painter.end();
}
