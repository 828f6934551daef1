#pragma once
// A parse tree written out as text for other programs, UTF-8:
//   labelled brackets  [s [sn [det o] [n menino]] [sv [v correu]]]
//   LaTeX forest       \begin{forest} [s [sn [det [o]] ...]] \end{forest}
//   LaTeX qtree        \Tree [.s [.sn [.det o ] [.n menino ] ] ... ]
// Names keep their accents as UTF-8; the LaTeX forms escape the characters
// TeX gives a meaning (adj_bar becomes adj\_bar).
#include <string>
#include <string_view>

#include "answer_tree.h"

namespace quorvella {

std::string LabelledBrackets(const ParseTree& tree);
// One node a line, indented by depth.
std::string ForestCode(const ParseTree& tree);
std::string QtreeCode(const ParseTree& tree);

// A name (CP1252) as LaTeX text in UTF-8.
std::string LatexEscape(std::string_view cp1252);

}  // namespace quorvella
