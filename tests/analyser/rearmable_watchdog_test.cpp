#include "rearmable_watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace quorvella {
namespace {

using Clock = RearmableWatchdog::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct Seen {
  std::atomic<int> interrupts{0};
  std::atomic<int> give_ups{0};
  std::atomic<Clock::rep> first_interrupt{0};  // time since epoch
};

RearmableWatchdog Watching(Seen& seen, Clock::duration grace = seconds(30)) {
  return RearmableWatchdog(
      grace,
      [&seen] {
        Clock::rep none = 0;
        seen.first_interrupt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
        ++seen.interrupts;
      },
      [&seen] { ++seen.give_ups; });
}

bool WaitFor(const std::atomic<int>& count, Clock::duration at_most) {
  const auto until = Clock::now() + at_most;
  while (count == 0 && Clock::now() < until) std::this_thread::sleep_for(milliseconds(5));
  return count > 0;
}

// Sentence after sentence: a deadline disarmed in time never interrupts,
// even when the watcher only finds the disarming later; the next one does,
// at its own time.
TEST(RearmableWatchdog, InterruptsAtTheDeadlineArmedNotAtAnEarlierDisarmedOne) {
  Seen seen;
  RearmableWatchdog watchdog = Watching(seen);
  watchdog.Arm(Clock::now() + milliseconds(100));
  watchdog.Disarm();
  const auto second = Clock::now() + milliseconds(400);
  watchdog.Arm(second);
  ASSERT_TRUE(WaitFor(seen.interrupts, seconds(20)));
  EXPECT_GE(seen.first_interrupt.load(), second.time_since_epoch().count());
  watchdog.Disarm();
  EXPECT_EQ(seen.give_ups, 0);
}

// A deadline earlier than the one the watcher sleeps until wakes it.
TEST(RearmableWatchdog, AnEarlierDeadlineIsKeptWithoutWaitingForTheLaterOne) {
  Seen seen;
  RearmableWatchdog watchdog = Watching(seen);
  watchdog.Arm(Clock::now() + seconds(600));
  std::this_thread::sleep_for(milliseconds(50));  // the watcher sleeps until then
  watchdog.Arm(Clock::now() + milliseconds(50));
  EXPECT_TRUE(WaitFor(seen.interrupts, seconds(20)));
  watchdog.Disarm();
}

TEST(RearmableWatchdog, DisarmedInTimeNeverInterrupts) {
  Seen seen;
  {
    RearmableWatchdog watchdog = Watching(seen);
    for (int i = 0; i < 20; ++i) {
      watchdog.Arm(Clock::now() + milliseconds(300));
      std::this_thread::sleep_for(milliseconds(5));
      watchdog.Disarm();
    }
    std::this_thread::sleep_for(milliseconds(600));
  }
  EXPECT_EQ(seen.interrupts, 0);
  EXPECT_EQ(seen.give_ups, 0);
}

// Interrupted and never disarmed: past the grace period it gives up once.
TEST(RearmableWatchdog, GivesUpAfterTheGracePeriod) {
  Seen seen;
  RearmableWatchdog watchdog = Watching(seen, milliseconds(200));
  watchdog.Arm(Clock::now() + milliseconds(50));
  EXPECT_TRUE(WaitFor(seen.give_ups, seconds(20)));
  EXPECT_GE(seen.interrupts, 1);
}

}  // namespace
}  // namespace quorvella
