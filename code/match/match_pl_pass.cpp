// A pass struck from the passer's zone towards a target zone: its strike value, the challenge at
// the moment of release, the wind and the distance spoiling it, its commentary, the ball's flight,
// the route past the players who may cut it out, and what the receiver needs when it arrives.
#include <algorithm>

#include "code/database/game_services.h"
#include "code/match/match_duel.h"
#include "code/match/match_eng.h"
#include "code/match/match_pass.h"
#include "code/match/match_services.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int16_t RELEASE_CHALLENGE = 108;
constexpr POSITION_FLAGS WIDE = POSITION_LEFT | POSITION_RIGHT;
constexpr POSITION_FLAGS MIDFIELD = POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER;
constexpr uint64_t CROSS_INSTRUCTION = 1ULL << 34;

bool in_own_half(int side, int row) { return side == 0 ? row < 6 : row > 5; }

// The working values of one pass.
struct STRIKE {
  int type = 0;  // as the commentary and the ball's state see it (a ball at the goal may change it)
  int strike = 0;
  int err = 0;
  float dist = 0.0f;
  int flight = 0;
  int contest = 0;
  int to_column = 0, to_row = 0;
  bool first_time = false;
  int ball_state = 0;  // the ball's state as the pass is struck
};

// The bonus of a cross from a wide player on the goal line or near it; -1 for none.
int cross_bonus(const MATCH_PLAYER& p) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const int16_t general = e.general_flags_of(p);
  const int16_t actual = e.actual_flags_of(p);
  const bool goal_line = p.zone_row == 0 || p.zone_row == PITCH_ROWS - 1;
  if (goal_line) {
    if (!((general & WIDE) && (actual & WIDE))) return 25;
    bool human = p.club && human_controls_club(p.club, 0, 1);
    bool crosser = (general & MIDFIELD) && (p.instruction_word() & CROSS_INSTRUCTION);
    if (crosser) return human ? 75 : 62;
    return human ? 62 : 45;
  }
  bool near_line = p.side == 0 ? p.zone_row == 9 || p.zone_row == 10 : p.zone_row == 1 || p.zone_row == 2;
  return (general & WIDE) && near_line ? 25 : -1;
}

int strike_value(const MATCH_PLAYER& p, int type, int r, int err) {
  const int16_t* a = p.action_rating;
  switch (type) {
    case 6: case 7: case 8: case 94: {
      int rating = a[type == 94 ? 8 : type];
      int bonus = cross_bonus(p);
      return bonus >= 0 ? rating - r + bonus : rating - err / 3 - r;
    }
    case 52: case 55: return a[52] - err / 5 + 300;
    case 54: return a[54] - 2 * err;
    case 90: return a[30] - err + 300;
    case 91: case 92: return a[61] - err;
    case 93: return a[11] - r - err;
    default: return a[type] - r - err;
  }
}

// The wind spoils a long ball in the air now and then.
int wind_spoiled(int strike, int wind) {
  static constexpr int ODDS[] = {0, 7, 5, 3, 3};
  static constexpr float FACTORS[] = {1.0f, 0.95f, 0.925f, 0.9f, 0.875f};
  if (wind < 1 || wind > 4 || utils_random(ODDS[wind]) != 0) return strike;
  return trunc_int(static_cast<float>(strike) * FACTORS[wind]);
}

// The default flight of a ball: mostly low, now and then in the air.
void default_flight(int8_t* state, int8_t* roll) {
  *state = static_cast<int8_t>(utils_random(3) != 0 ? 2 - utils_random(2) : 4 - utils_random(4));
  *roll = static_cast<int8_t>(utils_random(2));
}

// The ball's state and roll after a pass of the type.
void ball_after(const STRIKE& s, bool into_area, int8_t* state, int8_t* roll) {
  switch (s.type) {
    case 8: case 30:
      *state = BALL_HIGH;
      *roll = static_cast<int8_t>(utils_random(3) + 1);
      break;
    case 7: case 11:
      *state = static_cast<int8_t>(utils_random(7) == 0 ? 1 : 0);
      *roll = static_cast<int8_t>(utils_random(2));
      break;
    case 9: case 62: case 90:
      *state = static_cast<int8_t>(utils_random(35) == 0 ? 4 - utils_random(2) : 4);
      *roll = static_cast<int8_t>(utils_random(2) + 2);
      break;
    case 31: case 60:
      *state = static_cast<int8_t>(utils_random(3) != 0 ? 4 - utils_random(4) : 4);
      *roll = static_cast<int8_t>(utils_random(2) + 1);
      break;
    case 52: case 55:
      if (s.dist >= 3.0f || into_area) {
        *state = static_cast<int8_t>(utils_random(40) == 0 ? utils_random(3) : 4);
      } else {
        *state = 0;
      }
      *roll = static_cast<int8_t>(utils_random(3) + 1);
      break;
    default: default_flight(state, roll); break;
  }
}

// The challenge at the moment of release (its value goes to `challenge`, 0 without one); true
// when it stopped the pass.
bool release_stopped(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, int* challenge) {
  DUEL d;
  d.holder = &p;
  d.holder_code = RELEASE_CHALLENGE;
  d.state = e.ball_state;
  d.notes_rough_foul = true;
  bool challenged = duel_challenge(e, d);
  *challenge = d.challenge;
  if (!challenged || d.challenge < p.confidence + 200) return false;
  // The challenger got there first: the passer counts as beaten by 200.
  d.attack = 200;
  d.challenger_beats_holder = true;
  if (duel_foul(e, d, false, RELEASE_CHALLENGE, 10) == DUEL_FOUL_GIVEN) return true;
  duel_challenger_share(e, d);
  return true;
}

// The passer lets the ball go: his mood and form, the counters, and the ball leaving his feet.
void release(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, STRIKE& s) {
  const int pressure = p.staff ? p.staff->pressure : 0;
  if (!p.in_penalty_area(p.side == 0 ? 1 : 0) && utils_random(p.mood) < -10) {
    p.scale_temper(1.05f);
    e.raise_player_event(8477, &p, nullptr);
  }
  auto form_slip = [&] {
    if (utils_random(20 * pressure + 10) == 0) p.shift_form(static_cast<int8_t>(-utils_random(3)));
  };
  form_slip();
  e.passer_in_flight = &p;
  e.last_shot_value = static_cast<int16_t>(s.type);
  ++p.passes;
  form_slip();
  if (!e.ball_holder) return;
  s.first_time = e.play_flag_d != 0;
  e.build_up_aux = 0;
  e.possession_side = 255;
  e.ball_holder = nullptr;
  e.play_flag_d = 0;
  p.move_value = 0;
  p.confidence = 0;
}

// A misplaced pass lands beside its target; with a receiver it costs the passer.
void misplace(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, STRIKE& s, const MATCH_PLAYER* receiver, int quality) {
  float f = 1.0f + 0.3f * static_cast<float>(e.ball_state);
  static constexpr float WIND[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
  if (e.conditions.wind >= 1 && e.conditions.wind <= 4) f *= WIND[e.conditions.wind];
  if (quality >= utils_random(trunc_int(10.0f * f * f))) return;
  int spread = trunc_int((f * s.dist + 1.0f) * 0.5f);
  const int32_t across = utils_random(spread);
  int column = s.to_column + across - utils_random(spread);
  int row = s.to_row;
  bool keeper = is_goalkeeper(p);
  if (!keeper || utils_random(50 * (p.move_value + 400)) == 0) {
    const int32_t along = utils_random(spread);
    row += along - utils_random(spread);
  }
  if (column == s.to_column && row == s.to_row) return;
  s.to_column = column;
  s.to_row = row;
  if (receiver) {
    int cost = keeper ? 50 : in_own_half(p.side, p.zone_row) && in_own_half(p.side, row) ? 110 : 0;
    p.add_performance(-(cost + (is_cross_pass(s.type) ? 15 : 100)));
  }
  s.dist = zone_distance_between(p.zone_column, p.zone_row, column, row);
}

// What every pass costs the passer.
void pass_cost(MATCH_PLAYER& p, const STRIKE& s, const MATCH_PLAYER* receiver, bool into_space) {
  if (!receiver) {
    p.add_performance(-36);
    return;
  }
  bool keeper = is_goalkeeper(p);
  if (into_space && in_attacking_third(p.side, s.to_row)) {
    p.add_performance(keeper ? -13 : -20);
    return;
  }
  int cost = keeper ? 66 : in_own_half(p.side, p.zone_row) && in_own_half(p.side, s.to_row) ? 100 : 0;
  bool cross = s.type == 6 || s.type == 7 || s.type == 8;
  p.add_performance(-(cost + (cross ? 20 : 72)));
}

void long_ball_words(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, const STRIKE& s) {
  if ((p.current_action >= 15 && p.current_action <= 18) || is_cross_pass(s.type) || is_set_piece_pass(s.type)) return;
  if (s.flight < 30 - utils_random(20) || e.ball_state >= 3 || is_goalkeeper(p) || utils_random(3) != 0) return;
  if (int event = long_ball_event(p)) e.raise_player_event(event, &p, nullptr, flight_value(p.distance_to_goal()));
}

// A ball aimed at the middle of a goal: from close in it is a shot-like 92 / 93; any other such
// pass is remarked on (true) at the end.
bool at_goal_mouth(const MATCH_PLAYER& p, STRIKE& s) {
  if (s.to_column != 4 || (s.to_row != PITCH_ROWS && s.to_row != -1)) return false;
  int beyond_attacked = p.side == 0 ? PITCH_ROWS : -1;
  if (s.to_row == beyond_attacked && s.dist < 2.0f) {
    s.type = s.type == 61 ? 92 : 93;
    return false;
  }
  return s.type != 92 && s.type != 93 && s.ball_state < BALL_HIGH;
}

bool known_type(int type) {
  if (is_pass_type(type)) return true;
  char text[80];
  lang_format(text, "MATCH_PLAYER::pass() - unknown pass %d", type);
  error_report_detail(__FILE__, __LINE__, text);
  return false;
}

}  // namespace

bool MATCH_PLAYER::pass(int from_column, int from_row, int type, uint8_t* into_space,
                        MATCH_PLAYER* receiver, int to_column, int to_row) {
  if (!engine || !known_type(type)) return false;
  KZ3_MATCH_ENGINE& e = *engine;
  STRIKE s;
  s.type = type;
  s.to_column = to_column;
  s.to_row = to_row;
  s.ball_state = e.ball_state;
  float spent = 10000.0f - static_cast<float>(trunc_int(condition));
  const int fatigue = utils_random(trunc_int(spent * spent / 50000.0f));
  s.dist = zone_distance_between(from_column, from_row, to_column, to_row);
  float d2 = s.dist * s.dist;
  s.err = utils_random(trunc_int(4.0f * d2 * d2 / std::max(1.0f, effective.passing)));
  if (!receiver) s.err = utils_random(s.err);
  if (s.dist < 2.0f && type != 61 && type != 92) s.err += trunc_int(250.0f - 125.0f * s.dist);
  s.flight = flight_value(s.dist);
  if (type != 54 && type != 61 && type != 92) (side == 0 ? e.play_flag_b : e.play_flag_c) = 1;
  int16_t foot_penalty = 0;
  choose_foot(type, from_column, from_row, to_column, to_row, s.dist + 1.0f, &foot_penalty);
  s.strike = strike_value(*this, type, utils_random(foot_penalty), s.err);
  if (e.ball_state == 5 && s.dist > 2.1f) s.strike = wind_spoiled(s.strike, e.conditions.wind);
  const int32_t tired = utils_random(fatigue);
  s.contest = confidence - tired + utils_random(s.strike) + move_value;
  int challenge = 0;
  if (e.ball_state != BALL_HIGH && !is_set_piece_pass(type) && release_stopped(e, *this, &challenge)) return false;
  release(e, *this, s);
  const int quality = s.contest - challenge;
  e.pass_quality = static_cast<int16_t>(std::clamp(quality, -32768, 32767));
  e.last_pass_arg_a = static_cast<uint8_t>(from_column);
  e.last_pass_arg_b = static_cast<uint8_t>(from_row);
  misplace(e, *this, s, receiver, quality);
  pass_cost(*this, s, receiver, *into_space != 0);
  long_ball_words(e, *this, s);
  bool remark = at_goal_mouth(*this, s);
  PASS_VIEW view{this, receiver, s.type, from_column, from_row, s.to_column, s.to_row,
                 s.dist, *into_space != 0, s.first_time, s.ball_state};
  if (int event = pass_event(view)) e.raise_player_event(event, this, receiver, s.flight);
  int8_t state = 0;
  int8_t roll = 0;
  ball_after(s, zone_in_penalty_area(side == 0 ? 1 : 0, s.to_column, s.to_row), &state, &roll);
  if (*into_space && state > 0) {
    if (utils_random(3) == 0) state = static_cast<int8_t>(state - utils_random(2));
  } else if (state < BALL_HIGH && confidence > utils_random(200)) {
    state = static_cast<int8_t>(state - utils_random(2));
  }
  e.ball_state = state;
  e.ball_roll = roll;
  int clamped_column = std::clamp(s.to_column, 0, PITCH_COLUMNS - 1);
  int clamped_row = std::clamp(s.to_row, 0, PITCH_ROWS - 1);
  e.ball_direction = e.direction_between(from_column, from_row, clamped_column, clamped_row);
  e.set_possession(side);
  if (receiver && (s.to_column != receiver->zone_column || s.to_row != receiver->zone_row)) *into_space = 1;
  if (e.pass_route_check(from_column, from_row, s.to_column, s.to_row, s.type, std::max(s.contest, -100), 1)) {
    if (e.restart == RESTART_NONE && !on_grid(e.ball_col, e.ball_row)) e.ball_out(e.last_touch_side);
    return false;
  }
  if (s.to_column == 4 && (s.to_row == PITCH_ROWS || s.to_row == -1)) {
    bool attacked = s.to_row == (side == 0 ? PITCH_ROWS : -1);
    match_services.contest_goalkeeper(this, attacked, s.dist);
    if (e.restart != RESTART_NONE) return false;
  }
  e.pass_ticks = static_cast<int8_t>(trunc_int(2.0f * s.dist / std::max(1.0f, static_cast<float>(e.ball_roll) + 0.2f) + 0.5f));
  e.pass_target_col = static_cast<int8_t>(s.to_column);
  e.pass_target_row = static_cast<int8_t>(s.to_row);
  e.pass_from_col = static_cast<int8_t>(from_column);
  e.pass_from_row = static_cast<int8_t>(from_row);
  e.pass_receiver = receiver;
  e.ball_col = static_cast<int8_t>(s.to_column);
  e.ball_row = static_cast<int8_t>(s.to_row);
  if (!on_grid(s.to_column, s.to_row)) e.ball_out(side);
  if (remark) e.raise_player_event(8479, this, nullptr, s.flight);
  return e.restart == RESTART_NONE;
}
