// The plain test a window's player search puts to a candidate from his facts alone: out of the
// need, or unknown away from home below the reputation the need asks or by the continent rule.
#pragma once
#include <cstdint>

#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draws.h"

// The world reputations that make one away from home known: for a young player's need, and for others.
constexpr int PLAIN_LOW_BAR = 1750;
constexpr int PLAIN_BAR = 2750;

// What the test asks of the searching club and its need.
struct PLAYER_PLAIN_TEST {
  int16_t home = -1;                 // the club's nation, by index
  const uint8_t* nations = nullptr;  // the club's nation_row
  bool low_bar = false;  // one away from home is known from a world reputation of PLAIN_LOW_BAR, not PLAIN_BAR
  bool prospect = false;             // the need passes over anyone over 23
  bool far_rule = false;         // the club's reputation and its nation's standing let the continent rule pass people over
  bool far_unknown_all = false;  // reputation below 2,750: everyone from another continent
  int32_t club = -1;             // the club's id, its width and the width's multiply (known_in_width)
  int32_t width = 2;
  uint64_t width_mark = 0;
};

// The continent rule from the facts, for someone neither at home, capped nor in the width: from
// another continent, he is unknown to a club below 2,750, and to one below 4,250 of a nation's
// standing below 12 when his club is not on its continent either.
[[gnu::always_inline]] inline bool plain_far_unknown(const uint8_t* nations, bool far_rule, bool far_unknown_all,
                                                     const CANDIDATE_FACTS& f) {
  const bool far = (nations[f.nation + 1] & NATION_FAR) != 0;
  const bool club_far = (nations[f.club_nation + 1] & NATION_CLUB_FAR) != 0;
  return far_rule && far && (far_unknown_all || club_far);
}

// Worked out without branches, as a walk asks it of every place in a row: whether the facts of the
// person with the id pass him over (never one whose record is to be read).
[[gnu::always_inline]] inline bool player_plainly_out(const PLAYER_PLAIN_TEST& t, int32_t id, const CANDIDATE_FACTS& f) {
  const unsigned flags = f.flags;
  const bool out = (flags & CANDIDATE_NO_PLAYER) != 0 || (t.prospect && f.age > 23);
  const bool at_home = known_in_width(id, t.club, t.width, t.width_mark) || (flags & CANDIDATE_CAPPED) != 0 ||
                       f.nation == t.home || f.club_nation == t.home;
  const bool known = at_home || f.world >= (t.low_bar ? PLAIN_LOW_BAR : PLAIN_BAR);
  return !(flags & CANDIDATE_READ_RECORD) &&
         (out || !known || (!at_home && plain_far_unknown(t.nations, t.far_rule, t.far_unknown_all, f)));
}
