// How a player moves on the zone grid and how the ball changes hands: the step towards a target
// (with the run with the ball, his trackers, the condition it costs and a loose ball he reaches),
// the placement into a zone at once, the step back onside, the way he faces, and the gain and loss
// of the ball.
#include <algorithm>
#include <cstdlib>

#include "code/match/match_actions.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;
constexpr int8_t BALL_PASSED = 5;  // ball states from here on are a pass on its way
constexpr uint64_t WORKS_HARD = 0x8000;
constexpr uint64_t RUNS_WITH_PRESSING = 0x2000;

int step_towards(int from, int to) { return from + (to > from) - (to < from); }

// The goal line row the side attacks.
int attacked_goal_row(int side) { return side == 0 ? PITCH_ROWS - 1 : 0; }

// The line a set of position flags plays in: goalkeeper 0 ... forward 5 (3 when none is set).
int line_level(int flags) {
  constexpr POSITION_FLAGS LINES[] = {POSITION_GOALKEEPER,  POSITION_DEFENDER,
                                      POSITION_DEFENSIVE_MIDFIELDER, POSITION_MIDFIELDER,
                                      POSITION_ATTACKING_MIDFIELDER, POSITION_FORWARD};
  for (int level = 0; level < 6; ++level)
    if (flags & LINES[level]) return level;
  return 3;
}

float pitch_factor(int pitch_condition) {
  switch (pitch_condition) {
    case 1: return 1.4f;    // muddy
    case 2: return 1.2f;    // damp
    case 4:                 // dry
    case 16: return 1.05f;  // frozen
    case 8: return 1.45f;   // water-logged
    case 32: return 1.15f;  // snowy
    case 64: return 1.1f;   // hard
    default: return 1.0f;
  }
}

// The weather code is the first byte of the match conditions (the wind): a strong wind (3) and a
// gale (4) make running harder.
float weather_factor(int weather) {
  if (weather == 3) return 1.05f;
  if (weather == 4) return 1.1f;
  return 1.0f;
}

}  // namespace

// ---- zone lists ----

bool MATCH_PLAYER::change_zone(int column, int row) {
  KZ3_MATCH_ENGINE& e = *engine;
  if (!on_grid(column, row) || e.zones[column][row].occupant_count[side] >= 11) {
    match_diagnostic_format("MATCH_PLAYER::set_zone() - no room in zone %d,%d", column, row);
    ERROR_REPORT();
    return false;
  }
  if (zone_slot >= 0 && !e.zone_leave(*this)) {
    match_diagnostic_format("MATCH_PLAYER::set_zone() - not listed in zone %d,%d", zone_column,
                            zone_row);
    ERROR_REPORT();
    return false;
  }
  return e.zone_enter(*this, column, row);
}

void MATCH_PLAYER::set_zone(int column, int row) {
  if (!engine || side >= MATCH_SIDES) return;
  if (zone_slot >= 0 && column == zone_column && row == zone_row) return;
  if (!change_zone(column, row)) return;
  if (engine->ball_holder == this) {
    engine->ball_col = static_cast<int8_t>(column);
    engine->ball_row = static_cast<int8_t>(row);
  }
}

void MATCH_PLAYER::step_back_onside(bool at_once) {
  if (!engine || side >= MATCH_SIDES) return;
  if (at_once) {
    int row = side == 0 ? engine->defensive_line[0] - 1 : engine->defensive_line[1] + 1;
    set_zone(zone_column, std::clamp(row, 0, PITCH_ROWS - 1));
    return;
  }
  int row = side == 0 ? std::max(zone_row - 1, 0) : std::min(zone_row + 1, PITCH_ROWS - 1);
  move_to(zone_column, row, ACTION_RUN, 0, 0);
}

// ---- facing ----

void MATCH_PLAYER::face_towards(int from_column, int from_row, int to_column, int to_row) {
  int f;
  if (from_column != to_column || from_row != to_row) {
    f = zone_direction(to_column - from_column, to_row - from_row);
  } else if (to_row == PITCH_ROWS - 1) {
    f = from_column == 4 ? 0 : utils_random(360);
  } else {
    f = to_row == 0 && from_column == 4 ? 180 : utils_random(360);
  }
  if (tick_rolls.agility * tick_rolls.anticipation < utils_random(120)) {
    int wobble = utils_random(30);
    f += wobble - utils_random(30);
  }
  if (player) f += 2 * (static_cast<int>(player->right_foot) - static_cast<int>(player->left_foot));
  if (f < 0) f += 360;
  if (f > 359) f -= 360;
  facing = static_cast<int16_t>(f);
}

// Off the ball he turns towards a point between himself, the ball and the goal line that matters
// to him now.
void MATCH_PLAYER::face_play() {
  const KZ3_MATCH_ENGINE& e = *engine;
  bool team_chasing = e.ball_chaser && e.ball_chaser->side == side;
  int goal_row;
  if (e.possession_side == side || team_chasing) {
    goal_row = attacked_goal_row(side);
  } else if (e.possession_side != NOBODY) {
    goal_row = attacked_goal_row(1 - side);
  } else {
    goal_row = zone_row < 6 ? 0 : PITCH_ROWS - 1;
  }
  face_towards(zone_column, zone_row, (zone_column + e.ball_col + 4) / 3,
               (zone_row + e.ball_row + goal_row) / 3);
}

// ---- the ball ----

void MATCH_PLAYER::gain_possession() {
  if (!engine || side >= MATCH_SIDES) return;
  KZ3_MATCH_ENGINE& e = *engine;
  if (MATCH_PLAYER* q = e.ball_holder) q->lose_possession();
  e.play_flag_a = e.play_flag_d = e.play_flag_e = 0;
  e.build_up_aux = 0;
  bool keeper = is_goalkeeper(*this);
  MATCH_PLAYER* passer = e.passer_in_flight;
  if (passer && passer->side == side) {
    ++passer->passes_completed;
    int credit = keeper ? 108 : in_own_half() ? 96 : in_attacking_third() ? 150 : 120;
    passer->performance = static_cast<int16_t>(passer->performance + credit);
    e.build_up_value += 240;
    e.last_passer = passer;
    e.last_pass_receiver = this;
  }
  e.passer_in_flight = e.ball_chaser = e.pass_receiver = nullptr;
  // The passed flags: play_flag_b for the home side, play_flag_c for the away side.
  uint8_t& own_passed = side == 0 ? e.play_flag_b : e.play_flag_c;
  uint8_t& other_passed = side == 0 ? e.play_flag_c : e.play_flag_b;
  if (keeper && in_penalty_area(side == 0 ? 0 : 1) && !own_passed) {
    facing = side == 0 ? 0 : 180;
    e.ball_state = -1;
  }
  if (in_own_half()) e.last_restart = 0;
  own_passed = 1;
  other_passed = 0;
  e.ball_col = zone_column;
  e.ball_row = zone_row;
  e.possession_side = side;
  e.ball_holder = this;
  e.ball_direction = facing;
  e.ball_roll = 0;
  if (e.last_touch_side != side) e.build_up_value = 0;
  e.count_touch(side);
  move_value = 0;
  confidence = 0;
}

void MATCH_PLAYER::lose_possession() {
  if (!engine) return;
  KZ3_MATCH_ENGINE& e = *engine;
  if (e.ball_holder == this) {
    e.build_up_aux = 0;
    e.possession_side = NOBODY;
    e.ball_holder = nullptr;
    e.play_flag_d = 0;
  }
  move_value = 0;
  confidence = 0;
}

// He reaches a loose ball in its zone: an opponent chasing it has it taken from him; a team-mate
// chasing it is left to it; nobody chasing it, he gathers it facing the goal he attacks.
void MATCH_PLAYER::meet_loose_ball() {
  KZ3_MATCH_ENGINE& e = *engine;
  const MATCH_PLAYER* chaser = e.ball_chaser;
  if (chaser && chaser->side != side) {
    e.raise_player_event(8032, this, nullptr);
    gain_possession();
    performance = static_cast<int16_t>(performance + 28);
    return;
  }
  if (chaser) return;
  int goal_row = attacked_goal_row(side);
  face_towards(zone_column, zone_row, 4, goal_row);
  bool at_goal = zone_column >= 3 && zone_column <= 5 && std::abs(zone_row - goal_row) <= 1;
  e.raise_player_event(e.play_flag_e && at_goal ? 8467 : 8006, this, nullptr);
  e.ball_state = 0;
  gain_possession();
  performance = static_cast<int16_t>(performance + 4);
}

// ---- the step ----

void MATCH_PLAYER::trackers_follow() {
  KZ3_MATCH_ENGINE& e = *engine;
  for (int n = 0; n < tracker_count && n < 3; ++n) {
    MATCH_PLAYER* tracker = trackers[n];
    if (!tracker || !e.is_available(tracker, zone_column, zone_row)) continue;
    if (utils_random(900) + 50 >= tick_rolls.movement * tick_rolls.pace)
      match_services.move_without_team_ball(tracker);
  }
}

void MATCH_PLAYER::spend_run(int from_column, int from_row) {
  const KZ3_MATCH_ENGINE& e = *engine;
  float stamina = effective.stamina;
  float cost = pitch_factor(e.pitch_condition) * weather_factor(e.conditions.wind) *
               zone_distance_between(from_column, from_row, zone_column, zone_row) *
               (7.0f - (stamina * 0.5f + 15.0f) / 6.0f);
  int general = get_position_flags();
  int actual = get_actual_position_flags();
  if (general != actual) {
    if (std::abs(line_level(general) - line_level(actual)) < 2) {
      bool defensive = ((general | actual) & POSITION_DEFENDER) != 0;
      cost *= (defensive ? 1.15f : 1.2f) - 0.005f * stamina;
    } else {
      cost *= 1.25f - 0.005f * stamina;
    }
  }
  uint64_t word = instruction_word();
  bool pressing = (e.formations[side].team_instructions & TEAM_PRESSING_YES) != 0;
  if ((word & WORKS_HARD) || ((word & RUNS_WITH_PRESSING) && pressing))
    cost *= 1.55f - 0.025f * stamina;
  spend_condition(cost, ACTION_RUN);
}

uint8_t MATCH_PLAYER::move_to(int column, int row, int action, int chance_flag, int start_state) {
  if (!engine || side >= MATCH_SIDES) return 0;
  KZ3_MATCH_ENGINE& e = *engine;
  add_busy_ticks(1);
  if (column == zone_column && row == zone_row && action != ACTION_TAKE_ON &&
      action != ACTION_TO_BALL) {
    trackers_follow();
    return 0;
  }
  bool holder = e.ball_holder == this;
  if (!holder) {
    match_services.record_challenge(&e, this, action, nullptr, -1, 1);
    bool frozen = !tick_rolls.agility && !tick_rolls.positioning && !tick_rolls.anticipation;
    if (frozen && !match_services.can_turn_to(this, column, row)) {
      face_towards(zone_column, zone_row, column, row);
      trackers_follow();
      current_action = ACTION_REFUSED_TURN;
      return 0;
    }
  }
  int from_column = zone_column;
  int from_row = zone_row;
  int step_column = step_towards(from_column, column);
  int step_row = step_towards(from_row, row);
  if (!holder && utils_random(1000) < tick_rolls.pace * tick_rolls.pace) {
    step_column = step_towards(step_column, column);
    step_row = step_towards(step_row, row);
  }
  bool broke_down = false;
  if (holder) {
    int run = match_services.run_with_ball(this, step_column, step_row, action, chance_flag,
                                           start_state);
    if (run == RUN_STOPPED) return 0;
    broke_down = run == RUN_BROKE_DOWN;
  }
  // A step over a touchline or goal line leaves the player on the edge of the pitch; a ball he
  // carries goes over it.
  int new_column = std::clamp(step_column, 0, PITCH_COLUMNS - 1);
  int new_row = std::clamp(step_row, 0, PITCH_ROWS - 1);
  bool moved = (new_column != zone_column || new_row != zone_row) && change_zone(new_column, new_row);
  MATCH_PLAYER*& front = e.foremost_player[side];
  int front_row = front ? front->zone_row : (side == 0 ? -1 : 9);
  if (side == 0 ? zone_row > front_row : zone_row < front_row) front = this;
  trackers_follow();
  if (on_pitch() && formation_slot < FORMATION_SLOTS) spend_run(from_column, from_row);
  if (e.ball_holder == this || broke_down) {
    bool over = !on_grid(step_column, step_row);
    e.ball_col = static_cast<int8_t>(over ? step_column : zone_column);
    e.ball_row = static_cast<int8_t>(over ? step_row : zone_row);
    if (over) e.ball_out(side);
  } else if (e.ball_state < BALL_PASSED && e.pass_ticks == 0 && e.possession_side == NOBODY &&
             zone_column == e.ball_col && zone_row == e.ball_row && e.ball_chaser != this &&
             e.passer_in_flight != this) {
    meet_loose_ball();
  }
  if (e.ball_holder != this) face_play();
  return moved ? 1 : 0;
}
