#pragma once
// Unit4: the tree diagram window TForm4. Its box Edit1 holds a copy of the
// result view; the window draws the tree laid out from the box's text.
#include <memory>
#include <string>
#include <vector>

#include "answer_tree.h"
#include "classic_tree_picture.h"
#include "form.h"
#include "rich_edit.h"
#include "tree_layout.h"
#include "tree_painter.h"

class ClassicTreeView;
class QAction;
class QContextMenuEvent;
class QEvent;
class QMenu;
class QPrinter;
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

  // Beside the fixed-step drawing above, which is the default, the window
  // draws the answer the classic way, one parse at a time; the choice is
  // remembered between runs. Its menu (right click) and shortcuts:
  QMenu* DiagramMenu;
  QAction* ClassicDrawing;    // Ctrl+D, checkable
  QAction* PreviousParse;     // Page Up
  QAction* NextParse;         // Page Down
  QAction* ZoomIn;            // Ctrl++
  QAction* ZoomOut;           // Ctrl+-
  QAction* ZoomReset;         // Ctrl+0
  QAction* CopyPicture;       // Ctrl+C
  QAction* CopyForest;
  QAction* CopyQtree;
  QAction* CopyBrackets;
  QAction* SavePicture;       // Ctrl+S: SVG, PNG or PDF by the name's extension
  QAction* PrintPicture;      // Ctrl+P

  bool Classic() const { return classic_; }
  void SetClassic(bool classic);
  // The parse shown in the classic drawing, from 0.
  std::size_t ParseIndex() const { return parse_index_; }
  std::size_t ParseCount() const { return answer_.parses.size(); }
  ClassicTreeView* ClassicView() const { return classic_view_; }
  // What the picture actions copy, save and print: the classic drawing of the
  // parse shown, or the fixed-step drawing; null when there is nothing drawn.
  const quorvella::Picture* CurrentPicture() const;
  // The parses the text forms copy: the one shown in the classic drawing, all
  // of them beside the fixed-step one, which draws them all.
  std::vector<const quorvella::ParseTree*> CopiedParses() const;

  // Writes the current picture to `path` in the format of its extension;
  // reports a failure and returns false.
  bool SavePictureTo(const QString& path, double png_scale);
  // Paints the current picture on the printer's page, shrunk to fit.
  void PrintPictureOn(QPrinter& printer) const;

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The part of FormActivate that changes no pixel: box width and layout.
  void Layout();
  // Once the window manager has framed the window, makes the outer size the
  // declared 750 x 520.
  void FitOuterSize();

  quorvella::TreeStyle FixedStepStyle() const;
  // Reads the box's text into trees again when it has changed.
  void ReadAnswer();
  void ShowParse(std::size_t index);
  void UpdateClassicView();
  void UpdateActions();
  void CreateMenu();
  void SetZoom(double zoom);
  void CopyNotation(std::string (*notation)(const quorvella::ParseTree&));
  void CopyPictureToClipboard();
  void SaveWithDialog();
  void PrintWithDialog();

  std::vector<quorvella::DrawCommand> commands_;
  bool outer_size_fitted_ = false;

  bool classic_ = false;
  std::string answer_text_;  // the box's text the trees were read from
  bool answer_read_ = false;
  quorvella::AnswerTrees answer_;
  std::size_t parse_index_ = 0;
  std::unique_ptr<quorvella::ClassicTreePicture> classic_picture_;
  mutable std::unique_ptr<quorvella::Picture> fixed_step_picture_;
  double zoom_ = 1;
  ClassicTreeView* classic_view_;
};

// The tree diagram window, created hidden at start-up.
extern TForm4* Form4;
