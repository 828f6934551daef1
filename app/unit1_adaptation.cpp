// Unit1: the four adaptation buttons.
#include <QPushButton>

#include "adaptation.h"
#include "unit1.h"

using quorvella::AdaptationGroup;

// The grammar must be in place before Button1Click, which launches the analyser. That call also
// sets all four captions to 0, so this button's own caption is written last. With SNIndex at 1, a
// click on Button4 installs gram_sn02.pl and shows "SN : 2".
void TForm1::Adapt(QObject* Sender, QPushButton* button, int& counter,
                   AdaptationGroup group) {
  counter = quorvella::NextCounter(group, counter);
  InstallGrammar(quorvella::GrammarFileFor(group, counter), "gram.pl");
  Button1Click(Sender);
  button->setText(QString::fromStdString(quorvella::CounterCaption(group, counter)));
}

void TForm1::Button2Click(QObject* Sender) {
  Adapt(Sender, Button2, SAdjIndex, AdaptationGroup::kSAdj);
}

void TForm1::Button3Click(QObject* Sender) {
  Adapt(Sender, Button3, SAdvIndex, AdaptationGroup::kSAdv);
}

void TForm1::Button4Click(QObject* Sender) {
  Adapt(Sender, Button4, SNIndex, AdaptationGroup::kSN);
}

void TForm1::Button5Click(QObject* Sender) {
  Adapt(Sender, Button5, SVIndex, AdaptationGroup::kSV);
}
