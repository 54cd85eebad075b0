// ROW_MARKS: the statistics rows that may be free, a bit a row, so that the search for the lowest
// free row reads only the rows marked in place of every row between the first not known to be in
// use and the free one (a full world holds well over a hundred thousand rows). The rows' writers
// keep it: every row whose rating sum is written as -1 (the free mark) is marked; a mark whose row
// no longer reads as free is dropped when a search meets it.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class ROW_MARKS {
 public:
  void clear() { words_.clear(); }
  void mark(int32_t row) {
    const auto word = static_cast<size_t>(row) / 64;
    if (word >= words_.size()) words_.resize(word + 1, 0);
    words_[word] |= uint64_t{1} << (row % 64);
  }
  void unmark(int32_t row) {
    const auto word = static_cast<size_t>(row) / 64;
    if (word < words_.size()) words_[word] &= ~(uint64_t{1} << (row % 64));
  }
  // The lowest marked row in [from, end) for which `free(row)` holds, -1 when none; the marks met
  // before it whose rows are not free are dropped.
  template <typename FREE>
  int32_t lowest(int32_t from, int32_t end, FREE free) {
    if (from < 0) from = 0;
    const size_t last_word = end > 0 ? static_cast<size_t>(end - 1) / 64 + 1 : 0;
    for (size_t w = static_cast<size_t>(from) / 64; w < std::min(last_word, words_.size()); ++w) {
      // The bits below `from` in its own word are left as they are.
      const uint64_t below = w == static_cast<size_t>(from) / 64 ? (uint64_t{1} << (from % 64)) - 1 : 0;
      for (uint64_t bits = words_[w] & ~below; bits; bits &= bits - 1) {
        const auto row = static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
        if (row >= end) return -1;
        if (free(row)) return row;
        words_[w] &= ~(uint64_t{1} << (row % 64));
      }
    }
    return -1;
  }

 private:
  std::vector<uint64_t> words_;
};
