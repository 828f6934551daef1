// The Options menu's items: the tree diagram, the grammar viewer, About.
#include <QTimer>

#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"

// Copies the result view into the diagram's box, character by character with
// its attributes (all but the size), then shows the window and draws.
void TForm1::Diagrama1Click(QObject* Sender) {
  quorvella::RichText& view = Memo1->Model();
  quorvella::RichText& box = Form4->Edit1->Model();
  view.SelectAll();
  box.SelectAll();
  box.SetSelText(view.SelText());
  const std::size_t n = view.LinesText().size();
  for (std::size_t i = 0; i <= n; ++i) {
    box.SetSelStart(i);
    box.SetSelLength(1);
    view.SetSelStart(i);
    view.SetSelLength(1);
    box.AssignSelAttributes(view.SelAttributes());
  }
  Form4->Edit1->Refresh();
  // The poll refreshes a window already shown without bringing it forward:
  // the keyboard stays with the main window.
  if (Sender == Timer1 && Form4->isVisible())
    Form4->update();
  else
    Form4->Show();
  Form4->FormActivate(Sender);
}

void TForm1::VerGramtica1Click(QObject* /*Sender*/) {
  Form3 = new TForm3(this);
  Form3->Show();
}

void TForm1::SobreClick(QObject* /*Sender*/) {
  Form2 = new TForm2(this);
  Form2->Show();
}
