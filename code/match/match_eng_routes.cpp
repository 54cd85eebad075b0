// The ball's way across the zone grid: the straight route between two zones that a pass, a run
// or a shot takes and the players on it, the ball going out of play, and a loose ball put down.
//
// The route walk: from the start zone, one zone a step along the axis with the larger difference
// (columns or rows); an error that starts at 0 grows by the smaller difference each step, and
// when it reaches the larger difference the step also moves one zone along the other axis (a
// diagonal step: no zone beside the diagonal is visited) and the error falls by the larger
// difference. The start zone comes first and the end zone last, so a route of n steps along its
// longer axis visits n + 1 zones; from (0, 0) to (3, 1) they are (0, 0), (1, 0), (2, 0), (3, 1).
// The walk stops at a zone off the grid. Every walk of this file uses this one order.
#include <cstdlib>
#include <initializer_list>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;

// Calls visit(column, row, distance from the start) for each zone of the route until it returns
// non-zero; its last result, 0 when the route ran out.
template <typename VISIT>
int walk_route(int c0, int r0, int c1, int r1, VISIT visit) {
  int dc = std::abs(c1 - c0);
  int dr = std::abs(r1 - r0);
  int sc = c1 > c0 ? 1 : -1;
  int sr = r1 > r0 ? 1 : -1;
  bool rows_lead = dr >= dc;
  int steps = rows_lead ? dr : dc;
  int minor = rows_lead ? dc : dr;
  int c = c0;
  int r = r0;
  int error = 0;
  for (int step = 0;; ++step) {
    if (!on_grid(c, r)) return 0;
    if (int result = visit(c, r, zone_distance_between(c0, r0, c, r))) return result;
    if (step == steps) return 0;
    error += minor;
    bool side_step = error >= steps;
    if (side_step) error -= steps;
    if (rows_lead) {
      r += sr;
      if (side_step) c += sc;
    } else {
      c += sc;
      if (side_step) r += sr;
    }
  }
}

// The players of a side in a zone who can still take part: on the pitch, tied up for at most one
// tick. Calls try_one(player) until it returns non-zero.
template <typename TRY>
int zone_players(KZ3_MATCH_ENGINE& e, int side, int c, int r, TRY try_one) {
  MATCH_ZONE& zone = e.zones[c][r];
  for (int n = 0; n < zone.occupant_count[side] && n < 11; ++n) {
    MATCH_PLAYER* p = zone.occupants[side][n];
    if (!p || !p->on_pitch() || p->busy_ticks > 1) continue;
    if (int result = try_one(*p)) return result;
  }
  return 0;
}

// Both sides of a zone, the first drawn.
template <typename TRY>
int both_sides(KZ3_MATCH_ENGINE& e, int c, int r, TRY try_one) {
  int first = utils_random(2);
  for (int side : {first, 1 - first})
    if (int result = zone_players(e, side, c, r, try_one)) return result;
  return 0;
}

// The interception kind of a pass type.
int interception_kind(int pass_type, int quality) {
  switch (pass_type) {
    case 6: case 8: case 30: case 52: case 55: case 91: case 92: case 94: return 4;
    case 9: case 62: case 90: return utils_random(quality + 3000) != 0 ? 5 : 4;
    case 31: case 54: case 60: case 61: return utils_random(4) + 1;
    default: return 0;
  }
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::count_route_blockers(int c0, int r0, int c1, int r1) const {
  int side = possession_side == 0 ? 1 : 0;
  int count = 0;
  walk_route(c0, r0, c1, r1, [&](int c, int r, float) {
    const MATCH_ZONE& zone = zones[c][r];
    for (int n = 0; n < zone.occupant_count[side] && n < 11; ++n) {
      const MATCH_PLAYER* p = zone.occupants[side][n];
      count += p && p->on_pitch() && p->busy_ticks <= 1;
    }
    return 0;
  });
  return static_cast<uint8_t>(count);
}

uint8_t KZ3_MATCH_ENGINE::count_route_opponents(int c0, int r0, int c1, int r1) const {
  return count_route_blockers(c0, r0, c1, r1);
}

bool KZ3_MATCH_ENGINE::pass_route_check(int c0, int r0, int c1, int r1, int pass_type,
                                        int quality, int arg) {
  int kind = interception_kind(pass_type, quality);
  bool same_zone = c0 == c1 && r0 == r1;
  int cut = walk_route(c0, r0, c1, r1, [&](int c, int r, float distance) {
    if (!same_zone && c == c1 && r == r1) return 0;
    return both_sides(*this, c, r, [&](MATCH_PLAYER& p) {
      return match_services.try_intercept(&p, quality, kind, distance, arg) ? 1 : 0;
    });
  });
  if (!cut) return false;
  play_flag_b = play_flag_c = 0;
  return true;
}

uint8_t KZ3_MATCH_ENGINE::shot_path_check(int column, int row, int value, int high_end, int arg_b,
                                          int arg_c) {
  deflector = nullptr;
  int goal_row = high_end == 1 ? PITCH_ROWS - 1 : 0;
  if (column == 4 && row == goal_row) return 0;
  int result = walk_route(column, row, 4, goal_row, [&](int c, int r, float distance) {
    return both_sides(*this, c, r, [&](MATCH_PLAYER& p) {
      int block = match_services.block_shot(&p, value, distance, arg_b, arg_c);
      if (block == 1) ++p.interceptions;
      if (block == 1 || block == 2) deflector = &p;
      return block == 1 || block == 2 ? block : 0;
    });
  });
  return static_cast<uint8_t>(result);
}

bool KZ3_MATCH_ENGINE::ball_out(int last_side) {
  if (restart != RESTART_NONE) return true;
  int other = last_side == 0 ? 1 : 0;
  int8_t kind;
  int restarting;
  int event;
  if (ball_col < 0 || ball_col >= PITCH_COLUMNS) {
    kind = RESTART_THROW_IN;
    restarting = other;
    event = 8054;
  } else if (ball_row < 0 || ball_row >= PITCH_ROWS) {
    // Over the goal line the side defending it: a corner when it touched the ball last.
    int defending = ball_row < 0 ? 0 : 1;
    bool corner = last_side == defending;
    kind = corner ? RESTART_CORNER : RESTART_GOAL_KICK;
    restarting = corner ? 1 - defending : defending;
    event = corner ? 8053 : 8055;
  } else {
    return false;
  }
  possession_side = NOBODY;
  if (ball_holder) ball_holder->lose_possession();
  restart = kind;
  possession_side = static_cast<uint8_t>(restarting);
  raise_team_event(event, restarting);
  return true;
}

bool KZ3_MATCH_ENGINE::place_loose_ball(int column, int row, int spread, int side,
                                        bool keep_on_pitch, bool jostle, MATCH_PLAYER* shooter) {
  if (ball_holder) ball_holder->lose_possession();
  ball_col = static_cast<int8_t>(column);
  ball_row = static_cast<int8_t>(row);
  possession_side = NOBODY;
  if (side == -1) side = utils_random(2) == 0 ? 1 : 0;
  int e = spread + 1;
  auto scatter = [e](int from) {
    int away = utils_random(e);
    return from + away - utils_random(e);
  };
  int new_column;
  int new_row;
  // A ball to be kept on the pitch from a row the spread cannot bring back onto it is held on its
  // edge (drawing again could never end).
  bool reachable = !keep_on_pitch || (row + spread >= 0 && row - spread < PITCH_ROWS);
  if (keep_on_pitch || (column >= 2 && column <= 6) || utils_random(4) == 0) {
    do {
      new_column = scatter(column);
      new_row = reachable ? scatter(row) : (row < 0 ? 0 : PITCH_ROWS - 1);
    } while (keep_on_pitch && (new_row < 0 || new_row >= PITCH_ROWS));
  } else {
    new_row = scatter(row);
    new_column = column < 2 ? -1 : PITCH_COLUMNS;
  }
  ball_roll = static_cast<int8_t>(spread != 0 ? utils_random(e) + 1 : 0);
  if (new_column != column || new_row != row)
    ball_direction = direction_between(column, row, new_column, new_row);
  ball_state = static_cast<int8_t>(utils_random(4));
  ball_col = static_cast<int8_t>(new_column);
  ball_row = static_cast<int8_t>(new_row);
  count_touch(side);
  if (jostle) {
    for (auto& squad : players) {
      for (MATCH_PLAYER& p : squad) {
        if (p.on_pitch() && p.tick_rolls.anticipation == 0 && utils_random(3) == 0)
          p.add_busy_ticks(utils_random(2));
      }
    }
  }
  bool goal_mouth = new_column == 4 && (new_row == -1 || new_row == PITCH_ROWS);
  if (shooter && goal_mouth && utils_random(4) != 0) {
    // The goal at row -1 is the one the away side attacks.
    bool opposing = (new_row == -1) == (shooter->side == 1);
    match_services.contest_goalkeeper(shooter, opposing, 1.0f);
    if (restart != RESTART_NONE) return true;
  }
  return ball_out(side);
}
