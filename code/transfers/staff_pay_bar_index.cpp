// The places of the staff table's copy below a pay bar, from the copy's keys kept in order (see
// staff_pay_bar_index.h).
#include "code/transfers/staff_pay_bar_index.h"

#include <algorithm>
#include <climits>
#include <cstddef>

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
  negative_.assign(words_for(count_), 0);
  by_key_.clear();
  // A key of INT32_MAX is below no bar.
  for (int i = 0; i < count_; ++i) {
    if (keys[i] < 0) set_bit(negative_, i, true);
    else if (keys[i] != INT32_MAX) by_key_.push_back(uint64_t{static_cast<uint32_t>(keys[i])} << 32 | static_cast<uint32_t>(i));
  }
  std::sort(by_key_.begin(), by_key_.end());
  changed_.clear();
  copy_ = copy;
  kept_ = true;
}

void STAFF_PAY_BAR_INDEX::place_changed(int place) {
  if (kept_ && place >= 0 && place < count_) changed_.push_back(place);
}

void STAFF_PAY_BAR_INDEX::under(const int32_t* keys, int32_t bar, std::vector<uint64_t>& under) const {
  if (bar < 0) {
    // Only a negative key can be below it (no search's bar is negative): each place's key says.
    under.assign(words_for(count_), 0);
    for (int i = 0; i < count_; ++i) set_bit(under, i, keys[i] < bar);
    return;
  }
  // Every negative key is below the bar, and the kept order gives the rest as a run.
  under = negative_;
  const auto end = std::lower_bound(by_key_.begin(), by_key_.end(), uint64_t{static_cast<uint32_t>(bar)} << 32);
  for (auto at = by_key_.begin(); at != end; ++at) set_bit(under, static_cast<int>(*at & UINT32_MAX), true);
  // A place told changed may have moved in the order: its key now says.
  for (const int32_t place : changed_) set_bit(under, place, keys[place] < bar);
}
