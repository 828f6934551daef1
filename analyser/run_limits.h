#pragma once
// The bounds of one run: a looping or exploding grammar meets one of them,
// and the answer says which.
#include <cstddef>
#include <cstdint>

namespace quorvella {

struct Limits {
  // Wall time of the analysis, after the grammar has loaded. Loading a file
  // blocks interrupts in SWI-Prolog, so a directive that loops is only
  // ended by the grace period, after which the answer is written
  // regardless: every answer is down within its bound + grace_seconds.
  int seconds = 4;
  int grace_seconds = 1;
  std::int64_t inferences = 10'000'000;    // per step of the analysis: about 0.3 s
  int stack_megabytes = 32;                // Prolog stacks together: about 0.3 s of runaway recursion
  // Loading the grammar has bounds of its own, grown with its size, so that
  // a long lexicon of plain clauses loads (about 2 inferences and 0.3 s of
  // processor a byte and a megabyte) while a directive that loops is
  // stopped as soon as in a small grammar.
  int load_seconds = 4;                    // plus load_seconds_per_megabyte
  int load_seconds_per_megabyte = 1;
  std::int64_t load_inferences = 10'000'000;  // plus load_inferences_per_byte
  std::int64_t load_inferences_per_byte = 8;
  // The whole process's address space: runaway atoms, clauses or strings
  // end here, with an answer that names this bound.
  int memory_megabytes = 1024;
};

inline int LoadSeconds(const Limits& limits, std::size_t grammar_bytes) {
  return limits.load_seconds +
         static_cast<int>(grammar_bytes >> 20) * limits.load_seconds_per_megabyte;
}

inline std::int64_t LoadInferences(const Limits& limits, std::size_t grammar_bytes) {
  return limits.load_inferences +
         static_cast<std::int64_t>(grammar_bytes) * limits.load_inferences_per_byte;
}

// What ended a step early, if anything.
enum class Stop { kNone, kTime, kInferences, kStack, kMemory, kError };

}  // namespace quorvella
