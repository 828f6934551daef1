#pragma once
// Unit4: the tree diagram window TForm4. Its box Edit1 holds a copy of the
// result view; the window draws the tree laid out from the box's text.
#include <vector>

#include "form.h"
#include "rich_edit.h"
#include "tree_layout.h"

class QEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

class TForm4 : public quorvella::platform::Form {
 public:
  explicit TForm4(QWidget* owner);

  quorvella::platform::RichEdit* Edit1;  // disabled, "S[teste]" at creation

  // Runs on activation, paint, resize and show, and from Diagrama1Click:
  // fits the box to the window and lays the tree out from its text anew.
  void FormActivate(QObject* Sender);

  // The drawing commands of the last layout, as painted.
  const std::vector<quorvella::DrawCommand>& LastCommands() const { return commands_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The part of FormActivate that changes no pixel: box width and layout.
  void Layout();
  // Once the window manager has framed the window, makes the outer size the
  // declared 750 x 520.
  void FitOuterSize();

  std::vector<quorvella::DrawCommand> commands_;
  bool outer_size_fitted_ = false;
};

// The tree diagram window, created hidden at start-up.
extern TForm4* Form4;
