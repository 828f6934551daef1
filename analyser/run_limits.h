#pragma once
// The bounds of one run: a looping or exploding grammar meets one of them,
// and the answer says which.
#include <cstdint>

namespace quorvella {

struct Limits {
  int seconds = 5;                         // wall time of the whole run
  int grace_seconds = 2;                   // then the answer is written regardless
  std::int64_t inferences = 100'000'000;   // per search (parse, diagnosis)
  int stack_megabytes = 128;               // Prolog stacks together
};

// What ended a step early, if anything.
enum class Stop { kNone, kTime, kInferences, kStack, kError };

}  // namespace quorvella
