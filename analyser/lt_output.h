#pragma once
// The lexical units that lttoolbox's analysis writes: ^form/reading/...$
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvella {

// The readings of `form` in the analyser's output for that one word, each as
// "lemma<tag><tag>..." (contractions joined by "+"), UTF-8. An empty list
// means the analyser marked the word unknown ("*form"); nullopt means the
// output is not one unit for the whole form (the analyser split the word).
std::optional<std::vector<std::string>> ReadingsOfUnit(std::string_view output,
                                                        std::string_view form);

// The readings joined by "/", as one unit holds them; and back.
std::string JoinReadings(const std::vector<std::string>& readings);
std::vector<std::string> SplitReadings(std::string_view joined);

}  // namespace quorvella
