#include "rich_edit.h"

#include <QPalette>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "cp1252.h"
#include "fonts.h"

namespace quorvella::platform {
namespace {

QTextCharFormat FormatOf(const CharAttributes& attributes) {
  QTextCharFormat format;
  format.setFont(FontOf(attributes), QTextCharFormat::FontPropertiesAll);
  if (!attributes.color.window_text) {
    const std::uint32_t rgb = attributes.color.rgb;
    format.setForeground(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  }
  return format;
}

// Position in the document of model position `pos`: a CR LF pair is one
// block separator there.
int DocumentPosition(const std::string& text, std::size_t pos) {
  int result = 0;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++result;
  }
  return result;
}

}  // namespace

RichEdit::RichEdit(QWidget* parent, CharAttributes defaults)
    : QTextEdit(parent), model_(std::move(defaults)) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setAcceptRichText(false);
  setFont(FontOf(model_.defaults()));
  document()->setDefaultFont(FontOf(model_.defaults()));
  // A disabled control keeps its colours: the text must stay readable.
  QPalette pal = palette();
  for (QPalette::ColorRole role :
       {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window}) {
    pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
  }
  setPalette(pal);
}

void RichEdit::SetEnabled(bool enabled) { setEnabled(enabled); }

void RichEdit::Refresh() {
  const std::string& text = model_.Text();
  auto attrs = [this](std::size_t pos) -> const CharAttributes& { return model_.AttributesAt(pos); };

  QTextDocument* doc = document();
  doc->clear();
  QTextCursor cursor(doc);
  cursor.beginEditBlock();

  // An answer has few distinct attributes but many runs: make each format once.
  std::vector<std::pair<const CharAttributes*, QTextCharFormat>> formats;
  auto format_of = [&](const CharAttributes& a) -> const QTextCharFormat& {
    for (const auto& [known, format] : formats) {
      if (*known == a) return format;
    }
    formats.emplace_back(&a, FormatOf(a));
    return formats.back().second;
  };

  std::string run;  // CP1252 bytes of the current run, line breaks as LF
  std::size_t run_start = 0;
  auto flush = [&](std::size_t start) {
    if (!run.empty()) {
      cursor.insertText(QString::fromStdString(Cp1252ToUtf8(run)), format_of(attrs(start)));
      run.clear();
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!run.empty() && !(attrs(i) == attrs(run_start))) flush(run_start);
    if (run.empty()) run_start = i;
    const char c = text[i];
    if (c == '\r') {
      run.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      run.push_back(c);
    }
  }
  flush(run_start);
  cursor.endEditBlock();

  QTextCursor sight(doc);
  sight.setPosition(std::min(DocumentPosition(text, model_.SelStart()),
                             doc->characterCount() - 1));
  setTextCursor(sight);
  ensureCursorVisible();
}

}  // namespace quorvella::platform
