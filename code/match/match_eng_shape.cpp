// Where a side's players belong and who is near what: the targets of the shape table for the
// phase of play and for a pending set piece, the lines each side's attackers face, a free run down
// a column, and the nearest players to a zone with how crowded it is.
#include <algorithm>

#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "framework/message_box.h"

namespace {

constexpr uint8_t NOBODY = 255;
constexpr float NOBODY_NEAR = SCAN_NOBODY_NEAR;
constexpr int ATTACKING = 1;
constexpr int DEFENDING = 0;

int clamp_column(int column) { return std::clamp(column, 0, PITCH_COLUMNS - 1); }
int clamp_row(int row) { return std::clamp(row, 0, PITCH_ROWS - 1); }

// Rows deeper for the side: towards its own goal.
int deeper(int side, int row, int rows) { return side == 0 ? row - rows : row + rows; }

}  // namespace

// A target in the table that lies on the pitch is the common answer, given at once; anything else
// goes to the reporting path.
void KZ3_MATCH_ENGINE::shape_target(const MATCH_PLAYER& player, int phase, int ball_column,
                                    int ball_row, int* column, int* row) {
  const int slot = player.formation_slot;
  const int side = player.side;
  if (slot >= 0 && slot < FORMATION_SLOTS && side < MATCH_SIDES && set_piece_tables[side]) {
    const uint8_t entry =
        set_piece_tables[side][2 * slot + phase][PITCH_ROWS * clamp_column(ball_column) + clamp_row(ball_row)];
    const int c = entry & 0xF;
    const int r = entry >> 4;
    if (on_grid(c, r)) {
      *column = c;
      *row = r;
      return;
    }
    off_shape_target(player, c, r, column, row);
    return;
  }
  off_shape_target(player, player.zone_column, player.zone_row, column, row);
}

void KZ3_MATCH_ENGINE::off_shape_target(const MATCH_PLAYER& player, int c, int r, int* column, int* row) {
  if (!shape_target_reported) {
    // A damaged formation must not end the game: the target is brought onto the pitch.
    shape_target_reported = 1;
    match_diagnostic_format("shape target %d,%d of slot %d (side %d) lies off the pitch", c, r,
                            player.formation_slot, player.side);
    ERROR_REPORT();
  }
  *column = clamp_column(c);
  *row = clamp_row(r);
}

// The scans below are the engine's most asked questions: each reads the side's places and asks a
// player's record only for what the place does not hold (whether he is busy). Busy players
// included, while play runs with the side on the grid, the kept scan bases serve them: no test on
// a place at all.
// The nearest is the least distance of the players it counts, taken over all of them without a
// branch on each (no distance is below 0, so none comes after one on the zone). The busy test
// stands outside the scan, so that the scan asking no record reads the places alone.
float KZ3_MATCH_ENGINE::nearest_distance(int side, int column, int row, bool include_busy) const {
  if (PLACE_SCAN scan; include_busy && kept_scan(side, column, row, scan)) return scan.least_distance(scan.no_keeper);
  return nearest_distance_of_places(side, column, row, include_busy);
}

float KZ3_MATCH_ENGINE::nearest_distance_of_places(int side, int column, int row, bool include_busy) const {
  float best = NOBODY_NEAR;
  offer_places_at(side, column, row, include_busy, [&best](PITCH_PLACE q, float d) {
    best = (q.flags & PLACE_NO_KEEPER_FLAG) && d < best ? d : best;
  });
  return best;
}

// A zone within 1.5 is the zone itself or a neighbour, diagonals included.
uint8_t KZ3_MATCH_ENGINE::zone_pressure(int side, int column, int row, bool include_busy) const {
  if (PLACE_SCAN scan; include_busy && kept_scan(side, column, row, scan)) {
    return static_cast<uint8_t>(scan.outfield_pressure());
  }
  return zone_pressure_of_places(side, column, row, include_busy);
}

uint8_t KZ3_MATCH_ENGINE::zone_pressure_of_places(int side, int column, int row, bool include_busy) const {
  int pressure = 0;
  offer_places_at(side, column, row, include_busy, [&pressure](PITCH_PLACE q, float d) {
    const bool counts = d < 1.5f && (q.flags & PLACE_OUTFIELD);
    pressure += counts ? (d == 0.0f ? 3 : 1) : 0;
  });
  return static_cast<uint8_t>(pressure);
}

KZ3_MATCH_ENGINE::SPACE_AND_PRESSURE KZ3_MATCH_ENGINE::space_and_pressure(int side, int column, int row) const {
  if (PLACE_SCAN scan; kept_scan(side, column, row, scan)) return scan.least_distance_and_pressure();
  return space_and_pressure_of_places(side, column, row);
}

KZ3_MATCH_ENGINE::SPACE_AND_PRESSURE KZ3_MATCH_ENGINE::space_and_pressure_of_places(int side, int column, int row) const {
  return {nearest_distance_of_places(side, column, row, true), zone_pressure_of_places(side, column, row, true)};
}

// Busy players included, while play runs the nearest is the first outfield place at the least
// distance of the side's kept scan: the walk below takes a place only nearer than every one before
// it (or one on the zone, which ends it), so it ends on that one too.
MATCH_PLAYER* KZ3_MATCH_ENGINE::nearest_player(int side, int column, int row, bool include_busy) {
  if (PLACE_SCAN scan; include_busy && kept_scan(side, column, row, scan)) {
    const float least = scan.least_distance(scan.outfield);
    if (!(least < NOBODY_NEAR)) return nullptr;
    int k = 0;
    while (scan.distances[scan.outfield[k]] != least) ++k;
    return &players[side][on_pitch_order[side][k]];
  }
  MATCH_PLAYER* best = nullptr;
  float bound = NOBODY_NEAR;
  each_place_at(side, column, row, [&](PITCH_PLACE q, int i, float d) {
    if (!(q.flags & PLACE_OUTFIELD)) return false;
    MATCH_PLAYER& p = players[side][i];
    if (!include_busy && p.busy_ticks != 0 && p.busy_ticks != 1) return false;
    if (d != 0.0f && !(d < bound)) return false;
    best = &p;
    bound = d;
    return d == 0.0f;
  });
  return best;
}

bool KZ3_MATCH_ENGINE::is_nearest(const MATCH_PLAYER& player, int column, int row) const {
  if (player.side >= MATCH_SIDES) return false;
  bool keeper = is_goalkeeper(player);
  float own = player.zone_distance(column, row);
  if (!keeper && own == 0.0f) return true;
  const int side = player.side;
  return !each_place_at(side, column, row, [&](PITCH_PLACE q, int i, float d) {
    const MATCH_PLAYER& mate = players[side][i];
    if (&mate == &player || !(q.flags & PLACE_ON_PITCH) || mate.busy_ticks != 0) return false;
    return d < own || (keeper && d == own);
  });
}

namespace {
// The greatest of the side's line depths and 6: every lane, those past the places hold 0.
int deepest_line_depth(const int16_t (&depths)[MATCH_SQUAD]) {
  int16_t deepest = 6;
  for (int16_t depth : depths) deepest = depth > deepest ? depth : deepest;
  return deepest;
}
}  // namespace

// The lines from the records, one test a player.
void KZ3_MATCH_ENGINE::scan_lines_of_records(int8_t lines[MATCH_SIDES]) const {
  int highest_away = 6;
  each_place(1, [&](PITCH_PLACE q, int) {
    if ((q.flags & PLACE_OUTFIELD) && q.row > highest_away) highest_away = q.row;
    return false;
  });
  int lowest_home = 5;
  each_place(0, [&](PITCH_PLACE q, int) {
    if ((q.flags & PLACE_OUTFIELD) && q.row < lowest_home) lowest_home = q.row;
    return false;
  });
  lines[0] = static_cast<int8_t>(highest_away + 1);
  lines[1] = static_cast<int8_t>(lowest_home - 1);
}

// While play runs the kept places give the lines from their depths: the rows from the away side's
// foremost outfield player to row 0 are its highest row, those from the home side's hindmost to
// row 11 are 11 less his row.
void KZ3_MATCH_ENGINE::scan_defensive_lines(int8_t lines[MATCH_SIDES]) const {
  if (!places_kept) {
    scan_lines_of_records(lines);
    return;
  }
  if (places_stale) keep_places();
  const int home_attack = deepest_line_depth(line_depths[1]) + 1;
  const int away_attack = PITCH_ROWS - 2 - deepest_line_depth(line_depths[0]);
  lines[0] = static_cast<int8_t>(home_attack);
  lines[1] = static_cast<int8_t>(away_attack);
}

void KZ3_MATCH_ENGINE::update_defensive_lines() {
  scan_defensive_lines(defensive_line);
  lines_stale = 0;
}

bool KZ3_MATCH_ENGINE::free_run_ahead(int side, int column, int row) const {
  if (side == 0 ? row > 8 : row < 3) return false;
  for (const MATCH_PLAYER& o : players[1 - side]) {
    if (!o.on_pitch()) continue;
    if (o.zone_column == column && o.zone_row == row) return false;
    if (o.zone_column != column || is_goalkeeper(o)) continue;
    if (side == 0 ? o.zone_row > row : o.zone_row < row) return false;
  }
  return true;
}

void KZ3_MATCH_ENGINE::set_piece_position(const MATCH_PLAYER& player, int* column, int* row) {
  int phase = DEFENDING;
  int ball_row = 5;
  if (possession_side == 0) {
    phase = player.side == 0 ? ATTACKING : DEFENDING;
    ball_row = player.side == 0 ? 3 : 0;
  } else if (possession_side == 1) {
    phase = player.side == 1 ? ATTACKING : DEFENDING;
    ball_row = player.side == 1 ? 8 : 11;
  }
  shape_target(player, phase, 4, ball_row, column, row);
}

void KZ3_MATCH_ENGINE::shape_position(const MATCH_PLAYER& player, int* column, int* row) {
  int side = player.side;
  int bc = clamp_column(ball_col);
  int br = clamp_row(ball_row);
  int phase;
  if (possession_side == side) {
    phase = ATTACKING;
  } else if (possession_side != NOBODY) {
    phase = DEFENDING;
  } else {
    bool chasing = ball_chaser && ball_chaser->side == side;
    bool in_area = zone_in_penalty_area(side == 0 ? 1 : 0, bc, br) && ball_state != -1;
    phase = chasing || in_area ? ATTACKING : DEFENDING;
  }
  if (last_restart > 0) {
    int instruction = phase == ATTACKING ? player.run_instruction() : player.hold_instruction();
    if (instruction != 0) {
      *column = clamp_column(player.zone_column);
      *row = clamp_row(player.zone_row);
    } else {
      shape_target(player, phase, bc, br, column, row);
    }
    return;
  }
  shape_target(player, phase, bc, br, column, row);
  if (is_goalkeeper(player)) return;
  uint32_t word = formations[side].team_instructions;
  bool countering = counter_attack_on[side] != 0;
  int r = *row;
  // A counter-attacking side waits a row deeper until it counters; an attacking mentality moves a
  // row forward in attack, a defensive one a row back in defence.
  if ((word & TEAM_COUNTER_ATTACK_YES) && !countering) {
    r = deeper(side, r, 1);
  } else if ((word & TEAM_MENTALITY_ATTACKING) && phase == ATTACKING) {
    r = deeper(side, r, -1);
  } else if ((word & TEAM_MENTALITY_DEFENSIVE) && phase == DEFENDING) {
    r = deeper(side, r, 1);
  }
  r = clamp_row(r);
  if (word & TEAM_MEN_BEHIND_BALL_YES) {
    if (phase == ATTACKING && !countering) {
      r = clamp_row(deeper(side, r, 2));
    } else if (side == 0) {
      r = std::max(std::max(std::min(std::min(r, br - 2), 2), br - 4), 0);
    } else {
      r = std::min(std::min(std::max(std::max(r, br + 2), 9), br + 4), PITCH_ROWS - 1);
    }
  }
  *row = r;
}
