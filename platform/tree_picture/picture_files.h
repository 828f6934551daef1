#pragma once
// A Picture as SVG, PNG or PDF, in memory or in a file, through Qt's own SVG
// generator, image writer and PDF writer.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "picture.h"

namespace quorvella {

enum class PictureFormat { kSvg, kPng, kPdf };

// From the name's extension, in any case: .svg, .png or .pdf.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

QByteArray PictureSvg(const Picture& picture, const QString& title = {});
// The picture `scale` times its size, white where it has no background.
QImage PictureImage(const Picture& picture, double scale);
QByteArray PicturePng(const Picture& picture, double scale);
// One page the size of the picture, so that it goes into a document whole.
QByteArray PicturePdf(const Picture& picture, const QString& title = {});

// Writes the picture in the format of the name's extension (`png_scale` for
// PNG). The file appears whole or not at all: an existing one stays as it
// was on failure (core's atomic writer). Returns "" or why not, in Portuguese.
QString SavePicture(const Picture& picture, const QString& path, double png_scale = 1);

// Writes the bytes whole or not at all; "" or why not, in Portuguese.
QString SaveFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace quorvella
