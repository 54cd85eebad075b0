// The first touch of a pass's receiver and the duel that follows: he turns, chooses what he tries
// with the ball, the referee looks at it, the opposing side challenges, and the receiver keeps the
// ball, loses it, fouls or is fouled.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_duel.h"
#include "code/match/match_eng.h"
#include "code/match/match_pass.h"
#include "code/match/match_services.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t FROM_BALL_ZONE = 255;

bool in_attacked_area(const MATCH_PLAYER& p) { return p.in_penalty_area(p.side == 0 ? 1 : 0); }

// What the receiver tries with the ball, and how well he does it (before the draws).
struct ATTEMPT {
  int16_t code = ACTION_CONTROL_PRESSED;
  int rating = 0;
  bool runs_on = false;  // he controls a high ball and runs on with it
};

// He turns to face the goal he attacks when he can, else back to where the pass came from.
void turn_on_ball(MATCH_PLAYER& p, int angle, int state, float dist, int from_col, int from_row) {
  if (angle > 90) return;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  if (p.tick_rolls.anticipation * p.tick_rolls.agility > utils_random(200) || dist < 2.0f ||
      e.run_ahead_clear(p, 0)) {
    turn_to_attack(p);
  } else if (state < BALL_HIGH) {
    p.face_towards(p.zone_column, p.zone_row, from_col, from_row);
  }
}

ATTEMPT choose_attempt(MATCH_PLAYER& p, int16_t pass_value, int* state, float dist) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  ATTEMPT a;
  auto rated = [&p, &a](int16_t code) {
    a.code = code;
    a.rating = p.action_rating[code];
    return a;
  };
  if (!(is_goalkeeper(p) && in_own_area(p))) {
    int personal = p.staff ? p.staff->field_92 : 0;
    if (utils_random(100 + 500 * (in_own_area(p) ? 1 : 0) + 200 * personal) == 0) return rated(ACTION_HANDLING);
  }
  if (*state >= BALL_HIGH) {
    if (!in_attacked_area(p) && pass_value > 7 * (20 - p.tick_rolls.agility) &&
        e.free_run_ahead(p.side, p.zone_column, p.zone_row)) {
      rated(ACTION_CONTROL);
      a.rating += 10 * (p.tick_rolls.agility - 20);
      a.runs_on = true;
      e.ball_state = 2;
      *state = 2;
      return a;
    }
    int b = trunc_int(((p.temper * 0.01f + 0.75f) * static_cast<float>(p.risk_taking) + 5.0f) * 0.5f);
    int calm = 80 * p.cautions + 70 + 1500 * (in_own_area(p) ? 1 : 0);
    return rated(utils_random_margin(calm, b) < 0 ? 46 : ACTION_HEADER);
  }
  if (*state >= 2) {
    if (p.faces_goal() && dist < 1.41f && utils_random_margin(p.action_rating[ACTION_CONTROL], p.action_rating[ACTION_FIRST_TIME_FINISH]) < 0 &&
        utils_random_margin(trunc_int(p.effective.finishing), 5) >= 0) {
      return rated(ACTION_FIRST_TIME_FINISH);
    }
    return rated(ACTION_CONTROL);
  }
  return rated(ACTION_CONTROL_PRESSED);
}

// The offence of the receiver's own action (a handball above all): true when the routine ends.
bool own_offence(KZ3_MATCH_ENGINE& e, DUEL& d, float dist) {
  MATCH_PLAYER& p = *d.holder;
  uint8_t offence_class = 0;
  uint8_t severity = 0;
  uint8_t level = e.official_check_action(&p, d.holder_code, &offence_class, &severity);
  if (level == 0) return false;
  if (utils_random(trunc_int(5.0f * dist + 2.0f)) == 0) {
    e.hold_offence(d.holder_code, &p, nullptr, 0, level, p.zone_column, p.zone_row, offence_class, severity);
    return false;
  }
  float factor = 1.0f;
  e.official_judge_offence(&p, &level, offence_class, severity, 0, &factor);
  duel_offence(e, d, level, severity, factor);
  return true;
}

// The header of a high ball he kept, against the challenger.
void aerial_won(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, MATCH_PLAYER& c) {
  int mine = p.player ? p.player->jumping : 0;
  int theirs = c.player ? c.player->jumping : 0;
  bool keeper = is_goalkeeper(c);
  int event = 8029;
  if (mine + 3 + utils_random(3) < theirs) {
    event = 8548;
  } else if (mine > theirs + 5 + utils_random(3) && !keeper) {
    event = 8651;
  } else if (keeper && utils_random(5) != 0) {
    event = 8527;
  }
  e.raise_player_event(event, &p, &c);
  p.current_action = ACTION_WON_IN_AIR;
  ++c.aerial_duels;
  c.add_performance(keeper ? -600 : -10);
  p.add_performance(40);
  ++p.aerial_duels;
  ++p.aerial_won;
  if (c.in_last_ditch_position() && p.faces_goal()) {
    p.add_performance(300);
    ++p.key_aerials;
    if (utils_random(30 * c.match_form + 70) == 0) c.shift_form(static_cast<int8_t>(utils_random(2)));
  }
}

// The words of a ball on the ground taken by the player who ran onto it.
void run_onto_words(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, int16_t pass_value) {
  bool goal_row = p.zone_row == 0 || p.zone_row == PITCH_ROWS - 1;
  if (goal_row && (p.zone_column < 3 || p.zone_column > 5)) return;
  int event = 8007;
  if (pass_value < -500) {
    event = 8652;
  } else if (p.in_own_third() && utils_random(2) == 0) {
    event = 8667;
  } else if (p.in_own_half() && utils_random(2) == 0) {
    event = 8668;
  }
  e.raise_player_event(event, &p, nullptr);
}

void keeps_ball(KZ3_MATCH_ENGINE& e, DUEL& d, const ATTEMPT& a, const MATCH_PLAYER* chaser, int16_t pass_value) {
  MATCH_PLAYER& p = *d.holder;
  p.gain_possession();
  p.add_performance(4);
  p.current_action = a.code;
  int build = d.attack * 2 / 11;
  e.build_up_value += build;
  e.build_up_aux += build;
  if (d.challenger) d.challenger->add_busy_ticks(d.challenger_ticks);
  if (d.state == BALL_HIGH && d.challenger) {
    aerial_won(e, p, *d.challenger);
  } else if (a.runs_on) {
    e.raise_player_event(8558, &p, nullptr);
  } else if (chaser == &p && (d.state == 0 || d.state == 1)) {
    run_onto_words(e, p, pass_value);
  }
  if (!a.runs_on) p.set_confidence(p.confidence + (d.attack - d.challenge) - 200);
  if (utils_random_margin(p.confidence, 200) >= 0) {
    if (d.state < BALL_HIGH) {
      e.play_flag_d = 1;
      e.build_up_value += 100;
      e.build_up_aux += 100;
    }
    match_services.act(&p);
  }
  if (!in_attacked_area(p) && utils_random(p.mood) < -10) {
    p.scale_temper(1.05f);
    e.raise_player_event(8477, &p, nullptr);
  }
}

}  // namespace

void MATCH_PLAYER::receive_pass(int16_t pass_value, int from_column, int from_row) {
  if (!engine) return;
  KZ3_MATCH_ENGINE& e = *engine;
  const float dist = distance_to_goal();
  int state = e.ball_state;
  if (static_cast<uint8_t>(from_column) == FROM_BALL_ZONE) {
    from_column = e.ball_col;
    from_row = e.ball_row;
  }
  const MATCH_PLAYER* chaser = e.ball_chaser;
  float spent = 10000.0f - static_cast<float>(trunc_int(condition));
  const int fatigue = utils_random(trunc_int(spent * spent / 50000.0f));
  const int angle = angle_to_ball_direction();
  const int penalty = reception_angle_penalty(angle, state);
  pass_value = pass_arrival_value(pass_value, e.ball_roll, e.pitch_condition);
  turn_on_ball(*this, angle, state, dist, from_column, from_row);
  ATTEMPT a = choose_attempt(*this, pass_value, &state, dist);
  DUEL d;
  d.holder = this;
  d.holder_code = a.code;
  d.state = state;
  const int32_t rated_draw = utils_random(a.rating);
  const int32_t tired = utils_random(fatigue);
  const int32_t penalised = utils_random(penalty);
  d.attack = rated_draw - tired - penalised + utils_random(pass_value);
  spend_condition(0.0f, a.code);
  if (own_offence(e, d, dist)) return;
  if (duel_challenge(e, d)) {
    DUEL_FOUL foul = DUEL_NO_FOUL;
    if (d.challenge >= d.attack || utils_random(5) == 0) foul = duel_foul(e, d, false, a.code, 30);
    if (foul == DUEL_FOUL_GIVEN) return;
    if (foul == DUEL_NO_FOUL && (d.attack > d.challenge || utils_random(5) == 0))
      foul = duel_foul(e, d, true, a.code, 10);
    if (foul == DUEL_FOUL_GIVEN) return;
    if (duel_challenger_share(e, d)) return;
  }
  keeps_ball(e, d, a, chaser, pass_value);
}

int reception_angle_penalty(int angle, int state) {
  int t = (360 - 2 * angle) / std::max(1, 5 - state);
  return angle < 90 ? t * (11 - angle / 10) : 2 * t;
}

int16_t pass_arrival_value(int16_t value, int roll, int pitch) {
  constexpr int PITCH_DAMP = 2;
  constexpr int PITCH_SNOWY = 32;
  auto n = static_cast<int16_t>(roll - 1);
  value = static_cast<int16_t>(value - static_cast<int16_t>(20 * n * n * n));
  if (n == 0) return value;
  if (pitch == PITCH_DAMP) value = static_cast<int16_t>(value - (utils_random(3) + 1) * n);
  if (pitch == PITCH_SNOWY) value = static_cast<int16_t>(value - (utils_random(8) + 3) * n);
  return value;
}
