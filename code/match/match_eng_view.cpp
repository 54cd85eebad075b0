// What the live view reads of the engine: the ball near a goal, the abandonment and the pitch
// snapshot that an event keeps.
#include <cstring>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "framework/message_box.h"
#include "framework/utils.h"

int8_t KZ3_MATCH_ENGINE::ball_area_end() const {
  if (ball_col < 2 || ball_col > 6) return 0;
  if (ball_row == 0 || ball_row == 1) return 1;
  if (ball_row == 10 || ball_row == 11) return -1;
  return 0;
}

bool KZ3_MATCH_ENGINE::abandonment_reached() const {
  return abandon_minute != 255 && abandon_minute * TICKS_PER_MINUTE < clock;
}

namespace {

constexpr int SUB_CELLS = 3;
constexpr int SUB_CELL_DRAWS = 50;

bool zone_holds(const MATCH_ZONE& zone, const MATCH_PLAYER* player) {
  if (!player) return false;
  for (int side = 0; side < MATCH_SIDES; ++side)
    for (int i = 0; i < zone.occupant_count[side] && i < 11; ++i)
      if (zone.occupants[side][i] == player) return true;
  return false;
}

// A player's sub-cell in a zone: a free one drawn at random (never the centre when the ball
// holder stands in the zone), or after 50 draws whatever comes.
void draw_sub_cell(bool used[SUB_CELLS][SUB_CELLS], bool holder_here, int& x, int& y) {
  for (int draws = 1;; ++draws) {
    x = utils_random(SUB_CELLS);
    y = utils_random(SUB_CELLS);
    if (holder_here && x == 1 && y == 1) continue;
    if (!used[x][y] || draws >= SUB_CELL_DRAWS) return;
  }
}

}  // namespace

void KZ3_MATCH_ENGINE::take_pitch_snapshot(PITCH_SNAPSHOT* out) {
  if (!out) {
    error_report("match_eng.cpp", __LINE__);
    return;
  }
  out->ball_col = static_cast<uint8_t>(ball_col);
  out->ball_row = static_cast<uint8_t>(ball_row);
  for (PITCH_SNAPSHOT_ENTRY& entry : out->players) entry.present = 0;
  for (int column = 0; column < PITCH_COLUMNS; ++column) {
    for (int row = 0; row < PITCH_ROWS; ++row) {
      const MATCH_ZONE& zone = zones[column][row];
      bool used[SUB_CELLS][SUB_CELLS] = {};
      bool holder_here = zone_holds(zone, ball_holder);
      int first_side = utils_random(2);
      for (int turn = 0; turn < MATCH_SIDES; ++turn) {
        int side = turn == 0 ? first_side : 1 - first_side;
        for (int i = 0; i < zone.occupant_count[side] && i < 11; ++i) {
          MATCH_PLAYER* player = zone.occupants[side][i];
          if (!player) continue;
          if (player->formation_slot < 0 || player->formation_slot > 10) {
            error_report("match_eng.cpp", __LINE__);
            continue;
          }
          int x = 1;
          int y = 1;
          if (player != ball_holder) draw_sub_cell(used, holder_here, x, y);
          used[x][y] = true;
          PITCH_SNAPSHOT_ENTRY& entry = out->players[side * 11 + player->formation_slot];
          entry.x = static_cast<uint8_t>(column * SUB_CELLS + x);
          entry.y = static_cast<uint8_t>(row * SUB_CELLS + y);
          entry.squad_index = static_cast<uint8_t>(player->squad_index);
          entry.position_flags = static_cast<uint16_t>(player->get_position_flags());
          entry.present = 1;
        }
      }
    }
  }
}
