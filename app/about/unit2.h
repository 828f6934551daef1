#pragma once
// Unit2: the About window TForm2, a small tool window naming who wrote the
// grammar and the interface. A new one is made for every "&Sobre".
#include "form.h"

class QLabel;
class QPushButton;

class TForm2 : public quorvella::platform::Form {
 public:
  explicit TForm2(QWidget* owner);

  // Controls, in layout order.
  QLabel* Label1;  // version line
  QLabel* Label2;  // grammar heading
  QLabel* Label3;  // grammar author
  QLabel* Label4;  // interface heading
  QLabel* Label5;  // interface author
  QLabel* Label6;  // grammar author's address
  QLabel* Label7;  // interface author's address
  QPushButton* Button1;

  // "Ok": closes (hides) this window.
  void Button1Click(QObject* Sender);
};

// The About window opened last.
extern TForm2* Form2;
