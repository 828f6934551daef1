/*
 * Turns an adaptation group and its counter into the next counter, a grammar file name and a
 * caption, all read from one table.
 */
#include "adaptation.h"

#include <array>
#include <cstdio>

namespace quorvella {
namespace {

// Rows must follow the order of the AdaptationGroup enumerators, because GroupInfo indexes by
// their value.
constexpr std::array<AdaptationGroupInfo, 4> kGroups = {{
    {"SAdj", "sadj", "SAdj : ", 2},
    {"SAdv", "sadv", "SAdv : ", 1},
    {"SN", "sn", "SN : ", 2},
    {"SV", "sv", "SV : ", 6},
}};

}  // namespace

const AdaptationGroupInfo& GroupInfo(AdaptationGroup group) {
  return kGroups.at(static_cast<std::size_t>(group));
}

int NextCounter(AdaptationGroup group, int counter) {
  // SAdv alternates 0, 1, 0; SV runs up to 6, then returns to 0.
  return counter >= GroupInfo(group).limit ? 0 : counter + 1;
}

std::string GrammarFileFor(AdaptationGroup group, int counter) {
  if (counter == 0) return "gram_prim.pl";
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", counter);
  return std::string("gram_") + GroupInfo(group).file_stem + digits + ".pl";
}

std::string CounterCaption(AdaptationGroup group, int counter) {
  return GroupInfo(group).caption_prefix + std::to_string(counter);
}

}  // namespace quorvella
