// The bitsets of the clubs an interest call has to look at: ranking the club order, marking clubs
// to be read again, recording what was read and picking out a word of ranks that may answer.
#include "code/transfers/interest_clubs.h"

#include <bit>

namespace {

constexpr int NEED_BITS = 64;

void set_bit(std::vector<uint64_t>& bits, int32_t rank, bool on) {
  const uint64_t bit = uint64_t{1} << (rank & 63);
  uint64_t& word = bits[static_cast<size_t>(rank) >> 6];
  word = on ? word | bit : word & ~bit;
}

}  // namespace

bool INTEREST_CLUBS::ready(const std::vector<int32_t>& order, size_t clubs) {
  if (clubs == clubs_ && order == order_) return usable_;
  order_ = order;
  clubs_ = clubs;
  rank_.assign(clubs, -1);
  usable_ = true;
  for (size_t r = 0; r < order.size(); ++r) {
    const int32_t id = order[r];
    if (id < 0 || static_cast<size_t>(id) >= clubs) continue;
    if (rank_[static_cast<size_t>(id)] >= 0) usable_ = false;
    rank_[static_cast<size_t>(id)] = static_cast<int32_t>(r);
  }
  words_ = (order.size() + 63) / 64;
  forget();
  return usable_;
}

void INTEREST_CLUBS::forget() {
  planning_.assign(words_, 0);
  planning_unread_.assign(words_, 0);
  needs_unread_.assign(words_, 0);
  needs_.assign(words_ * NEED_BITS, 0);
  held_needs_.assign(clubs_, 0);
  holds_until_.assign(clubs_, DATE{});
  // Ranks naming no club stay unmarked: a walk passes over them.
  for (size_t r = 0; r < order_.size(); ++r) {
    const int32_t id = order_[r];
    if (id < 0 || static_cast<size_t>(id) >= clubs_) continue;
    set_bit(planning_unread_, static_cast<int32_t>(r), true);
    set_bit(needs_unread_, static_cast<int32_t>(r), true);
  }
}

int32_t INTEREST_CLUBS::rank_of(int32_t club) const {
  return club >= 0 && static_cast<size_t>(club) < rank_.size() ? rank_[static_cast<size_t>(club)] : -1;
}

void INTEREST_CLUBS::planning_changed(int32_t club) {
  last_handed_out_ = club;
  const int32_t r = rank_of(club);
  if (r >= 0) set_bit(planning_unread_, r, true);
}

void INTEREST_CLUBS::needs_changed(int32_t club) {
  const int32_t r = rank_of(club);
  if (r >= 0) set_bit(needs_unread_, r, true);
}

void INTEREST_CLUBS::read_planning(int32_t club, bool planning) {
  const int32_t r = rank_of(club);
  if (r < 0) return;
  set_bit(planning_, r, planning);
  set_bit(planning_unread_, r, club == last_handed_out_);
}

void INTEREST_CLUBS::read_needs(int32_t club, uint64_t needs, const DATE& holds_until) {
  const int32_t r = rank_of(club);
  if (r < 0) return;
  const size_t c = static_cast<size_t>(club);
  const size_t word = static_cast<size_t>(r) >> 6;
  const uint64_t bit = uint64_t{1} << (r & 63);
  for (uint64_t changed = held_needs_[c] ^ needs; changed; changed &= changed - 1) {
    const int b = std::countr_zero(changed);
    needs_[static_cast<size_t>(b) * words_ + word] ^= bit;
  }
  held_needs_[c] = needs;
  holds_until_[c] = holds_until;
  set_bit(needs_unread_, r, false);
}

void INTEREST_CLUBS::new_date(const DATE& today) {
  if (today == today_) return;
  today_ = today;
  for (size_t c = 0; c < clubs_; ++c)
    if (holds_until_[c] < today) needs_changed(static_cast<int32_t>(c));
}

uint64_t INTEREST_CLUBS::candidates(size_t word, const uint8_t* bits, int count,
                                    const std::vector<uint64_t>& targeting) const {
  uint64_t needed = needs_unread_[word] | targeting[word];
  for (int i = 0; i < count; ++i) needed |= needs_[static_cast<size_t>(bits[i]) * words_ + word];
  return planning_unread_[word] | (planning_[word] & needed);
}
