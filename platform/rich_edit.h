#pragma once
// The rich-edit control: a read-only QTextEdit that shows a RichText model.
// The model holds the truth (text, per-character attributes, selection); the
// control's operations (Lines.Clear/Add/Text/LoadFromFile, SelStart,
// SelLength, SelText, SelAttributes, SelectAll, Text) are the model's.
// After changing the model, call Refresh() to show it.
#include <QTextEdit>

#include "rich_text.h"

namespace quorvella::platform {

class RichEdit : public QTextEdit {
 public:
  // `defaults`: the control's font (typeface, pixel size) and colour.
  RichEdit(QWidget* parent, CharAttributes defaults);

  RichText& Model() { return model_; }
  const RichText& Model() const { return model_; }

  // Renders the whole model: runs of equal attributes become one fragment;
  // CR LF is a line break. Brings the model's selection start into sight.
  void Refresh();

  // Qt's enabled state; a disabled control keeps its colours legible.
  void SetEnabled(bool enabled);

 private:
  RichText model_;
};

}  // namespace quorvella::platform
