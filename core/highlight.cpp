#include "highlight.h"

#include <cstdint>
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
// in the same order. Each pass is in place (the write position never passes
// the read position), and records the original position of every survivor
// so that attributes are touched once, at the end.
void HighlightConstituents(RichText& view) {
  std::string text = view.Text();
  std::vector<std::size_t> origin(text.size());
  for (std::size_t i = 0; i < origin.size(); ++i) origin[i] = i;
  std::vector<bool> marked(text.size(), false);
  bool deleted_any = false;
  std::size_t last_deletion = 0;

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
      deleted_any = true;
      last_deletion = w;
      continue;
    }
    text[w] = text[r];
    origin[w] = origin[r];
    ++w;
  }
  text.resize(w);
  origin.resize(w);

  if (!deleted_any) return;  // nothing found: text, attributes and selection stay

  const TextColor red = TextColor::Rgb(255, 0, 0);
  std::vector<CharAttributes> attributes;
  attributes.reserve(w);
  for (std::size_t from : origin) {
    attributes.push_back(view.AttributesAt(from));
    if (marked[from]) {
      attributes.back().color = red;
      attributes.back().style = kBold;
    }
  }
  view.Assign(std::move(text), std::move(attributes));
  // The last deletion leaves an empty selection where its character stood.
  view.SetSelStart(last_deletion);
}

}  // namespace quorvella
