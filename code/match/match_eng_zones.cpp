// The small zone questions the player routines ask: where the penalty areas and the attacking
// thirds lie, how many players a side has on the pitch or ahead of a row, whether a zone is a
// cross target, whether there is room ahead, and each side's deepest and foremost players.
#include <algorithm>
#include <cstdlib>

#include "code/match/match_eng.h"

uint8_t KZ3_MATCH_ENGINE::count_players_on_pitch(int side) {
  int count = 0;
  for (const MATCH_PLAYER& p : players[side]) count += p.on_pitch();
  players_on_pitch[side] = static_cast<int8_t>(count);
  return static_cast<uint8_t>(count);
}

// Ahead of the row is a greater row for the home side, a smaller one for the away side: the rows'
// difference times the side's sign is above 0. The holder test stands outside the scan.
uint8_t KZ3_MATCH_ENGINE::count_forward_players(int row, int side, bool skip_holder) const {
  int count = 0;
  const int sign = side == 0 ? 1 : -1;
  auto add = [&](PITCH_PLACE q) { count += (q.flags & PLACE_ON_PITCH) && (q.row - row) * sign > 0; };
  if (skip_holder) {
    each_place(side, [&](PITCH_PLACE q, int i) {
      if (&players[side][i] != ball_holder) add(q);
      return false;
    });
  } else {
    each_place(side, [&](PITCH_PLACE q, int) { return add(q), false; });
  }
  return static_cast<uint8_t>(count);
}

// The players by row (a row off the grid counted with the nearest row beyond it, -1 or 12), then
// each row's count of those further forward, taken from the row furthest forward back.
void KZ3_MATCH_ENGINE::forward_players_by_row(int side, uint8_t counts[PITCH_ROWS]) const {
  int in_row[PITCH_ROWS + 2] = {};
  each_place(side, [&](PITCH_PLACE q, int) {
    in_row[std::clamp<int>(q.row, -1, PITCH_ROWS) + 1] += (q.flags & PLACE_ON_PITCH) != 0;
    return false;
  });
  if (side == 0) {
    int ahead = in_row[PITCH_ROWS + 1];
    for (int row = PITCH_ROWS - 1; row >= 0; --row) {
      counts[row] = static_cast<uint8_t>(ahead);
      ahead += in_row[row + 1];
    }
    return;
  }
  int ahead = in_row[0];
  for (int row = 0; row < PITCH_ROWS; ++row) {
    counts[row] = static_cast<uint8_t>(ahead);
    ahead += in_row[row + 1];
  }
}

bool KZ3_MATCH_ENGINE::has_space_ahead(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return false;
  int ahead = player.zone_row + (player.side == 0 ? 1 : -1);
  if (ahead < 0 || ahead >= PITCH_ROWS) return false;
  int other = 1 - player.side;
  int c = player.zone_column;
  if (c < 0 || c >= PITCH_COLUMNS) return false;
  auto empty = [&](int column) { return zones[column][ahead].occupant_count[other] == 0; };
  if (c < PITCH_COLUMNS - 1 && empty(c + 1)) return true;
  if (c > 0 && empty(c - 1)) return true;
  return empty(c);
}

// The first outfield place of the least depth and the first of the greatest, in squad order, from
// one walk of the side's places (an outfield place is a player on the pitch who is no goalkeeper).
void KZ3_MATCH_ENGINE::find_line_players() {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    int deepest = -1;
    int foremost = -1;
    int least = 0;
    int most = 0;
    each_place(side, [&](PITCH_PLACE q, int i) {
      if (!(q.flags & PLACE_OUTFIELD)) return false;
      // Rows as the side sees them: 0 at its own goal line.
      const int depth = side == 0 ? q.row : PITCH_ROWS - 1 - q.row;
      if (deepest < 0 || depth < least) {
        deepest = i;
        least = depth;
      }
      if (foremost < 0 || depth > most) {
        foremost = i;
        most = depth;
      }
      return false;
    });
    if (deepest >= 0) deepest_player[side] = &players[side][deepest];
    if (foremost >= 0) foremost_player[side] = &players[side][foremost];
  }
}

void KZ3_MATCH_ENGINE::count_touch(int side) {
  last_touch_side = static_cast<int8_t>(side);
  if (side < 0 || side >= MATCH_SIDES) return;
  // The touch counts are signed bytes: the count wraps as one.
  side_bytes[side] = static_cast<uint8_t>(side_bytes[side] + 1);
  uint8_t& other = side_bytes[1 - side];
  if (static_cast<int8_t>(other) > 0) other = static_cast<uint8_t>(other - 10);
}
