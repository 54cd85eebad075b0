// How many answers to his offers (decision dates of kind 3) each person has waiting in the
// contract manager's list of decisions from the next one due on, so that an offer to someone with
// none waiting is scheduled without a walk of the list. The counts follow the manager's own writes
// of the list; beside them they keep what they were taken for (where the list lies in memory, its
// length and the next decision due), and a list found moved, longer or shorter, or with another
// next due than the manager's writes left it (loaded, or appended to straight) is counted afresh
// at the next ask.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/contracts/records.h"

class ANSWER_COUNTS {
 public:
  static constexpr uint8_t ANSWER = 3;  // the kind of a decision date that is a person's answer

  // Whether the person has no answer waiting in `list` from place `next` on.
  bool none_waiting(const std::vector<DECISION_DATE>& list, int32_t next, int32_t person) {
    if (!holds_for(list, next)) count(list, next);
    return person < 0 || static_cast<size_t>(person) >= counts_.size() || counts_[static_cast<size_t>(person)] == 0;
  }
  // Whether the counts are those of `list` from place `next` on, as last taken.
  bool holds_for(const std::vector<DECISION_DATE>& list, int32_t next) const {
    return known_ && data_ == list.data() && size_ == list.size() && next_ == next;
  }
  // A write of the manager's that held the counts (`held`, asked before it) adds (`change` 1) or
  // takes away (-1) one of the person's answers, or none (0); the counts are then those of `list`
  // from `next` on. One that did not hold them leaves them to be counted afresh.
  void written(bool held, int32_t person, int change, const std::vector<DECISION_DATE>& list, int32_t next);

 private:
  void count(const std::vector<DECISION_DATE>& list, int32_t next);
  void take(const std::vector<DECISION_DATE>& list, int32_t next);

  std::vector<uint32_t> counts_;
  const DECISION_DATE* data_ = nullptr;
  size_t size_ = 0;
  int32_t next_ = 0;
  bool known_ = false;
};
