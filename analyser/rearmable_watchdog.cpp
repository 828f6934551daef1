#include "rearmable_watchdog.h"

namespace quorvella {

RearmableWatchdog::RearmableWatchdog(Clock::duration grace, std::function<void()> interrupt,
                                     std::function<void()> give_up)
    : grace_(grace),
      interrupt_(std::move(interrupt)),
      give_up_(std::move(give_up)),
      thread_([this] { Watch(); }) {}

RearmableWatchdog::~RearmableWatchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void RearmableWatchdog::Arm(Clock::time_point deadline) {
  bool wake;
  {
    std::lock_guard lock(mutex_);
    armed_ = true;
    deadline_ = deadline;
    ++generation_;
    // A watcher that wakes before this deadline anyway finds it then: one
    // sentence after another, each with a later deadline, wakes it only
    // once a bound's length, not twice a sentence.
    wake = interrupting_ || deadline < wakes_at_;
  }
  if (wake) wake_.notify_all();
}

void RearmableWatchdog::Disarm() {
  bool wake;
  {
    std::lock_guard lock(mutex_);
    armed_ = false;
    ++generation_;
    // A sleeping watcher finds the disarming when it wakes; one that is
    // interrupting must stop now.
    wake = interrupting_;
  }
  if (wake) wake_.notify_all();
}

void RearmableWatchdog::Watch() {
  constexpr auto kRepeat = std::chrono::milliseconds(200);
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      wakes_at_ = Clock::time_point::max();
      wake_.wait(lock, [this] { return stopping_ || armed_; });
      continue;
    }
    const unsigned long generation = generation_;
    auto changed = [&] { return stopping_ || generation_ != generation; };
    if (Clock::now() < deadline_) {
      wakes_at_ = deadline_;
      wake_.wait_until(lock, deadline_, changed);
      continue;  // the deadline, or whatever changed, is looked at again
    }
    interrupting_ = true;  // from now on Arm and Disarm wake it
    const Clock::time_point give_up_at = deadline_ + grace_;
    bool gave_up = true;
    while (Clock::now() < give_up_at) {
      interrupt_();  // under the lock: Disarm waits for it
      auto next = std::min(Clock::now() + kRepeat, give_up_at);
      if (wake_.wait_until(lock, next, changed)) {
        gave_up = false;
        break;
      }
    }
    interrupting_ = false;
    if (!gave_up) continue;
    armed_ = false;
    lock.unlock();
    give_up_();
    lock.lock();
  }
}

}  // namespace quorvella
