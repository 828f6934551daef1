#pragma once
// The run's wall-time bound, kept by a thread of its own: at the deadline it
// interrupts (and keeps interrupting, in case the grammar catches it); if
// the run still has not answered after the grace period, it gives up on it.
// Each phase of a run can set its own deadline.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvella {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;

  Watchdog(Clock::time_point deadline, Clock::duration grace, std::function<void()> interrupt,
           std::function<void()> give_up);
  ~Watchdog();

  // Moves the deadline, as long as it has not passed yet.
  void Rearm(Clock::time_point deadline);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void Watch();

  Clock::time_point deadline_;
  Clock::duration grace_;
  std::function<void()> interrupt_;
  std::function<void()> give_up_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quorvella
