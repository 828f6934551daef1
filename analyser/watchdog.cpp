/*
 * A thread sleeps until the deadline, then calls interrupt_ repeatedly through the grace period
 * and at last give_up_, unless the destructor stops it first.
 */
#include "watchdog.h"

namespace quorvella {

Watchdog::Watchdog(Clock::time_point deadline, Clock::duration grace,
                   std::function<void()> interrupt, std::function<void()> give_up)
    : deadline_(deadline),
      grace_(grace),
      interrupt_(std::move(interrupt)),
      give_up_(std::move(give_up)),
      thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Rearm(Clock::time_point deadline) {
  {
    std::lock_guard lock(mutex_);
    deadline_ = deadline;
  }
  wake_.notify_all();
}

void Watchdog::Watch() {
  constexpr auto kRepeat = std::chrono::milliseconds(200);
  std::unique_lock lock(mutex_);
  for (;;) {
    const Clock::time_point deadline = deadline_;
    // False means the deadline passed unchanged; true means a stop or a new deadline to wait for.
    if (!wake_.wait_until(lock, deadline, [&] { return stopping_ || deadline_ != deadline; }))
      break;
    if (stopping_) return;
  }
  const Clock::time_point give_up_at = deadline_ + grace_;
  while (Clock::now() < give_up_at) {
    // Released so that Rearm and the destructor can take the mutex while the callback runs.
    lock.unlock();
    interrupt_();
    lock.lock();
    auto next = std::min(Clock::now() + kRepeat, give_up_at);
    if (wake_.wait_until(lock, next, [this] { return stopping_; })) return;
  }
  lock.unlock();
  give_up_();
}

}  // namespace quorvella
