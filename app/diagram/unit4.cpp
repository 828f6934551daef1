#include "unit4.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include "application.h"
#include "classic_tree_view.h"
#include "diagram_settings.h"
#include "fonts.h"
#include "tree_painter.h"

using quorvella::platform::BorderIcons;
using quorvella::platform::BorderStyle;
using quorvella::platform::Guarded;

TForm4* Form4 = nullptr;

namespace {

constexpr int kOuterWidth = 750;
constexpr int kOuterHeight = 520;
constexpr int kBoxMargin = 25;  // the box is the window's outer width less this
constexpr int kClassicTop = 88;  // the classic drawing starts below the box

quorvella::CharAttributes BoxDefaults() {
  quorvella::CharAttributes attributes;
  attributes.typeface = "Times New Roman";
  attributes.charset = 0;  // ANSI_CHARSET
  attributes.size = 16;
  return attributes;
}

}  // namespace

TForm4::TForm4(QWidget* owner) : Form(owner) {
  setWindowTitle(QStringLiteral("Diagrama Arbóreo"));
  SetBorder(BorderStyle::kSizeable, BorderIcons{}, kOuterWidth, kOuterHeight);
  setFont(quorvella::platform::TimesFont(-16));
  setAutoFillBackground(true);  // the window colour: button face

  Edit1 = new quorvella::platform::RichEdit(this, BoxDefaults());
  Edit1->setGeometry(8, 8, 721, 73);
  Edit1->Model().AddLine("S[teste]");
  Edit1->Refresh();
  Edit1->SetEnabled(false);

  classic_view_ = new ClassicTreeView(this);
  classic_view_->setGeometry(0, kClassicTop, width(), std::max(0, height() - kClassicTop));
  CreateMenu();
  SetClassic(DiagramSettings::Classic());
}

void TForm4::FormActivate(QObject* /*Sender*/) {
  Layout();
  update();
}

void TForm4::Layout() {
  Edit1->resize(frameGeometry().width() - kBoxMargin, Edit1->height());
  commands_ = quorvella::LayoutTree(Edit1->Model().LinesText());
  ReadAnswer();
}

// Qt paints only inside paint events, so FormActivate asks for a repaint and
// the paint event draws what the layout gave. The paint event lays out again
// but asks for no further repaint.
void TForm4::paintEvent(QPaintEvent* /*event*/) {
  Guarded([this] { Layout(); });
  if (classic_) return;  // the classic view covers the window below the box
  QPainter painter(this);
  quorvella::PaintTree(painter, commands_, FixedStepStyle());
}

quorvella::TreeStyle TForm4::FixedStepStyle() const {
  return {font(), palette().color(QPalette::WindowText), palette().color(QPalette::Window)};
}

bool TForm4::event(QEvent* event) {
  const bool handled = Form::event(event);
  if (event->type() == QEvent::WindowActivate) Guarded([this] { FormActivate(this); });
  // The frame's size becomes known after the window manager has placed it.
  if (event->type() == QEvent::Move && !outer_size_fitted_ && isVisible()) FitOuterSize();
  return handled;
}

void TForm4::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  classic_view_->setGeometry(0, kClassicTop, width(), std::max(0, height() - kClassicTop));
  Guarded([this] { FormActivate(this); });
}

void TForm4::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (!outer_size_fitted_) QTimer::singleShot(0, this, [this] { FitOuterSize(); });
  Guarded([this] { FormActivate(this); });
}

void TForm4::FitOuterSize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame.width() <= 0 && frame.height() <= 0) return;  // not framed (yet)
  outer_size_fitted_ = true;
  resize(kOuterWidth - frame.width(), kOuterHeight - frame.height());
}
