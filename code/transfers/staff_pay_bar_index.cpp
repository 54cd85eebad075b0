// The places of the staff table's copy below a pay bar, from the copy's keys kept in order (see
// staff_pay_bar_index.h).
#include "code/transfers/staff_pay_bar_index.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

size_t words_for(int count) { return (static_cast<size_t>(count) + 63) / 64; }

void set_bit(std::vector<uint64_t>& bits, int place, bool on) {
  const uint64_t bit = uint64_t{1} << (place % 64);
  uint64_t& word = bits[static_cast<size_t>(place) / 64];
  word = on ? word | bit : word & ~bit;
}

}  // namespace

void STAFF_PAY_BAR_INDEX::hold(uint32_t copy, const int32_t* keys, int count) {
  if (kept_ && copy == copy_ && count == count_) return;
  count_ = std::max(count, 0);
  by_key_.resize(static_cast<size_t>(count_));
  std::iota(by_key_.begin(), by_key_.end(), 0);
  std::stable_sort(by_key_.begin(), by_key_.end(), [keys](int32_t a, int32_t b) { return keys[a] < keys[b]; });
  keys_.resize(by_key_.size());
  negative_.assign(words_for(count_), 0);
  for (size_t i = 0; i < by_key_.size(); ++i) {
    keys_[i] = keys[by_key_[i]];
    if (keys_[i] < 0) set_bit(negative_, by_key_[i], true);
  }
  first_not_negative_ = static_cast<int>(std::lower_bound(keys_.begin(), keys_.end(), 0) - keys_.begin());
  changed_.clear();
  copy_ = copy;
  kept_ = true;
}

void STAFF_PAY_BAR_INDEX::place_changed(int place) {
  if (kept_ && place >= 0 && place < count_) changed_.push_back(place);
}

void STAFF_PAY_BAR_INDEX::under(const int32_t* keys, int32_t bar, std::vector<uint64_t>& under) const {
  // A bar of 0 or more has every negative key below it; the kept order gives the rest as a run.
  const bool from_negatives = bar >= 0;
  if (from_negatives) under = negative_;
  else under.assign(words_for(count_), 0);
  const int end = static_cast<int>(std::lower_bound(keys_.begin(), keys_.end(), bar) - keys_.begin());
  for (int i = from_negatives ? first_not_negative_ : 0; i < end; ++i) set_bit(under, by_key_[static_cast<size_t>(i)], true);
  // A place told changed may have moved in the order: its key now says.
  for (const int32_t place : changed_) set_bit(under, place, keys[place] < bar);
}
