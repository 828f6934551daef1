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

// Qt lays a line out in time quadratic in the longest stretch without a
// break opportunity: a long answer line without blanks would freeze the
// window for seconds. Such stretches get an invisible break opportunity (a
// zero-width space) every kLongestUnbroken characters, in the view only.
constexpr std::size_t kLongestUnbroken = 40;
constexpr char16_t kZeroWidthSpace = 0x200B;
// Beyond this many characters the view shows a note instead of the rest:
// laying out megabytes takes Qt seconds. The model keeps the whole text.
constexpr std::size_t kMostShown = 100'000;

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
  std::size_t unbroken = 0;        // characters since the last break opportunity
  int document_position = 0;       // of the next character
  int sel_start_position = -1;     // of the model's selection start
  std::vector<int> breaks;         // offsets in `run` before which to break
  auto flush = [&](std::size_t start) {
    if (run.empty()) return;
    // One UTF-16 unit per CP1252 byte: the offsets hold.
    const QString all = QString::fromStdString(Cp1252ToUtf8(run));
    QString shown;
    shown.reserve(all.size() + static_cast<qsizetype>(breaks.size()));
    qsizetype from = 0;
    for (int at : breaks) {
      shown.append(QStringView(all).mid(from, at - from));
      shown.append(QChar(kZeroWidthSpace));
      from = at;
    }
    shown.append(QStringView(all).mid(from));
    cursor.insertText(shown, format_of(attrs(start)));
    run.clear();
    breaks.clear();
  };
  const std::size_t shown = std::min(text.size(), kMostShown);
  for (std::size_t i = 0; i < shown; ++i) {
    if (!run.empty() && !(attrs(i) == attrs(run_start))) flush(run_start);
    if (run.empty()) run_start = i;
    if (i == model_.SelStart()) sel_start_position = document_position;
    const char c = text[i];
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      unbroken = 0;
    } else if (++unbroken > kLongestUnbroken) {
      breaks.push_back(static_cast<int>(run.size()));
      ++document_position;
      unbroken = 1;
    }
    if (c == '\r') {
      run.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      run.push_back(c);
    }
    ++document_position;
  }
  flush(run_start);
  if (shown < text.size()) {
    cursor.insertText(QString::fromUtf8("\n(… mais %1 caracteres não mostrados aqui)")
                          .arg(text.size() - shown),
                      format_of(model_.defaults()));
  }
  cursor.endEditBlock();
  if (sel_start_position < 0) sel_start_position = document_position;

  QTextCursor sight(doc);
  sight.setPosition(std::min(sel_start_position, doc->characterCount() - 1));
  setTextCursor(sight);
  ensureCursorVisible();
}

}  // namespace quorvella::platform
