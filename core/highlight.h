#pragma once
#include <array>
#include <string_view>

#include "rich_text.h"

namespace quorvella {

// The 17 patterns, each a label followed by one comma, in the fixed order in
// which they are searched.
extern const std::array<std::string_view, 17> ConstituentLabels;

// Labels of the table followed by a comma turn red (255,0,0) and bold alone,
// that comma goes, then every remaining comma goes. Linear time.
void HighlightConstituents(RichText& view);

}  // namespace quorvella
