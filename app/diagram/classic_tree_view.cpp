/*
 * Shows either a scaled picture in a scroll area or a message in its place, under a status line.
 * The view keeps the picture and zoom, and its canvas reads both through references when it
 * paints. A change of either therefore needs FitCanvas for the new size and update() for the
 * repaint.
 */
#include "classic_tree_view.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace {

constexpr int kStatusHeight = 22;

// Paints the view's picture scaled by its zoom.
class PictureCanvas : public QWidget {
 public:
  // The references must bind to the view's own members. A pointer of another type would bind to a
  // temporary and dangle.
  PictureCanvas(QWidget* parent, const quorvella::Picture* const& picture, const double& zoom)
      : QWidget(parent), picture_(picture), zoom_(zoom) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!picture_) return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.scale(zoom_, zoom_);
    picture_->Paint(painter);
  }

 private:
  const quorvella::Picture* const& picture_;
  const double& zoom_;
};

}  // namespace

ClassicTreeView::ClassicTreeView(QWidget* parent) : QWidget(parent) {
  status_ = new QLabel(this);
  status_->setContentsMargins(8, 0, 8, 0);
  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setContentsMargins(16, 16, 16, 16);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->hide();
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  // The canvas keeps the size FitCanvas gives it, and scroll bars appear when that exceeds the
  // viewport.
  scroll_->setWidgetResizable(false);
  canvas_ = new PictureCanvas(scroll_, picture_, zoom_);
  scroll_->setWidget(canvas_);
  // Right clicks on the picture open the window's menu.
  canvas_->setContextMenuPolicy(Qt::NoContextMenu);
  scroll_->setContextMenuPolicy(Qt::NoContextMenu);
}

void ClassicTreeView::SetPicture(const quorvella::Picture* picture) {
  // Only the pointer is kept, so the picture must stay alive until another picture or a message
  // replaces it.
  picture_ = picture;
  message_->hide();
  scroll_->setVisible(picture_ != nullptr);
  FitCanvas();
  canvas_->update();
}

void ClassicTreeView::SetMessage(const QString& message) {
  // Dropped first, so that a later SetZoom or repaint does not touch the old picture.
  picture_ = nullptr;
  scroll_->hide();
  message_->setText(message);
  message_->show();
}

void ClassicTreeView::SetStatus(const QString& status) { status_->setText(status); }

void ClassicTreeView::SetZoom(double zoom) {
  zoom_ = zoom;
  FitCanvas();
  canvas_->update();
}

QString ClassicTreeView::Status() const { return status_->text(); }
// isHidden rather than isVisible: the message counts even while the window itself is not yet
// shown.
QString ClassicTreeView::Message() const { return message_->isHidden() ? QString() : message_->text(); }

void ClassicTreeView::FitCanvas() {
  if (!picture_) return;
  const QSizeF size = picture_->Size() * zoom_;
  // Rounded up so the last partial pixel is not cut off: 333.4 becomes 334.
  canvas_->resize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

void ClassicTreeView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize size = event->size();
  status_->setGeometry(0, 0, size.width(), kStatusHeight);
  // Picture and message share the area below the status line: in a view 300 high, 278 from y = 22.
  scroll_->setGeometry(0, kStatusHeight, size.width(), size.height() - kStatusHeight);
  message_->setGeometry(0, kStatusHeight, size.width(), size.height() - kStatusHeight);
}
