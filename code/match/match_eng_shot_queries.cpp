// What the commentary of a shot asks of the engine: whether a side is behind, who man-marks a
// player, and a team-mate left free in front of goal.
#include "code/match/match_eng.h"

bool KZ3_MATCH_ENGINE::side_trailing(int side) const {
  SIDE_RESULT r;
  side_result(side, 0, &r);
  if (r.goals_for < r.goals_against) return true;
  return r.has_aggregate && !r.is_leg_three && !r.wins_on_away_goals && r.goals_for == r.goals_against;
}

uint8_t KZ3_MATCH_ENGINE::count_markers(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return 0;
  uint8_t n = 0;
  for (const MATCH_PLAYER& m : players[other_side(player.side)])
    if (m.on_pitch() && m.man_marking_target() == &player) ++n;
  return n;
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::first_marker(const MATCH_PLAYER& player) {
  if (player.side >= MATCH_SIDES) return nullptr;
  for (MATCH_PLAYER& m : players[other_side(player.side)])
    if (m.on_pitch() && m.man_marking_target() == &player) return &m;
  return nullptr;
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::free_team_mate(const MATCH_PLAYER& player) {
  if (player.side >= MATCH_SIDES) return nullptr;
  for (MATCH_PLAYER& p : players[player.side]) {
    if (!p.on_pitch() || !in_attacking_third(p.side, p.zone_row) || p.zone_column < 2 || p.zone_column > 6) continue;
    int16_t pressure = 0;
    if (closing_down(p, pressure, nullptr) == 0) return &p;
  }
  return nullptr;
}
