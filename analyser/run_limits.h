#pragma once
// The bounds of one run: a looping or exploding grammar meets one of them,
// and the answer says which.
#include <cstdint>

namespace quorvella {

struct Limits {
  // Wall time of the whole run. Loading a file blocks interrupts in
  // SWI-Prolog, so a directive that loops is only ended by the grace
  // period, after which the answer is written regardless: every answer is
  // down within seconds + grace_seconds.
  int seconds = 4;
  int grace_seconds = 1;
  std::int64_t inferences = 10'000'000;    // per step (loading, parse, diagnosis): about 0.3 s
  int stack_megabytes = 32;                // Prolog stacks together: about 0.3 s of runaway recursion
};

// What ended a step early, if anything.
enum class Stop { kNone, kTime, kInferences, kStack, kError };

}  // namespace quorvella
