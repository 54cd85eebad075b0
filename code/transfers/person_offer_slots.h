// The market's offer slots by the person each offer is for, so that a question about one person's
// offers reads only his slots in place of every slot. Kept in step with the slots: a slot joins its
// person's chain when an offer is stored in it and leaves it before the slot empties; a release
// clears it and a load builds it afresh. A chain's order is not the slots' order: its readers ask
// only whether any of his offers passes a test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PERSON_OFFER_SLOTS {
 public:
  static constexpr int32_t NONE = -1;

  // The offer in `slot` is for `person` (below 0: not chained).
  void add(int32_t person, int32_t slot);
  // The offer in `slot`, for `person`, leaves the slot.
  void remove(int32_t person, int32_t slot);
  void clear();

  // A person's first slot and the slot after one of his (NONE: no more).
  int32_t first_of(int32_t person) const {
    return person >= 0 && static_cast<size_t>(person) < first_.size() ? first_[static_cast<size_t>(person)] : NONE;
  }
  int32_t next_of(int32_t slot) const { return next_[static_cast<size_t>(slot)]; }

 private:
  std::vector<int32_t> first_;  // by person
  std::vector<int32_t> next_;   // by slot
  std::vector<int32_t> prev_;   // by slot, NONE for a chain's first
};
