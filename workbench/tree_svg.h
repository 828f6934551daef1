#pragma once
// The drawing of a parse for the page: the same SVG as the tree window's
// export, inline, without its XML declaration.
#include <string>

namespace quorvella::workbench {

// A tree in the answer notation (UTF-8) -> an <svg> element, or the
// labelled brackets when the line is not a tree. Starts an offscreen
// QGuiApplication on first use: call it only once the analysis processes
// are done, never before a fork.
std::string TreeSvg(const std::string& tree);

}  // namespace quorvella::workbench
