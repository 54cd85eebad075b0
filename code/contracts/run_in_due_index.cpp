// The run-in's people due by day: the day's filed people and those watched, put in staff order.
#include "code/contracts/run_in_due_index.h"

#include <algorithm>

namespace {

void in_order_once(std::vector<int32_t>& people, size_t from) {
  std::sort(people.begin() + static_cast<std::ptrdiff_t>(from), people.end());
  people.erase(std::unique(people.begin() + static_cast<std::ptrdiff_t>(from), people.end()), people.end());
}

}  // namespace

void RUN_IN_DUE_INDEX::forget() {
  ends_.clear();
  watched_.clear();
  people_ = -1;
}

std::vector<int32_t> RUN_IN_DUE_INDEX::take_due(int32_t now) {
  std::vector<int32_t> due;
  if (auto day = ends_.find(now); day != ends_.end()) {
    due = std::move(day->second);
    ends_.erase(day);
  }
  due.insert(due.end(), watched_.begin(), watched_.end());
  watched_.clear();
  in_order_once(due, 0);
  return due;
}

void RUN_IN_DUE_INDEX::take_watched_after(int32_t person, std::vector<int32_t>& due, size_t from) {
  if (watched_.empty()) return;
  const auto later = std::stable_partition(watched_.begin(), watched_.end(), [person](int32_t p) { return p <= person; });
  if (later == watched_.end()) return;
  due.insert(due.end(), later, watched_.end());
  watched_.erase(later, watched_.end());
  in_order_once(due, from);
}

bool RUN_IN_DUE_INDEX::watched(int32_t person) const {
  return std::find(watched_.begin(), watched_.end(), person) != watched_.end();
}
