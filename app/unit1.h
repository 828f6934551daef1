#pragma once
// Unit1: the main window TForm1, the start-up state it owns, and
// InstallGrammar. Other windows: TForm2 (about/unit2.h), TForm3
// (viewer/unit3.h), TForm4 (diagram/unit4.h); each is constructed with its
// owner (nullptr: the application object).
//
// The controls keep the names of the original layout. What each one is:
//   Label3  "Insira a frase a avaliar:"   Edit1    the sentence field
//   Button1 "Executa": the analysis      Label1   "Pergunta:"
//   Edit2   the query sent (read-only)   Label2   "Estrutura de constituintes:"
//   Memo1   the result view (rich text)  Label4   "Adaptações:"
//   Button2 SAdj   Button3 SAdv   Button4 SN   Button5 SV  (adaptation buttons)
//   SpeedButton1 "&Opções", which opens PopupMenu1:
//     Diagrama1 "Ver &Estrutura Arbórea" (TForm4, the tree),
//     VerGramtica1 "Ver &Gramática" (TForm3), Sobre1 "&Sobre" (TForm2)
//   Timer1  the 500 ms poll of resultado.pl (Timer1Timer)
// The path from a key press to the drawn tree: README.md, "Do teclado à
// árvore".
#include <QObject>
#include <QPoint>
#include <Qt>
#include <cstdint>
#include <string>

#include "adaptation.h"
#include "form.h"
#include "launch.h"
#include "rich_edit.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

class TForm1 : public quorvella::platform::Form {
 public:
  // Sets Form1 to this window first, builds the controls from the layout,
  // then runs FormActivate under the application's error guard.
  explicit TForm1(QWidget* owner);
  ~TForm1() override;

  // Controls, in layout order.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QToolButton* SpeedButton1;
  QLabel* Label4;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLineEdit* Edit2;
  quorvella::platform::RichEdit* Memo1;  // the result view
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QTimer* Timer1;
  QMenu* PopupMenu1;
  QAction* Diagrama1;
  QAction* VerGramtica1;
  QAction* Sobre1;

  // Creation handler (OnCreate).
  void FormActivate(QObject* Sender);
  // Key handling of Edit1; Key is a virtual-key code, left unchanged.
  void Edit1KeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
  // Options button: opens PopupMenu1 right-aligned at OptionsMenuPoint().
  void SpeedButton1Click(QObject* Sender);
  // Analysis request and result poll.
  void Button1Click(QObject* Sender);
  void Timer1Timer(QObject* Sender);
  // Adaptation buttons SAdj, SAdv, SN, SV.
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  // Options menu items (unit1_options.cpp).
  void Diagrama1Click(QObject* Sender);
  void VerGramtica1Click(QObject* Sender);
  void SobreClick(QObject* Sender);

  // (Left + 460, Top + 40): where the menu's top-right corner goes.
  QPoint OptionsMenuPoint() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectEvents();
  void Adapt(QObject* Sender, QPushButton* button, int& counter,
             quorvella::AdaptationGroup group);

  bool poll_running_ = false;  // a tick (and its error report) is under way
  quorvella::platform::LaunchedProcess analyser_;  // the last request's go.exe
};

extern TForm1* Form1;
extern bool WaitingForResult;
extern int SAdjIndex;
extern int SAdvIndex;
extern int SNIndex;
extern int SVIndex;

// The start-up sequence before the message loop: Form1 (its creation handler
// installs the base grammar), then Form3 and Form4, both hidden. The windows
// are owned by the application object; DestroyStartupWindows releases them.
void CreateStartupWindows();
void DestroyStartupWindows();

// Makes `source` the active grammar `destination` (replaced at once) and,
// once installed, names it in Form1's caption. Throws FileError.
void InstallGrammar(const std::string& source, const std::string& destination);
