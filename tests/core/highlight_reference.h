#pragma once
// The constituent highlighting step by step, one search and one selection at
// a time, exactly as the view is driven: the reference the fast form is
// checked and measured against. Quadratic; for tests and benchmarks only.
#include <string>

#include "highlight.h"
#include "rich_text.h"

namespace quorvella::reference {

inline void HighlightConstituentsStepwise(RichText& view) {
  for (std::string_view label : ConstituentLabels) {
    for (;;) {
      const std::string text = view.LinesText();
      const std::size_t found = text.find(label);  // 0-based: the 1-based position less one
      if (found == std::string::npos) break;
      const std::size_t p = found;
      const std::size_t m = label.size() - 1;
      view.SetSelStart(p);
      view.SetSelLength(m);
      view.SetSelColor(TextColor::Rgb(255, 0, 0));
      view.SetSelStyle(kBold);
      view.SetSelStart(p + m);
      view.SetSelLength(1);
      view.SetSelText("");
    }
  }
  for (;;) {
    const std::string text = view.LinesText();
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) break;
    view.SetSelStart(comma);
    view.SetSelLength(1);
    view.SetSelText("");
  }
}

}  // namespace quorvella::reference
