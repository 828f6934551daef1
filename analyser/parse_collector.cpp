/*
 * Files each parse as shown, repeated or counted; only one beyond the shown can report that
 * counting is full.
 */
#include "parse_collector.h"

#include <functional>

namespace quorvella {

bool ParseCollector::Add(const std::string& parse) {
  if (shown_set_.count(parse) != 0) return true;
  if (shown_.size() < shown_at_most_) {
    shown_.push_back(parse);
    shown_set_.insert(parse);
    return true;
  }
  counted_.insert(std::hash<std::string>{}(parse));
  return !full();
}

}  // namespace quorvella
