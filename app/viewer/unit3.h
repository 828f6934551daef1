#pragma once
// Unit3: the grammar viewer TForm3, a read-only snapshot of "gram.pl" taken
// when the window is created.
#include "form.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

class TForm3 : public quorvella::platform::Form {
 public:
  // Builds the window, then runs FormCreate under the application's error
  // guard: a file error is reported and the window is still made.
  explicit TForm3(QWidget* owner);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;  // "Ok", the cancel button

  // Creation handler: appends the lines of "gram.pl" to Memo1.
  void FormCreate(QObject* Sender);
  // "Ok" (and Esc): closes (hides) this viewer.
  void Button1Click(QObject* Sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The viewer created last.
extern TForm3* Form3;
