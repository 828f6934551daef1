/*
 * Renders a Picture through one of three Qt paint devices and, on request, writes the bytes to
 * disk. SavePicture picks the format from the path, has the matching function build the whole file
 * in memory, and passes it to SaveFileWhole, which turns an error number into a Portuguese
 * sentence. Each renderer sizes its device from Picture::Size(), taking 96 pixels to the inch,
 * before it calls Paint.
 */
#include "picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>

#include "whole_file.h"

namespace quorvella {
namespace {

constexpr double kScreenDpi = 96;

// Rounding up keeps a fractional edge inside the image: 100.2 at scale 1.5 is 150.3 and gives 151.
// The minimum of 1 avoids an empty image, on which a painter cannot begin.
QSize PixelSize(const QSizeF& size, double scale) {
  return {std::max(1, static_cast<int>(std::ceil(size.width() * scale))),
          std::max(1, static_cast<int>(std::ceil(size.height() * scale)))};
}

QString ErrorReason(int error) {
  switch (error) {
    case EACCES: case EPERM: return QStringLiteral("sem permissão de escrita");
    case EROFS: return QStringLiteral("o disco só permite leitura");
    case ENOSPC: case EDQUOT: return QStringLiteral("não há espaço no disco");
    case EFBIG: return QStringLiteral("o arquivo passa do tamanho permitido");
    case ENOENT: case ENOTDIR: return QStringLiteral("a pasta não existe");
    case EISDIR: return QStringLiteral("o nome é de uma pasta");
    case ENAMETOOLONG: return QStringLiteral("o nome é longo demais");
    // Other errors fall back on the system's own text, which need not be in Portuguese.
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString CannotSave(const QString& path, const QString& why) {
  return QStringLiteral("Não foi possível salvar \"%1\": %2.").arg(path, why);
}

}  // namespace

// Just the last extension counts: "a.svg.PNG" is kPng. A name without one gives nullopt.
std::optional<PictureFormat> PictureFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("svg")) return PictureFormat::kSvg;
  if (suffix == QLatin1String("png")) return PictureFormat::kPng;
  if (suffix == QLatin1String("pdf")) return PictureFormat::kPdf;
  return std::nullopt;
}

QByteArray PictureSvg(const Picture& picture, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(static_cast<int>(kScreenDpi));
  const QSize size = PixelSize(picture.Size(), 1);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(title);
  generator.setDescription(QStringLiteral("Quorvella"));
  QPainter painter(&generator);
  picture.Paint(painter);
  // The painter must end before the buffer is read, since the generator writes the document out at
  // that point.
  painter.end();
  return buffer.data();
}

QImage PictureImage(const Picture& picture, double scale) {
  QImage image(PixelSize(picture.Size(), scale), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it is filled before anything is painted.
  image.fill(Qt::white);
  // The density grows with the scale, so the printed size stays the same: 3780 dots per metre at
  // scale 1, 7559 at scale 2.
  const int dots_per_metre = static_cast<int>(std::lround(kScreenDpi * scale / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  QPainter painter(&image);
  painter.scale(scale, scale);
  picture.Paint(painter);
  painter.end();
  return image;
}

QByteArray PicturePng(const Picture& picture, double scale) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  PictureImage(picture, scale).save(&buffer, "PNG");
  return buffer.data();
}

QByteArray PicturePdf(const Picture& picture, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(static_cast<int>(kScreenDpi));
  const QSizeF size = picture.Size();
  // 72 / 96 is 0.75: a picture 400 pixels wide gets a page of 300 points, which at 96 dots per
  // inch is 400 units again, so Paint needs no scaling.
  const double points_per_pixel = 72 / kScreenDpi;
  writer.setPageSize(QPageSize(QSizeF(size.width() * points_per_pixel,
                                      size.height() * points_per_pixel),
                               QPageSize::Point, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Quorvella"));
  QPainter painter(&writer);
  picture.Paint(painter);
  painter.end();
  return buffer.data();
}

QString SaveFileWhole(const QString& path, const QByteArray& bytes) {
  const int error = WriteFileAtomically(QFile::encodeName(path).toStdString(),
                                        std::string_view(bytes.constData(), bytes.size()));
  return error == 0 ? QString() : CannotSave(path, ErrorReason(error));
}

QString SavePicture(const Picture& picture, const QString& path, double png_scale) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) return CannotSave(path, QStringLiteral("o nome deve terminar em .svg, .png ou .pdf"));
  // completeBaseName drops just the last extension: "frase.v2.pdf" is titled "frase.v2".
  const QString title = QFileInfo(path).completeBaseName();
  switch (*format) {
    case PictureFormat::kSvg: return SaveFileWhole(path, PictureSvg(picture, title));
    case PictureFormat::kPng: return SaveFileWhole(path, PicturePng(picture, png_scale));
    case PictureFormat::kPdf: return SaveFileWhole(path, PicturePdf(picture, title));
  }
  return {};
}

}  // namespace quorvella
