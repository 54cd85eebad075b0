// The ball holder's run with the ball into the next zone (or at his opponent in his own zone):
// how well he carries it, the opposing side's challenge and the referee's look at it, the runner
// breaking down by himself, the challenger winning the ball, and a run that keeps the ball with
// its rewards and its commentary.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_duel.h"
#include "code/match/match_eng.h"
#include "code/match/match_pass.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int CONTEXT_NONE = 255;
constexpr int RUN_ADVANTAGE_ODDS = 30;
constexpr int START_SHOOT_OUT = 4;
constexpr uint32_t TEAM_OFFSIDE_TRAP = 0x400;

void add_build_up(KZ3_MATCH_ENGINE& e, int amount) {
  e.build_up_value += amount;
  e.build_up_aux += amount;
}

// How well he carries the ball this step.
int attack_value(MATCH_PLAYER& p, int action, int chance_flag) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  float spent = 10000.0f - static_cast<float>(trunc_int(p.condition));
  const int fatigue = utils_random(trunc_int(spent * spent / 50000.0f));
  if (chance_flag) p.set_confidence(std::clamp(p.confidence + trunc_int(p.effective.finishing + 20.0f), -200, 200));
  int code = action == ACTION_TAKE_ON || action == ACTION_DRIBBLE_AT_PACE ? action : ACTION_DRIBBLE;
  int attack = utils_random(p.action_rating[code] + p.confidence - fatigue);
  switch (e.pitch_condition) {
    case 1: case 2: attack -= 1 + utils_random(3); break;
    case 8: attack -= 2 + utils_random(5); break;
    case 32: attack -= 3 + utils_random(8); break;
    default: break;
  }
  attack -= utils_random(e.ball_state * e.ball_state * e.ball_state * 50);
  attack += utils_random(p.move_value / 10 - 30);
  return attack;
}

// Now and then the commentary follows a run by where it starts.
void run_words(KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  int a = p.current_action;
  if ((a >= ACTION_TAKE_ON && a <= ACTION_DRIBBLE_AT_PACE) || is_goalkeeper(p) || utils_random(20) != 0) return;
  if (int event = long_ball_event(p, true)) e.raise_player_event(event, &p, nullptr, flight_value(p.distance_to_goal()));
}

// He loses the ball by himself; it follows him.
void break_down(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p) {
  p.lose_possession();
  p.add_performance(-150);
  p.set_busy_ticks(utils_random(2) + 1);
  e.raise_player_event(8002, &p, nullptr);
  int pressure = p.staff ? p.staff->pressure : 0;
  if (utils_random(pressure * 20 + 20) == 0) p.shift_form(static_cast<int8_t>(-utils_random(3)));
}

bool wide(int column) { return is_wide_column(column); }

// The words of a free run: the space he runs into, before the defence.
int free_run_event(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, bool pace) {
  bool trap = e.formations[other_side(p.side)].team_instructions & TEAM_OFFSIDE_TRAP;
  return trap && (!pace || utils_random(2) == 0) ? 8414 : 8005;
}

bool clear_of_defence(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  return e.nearest_distance(other_side(p.side), p.zone_column, p.zone_row, true) > 1.5f;
}

// Where a run without a challenger takes him, as the commentary sees it.
int step_event(const MATCH_PLAYER& p, int column, int row) {
  const bool home = p.side == 0;
  const int old_col = p.zone_column;
  const int old_row = p.zone_row;
  const bool forwards = home ? row > old_row : row < old_row;
  const int goal_row = home ? PITCH_ROWS - 1 : 0;
  const int halfway = home ? 6 : 5;
  const int area_end = home ? 1 : 0;
  if (zone_in_penalty_area(area_end, column, row) && !zone_in_penalty_area(area_end, old_col, old_row)) return 8016;
  if (wide(column) && row == goal_row && forwards) return 8534;
  if (row == halfway && forwards) return 8017;
  bool backwards = home ? row < old_row : row > old_row;
  if (p.in_own_half() && backwards) return 8020;
  if (p.in_attacking_third() && wide(old_col) && !wide(column)) return 8014;
  if (wide(column)) {
    bool to_left = home ? column < old_col && column < 2 : column > old_col && column >= 7;
    bool to_right = home ? column > old_col && column >= 7 : column < old_col && column < 2;
    if (to_left) return 8018;
    if (to_right) return 8019;
  }
  return 0;
}

// The commentary of a run that kept the ball.
void kept_words(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, const DUEL& d, int column, int row, int start_state) {
  MATCH_PLAYER* c = d.challenger;
  if (d.holder_code == ACTION_TAKE_ON) {
    e.raise_player_event(c ? 8009 : 8008, &p, c);
    return;
  }
  const bool pace = d.holder_code == ACTION_DRIBBLE_AT_PACE;
  bool chance = d.chance;
  if (p.in_penalty_area(p.side == 0 ? 1 : 0) || (pace ? start_state == START_SHOOT_OUT : p.in_own_half())) chance = false;
  if (!pace && start_state == START_SHOOT_OUT) {
    e.raise_player_event(p.current_action == ACTION_TAKE_ON ? 8402 : 8201, &p, nullptr);
    return;
  }
  if (c) {
    int id;
    if (is_goalkeeper(*c)) {
      id = p.in_penalty_area(p.side == 0 ? 1 : 0) ? 8021 : 8536;
    } else {
      bool quicker = p.effective.acceleration > 15.0f || p.effective.acceleration - c->effective.acceleration > 10.0f;
      id = quicker && utils_random_margin(trunc_int(p.effective.dribbling), 30) < 0 ? 8563 : 8010;
    }
    e.raise_player_event(id, &p, c);
    if (chance && (!pace || p.in_attacking_third()) && clear_of_defence(e, p))
      e.raise_player_event(free_run_event(e, p, pace), &p, nullptr);
    return;
  }
  if (!pace && chance && clear_of_defence(e, p)) {
    e.raise_player_event(free_run_event(e, p, false), &p, nullptr);
    return;
  }
  if (int id = step_event(p, column, row)) {
    e.raise_player_event(id, &p, nullptr);
    return;
  }
  MATCH_PLAYER* t = p.tracker_count > 0 ? p.trackers[0] : nullptr;
  if (t && t->zone_column == p.zone_column && t->zone_row == p.zone_row && utils_random(3) < t->tick_rolls.positioning &&
      t->busy_ticks < 2) {
    e.raise_player_event(8562, &p, t);
    return;
  }
  int id;
  if (p.current_action == ACTION_DRIBBLE || p.current_action == ACTION_DRIBBLE_AT_PACE) {
    id = 8012;
  } else if (p.in_penalty_area(p.side == 0 ? 1 : 0)) {
    id = 8401;
  } else {
    id = p.in_own_third() ? 8403 : 8402;
  }
  e.raise_player_event(id, &p, nullptr);
}

// The runner keeps the ball: his temper, his side's touches, his confidence and the rewards.
void keeps_ball(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, const DUEL& d) {
  if (!p.in_penalty_area(p.side == 0 ? 1 : 0) && utils_random(p.mood) < -10) {
    p.scale_temper(1.05f);
    e.raise_team_event(8477, other_side(p.side));
  }
  e.count_touch(p.side);
  e.side_bytes[p.side] = static_cast<uint8_t>(e.side_bytes[p.side] + 5);
  float skill = p.effective.technique * p.effective.dribbling;
  int gain = trunc_int(std::min(0.0f, static_cast<float>(d.attack - std::max(d.challenge + 50, 250)) + skill));
  p.set_confidence(std::clamp(p.confidence + gain, -200, 200));
  if (e.zones[p.zone_column][p.zone_row].occupant_count[other_side(p.side)] == 0)
    p.set_confidence(std::clamp(p.confidence + 50, -200, 200));
  MATCH_PLAYER* c = d.challenger;
  if (!c) {
    p.add_performance(9);
    add_build_up(e, 36);
  } else if (d.holder_code == ACTION_TAKE_ON) {
    c->add_busy_ticks(d.challenger_ticks);
    p.add_performance(75);
    ++p.dribbles;
    add_build_up(e, 300);
  } else {
    c->add_busy_ticks(std::max<int>(d.challenger_ticks, 2));
    if (is_goalkeeper(*c)) {
      e.play_flag_a = 1;
      add_build_up(e, 200);
    } else {
      add_build_up(e, 400);
    }
    p.add_performance(100);
    ++p.dribbles;
    if (utils_random(p.match_form * 20 + 20) == 0) p.shift_form(static_cast<int8_t>(utils_random(5)));
  }
  e.ball_state = 0;
}

}  // namespace

int MATCH_PLAYER::run_with_ball(int column, int row, int action, int chance_flag, int start_state) {
  if (!engine) return RUN_STOPPED;
  KZ3_MATCH_ENGINE& e = *engine;
  DUEL d;
  d.kind = DUEL_RUN;
  d.holder = this;
  d.holder_code = static_cast<int16_t>(action);
  d.state = e.ball_state;
  d.chance = chance_flag != 0;
  d.notes_rough_foul = true;
  d.attack = attack_value(*this, action, chance_flag);
  const bool challenged = duel_challenge(e, d);
  run_words(e, *this);
  if (challenged && !is_goalkeeper(*d.challenger)) e.raise_player_event(8013, this, d.challenger);
  if (challenged) {
    if (!(d.challenge < d.attack && utils_random(5) != 0) &&
        duel_foul(e, d, false, CONTEXT_NONE, RUN_ADVANTAGE_ODDS) == DUEL_FOUL_GIVEN)
      return RUN_STOPPED;
    duel_challenger_commits(d);
  }
  const bool beaten = challenged && d.challenge >= d.attack;
  if (injury_noticed || (start_state != START_SHOOT_OUT && d.attack < 1 &&
                         utils_random(trunc_int(effective.technique * 5.0f + 75.0f)) == 0 && !beaten)) {
    break_down(e, *this);
    return RUN_BROKE_DOWN;
  }
  if (beaten) {
    duel_challenger_wins(e, d);
    return RUN_STOPPED;
  }
  keeps_ball(e, *this, d);
  if (action != ACTION_TAKE_ON && action != ACTION_DRIBBLE && action != ACTION_DRIBBLE_AT_PACE) {
    match_diagnostic_format("MATCH_PLAYER::move_to() - unknown action %d", action);
    ERROR_REPORT();
    return RUN_KEPT_BALL;
  }
  kept_words(e, *this, d, column, row, start_state);
  return RUN_KEPT_BALL;
}
