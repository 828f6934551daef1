#pragma once
// The four adaptation groups: limits, caption prefixes, and the grammar file
// for a counter value.
#include <string>

namespace quorvella {

enum class AdaptationGroup { kSAdj, kSAdv, kSN, kSV };

struct AdaptationGroupInfo {
  const char* name;            // "SAdj"
  const char* file_stem;       // "sadj"
  const char* caption_prefix;  // "SAdj : "
  int limit;                   // 2, 1, 2, 6
};

const AdaptationGroupInfo& GroupInfo(AdaptationGroup group);

// counter + 1, or 0 past the group's limit.
int NextCounter(AdaptationGroup group, int counter);

// "gram_prim.pl" for 0, else "gram_" + stem + two digits + ".pl".
std::string GrammarFileFor(AdaptationGroup group, int counter);

// "SAdj : 2".
std::string CounterCaption(AdaptationGroup group, int counter);

}  // namespace quorvella
