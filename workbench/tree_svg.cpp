#include "tree_svg.h"

#include <QGuiApplication>

#include <cstdlib>

#include "answer_tree.h"
#include "classic_tree_picture.h"
#include "cp1252.h"
#include "report_html.h"

namespace quorvella::workbench {
namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  // No display is needed to draw into an SVG, and Qt's notes about the
  // environment are not the user's business here.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(Quiet);
  static int argc = 1;
  static char name[] = "bancada";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: destroying it among the static objects
  // at exit would outlive parts of Qt it needs.
  new QGuiApplication(argc, argv);
}

}  // namespace

std::string TreeSvg(const std::string& tree) {
  AnswerTrees trees = ReadAnswerTrees(Utf8ToCp1252(tree));
  if (trees.parses.size() != 1) return BracketDrawing(tree);
  EnsureGuiApplication();
  std::string svg = ClassicTreeSvg(trees.parses[0]).toStdString();
  std::size_t start = svg.find("<svg");
  if (start == std::string::npos) return BracketDrawing(tree);
  return svg.substr(start);
}

}  // namespace quorvella::workbench
