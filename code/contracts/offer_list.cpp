// The contract offers in order with each person's chain: adding, removing, closing up the holes.
#include "code/contracts/offer_list.h"

#include <utility>

namespace {

// Holes are closed once there are more of them than offers, and at least this many.
constexpr size_t LEAST_HOLES_CLOSED = 64;

// Room for one more element, the capacity doubled when full (a reserve of one more each time
// would move every element on every addition).
template <typename T>
void room_for_one(std::vector<T>& v) {
  if (v.size() == v.capacity()) v.reserve(2 * v.capacity() + 16);
}

}  // namespace

int32_t& CONTRACT_OFFER_LIST::head_of(int32_t person) {
  if (person < 0) return first_below_zero_;
  const auto at = static_cast<size_t>(person);
  if (at >= first_.size()) first_.resize(at + 1, NONE);
  return first_[at];
}

int32_t CONTRACT_OFFER_LIST::first_of(int32_t person) const {
  if (person < 0) return first_below_zero_;
  const auto at = static_cast<size_t>(person);
  return at < first_.size() ? first_[at] : NONE;
}

// The offer at the place goes at the end of its person's chain (the last place of all).
void CONTRACT_OFFER_LIST::link(int32_t place) {
  int32_t* p = &head_of(records_[static_cast<size_t>(place)].terms.staff_id);
  while (*p != NONE) p = &next_[static_cast<size_t>(*p)];
  *p = place;
}

CONTRACT_OFFER_RECORD& CONTRACT_OFFER_LIST::push_back(CONTRACT_OFFER_RECORD record) {
  const size_t holes = records_.size() - live_;
  if (holes >= LEAST_HOLES_CLOSED && holes > live_) close_up();
  room_for_one(records_);
  room_for_one(next_);
  room_for_one(gone_);
  head_of(record.terms.staff_id);  // any growth of the heads before the list changes
  records_.push_back(record);
  next_.push_back(NONE);
  gone_.push_back(0);
  ++live_;
  link(static_cast<int32_t>(records_.size() - 1));
  return records_.back();
}

void CONTRACT_OFFER_LIST::remove(int32_t place) {
  const auto at = static_cast<size_t>(place);
  if (at >= records_.size() || gone_[at]) return;
  int32_t* p = &head_of(records_[at].terms.staff_id);
  while (*p != NONE && *p != place) p = &next_[static_cast<size_t>(*p)];
  if (*p == place) *p = next_[at];
  gone_[at] = 1;
  --live_;
}

CONTRACT_OFFER_RECORD& CONTRACT_OFFER_LIST::operator[](size_t index) {
  auto it = begin();
  for (; index > 0; --index) ++it;
  return *it;
}

void CONTRACT_OFFER_LIST::assign(std::vector<CONTRACT_OFFER_RECORD> records) {
  records_ = std::move(records);
  next_.assign(records_.size(), NONE);
  gone_.assign(records_.size(), 0);
  first_.clear();
  first_below_zero_ = NONE;
  live_ = records_.size();
  for (size_t i = 0; i < records_.size(); ++i) link(static_cast<int32_t>(i));
}

void CONTRACT_OFFER_LIST::close_up() {
  std::vector<CONTRACT_OFFER_RECORD> kept;
  kept.reserve(live_);
  for (const CONTRACT_OFFER_RECORD& r : *this) kept.push_back(r);
  assign(std::move(kept));
}

bool CONTRACT_OFFER_LIST::chains_hold() const {
  // Each offer in order follows the last one of its person so far (or heads his chain).
  std::vector<int32_t> last(first_.size(), NONE);
  int32_t last_below_zero = NONE;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (gone_[i]) continue;
    const int32_t person = records_[i].terms.staff_id;
    if (person >= 0 && static_cast<size_t>(person) >= first_.size()) return false;
    int32_t& previous = person < 0 ? last_below_zero : last[static_cast<size_t>(person)];
    if (previous == NONE ? first_of(person) != static_cast<int32_t>(i) : next_[static_cast<size_t>(previous)] != static_cast<int32_t>(i))
      return false;
    previous = static_cast<int32_t>(i);
  }
  // Each chain ends at its person's last offer, and a person without one has none.
  for (size_t person = 0; person < first_.size(); ++person)
    if ((last[person] == NONE) != (first_[person] == NONE) || (last[person] != NONE && next_[static_cast<size_t>(last[person])] != NONE))
      return false;
  return (last_below_zero == NONE) == (first_below_zero_ == NONE) &&
         (last_below_zero == NONE || next_[static_cast<size_t>(last_below_zero)] == NONE);
}
