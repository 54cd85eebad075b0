// The position suitability K of a slot: the line and side values of the slot's position (and of
// its second position) for the player. Inline: every rating of a player for a slot asks it.
#pragma once
#include <algorithm>
#include <cstdint>

#include "code/database/db_tables.h"
#include "code/selection/internal.h"

namespace team_selection_detail {

namespace suitability_parts {

// The value of a position rating 0..20.
inline constexpr int32_t position_value[21] = {-150, -124, -107, -84, -60, -50, -40, -30, -20, -10, 0,
                                               10,   20,   30,   40,  50,  60,  70,  80,  90,  100};

inline int32_t value_of(int rating) { return position_value[std::clamp(rating, 0, 20)]; }

inline bool wide(POSITION_FLAGS p) { return (p & (POSITION_LEFT | POSITION_RIGHT)) != 0; }

// The line value of position p for a player who can play `can`. A second position rates its
// midfield line the same on every side.
[[gnu::always_inline]] inline int32_t line_value(const PLAYER& pl, POSITION_FLAGS p, POSITION_FLAGS can,
                                                bool second) {
  if (p & POSITION_GOALKEEPER) return pl.goalkeeper * pl.goalkeeper - 300;
  if (can & POSITION_GOALKEEPER) return -200;
  if (p & POSITION_SWEEPER) return value_of(pl.sweeper);
  if (p & POSITION_DEFENDER) return value_of(pl.defender);
  if (p == POSITION_DEFENSIVE_MIDFIELDER) {
    return value_of(std::max({pl.wing_back, pl.defender, pl.defensive_midfielder, pl.midfielder}));
  }
  if (p & POSITION_DEFENSIVE_MIDFIELDER) {
    return value_of(wide(p) ? pl.wing_back : pl.defensive_midfielder);
  }
  if (p & POSITION_MIDFIELDER) {
    int am = pl.attacking_midfielder, dm = pl.defensive_midfielder, m = pl.midfielder;
    if (second) return value_of(std::max({m, am - 5, dm - 5}));
    if (wide(p)) return value_of(std::max(am, m));
    if (p == POSITION_MIDFIELDER) return value_of(std::max({am, dm, m}));
    return value_of(std::max({m, am - 5, dm - 5}));
  }
  if (p & POSITION_ATTACKING_MIDFIELDER) {
    int am = pl.attacking_midfielder;
    return value_of(wide(p) ? am : std::max(am, (am + pl.free_role) / 2));
  }
  if (p & POSITION_FORWARD) return value_of(pl.attacker);
  return 100;
}

// The side value: the first side bit found decides.
[[gnu::always_inline]] inline int32_t side_value(const PLAYER& pl, POSITION_FLAGS p) {
  if (p & 0x1000) return (pl.free_role - 10) * 10;
  if (p & POSITION_LEFT) return (pl.left_side - 10) * 10;
  if (p & POSITION_LEFT_CENTRE) return pl.left_foot + std::max(pl.left_side / 2, int{pl.centre}) * 10 - 120;
  if (p & POSITION_CENTRE) return (pl.centre - 10) * 10;
  if (p & POSITION_RIGHT_CENTRE) {
    return pl.right_foot + std::max(pl.right_side / 2, int{pl.centre}) * 10 - 120;
  }
  if (p & POSITION_RIGHT) return (pl.right_side - 10) * 10;
  return 100;
}

[[gnu::always_inline]] inline int32_t position_and_side(const RATING_INPUT& in, POSITION_FLAGS p,
                                                       POSITION_FLAGS can, int32_t e, bool second) {
  const PLAYER& pl = *in.player;
  int32_t u = e + (in.has(SELECT_NO_POSITION) ? 100 : line_value(pl, p, can, second));
  return u + (in.has(SELECT_NO_SIDE) ? 100 : side_value(pl, p));
}

}  // namespace suitability_parts

// Position suitability K of the slot (with its second position).
[[gnu::always_inline]] inline int32_t position_suitability(const RATING_INPUT& in) {
  using namespace suitability_parts;
  POSITION_FLAGS can = in.positions();
  int32_t e = can == 0 ? -100 : 0;
  POSITION_FLAGS p = in.slot.position;
  int32_t u = position_and_side(in, p, can, e, false);
  POSITION_FLAGS q = in.slot.second_position;
  if (q == 0 || q == p) return u;
  int32_t v = position_and_side(in, q, can, 0, true);
  return (v + 2 * u) / 3;
}

}  // namespace team_selection_detail
