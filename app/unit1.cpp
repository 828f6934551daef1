// Unit1: the main window's construction, creation handler, key handling and
// Options button, and InstallGrammar.
#include "unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "application.h"
#include "cp1252.h"
#include "fonts.h"
#include "grammar_copy.h"
#include "keys.h"
#include "text_file.h"

namespace pf = quorvella::platform;

TForm1* Form1 = nullptr;
bool WaitingForResult = false;
// The four counters are set back to 0 together by FormActivate.
int SAdjIndex = 0;
int SAdvIndex = 0;
int SNIndex = 0;
int SVIndex = 0;

namespace {

QLabel* NewLabel(QWidget* parent, const char* caption, int left, int top) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* caption, int left, int top, int width,
                       int height) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setGeometry(left, top, width, height);
  button->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  // In a dialog an auto-default button would answer Return by itself; here Return in the sentence
  // field is handled by Edit1KeyDown.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* NewEdit(QWidget* parent, int left, int top, int width, int height) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(left, top, width, height);
  edit->setFont(pf::TimesFont(-19));
  return edit;
}

}  // namespace

TForm1::TForm1(QWidget* owner) : pf::Form(owner) {
  // InstallGrammar, reached through FormActivate below, writes the caption through Form1, so the
  // pointer must be set before the constructor ends and the caller can assign it.
  Form1 = this;
  BuildControls();
  ConnectEvents();
  // Comes after BuildControls because it disables the buttons. A grammar file that cannot be
  // copied ends up in the guard, outside of which the window's construction goes on.
  pf::Guarded([this] { FormActivate(this); });
}

TForm1::~TForm1() {
  // Cleared only if it still points here, so that a later window's pointer would survive this one.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
  // Shown only until a grammar is installed: InstallGrammar puts the grammar's file name in its
  // place.
  setWindowTitle(QString::fromUtf8("Quorvella - versão 0.8"));
  SetBorder(pf::BorderStyle::kSingle, pf::BorderIcons{.minimize = true}, 466, 417);
  setFont(pf::TahomaFont(-11));

  Label1 = NewLabel(this, "Pergunta:", 8, 53);
  Label2 = NewLabel(this, "Estrutura de constituintes:", 8, 109);
  Label3 = NewLabel(this, "Insira a frase a avaliar:", 8, 5);

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setText(QString::fromUtf8("&Opções"));
  SpeedButton1->setGeometry(408, 2, 49, 17);
  SpeedButton1->setFont(pf::TahomaFont(-11, true));
  SpeedButton1->setAutoRaise(true);  // flat
  // A click on the button leaves the keyboard focus where it was, in the sentence field for
  // instance.
  SpeedButton1->setFocusPolicy(Qt::NoFocus);

  Label4 = NewLabel(this, "Adaptações:", 8, 365);

  Edit1 = NewEdit(this, 8, 21, 377, 29);
  Edit1->setFocusPolicy(Qt::StrongFocus);

  Button1 = NewButton(this, "Executa", 392, 23, 65, 25);

  Edit2 = NewEdit(this, 8, 69, 449, 29);
  Edit2->setReadOnly(true);
  Edit2->setEnabled(false);
  Edit2->setFocusPolicy(Qt::NoFocus);
  {  // disabled, yet the query must stay readable: the system's grey text
    QPalette pal = Edit2->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    Edit2->setPalette(pal);
  }

  quorvella::CharAttributes memo_font;
  memo_font.typeface = "Tahoma";
  memo_font.size = 13;
  Memo1 = new pf::RichEdit(this, memo_font);
  Memo1->setGeometry(8, 125, 449, 228);
  Memo1->SetEnabled(false);

  Button2 = NewButton(this, "SAdj", 48, 384, 75, 25);
  Button3 = NewButton(this, "SAdv", 144, 384, 75, 25);
  Button4 = NewButton(this, "SN", 240, 384, 75, 25);
  Button5 = NewButton(this, "SV", 336, 384, 75, 25);

  // Only configured here; ConnectEvents starts it once its handler is connected.
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setFont(pf::TahomaFont(-11));
  Diagrama1 = PopupMenu1->addAction(QString::fromUtf8("Ver &Estrutura Arbórea"));
  VerGramtica1 = PopupMenu1->addAction(QString::fromUtf8("Ver &Gramática"));
  Sobre1 = PopupMenu1->addAction(QString::fromUtf8("&Sobre"));

  Edit1->setFocus();
}

void TForm1::ConnectEvents() {
  // The filter sends Edit1's key presses through eventFilter before the field itself sees them.
  Edit1->installEventFilter(this);
  pf::OnEvent(SpeedButton1, &QToolButton::clicked, this,
              [this] { SpeedButton1Click(SpeedButton1); });
  pf::OnEvent(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
  pf::OnEvent(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
  pf::OnEvent(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
  pf::OnEvent(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
  pf::OnEvent(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
  pf::OnEvent(Diagrama1, &QAction::triggered, this, [this] { Diagrama1Click(Diagrama1); });
  pf::OnEvent(VerGramtica1, &QAction::triggered, this,
              [this] { VerGramtica1Click(VerGramtica1); });
  pf::OnEvent(Sobre1, &QAction::triggered, this, [this] { SobreClick(Sobre1); });
  // A tick whose error report is still open lets later ticks pass.
  connect(Timer1, &QTimer::timeout, this, [this] {
    // An open error report runs its own event loop, in which Timer1 goes on firing every 500 ms.
    // Without this test each of those ticks could start another poll and stack up another report.
    if (poll_running_) return;
    poll_running_ = true;
    pf::Guarded([this] { Timer1Timer(Timer1); });
    // Cleared after Guarded has returned, so the time a report stays open counts as part of the
    // tick.
    poll_running_ = false;
  });
  Timer1->start();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    // A local copy: Edit1KeyDown takes the key by reference, but a change to it would not reach
    // the event.
    std::uint16_t key = pf::VirtualKeyOf(*key_event);
    const Qt::KeyboardModifiers shift = key_event->modifiers();
    // Runs before the field has applied the key, so the handler sees the text as it was before
    // this press.
    pf::Guarded([&] { Edit1KeyDown(Edit1, key, shift); });
    return false;  // the edit control still handles the key
  }
  return pf::Form::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // Ends QApplication::exec in main even while other windows are open; main then destroys the
  // start-up windows.
  QApplication::quit();  // the main window's close ends the run
}

void TForm1::FormActivate(QObject* /*Sender*/) {
  // Throws when the copy fails, and then none of the steps below are carried out.
  InstallGrammar("gram_prim.pl", "gram.pl");
  // Leaves no result of an earlier run for the poll to find.
  quorvella::EmptyFile("resultado.pl");
  SAdjIndex = 0;
  SAdvIndex = 0;
  SNIndex = 0;
  SVIndex = 0;
  Button2->setEnabled(false);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
  Button5->setEnabled(false);
}

void TForm1::Edit1KeyDown(QObject* Sender, std::uint16_t& Key,
                          Qt::KeyboardModifiers /*Shift*/) {
  // Done for every key, arrows and modifiers included, before the key is looked at: the adaptation
  // buttons go off as soon as the user touches the sentence.
  Button2->setEnabled(false);
  Button3->setEnabled(false);
  Button4->setEnabled(false);
  Button5->setEnabled(false);
  if (Key == pf::kVkReturn) {
    Button1Click(Sender);
    // With the whole sentence selected, the next one typed replaces it. An exception from
    // Button1Click skips this.
    Edit1->selectAll();
  }
}

QPoint TForm1::OptionsMenuPoint() const { return QPoint(Left() + 460, Top() + 40); }

void TForm1::SpeedButton1Click(QObject* /*Sender*/) {
  // With the window at (100, 50) the corner is (560, 90), and a menu 180 wide opens at x = 380.
  // sizeHint is used because a menu not yet shown has no final width.
  const QPoint corner = OptionsMenuPoint();
  // Right-aligned: the menu's right edge at the point's x.
  PopupMenu1->popup(QPoint(corner.x() - PopupMenu1->sizeHint().width(), corner.y()));
}

// Form1 must exist when this is called, as it is used unchecked. The caption names the source,
// "gram_prim.pl" at start-up, not the destination; its bytes are read as code page 1252.
void InstallGrammar(const std::string& source, const std::string& destination) {
  quorvella::CopyGrammarFile(source, destination);
  Form1->setWindowTitle(QString::fromStdString(quorvella::Cp1252ToUtf8(source)));
}
