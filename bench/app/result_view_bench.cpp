// How long the main window is kept from input by the poll tick that takes a
// long answer: a line without blanks of each size, then the same with the
// tree window open. The tick's handler and the paint that follows it are
// timed together, in the working directory given (a temporary one by
// default), offscreen unless a display is set.
//
//   result_view_bench [bytes ...]     default: 300000 1000000 4000000
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <utility>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "unit1.h"
#include "unit4.h"

namespace {

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One tick that takes `answer`, and the paints it causes: wall and
// processor time (the second holds on a busy machine).
std::pair<double, double> TickMilliseconds(const std::string& answer) {
  WriteFile("resultado.pl", answer);
  WaitingForResult = true;
  QElapsedTimer timer;
  timer.start();
  const double cpu = CpuMilliseconds();
  Form1->Timer1Timer(Form1->Timer1);
  Form1->repaint();
  if (Form4->isVisible()) Form4->repaint();
  QApplication::processEvents();
  return {timer.nsecsElapsed() / 1e6, CpuMilliseconds() - cpu};
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<std::size_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::stoul(argv[i]));
  if (sizes.empty()) sizes = {300'000, 1'000'000, 4'000'000};

  QTemporaryDir work;
  QDir::setCurrent(work.path());
  WriteFile("gram_prim.pl", "s(s(a)) --> [a].\r\n");
  quorvella::platform::Application::SetErrorReporter(
      [](const QString& text) { std::fprintf(stderr, "relato: %s\n", qPrintable(text)); });
  CreateStartupWindows();
  Form1->Timer1->stop();
  Form1->show();

  std::printf("%-12s %-14s %10s %10s\n", "bytes", "janela", "ms real", "ms CPU");
  for (bool tree : {false, true}) {
    if (tree) Form1->Diagrama1Click(Form1->Diagrama1);
    for (std::size_t size : sizes) {
      // One line without blanks: a label, then letters, as an answer could be.
      std::string answer = "s,[" + std::string(size - 6, 'a') + "]\r\n";
      const auto [wall, cpu] = TickMilliseconds(answer);
      std::printf("%-12zu %-14s %10.0f %10.0f\n", size, tree ? "com diagrama" : "sem diagrama",
                  wall, cpu);
      std::fflush(stdout);
    }
  }
  DestroyStartupWindows();
  return 0;
}
