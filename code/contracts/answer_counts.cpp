// The counts of the answers each person has waiting in the contract manager's list of decisions:
// counted afresh from the list, and kept up to date by the manager's writes.
#include "code/contracts/answer_counts.h"

#include <algorithm>

void ANSWER_COUNTS::count(const std::vector<DECISION_DATE>& list, int32_t next) {
  std::fill(counts_.begin(), counts_.end(), 0u);
  for (size_t i = static_cast<size_t>(std::max(next, 0)); i < list.size(); ++i) {
    const DECISION_DATE& d = list[i];
    const int32_t person = d.person;
    if (d.kind != ANSWER || person < 0) continue;
    if (static_cast<size_t>(person) >= counts_.size()) counts_.resize(static_cast<size_t>(person) + 1, 0u);
    ++counts_[static_cast<size_t>(person)];
  }
  take(list, next);
}

void ANSWER_COUNTS::written(bool held, int32_t person, int change, const std::vector<DECISION_DATE>& list,
                            int32_t next) {
  if (!held) {
    known_ = false;
    return;
  }
  if (change != 0 && person >= 0) {
    const auto at = static_cast<size_t>(person);
    if (at >= counts_.size()) counts_.resize(at + 1, 0u);
    if (change < 0 && counts_[at] == 0) {
      // Taken from none: the list was not as counted.
      known_ = false;
      return;
    }
    counts_[at] = static_cast<uint32_t>(static_cast<int64_t>(counts_[at]) + change);
  }
  take(list, next);
}

void ANSWER_COUNTS::take(const std::vector<DECISION_DATE>& list, int32_t next) {
  data_ = list.data();
  size_ = list.size();
  next_ = next;
  known_ = true;
}
