// TForm4's classic drawing, its parses and zoom, and the window's menu.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>

#include "application.h"
#include "classic_tree_view.h"
#include "cp1252.h"
#include "diagram_settings.h"
#include "fixed_step_picture.h"
#include "tree_notation.h"
#include "unit4.h"

using quorvella::platform::Guarded;

namespace {

// From 1, six steps in reach about 3.81; the seventh would be 4.77 and is clamped to 4. One step
// back out then gives 3.2, not 3.81.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;

// The action is added to the window as well as the menu, so that its shortcut works while the menu
// is closed.
QAction* AddAction(QWidget* window, QMenu* menu, const QString& text,
                   const QList<QKeySequence>& shortcuts = {}) {
  auto* action = new QAction(text, window);
  action->setShortcuts(shortcuts);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  menu->addAction(action);
  return action;
}

template <typename Handler>
void OnTriggered(QAction* action, QObject* context, Handler handler) {
  QObject::connect(action, &QAction::triggered, context, [handler] { Guarded(handler); });
}

}  // namespace

// Must run before the first SetClassic, which checks ClassicDrawing and, through UpdateActions,
// touches most of the other actions.
void TForm4::CreateMenu() {
  DiagramMenu = new QMenu(this);
  QMenu* m = DiagramMenu;
  ClassicDrawing = AddAction(this, m, QStringLiteral("Desenho clássico"), {QKeySequence(QStringLiteral("Ctrl+D"))});
  ClassicDrawing->setCheckable(true);
  m->addSeparator();
  PreviousParse = AddAction(this, m, QStringLiteral("Análise anterior"), {QKeySequence(Qt::Key_PageUp)});
  NextParse = AddAction(this, m, QStringLiteral("Análise seguinte"), {QKeySequence(Qt::Key_PageDown)});
  m->addSeparator();
  // Ctrl+= lets the key be pressed without Shift on keyboards where plus is the shifted equals
  // sign.
  ZoomIn = AddAction(this, m, QStringLiteral("Aumentar"),
                     {QKeySequence(QKeySequence::ZoomIn), QKeySequence(QStringLiteral("Ctrl+="))});
  ZoomOut = AddAction(this, m, QStringLiteral("Diminuir"), {QKeySequence(QKeySequence::ZoomOut)});
  ZoomReset = AddAction(this, m, QStringLiteral("Tamanho original"), {QKeySequence(QStringLiteral("Ctrl+0"))});
  m->addSeparator();
  CopyPicture = AddAction(this, m, QStringLiteral("Copiar imagem"), {QKeySequence(QKeySequence::Copy)});
  CopyForest = AddAction(this, m, QStringLiteral("Copiar como LaTeX (forest)"));
  CopyQtree = AddAction(this, m, QStringLiteral("Copiar como LaTeX (qtree)"));
  CopyBrackets = AddAction(this, m, QStringLiteral("Copiar como colchetes rotulados"));
  m->addSeparator();
  SavePicture = AddAction(this, m, QStringLiteral("Salvar imagem como..."), {QKeySequence(QKeySequence::Save)});
  PrintPicture = AddAction(this, m, QStringLiteral("Imprimir..."), {QKeySequence(QKeySequence::Print)});

  // The action has already toggled when triggered arrives, so isChecked is the new choice. The
  // setChecked inside SetClassic does not emit triggered, so there is no loop.
  OnTriggered(ClassicDrawing, this, [this] { SetClassic(ClassicDrawing->isChecked()); });
  // The index is unsigned: 0 - 1 would wrap to a huge value, which ShowParse would clamp to the
  // last parse. The next line needs no test, as ShowParse stops at the last one.
  OnTriggered(PreviousParse, this, [this] { if (parse_index_ > 0) ShowParse(parse_index_ - 1); });
  OnTriggered(NextParse, this, [this] { ShowParse(parse_index_ + 1); });
  OnTriggered(ZoomIn, this, [this] { SetZoom(zoom_ * kZoomStep); });
  OnTriggered(ZoomOut, this, [this] { SetZoom(zoom_ / kZoomStep); });
  OnTriggered(ZoomReset, this, [this] { SetZoom(1); });
  OnTriggered(CopyPicture, this, [this] { CopyPictureToClipboard(); });
  OnTriggered(CopyForest, this, [this] { CopyNotation(quorvella::ForestCode); });
  OnTriggered(CopyQtree, this, [this] { CopyNotation(quorvella::QtreeCode); });
  OnTriggered(CopyBrackets, this, [this] { CopyNotation(quorvella::LabelledBrackets); });
  OnTriggered(SavePicture, this, [this] { SaveWithDialog(); });
  OnTriggered(PrintPicture, this, [this] { PrintWithDialog(); });
}

void TForm4::contextMenuEvent(QContextMenuEvent* event) {
  // Each layout replaces commands_, but ReadAnswer refreshes the actions only when the text has
  // changed, so they are brought up to date before the menu opens.
  UpdateActions();
  DiagramMenu->popup(event->globalPos());
}

void TForm4::SetClassic(bool classic) {
  // The constructor passes in the stored value, which therefore is not written back.
  if (classic != DiagramSettings::Classic()) DiagramSettings::SetClassic(classic);
  classic_ = classic;
  ClassicDrawing->setChecked(classic);
  classic_view_->setVisible(classic);
  ReadAnswer();
  // ReadAnswer returns early when the text is unchanged, so the view and the actions are refreshed
  // here for the new mode.
  UpdateClassicView();
  update();
}

void TForm4::ReadAnswer() {
  std::string text = Edit1->Model().LinesText();
  // Layout comes here on every paint, so unchanged text must return at once; that also keeps the
  // parse the user has paged to. answer_read_ tells an empty box already read from one never read,
  // as answer_text_ starts out empty too.
  if (answer_read_ && text == answer_text_) return;
  answer_text_ = std::move(text);
  answer_read_ = true;
  answer_ = quorvella::ReadAnswerTrees(Edit1->Model());
  ShowParse(0);
}

void TForm4::ShowParse(std::size_t index) {
  const std::size_t count = answer_.parses.size();
  // With 3 parses, index 3 becomes min(3, 2) = 2. Zero parses are handled apart because count - 1
  // would wrap.
  parse_index_ = count == 0 ? 0 : std::min(index, count - 1);
  // The view may still hold a bare pointer to the picture freed here, so UpdateClassicView must
  // follow before the window is painted again.
  classic_picture_.reset();
  if (count > 0) {
    classic_picture_ = std::make_unique<quorvella::ClassicTreePicture>(answer_.parses[parse_index_]);
  }
  UpdateClassicView();
}

void TForm4::UpdateClassicView() {
  if (classic_picture_) {
    // The index counts from 0, the user from 1: index 1 of 3 parses reads "Análise 2 de 3",
    // followed by any messages of the answer.
    QString status = QStringLiteral("Análise %1 de %2").arg(parse_index_ + 1).arg(answer_.parses.size());
    for (const std::string& message : answer_.messages)
      status += QStringLiteral(" — ") + QString::fromStdString(quorvella::Cp1252ToUtf8(message));
    classic_view_->SetStatus(status);
    classic_view_->SetPicture(classic_picture_.get());
    classic_view_->SetZoom(zoom_);
  } else {
    classic_view_->SetStatus({});
    classic_view_->SetMessage(QString::fromStdString(quorvella::NoTreeReason(answer_)));
  }
  UpdateActions();
}

void TForm4::UpdateActions() {
  // ShowParse builds the classic picture in both modes, so its presence alone does not mean that
  // it is on view.
  const bool tree = classic_ && classic_picture_;
  PreviousParse->setEnabled(tree && parse_index_ > 0);
  NextParse->setEnabled(tree && parse_index_ + 1 < answer_.parses.size());
  // The small tolerance treats a zoom within rounding error of a limit as having reached it.
  ZoomIn->setEnabled(tree && zoom_ < kMaxZoom - 1e-9);
  ZoomOut->setEnabled(tree && zoom_ > kMinZoom + 1e-9);
  ZoomReset->setEnabled(tree && zoom_ != 1);
  const bool picture = classic_ ? tree : !commands_.empty();
  CopyPicture->setEnabled(picture);
  SavePicture->setEnabled(picture);
  PrintPicture->setEnabled(picture);
  // The text forms need only parses, not a drawing, and so do not depend on the mode.
  const bool parses = !answer_.parses.empty();
  CopyForest->setEnabled(parses);
  CopyQtree->setEnabled(parses);
  CopyBrackets->setEnabled(parses);
}

void TForm4::SetZoom(double zoom) {
  // zoom_ outlives the picture: UpdateClassicView applies it again to each parse shown.
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  classic_view_->SetZoom(zoom_);
  UpdateActions();
}

const quorvella::Picture* TForm4::CurrentPicture() const {
  if (classic_) return classic_picture_.get();
  if (commands_.empty()) return nullptr;
  // Built anew from the latest commands on each call, which frees the picture returned before.
  // Callers must use the pointer at once and not keep it across another call.
  fixed_step_picture_ = std::make_unique<quorvella::FixedStepPicture>(commands_, FixedStepStyle());
  return fixed_step_picture_.get();
}

// The pointers lead into answer_.parses and hold only until ReadAnswer replaces the answer.
std::vector<const quorvella::ParseTree*> TForm4::CopiedParses() const {
  std::vector<const quorvella::ParseTree*> parses;
  if (classic_) {
    if (parse_index_ < answer_.parses.size()) parses.push_back(&answer_.parses[parse_index_]);
  } else {
    for (const quorvella::ParseTree& parse : answer_.parses) parses.push_back(&parse);
  }
  return parses;
}

// LaTeX pieces end with a line break and are kept apart by an empty line;
// bracketed parses take a line each.
void TForm4::CopyNotation(std::string (*notation)(const quorvella::ParseTree&)) {
  std::string text;
  for (const quorvella::ParseTree* parse : CopiedParses()) {
    if (!text.empty()) text += '\n';
    text += notation(*parse);
  }
  // With no parses the clipboard keeps what it had.
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
