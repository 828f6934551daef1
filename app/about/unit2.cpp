/*
 * Builds a small window of fixed labels and an Ok button, all placed by hand in pixels. The labels
 * go through MakeLabel, and the button's click reaches Button1Click, which closes the window.
 */
#include "unit2.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "application.h"
#include "fonts.h"

using quorvella::platform::BorderIcons;
using quorvella::platform::BorderStyle;
using quorvella::platform::OnEvent;
using quorvella::platform::TahomaFont;

// Null at the start; the constructor below does not set it.
TForm2* Form2 = nullptr;

namespace {

// A label that sizes itself to its caption, with its top-left corner at
// (left, top).
QLabel* MakeLabel(QWidget* parent, const char* caption, int left, int top,
                  const QFont& font, const QColor* color = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  // Without a colour the label keeps the palette it already has.
  if (color) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, *color);
    label->setPalette(pal);
  }
  label->move(left, top);
  // Comes after the font and caption are set, since the size is computed from both.
  label->adjustSize();
  return label;
}

}  // namespace

TForm2::TForm2(QWidget* owner) : Form(owner) {
  setWindowTitle(QStringLiteral("Sobre"));
  SetBorder(BorderStyle::kToolWindow, BorderIcons{}, 336, 173);
  setFont(TahomaFont(-11));

  const QColor red = quorvella::platform::ColorRed();
  const QColor blue = quorvella::platform::ColorBlue();
  const QFont heading = TahomaFont(-13);
  const QFont name = TahomaFont(-13, true);

  // The controls are children of this window, so Qt deletes them with it. Their positions do not
  // follow the caption sizes: a longer text or larger font needs the coordinates checked again.
  Label1 = MakeLabel(this, "Versão de novembro de 2004.", 96, 152, TahomaFont(-11), &red);
  Label2 = MakeLabel(this, "Gramática em Prolog por:", 56, 16, heading);
  Label3 = MakeLabel(this, "Equipe de gramática do Quorvella", 96, 40, name);
  Label4 = MakeLabel(this, "Interface gráfica para Windows por:", 56, 80, heading);
  Label5 = MakeLabel(this, "Equipe de interface do Quorvella", 96, 104, name);
  Label6 = MakeLabel(this, "gramatica@quorvella.example", 96, 56, name, &blue);
  Label7 = MakeLabel(this, "interface@quorvella.example", 96, 120, name, &blue);

  // Neither default nor cancel button: Enter and Esc leave the window open.
  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setGeometry(288, 144, 43, 25);
  Button1->setFont(TahomaFont(-11));
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  // A click still gives the button focus, but the Tab key passes it by.
  Button1->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  OnEvent(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm2::Button1Click(QObject* /*Sender*/) { close(); }
