#include "highlight.h"

#include <string>
#include <vector>

namespace quorvella {

const std::array<std::string_view, 17> ConstituentLabels = {
    "adj_bar,", "adv_bar,", "sp,",  "vl,",   "n_bar,", "sn,",  "sv,",  "sadv,", "adv,",
    "v,",       "v_bar,",   "sadj,", "adj,", "p,",     "n,",   "pro,", "det,",
};

// The labels are handled one pattern at a time, as a left-to-right filter
// over the text. Finding the first occurrence, marking its label and deleting
// its comma, then searching again from the start, never finds an occurrence
// that starts before the one just handled: a new one can only be formed
// across the deleted comma, with the label just marked (or a tail of it) in
// front. So one pass that copies the text and, at each copied comma, checks
// whether the copy now ends in the pattern finds exactly the same occurrences
// in the same order. Each pass works in place (the write position never
// passes the read position) and keeps the original position of every
// survivor; the view itself is changed once, at the end.
void HighlightConstituents(RichText& view) {
  const std::size_t n = view.Length();
  std::string text = view.Text();
  std::vector<std::size_t> origin(n);
  for (std::size_t i = 0; i < n; ++i) origin[i] = i;
  std::vector<bool> marked(n, false);
  std::vector<bool> deleted(n, false);
  bool deleted_any = false;
  std::size_t last_deletion = 0;  // where it stood in the text of its time

  for (std::string_view pattern : ConstituentLabels) {
    const std::size_t length = pattern.size();
    std::size_t w = 0;
    for (std::size_t r = 0; r < text.size(); ++r) {
      text[w] = text[r];
      origin[w] = origin[r];
      ++w;
      if (text[w - 1] == ',' && w >= length &&
          std::string_view(text.data() + w - length, length) == pattern) {
        for (std::size_t k = w - length; k < w - 1; ++k) marked[origin[k]] = true;
        --w;
        deleted[origin[w]] = true;
        deleted_any = true;
        last_deletion = w;
      }
    }
    text.resize(w);
    origin.resize(w);
  }

  std::size_t w = 0;
  for (std::size_t r = 0; r < text.size(); ++r) {
    if (text[r] == ',') {
      deleted[origin[r]] = true;
      deleted_any = true;
      last_deletion = w;
    } else {
      ++w;
    }
  }

  if (!deleted_any) return;  // nothing found: text, attributes and selection stay

  for (std::size_t start = 0; start < n;) {
    if (!marked[start]) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < n && marked[end]) ++end;
    view.SetSelStart(start);
    view.SetSelLength(end - start);
    view.SetSelColor(TextColor::Rgb(255, 0, 0));
    view.SetSelStyle(kBold);
    start = end;
  }
  view.EraseFlagged(deleted);
  // The last deletion leaves an empty selection where its character stood.
  view.SetSelStart(last_deletion);
}

}  // namespace quorvella
