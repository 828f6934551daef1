// Unit1: the analysis request (Button1Click) and the result poll (Timer1Timer).
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "adaptation.h"
#include "cp1252.h"
#include "highlight.h"
#include "launch.h"
#include "query.h"
#include "text_file.h"
#include "unit1.h"
#include "unit4.h"

namespace {

// The analyser ended, and the file still holds nothing.
constexpr const char* kEndedWithoutAnswer =
    "O analisador go.exe terminou sem deixar resposta: a frase não foi analisada.";

// Working data is CP1252; the texts here are written in UTF-8.
std::string Cp1252(const char* utf8) { return quorvella::Utf8ToCp1252(utf8); }

void SetZeroCaption(QPushButton* button, quorvella::AdaptationGroup group) {
  button->setText(QString::fromStdString(quorvella::CounterCaption(group, 0)));
}

}  // namespace

void TForm1::Button1Click(QObject* /*Sender*/) {
  using quorvella::AdaptationGroup;
  quorvella::RichText& view = Memo1->Model();
  view.Clear();
  view.AddLine(Cp1252("Calculando expressão..."));
  Memo1->Refresh();

  // Characters without a CP1252 byte become '?', which the query drops like
  // any other non-word character.
  const std::string sentence = quorvella::Utf8ToCp1252(Edit1->text().toStdString(), '?');
  // Both files are replaced, never written through a link planted there.
  quorvella::EmptyFile("resultado.pl");
  const std::string query = quorvella::ComposeQuery(sentence);
  quorvella::WriteWholeFile("consulta.pl", query);
  Edit2->setText(QString::fromStdString(quorvella::Cp1252ToUtf8(query)));

  const bool launched =
      quorvella::platform::LaunchProgram("./", "go.exe", &analyser_) > 32;
  if (!launched) {
    view.AddLine(Cp1252("Erro no aplicativo Go.exe"));
    Memo1->Refresh();
  }
  // No analyser, no answer: a wait would only wipe the line above.
  WaitingForResult = launched;

  SetZeroCaption(Button2, AdaptationGroup::kSAdj);
  SetZeroCaption(Button3, AdaptationGroup::kSAdv);
  SetZeroCaption(Button4, AdaptationGroup::kSN);
  SetZeroCaption(Button5, AdaptationGroup::kSV);
  Button2->setEnabled(true);
  Button3->setEnabled(true);
  Button4->setEnabled(true);
  Button5->setEnabled(true);
}

void TForm1::Timer1Timer(QObject* Sender) {
  if (!WaitingForResult) return;
  quorvella::RichText& view = Memo1->Model();
  // Looked at before the file: an analyser writes its answer before it ends.
  const bool analyser_ended = quorvella::platform::HasEnded(analyser_);
  try {
    view.LoadFromFile("resultado.pl");
  } catch (...) {
    WaitingForResult = false;  // reported once, then this request waits no more
    throw;
  }
  const std::string text = view.LinesText();
  if (!text.empty()) {
    WaitingForResult = false;
    view.SetLinesText("");
    view.SetLinesText(text);
    view.SetSelStart(0);
    view.SetSelLength(1);
    quorvella::HighlightConstituents(view);
  } else if (analyser_ended) {
    WaitingForResult = false;
    view.SetLinesText(Cp1252(kEndedWithoutAnswer));
  }
  Memo1->Refresh();
  if (Form4 != nullptr && Form4->isVisible()) Diagrama1Click(Sender);
}
