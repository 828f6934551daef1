#include "unit3.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <string>

#include "application.h"
#include "cp1252.h"
#include "fonts.h"
#include "text_file.h"

using quorvella::platform::BorderIcons;
using quorvella::platform::BorderStyle;
using quorvella::platform::Guarded;
using quorvella::platform::OnEvent;
using quorvella::platform::TahomaFont;

TForm3* Form3 = nullptr;

namespace {

// Lines.Add for the memo, batched into one edit of the document; the edit
// ends with the object, also when a read error ends FormCreate, so the lines
// added before the error stay.
class MemoLines {
 public:
  explicit MemoLines(QPlainTextEdit* memo) : cursor_(memo->document()) {
    cursor_.movePosition(QTextCursor::End);
    first_ = memo->document()->isEmpty();
    cursor_.beginEditBlock();
  }
  ~MemoLines() { cursor_.endEditBlock(); }
  MemoLines(const MemoLines&) = delete;
  MemoLines& operator=(const MemoLines&) = delete;

  // One line of CP1252 text.
  void Add(const std::string& line) {
    QString text = QString::fromStdString(quorvella::Cp1252ToUtf8(line));
    // A lone LF is part of the line, not a line end: the line stays one block.
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    if (!first_) cursor_.insertBlock();
    cursor_.insertText(text);
    first_ = false;
  }

 private:
  QTextCursor cursor_;
  bool first_;
};

}  // namespace

TForm3::TForm3(QWidget* owner) : Form(owner) {
  setWindowTitle(QStringLiteral("Gramática"));
  SetBorder(BorderStyle::kSingle, BorderIcons{}, 522, 444);
  setFont(TahomaFont(-11));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 0, 521, 409);
  Memo1->setFont(TahomaFont(-11));
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setUndoRedoEnabled(false);
  Memo1->setFocusPolicy(Qt::StrongFocus);

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setGeometry(264, 416, 57, 25);
  Button1->setFont(TahomaFont(-11));
  Button1->setAutoDefault(false);
  Button1->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  OnEvent(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });

  Guarded([this] { FormCreate(this); });
  Memo1->moveCursor(QTextCursor::Start);  // open at the top of the grammar
}

void TForm3::FormCreate(QObject* /*Sender*/) {
  MemoLines lines(Memo1);
  quorvella::TextFileReader file("gram.pl");
  while (!file.Eof()) lines.Add(file.ReadLine());
  file.Close();
}

void TForm3::Button1Click(QObject* /*Sender*/) { close(); }

// Esc reaches the window when the focused control does not take it; it then
// clicks the cancel button.
void TForm3::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      Button1->isVisible() && Button1->isEnabled()) {
    Button1->click();
    return;
  }
  Form::keyPressEvent(event);
}
