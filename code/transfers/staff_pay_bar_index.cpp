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

// Puts the entries (key * 2^32 + place, in order of place) in order of key, ties in order of place,
// as sorting them whole does: four stable passes by a byte of the key, the lowest first, a pass
// left out where every entry has the same byte.
void sort_by_key(std::vector<uint64_t>& entries) {
  std::vector<uint64_t> moved(entries.size());
  for (int shift = 32; shift < 64; shift += 8) {
    size_t starts[257] = {};
    for (const uint64_t e : entries) ++starts[(e >> shift & 0xFF) + 1];
    if (std::find(starts + 1, starts + 257, entries.size()) != starts + 257) continue;
    for (int b = 0; b < 256; ++b) starts[b + 1] += starts[b];
    for (const uint64_t e : entries) moved[starts[e >> shift & 0xFF]++] = e;
    entries.swap(moved);
  }
}

}  // namespace

void STAFF_PAY_BAR_INDEX::hold(uint32_t copy, const int32_t* keys, int count) {
  // Past an eighth of the places told changed, each search's judging them one by one would cost
  // more than putting the keys in order again.
  if (kept_ && copy == copy_ && count == count_ && changed_.size() <= static_cast<size_t>(count_) / 8) return;
  count_ = std::max(count, 0);
  negative_.assign(words_for(count_), 0);
  by_key_.clear();
  // A key of INT32_MAX is below no bar.
  for (int i = 0; i < count_; ++i) {
    if (keys[i] < 0) set_bit(negative_, i, true);
    else if (keys[i] != INT32_MAX) by_key_.push_back(uint64_t{static_cast<uint32_t>(keys[i])} << 32 | static_cast<uint32_t>(i));
  }
  sort_by_key(by_key_);
  keep_fronts();
  changed_.clear();
  changed_bits_.assign(words_for(count_), 0);
  copy_ = copy;
  kept_ = true;
}

void STAFF_PAY_BAR_INDEX::keep_fronts() {
  words_ = words_for(count_);
  const size_t rows = by_key_.size() / RUN + 1;
  fronts_.resize(rows * words_);
  std::copy(negative_.begin(), negative_.end(), fronts_.begin());
  for (size_t row = 1; row < rows; ++row) {
    uint64_t* bits = fronts_.data() + row * words_;
    std::copy(bits - words_, bits, bits);
    for (size_t at = (row - 1) * RUN; at < row * RUN; ++at) {
      const auto place = static_cast<size_t>(by_key_[at] & UINT32_MAX);
      bits[place / 64] |= uint64_t{1} << (place % 64);
    }
  }
}

void STAFF_PAY_BAR_INDEX::place_changed(int place) {
  if (!kept_ || place < 0 || place >= count_) return;
  // A place told of again is judged by its key as it is then, as the first time.
  uint64_t& word = changed_bits_[static_cast<size_t>(place) / 64];
  const uint64_t bit = uint64_t{1} << (place % 64);
  if (word & bit) return;
  word |= bit;
  changed_.push_back(place);
}

void STAFF_PAY_BAR_INDEX::under(const int32_t* keys, int32_t bar, std::vector<uint64_t>& under) const {
  if (bar < 0) {
    // Only a negative key can be below it (no search's bar is negative): each place's key says.
    under.assign(words_for(count_), 0);
    for (int i = 0; i < count_; ++i) set_bit(under, i, keys[i] < bar);
    return;
  }
  // Every negative key is below the bar, and the kept order gives the rest as a run: its front from
  // the row kept for it, the places after that one by one.
  const auto end = std::lower_bound(by_key_.begin(), by_key_.end(), uint64_t{static_cast<uint32_t>(bar)} << 32);
  const auto run = static_cast<size_t>(end - by_key_.begin());
  const uint64_t* front = fronts_.data() + run / RUN * words_;
  under.assign(front, front + words_);
  for (auto at = by_key_.begin() + static_cast<std::ptrdiff_t>(run / RUN * RUN); at != end; ++at)
    set_bit(under, static_cast<int>(*at & UINT32_MAX), true);
  // A place told changed may have moved in the order: its key now says.
  for (const int32_t place : changed_) set_bit(under, place, keys[place] < bar);
}
