// The two ways the player on the ball plays a pass: to a team-mate, with the referee's watch for
// offside, or cleared into space (a cross from the wing, a clearance, a ball up the pitch).
#include <algorithm>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_OFFSIDE = 8056;
constexpr uint8_t OFFENCE_OFFSIDE = 8;


// The player caught offside: flagged (true: the indirect free kick) or held for advantage.
bool offside_called(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& passer, MATCH_PLAYER& caught) {
  float d = caught.distance_to_goal();
  if (utils_random(trunc_int(2.0f * d * d)) == 0) {
    e.hold_offence(-1, &caught, nullptr, 0, OFFENCE_OFFSIDE, caught.zone_column, caught.zone_row, 255, 255);
    return false;
  }
  e.raise_player_event(EVENT_OFFSIDE, &caught, nullptr);
  ++e.team_stats[passer.side].offsides;
  ++caught.offsides;
  --passer.passes;
  e.ball_col = caught.zone_column;
  e.ball_row = caught.zone_row;
  e.restart = RESTART_INDIRECT_FREE_KICK;
  e.possession_side = static_cast<uint8_t>(passer.side == 0 ? 1 : 0);
  e.ball_holder = nullptr;
  return true;
}

// Where a clearance goes: the direction flags of the way he faces.
struct CLEAR_AIM {
  bool forward = false;
  bool higher = false;  // towards higher columns
  bool lower = false;
};

CLEAR_AIM clear_aim(int side, int facing) {
  CLEAR_AIM a;
  a.forward = side == 0 ? facing < 50 || facing > 310 : facing > 130 && facing < 230;
  a.higher = (facing > 40 && facing < 140) || (side == 1 && facing < 50) ||
             (side == 0 && facing > 130 && facing <= 180);
  a.lower = (facing > 220 && facing < 320) || (side == 1 && facing > 310) ||
            (side == 0 && facing > 180 && facing < 230);
  return a;
}

// One coordinate moved by the step in its flagged direction, else jittered.
int aim_step(int from, bool up, bool down, int step, int jitter) {
  if (up) return from + step;
  if (down) return from - step;
  const int32_t ahead = utils_random(jitter);
  return from + ahead - utils_random(jitter);
}

}  // namespace

bool MATCH_PLAYER::make_pass(int type, MATCH_PLAYER* receiver, uint8_t into_space, int to_column, int to_row) {
  if (!engine) return false;
  KZ3_MATCH_ENGINE& e = *engine;
  add_busy_ticks(1);
  bool in_flight = pass(zone_column, zone_row, type, &into_space, receiver, to_column, to_row);
  if (in_flight && type != 54) {
    if (MATCH_PLAYER* caught = e.official_offside_watch(side, zone_row, to_row, nullptr)) {
      if (offside_called(e, *this, *caught)) return false;
    }
  }
  if (e.restart != RESTART_NONE || !into_space) return in_flight;
  e.ball_chaser = receiver;
  e.set_possession(side);
  if (receiver && receiver->busy_ticks == 0 &&
      receiver->tick_rolls.anticipation * receiver->tick_rolls.movement > utils_random(80)) {
    match_services.act(receiver);
  }
  return in_flight;
}

void MATCH_PLAYER::clear_ball(int state, bool to_wing) {
  if (!engine) return;
  KZ3_MATCH_ENGINE& e = *engine;
  const CLEAR_AIM aim = clear_aim(side, facing);
  const int forward_step = side == 0 ? 1 : -1;
  int type;
  int column;
  int row;
  if (distance_to_goal() < 5.0f && in_wide_column() && state != BALL_HIGH) {
    type = 94;
    column = 3 + utils_random(3);
    row = side == 0 ? PITCH_ROWS - 1 - utils_random(2) : utils_random(2);
  } else {
    bool own_half = in_own_half();
    int row_step;
    int column_step;
    int jitter;
    if (state == BALL_HIGH) {
      type = own_half ? 91 : 92;
      row_step = column_step = own_half ? utils_random(2) + 2 : utils_random(2) + 1;
      jitter = 2;
    } else if (own_half) {
      type = e.ball_state == -1 ? 62 : 9;
      row_step = utils_random(5) + 4;
      column_step = utils_random(5) + 3;
      jitter = 3;
    } else {
      type = 93;
      row_step = column_step = utils_random(4) + 2;
      jitter = 3;
    }
    row = aim_step(e.ball_row, aim.forward && side == 0, aim.forward && side == 1, row_step, jitter);
    column = aim_step(e.ball_col, aim.higher, aim.lower, column_step, jitter);
    if ((type == 9 || type == 62 || type == 93) && !aim.forward) row += 2 * forward_step;
  }
  bool own_rows = side == 0 ? zone_row <= 1 : zone_row >= PITCH_ROWS - 2;
  if (state != -1 && (to_wing || ((tick_rolls.vision != 0 || utils_random(3) != 0) && !own_rows))) {
    int wing = aim.lower ? 1 : aim.higher ? 7 : (utils_random(2) == 0 ? 1 : 7);
    int reach = state == BALL_HIGH ? 3 : 5;
    int limit = side == 0 ? std::min(10, zone_row + reach) : std::max(1, zone_row - reach);
    column = (column + wing) / 2;
    row = (row + limit) / 2;
  }
  add_busy_ticks(1);
  uint8_t into_space = 1;
  if (!pass(zone_column, zone_row, type, &into_space, nullptr, column, row)) return;
  if (MATCH_PLAYER* caught = e.official_offside_watch(side, zone_row, row, nullptr)) offside_called(e, *this, *caught);
  if (e.restart == RESTART_NONE && !on_grid(e.ball_col, e.ball_row)) e.ball_out(side);
}
