// The clubs an interest call has to look at, kept between calls: bitsets over the ranks of the club
// order of the planning clubs and of their open player needs (one a need bit), with the clubs whose
// planning state or needs may have changed since they were last read in bitsets of their own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

class INTEREST_CLUBS {
 public:
  // Ranks the clubs of the order anew when it or the number of clubs changed (everything unread
  // then); false when the order names a club twice, so that only a walk over it is exact.
  bool ready(const std::vector<int32_t>& order, size_t clubs);
  // Forgets everything read: every club is read again before it is passed over.
  void forget();
  // The club's planning state, or its needs, may have changed. The club whose state was handed
  // out last stays unread, as its holder may still change it.
  void planning_changed(int32_t club);
  void needs_changed(int32_t club);
  // What was read of the club: whether it plans now; its open need bits and the date they hold to.
  void read_planning(int32_t club, bool planning);
  void read_needs(int32_t club, uint64_t needs, const DATE& holds_until);
  // A new day: the clubs whose needs held only until a date now past are to be read again.
  void new_date(const DATE& today);

  size_t words() const { return words_; }
  int32_t club_at(size_t rank) const { return order_[rank]; }
  int32_t rank_of(int32_t club) const;
  // The ranks in the word that may answer: clubs unread, and planning clubs with a need among the
  // need bits (`bits`, `count` of them), with needs unread, or marked in `targeting`.
  uint64_t candidates(size_t word, const uint8_t* bits, int count, const std::vector<uint64_t>& targeting) const;

 private:
  std::vector<int32_t> order_;
  std::vector<int32_t> rank_;  // by club id, -1 outside the order
  size_t clubs_ = 0;
  size_t words_ = 0;
  bool usable_ = false;
  std::vector<uint64_t> planning_;         // read as planning
  std::vector<uint64_t> planning_unread_;  // planning state to be read
  std::vector<uint64_t> needs_unread_;     // needs to be read
  std::vector<uint64_t> needs_;            // by need bit: 64 rows of `words_` words
  std::vector<uint64_t> held_needs_;       // by club id, the bits set in the rows
  std::vector<DATE> holds_until_;          // by club id
  DATE today_{};
  int32_t last_handed_out_ = -1;
};
