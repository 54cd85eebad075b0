// The judge a club's searches chose for a player's fee estimate, kept for the players after him
// whom the choice reads alike.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

struct STAFF;

// A club's searches' choices of the judge of a player, by what the choice reads of him
// (CLUB_JUDGES::choice_key): which of the search's kept sides is the judge's (CLUB_JUDGES::side)
// and the manager's tie to the player. They hold while the club's judges read as when they were
// kept (CLUB_JUDGES::print). A club meets a hundred keys and more over its searches (a key holds
// the player's nations; a big club's over a season several hundred), some only a few: the table of
// a club grows as it keeps them, from none up to MOST_SLOTS slots; once MOST_KEPT are kept, further
// choices are worked out each time. A slot is one word: the key in its low KEY_BITS, the choice
// above.
class JUDGE_CHOICES {
 public:
  struct CHOICE {
    int8_t side = -1;  // 0 the manager's, 1 + place a scout's
    int8_t manager_relation = 4;
  };
  // The words of what a club's judges read of themselves when they choose (CLUB_JUDGES::print).
  static constexpr int PRINT_WORDS = 8 * 7;
  using PRINT = uint64_t[PRINT_WORDS];
  // A key's width: a key is never 0 and never wider.
  static constexpr int KEY_BITS = 25;
  static constexpr size_t MOST_SLOTS = 1024;
  static constexpr size_t MOST_KEPT = MOST_SLOTS * 3 / 4;

  JUDGE_CHOICES() = default;
  JUDGE_CHOICES(const JUDGE_CHOICES&) = delete;  // its table is its own
  JUDGE_CHOICES& operator=(const JUDGE_CHOICES&) = delete;

  // Takes the judges' print: the choices kept under another are forgotten.
  void hold(const PRINT& print) {
    if (std::memcmp(print_, print, sizeof(PRINT)) == 0) return;
    std::memcpy(print_, print, sizeof(PRINT));
    if (slots_) std::fill(slots_.get(), slots_.get() + mask_ + 1, 0u);
    kept_ = 0;
  }
  // The choice kept for the key into `out`; false when none is.
  bool recall(uint32_t key, CHOICE* out) const {
    for (size_t at = slot_of(key);; at = (at + 1) & mask_) {
      const uint32_t slot = table_[at];
      if (slot == 0) return false;
      if ((slot & KEY_MASK) == key) {
        out->side = static_cast<int8_t>(slot >> SIDE_SHIFT & SIDE_MASK);
        out->manager_relation = static_cast<int8_t>(slot >> TIE_SHIFT & TIE_MASK);
        return true;
      }
    }
  }
  // Keeps the choice for a key not kept (a choice that does not fit a slot is not kept).
  void keep(uint32_t key, const CHOICE& choice) {
    if (kept_ >= MOST_KEPT || choice.side < 0 || static_cast<uint32_t>(choice.side) > SIDE_MASK ||
        choice.manager_relation < 0 || static_cast<uint32_t>(choice.manager_relation) > TIE_MASK)
      return;
    if (!slots_ || 4 * (kept_ + 1) > 3 * (mask_ + 1)) grow();
    put(key | static_cast<uint32_t>(choice.side) << SIDE_SHIFT |
        static_cast<uint32_t>(choice.manager_relation) << TIE_SHIFT);
    ++kept_;
  }
  size_t slots() const { return slots_ ? mask_ + 1 : 0; }

 private:
  static constexpr uint32_t KEY_MASK = (uint32_t{1} << KEY_BITS) - 1;
  static constexpr int SIDE_SHIFT = KEY_BITS;
  static constexpr uint32_t SIDE_MASK = 7;
  static constexpr int TIE_SHIFT = KEY_BITS + 3;
  static constexpr uint32_t TIE_MASK = 15;
  static_assert(TIE_SHIFT + 4 <= 32, "a slot's key and choice fill one word");
  static constexpr size_t FIRST_SLOTS = 16;
  static constexpr size_t SECOND_SLOTS = 256;

  size_t slot_of(uint32_t key) const { return static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> 32) & mask_; }
  void put(uint32_t slot) {
    size_t at = slot_of(slot & KEY_MASK);
    while (slots_[at] != 0) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
  // FIRST_SLOTS slots, then at once SECOND_SLOTS (most clubs that keep more than a few go on to keep
  // many), then twice as many each time, the kept choices put in again.
  void grow() {
    const size_t had = slots();
    std::unique_ptr<uint32_t[]> old = std::move(slots_);
    mask_ = (had ? std::max(2 * had, SECOND_SLOTS) : FIRST_SLOTS) - 1;
    slots_ = std::make_unique<uint32_t[]>(mask_ + 1);
    table_ = slots_.get();
    for (size_t at = 0; at < had; ++at)
      if (old[at] != 0) put(old[at]);
  }

  // A table of one free slot, which every key recalls as not kept, until one is.
  static constexpr uint32_t NONE_KEPT[1] = {0};
  PRINT print_ = {};  // all 0 at first, as the print of a club without people
  std::unique_ptr<uint32_t[]> slots_;  // a power of two of them (none at first); 0: a free slot
  const uint32_t* table_ = NONE_KEPT;  // the slots, or NONE_KEPT while there are none
  size_t mask_ = 0;                    // the slots' number less one
  size_t kept_ = 0;
};
