#include "unit3.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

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
}

void TForm3::FormCreate(QObject* /*Sender*/) {
  quorvella::TextFileReader file("gram.pl");
  while (!file.Eof()) AddLine(file.ReadLine());
  file.Close();
}

void TForm3::AddLine(const std::string& line) {
  QString text = QString::fromStdString(quorvella::Cp1252ToUtf8(line));
  // A lone LF is part of the line, not a line end: keep the line one block.
  text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
  QTextCursor cursor(Memo1->document());
  cursor.movePosition(QTextCursor::End);
  if (lines_added_ > 0) cursor.insertBlock();
  cursor.insertText(text);
  ++lines_added_;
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
