// Which places of a window's copy of the staff table lie below a search's pay bar, told without
// walking every place: the places are kept in order of their keys once a copy, so a bar's places are
// those with a negative key and a run at the front of that order, marked as bits by place. The bits
// of the run's front are kept for every RUN places of the order, so a search marks only the rest of
// its run. A place whose key was told changed is judged by its key as it is now, until so many are
// that the next hold puts the keys in order again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class STAFF_PAY_BAR_INDEX {
 public:
  // Keeps the order of the copy's keys (`count` places, built as copy number `copy`), unless it
  // is kept for that copy already with no more than an eighth of its places told changed since.
  void hold(uint32_t copy, const int32_t* keys, int count);
  // The place's key may have changed.
  void place_changed(int place);
  void forget() { kept_ = false; }
  // The places whose key (as `keys` gives it now) is below the bar, as one bit a place (the place's
  // bit i % 64 of word i / 64) into `under`.
  void under(const int32_t* keys, int32_t bar, std::vector<uint64_t>& under) const;

 private:
  // Keeps the rows of fronts_ for the order in by_key_.
  void keep_fronts();
  static constexpr size_t RUN = 512;
  bool kept_ = false;
  uint32_t copy_ = 0;
  int count_ = 0;
  size_t words_ = 0;                 // the words of a row of a bit a place
  std::vector<uint64_t> by_key_;     // the places with a key from 0 to below INT32_MAX, as key * 2^32 + place, in order
  std::vector<uint64_t> negative_;   // the places whose key is below 0, so below every bar of 0 or more
  // Row j (words_ words from j * words_): the negative places and those of the first j * RUN of
  // by_key_, for every j up to by_key_.size() / RUN.
  std::vector<uint64_t> fronts_;
  std::vector<int32_t> changed_;     // the places told changed since the order was kept, each once
  std::vector<uint64_t> changed_bits_;  // the same as a bit a place
};
