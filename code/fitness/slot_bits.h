// Which slots of a table are free, a bit a slot, so that the first free slot from a place is found
// 64 slots at a time in place of a record at a time. The table's owner tells it of every slot it
// takes or frees and of every slot it adds; it holds no slot past the table's end.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class SLOT_BITS {
 public:
  // The table has grown to `count` slots; those added are free or taken as `is_free` says.
  void resize(size_t count, bool is_free) {
    words_.resize((count + 63) / 64, 0);
    for (size_t i = count_; i < count; ++i) set(i, is_free);
    count_ = count;
  }
  void set(size_t i, bool is_free) {
    const uint64_t bit = uint64_t{1} << (i % 64);
    words_[i / 64] = is_free ? words_[i / 64] | bit : words_[i / 64] & ~bit;
  }
  bool free(size_t i) const { return (words_[i / 64] >> (i % 64)) & 1; }
  // The first free slot at or after `from`; the slot count when none is.
  size_t first_free(size_t from) const {
    if (from >= count_) return count_;
    size_t w = from / 64;
    uint64_t word = words_[w] & (~uint64_t{0} << (from % 64));
    while (word == 0) {
      if (++w == words_.size()) return count_;
      word = words_[w];
    }
    return w * 64 + static_cast<size_t>(std::countr_zero(word));
  }
  void clear() {
    words_.clear();
    count_ = 0;
  }

 private:
  std::vector<uint64_t> words_;
  size_t count_ = 0;
};
