/*
 * Draws a progress line over itself on a terminal and wipes it at the end. Update decides whether
 * a redraw is due, measures the window and hands the figures to ProgressLine, which just builds
 * text; WriteAll sends it out.
 */
#include "progress_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

namespace quorvella::workbench {
namespace {

// Rounds to the nearest second before choosing the form: 3599.6 becomes 3600 and gives 1:00:00,
// while 75 gives 1:15.
std::string Clock(double seconds) {
  long s = static_cast<long>(seconds + 0.5);
  char text[32];
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

// Goes on after a short write but gives up quietly on an error, so a failed drawing is not
// reported to the caller.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// done must not exceed total, as the subtraction is unsigned. With 50 of 200 after 10 seconds the
// rate is 5, so the 150 left take 0:30; at 79 columns the bar is capped at 40 and 10 cells are
// filled.
std::string ProgressLine(std::size_t done, std::size_t total, double seconds, std::size_t columns) {
  double rate = seconds > 0 ? done / seconds : 0;
  char tail[128];
  std::string left = done > 0 && rate > 0 ? Clock((total - done) / rate) : std::string("--:--");
  std::snprintf(tail, sizeof tail, " %zu/%zu  %.1f frases/s  faltam %s", done, total, rate,
                left.c_str());
  std::string tail_text = tail;
  for (char& c : tail_text)
    if (c == '.') c = ',';
  std::size_t bar = columns > tail_text.size() + 12 ? columns - tail_text.size() - 2 : 10;
  if (bar > 40) bar = 40;
  std::size_t filled = total ? bar * done / total : bar;
  std::string line = "[";
  for (std::size_t i = 0; i < bar; ++i) line += i < filled ? "#" : ".";
  line += "]" + tail_text;
  return line;
}

ProgressBar::ProgressBar(int fd, std::size_t total)
    : fd_(fd), on_terminal_(::isatty(fd) == 1), total_(total),
      started_(std::chrono::steady_clock::now()) {}

void ProgressBar::Update(std::size_t done) {
  if (!on_terminal_) return;
  auto now = std::chrono::steady_clock::now();
  // Limits drawing to once in 100 ms, except for the first call and the final count.
  if (shown_ && now - drawn_ < std::chrono::milliseconds(100) && done < total_) return;
  drawn_ = now;
  shown_ = true;
  winsize size{};
  std::size_t columns = ::ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
  double seconds = std::chrono::duration<double>(now - started_).count();
  // Erasing to the line's end removes what a longer line left behind; the last column is kept free
  // so that the terminal doesn't wrap.
  WriteAll(fd_, "\r\x1b[K" + ProgressLine(done, total_, seconds, columns - 1));
}

void ProgressBar::Finish() {
  if (on_terminal_ && shown_) WriteAll(fd_, "\r\x1b[K");
  shown_ = false;
}

}  // namespace quorvella::workbench
