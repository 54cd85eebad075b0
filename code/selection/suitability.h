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

// The line of position p: the first line bit found decides. A second position rates its midfield
// line the same on every side.
[[gnu::always_inline]] inline LINE_KIND line_kind(POSITION_FLAGS p, bool second) {
  if (p & POSITION_GOALKEEPER) return LINE_GOALKEEPER;
  if (p & POSITION_SWEEPER) return LINE_SWEEPER;
  if (p & POSITION_DEFENDER) return LINE_DEFENDER;
  if (p == POSITION_DEFENSIVE_MIDFIELDER) return LINE_HOLDING;
  if (p & POSITION_DEFENSIVE_MIDFIELDER) return wide(p) ? LINE_WING_BACK : LINE_DEFENSIVE_CENTRE;
  if (p & POSITION_MIDFIELDER) {
    if (second) return LINE_MIDFIELD_INSIDE;
    if (wide(p)) return LINE_MIDFIELD_WIDE;
    return p == POSITION_MIDFIELDER ? LINE_MIDFIELD_ANY : LINE_MIDFIELD_INSIDE;
  }
  if (p & POSITION_ATTACKING_MIDFIELDER) return wide(p) ? LINE_ATTACKING_WIDE : LINE_ATTACKING_CENTRE;
  if (p & POSITION_FORWARD) return LINE_FORWARD;
  return LINE_NONE;
}

// The line value of a line for a player who can play `can`: one who can keep goal rates low on
// every line but the goalkeeper's.
[[gnu::always_inline]] inline int32_t line_kind_value(const PLAYER& pl, LINE_KIND line, POSITION_FLAGS can) {
  if (line == LINE_GOALKEEPER) return pl.goalkeeper * pl.goalkeeper - 300;
  if (can & POSITION_GOALKEEPER) return -200;
  const int am = pl.attacking_midfielder, dm = pl.defensive_midfielder, m = pl.midfielder;
  switch (line) {
    case LINE_SWEEPER: return value_of(pl.sweeper);
    case LINE_DEFENDER: return value_of(pl.defender);
    case LINE_HOLDING: return value_of(std::max({pl.wing_back, pl.defender, pl.defensive_midfielder, pl.midfielder}));
    case LINE_WING_BACK: return value_of(pl.wing_back);
    case LINE_DEFENSIVE_CENTRE: return value_of(dm);
    case LINE_MIDFIELD_INSIDE: return value_of(std::max({m, am - 5, dm - 5}));
    case LINE_MIDFIELD_WIDE: return value_of(std::max(am, m));
    case LINE_MIDFIELD_ANY: return value_of(std::max({am, dm, m}));
    case LINE_ATTACKING_WIDE: return value_of(am);
    case LINE_ATTACKING_CENTRE: return value_of(std::max(am, (am + pl.free_role) / 2));
    case LINE_FORWARD: return value_of(pl.attacker);
    default: return 100;
  }
}

// The line value of position p for a player who can play `can`.
[[gnu::always_inline]] inline int32_t line_value(const PLAYER& pl, POSITION_FLAGS p, POSITION_FLAGS can,
                                                bool second) {
  return line_kind_value(pl, line_kind(p, second), can);
}

// The side of position p: the first side bit found decides.
[[gnu::always_inline]] inline SIDE_KIND side_kind(POSITION_FLAGS p) {
  if (p & 0x1000) return SIDE_FREE;
  if (p & POSITION_LEFT) return SIDE_LEFT;
  if (p & POSITION_LEFT_CENTRE) return SIDE_LEFT_CENTRE;
  if (p & POSITION_CENTRE) return SIDE_CENTRE;
  if (p & POSITION_RIGHT_CENTRE) return SIDE_RIGHT_CENTRE;
  if (p & POSITION_RIGHT) return SIDE_RIGHT;
  return SIDE_NONE;
}

[[gnu::always_inline]] inline int32_t side_kind_value(const PLAYER& pl, SIDE_KIND side) {
  switch (side) {
    case SIDE_FREE: return (pl.free_role - 10) * 10;
    case SIDE_LEFT: return (pl.left_side - 10) * 10;
    case SIDE_LEFT_CENTRE: return pl.left_foot + std::max(pl.left_side / 2, int{pl.centre}) * 10 - 120;
    case SIDE_CENTRE: return (pl.centre - 10) * 10;
    case SIDE_RIGHT_CENTRE: return pl.right_foot + std::max(pl.right_side / 2, int{pl.centre}) * 10 - 120;
    case SIDE_RIGHT: return (pl.right_side - 10) * 10;
    default: return 100;
  }
}

// The side value of position p.
[[gnu::always_inline]] inline int32_t side_value(const PLAYER& pl, POSITION_FLAGS p) {
  return side_kind_value(pl, side_kind(p));
}

[[gnu::always_inline]] inline int32_t position_and_side(const RATING_INPUT& in, POSITION_FLAGS p,
                                                       POSITION_FLAGS can, int32_t e, bool second) {
  const PLAYER& pl = *in.player;
  int32_t u = e + (in.has(SELECT_NO_POSITION) ? 100 : line_value(pl, p, can, second));
  return u + (in.has(SELECT_NO_SIDE) ? 100 : side_value(pl, p));
}

}  // namespace suitability_parts

// A slot's position and second position read as their lines and sides, as the suitability reads them.
inline SLOT_PLACE slot_place(const SELECTION_SLOT& slot) {
  using namespace suitability_parts;
  SLOT_PLACE place;
  const POSITION_FLAGS p = slot.position, q = slot.second_position;
  place.line = line_kind(p, false);
  place.side = side_kind(p);
  place.second = q != 0 && q != p;
  if (place.second) {
    place.second_line = line_kind(q, true);
    place.second_side = side_kind(q);
  }
  return place;
}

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

// The rating from the ability estimate B over n components, every term in its order. The estimate
// is worked out by the caller, which may keep it for several slots: it does not read the slot.
[[gnu::always_inline]] inline int32_t rate_from_estimate(const RATING_INPUT& in, int32_t r, int32_t n) {
  return rate_from_suitability(in, position_suitability(in), r, n);
}

}  // namespace team_selection_detail
