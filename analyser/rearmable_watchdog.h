#pragma once
// The time bound of one sentence when many are analysed in one process: armed
// before each sentence and disarmed after it. Past the deadline it
// interrupts (again and again, in case the grammar catches it); past the
// grace period it gives up on the sentence.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvella {

class RearmableWatchdog {
 public:
  using Clock = std::chrono::steady_clock;

  RearmableWatchdog(Clock::duration grace, std::function<void()> interrupt,
                    std::function<void()> give_up);
  ~RearmableWatchdog();
  RearmableWatchdog(const RearmableWatchdog&) = delete;
  RearmableWatchdog& operator=(const RearmableWatchdog&) = delete;

  void Arm(Clock::time_point deadline);
  // Once this returns, no interrupt of the disarmed deadline is still under
  // way or to come.
  void Disarm();

 private:
  void Watch();

  Clock::duration grace_;
  std::function<void()> interrupt_;
  std::function<void()> give_up_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool armed_ = false;
  bool stopping_ = false;
  bool interrupting_ = false;  // past the deadline, interrupting until disarmed
  // When the watcher wakes if nobody wakes it: the deadline it sleeps until,
  // the far future while disarmed.
  Clock::time_point wakes_at_ = Clock::time_point::max();
  unsigned long generation_ = 0;
  Clock::time_point deadline_;
  std::thread thread_;
};

}  // namespace quorvella
