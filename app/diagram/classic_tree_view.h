#pragma once
// The tree window's classic drawing: a line saying which parse is shown, and
// below it the parse's picture at a zoom, scrolled when it does not fit; or,
// when there is no tree, a message saying why.
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include "picture.h"

class QLabel;

class ClassicTreeView : public QWidget {
 public:
  explicit ClassicTreeView(QWidget* parent);

  // The picture shown, or none; the view does not own it.
  void SetPicture(const quorvella::Picture* picture);
  void SetMessage(const QString& message);  // shown instead of a picture
  void SetStatus(const QString& status);    // "Análise 2 de 3"
  void SetZoom(double zoom);

  QString Status() const;
  QString Message() const;
  double Zoom() const { return zoom_; }
  // The canvas the picture is painted on, at the zoom.
  QWidget* Canvas() const { return canvas_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitCanvas();

  QLabel* status_;
  QLabel* message_;
  QScrollArea* scroll_;
  QWidget* canvas_;
  const quorvella::Picture* picture_ = nullptr;
  double zoom_ = 1;
};
