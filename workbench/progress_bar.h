#pragma once
// The progress line on standard error while a run goes on: a bar, how many
// answers of how many, answers per second and the time left.
#include <chrono>
#include <cstddef>
#include <string>

namespace quorvella::workbench {

// One line without its line end, at most `columns` wide.
std::string ProgressLine(std::size_t done, std::size_t total, double seconds, std::size_t columns);

class ProgressBar {
 public:
  // Draws only when `fd` is a terminal.
  ProgressBar(int fd, std::size_t total);
  void Update(std::size_t done);
  // Clears the line, so that what follows starts on a clean one.
  void Finish();

 private:
  int fd_;
  bool on_terminal_;
  std::size_t total_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point drawn_{};
  bool shown_ = false;
};

}  // namespace quorvella::workbench
