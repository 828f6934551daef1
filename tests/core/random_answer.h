#pragma once
// Answers of a given size with a random shape, as the analyser writes them
// ("s,[sn,[det,[o] n,[menino]] ...]"), for tests and benchmarks of the trees.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace quorvella::testing {

// Exactly `nodes` labels and words, nested at most `max_depth` deep.
inline std::string RandomAnswer(unsigned seed, std::size_t nodes, std::size_t max_depth = 14) {
  static const char* const kLabels[] = {"s",  "sn",   "sv",  "sp",      "det",     "n",   "v",
                                        "adj_bar", "n_bar", "sadj", "adj", "adv", "pro", "v_bar"};
  static const char* const kWords[] = {"o", "menino", "comeu", "a", "ma\xE7\xE3", "na", "cozinha",
                                       "de", "chocolate", "ontem", "\xE9", "av\xF4"};
  std::mt19937 rng(seed);
  auto pick = [&rng](const auto& list) {
    return std::string(list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(rng)]);
  };
  std::bernoulli_distribution closes(0.3), opens(0.45);

  std::string text = pick(kLabels) + ",[";
  std::vector<std::size_t> open{0};  // children so far of each open label
  std::size_t remaining = nodes > 0 ? nodes - 1 : 0;
  while (!open.empty()) {
    if (remaining == 0 || (open.size() > 1 && open.back() > 0 && closes(rng))) {
      text += ']';
      open.pop_back();
      continue;
    }
    if (open.back()++ > 0) text += ' ';
    --remaining;
    if (open.size() < max_depth && remaining >= 1 && opens(rng)) {
      text += pick(kLabels) + ",[";
      open.push_back(0);
    } else {
      text += pick(kWords);
    }
  }
  return text;
}

}  // namespace quorvella::testing
