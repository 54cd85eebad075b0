// Each person's chain of the market's offer slots: a slot joins at the head, leaves from
// wherever it stands, and every chain is cleared at once.
#include "code/transfers/person_offer_slots.h"

// A new slot goes at the head of its person's chain.
void PERSON_OFFER_SLOTS::add(int32_t person, int32_t slot) {
  if (person < 0 || slot < 0) return;
  const auto at = static_cast<size_t>(slot);
  if (first_.size() <= static_cast<size_t>(person)) first_.resize(static_cast<size_t>(person) + 1, NONE);
  if (next_.size() <= at) {
    next_.resize(at + 1, NONE);
    prev_.resize(at + 1, NONE);
  }
  int32_t& head = first_[static_cast<size_t>(person)];
  next_[at] = head;
  prev_[at] = NONE;
  if (head != NONE) prev_[static_cast<size_t>(head)] = slot;
  head = slot;
}

void PERSON_OFFER_SLOTS::remove(int32_t person, int32_t slot) {
  if (person < 0 || slot < 0 || static_cast<size_t>(person) >= first_.size() || static_cast<size_t>(slot) >= next_.size())
    return;
  const auto at = static_cast<size_t>(slot);
  const int32_t before = prev_[at], after = next_[at];
  if (before == NONE) {
    if (first_[static_cast<size_t>(person)] != slot) return;  // not in his chain
    first_[static_cast<size_t>(person)] = after;
  } else {
    next_[static_cast<size_t>(before)] = after;
  }
  if (after != NONE) prev_[static_cast<size_t>(after)] = before;
  next_[at] = prev_[at] = NONE;
}

void PERSON_OFFER_SLOTS::clear() {
  first_.clear();
  next_.clear();
  prev_.clear();
}
