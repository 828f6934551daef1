// The texts of an SVG document, in document order, each trimmed; empty
// ones left out. A document that is not well-formed XML gives one entry,
// "XML: " and the reader's error, so that a comparison shows it.
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QStringList>
#include <QXmlStreamReader>

namespace quorvella::testing {

inline QStringList SvgTexts(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  QStringList texts;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      if (!text.isEmpty()) texts << text;
    }
  }
  return xml.hasError() ? QStringList{QStringLiteral("XML: ") + xml.errorString()} : texts;
}

}  // namespace quorvella::testing
