// One attempt on goal by the player on the ball, up to the question whether it is on target: the
// foot and the key pass, the challenge as he strikes it, the shot's words, the offside watch, the
// path to goal, the outcome with its counters, and every miss with its restart. A shot on target
// goes on to the goalkeeper (code/match/match_pl_save.cpp); a penalty or free kick the referee
// orders retaken is struck again.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_CLEAR_SIGHT = 8003;
constexpr int EVENT_LINES_UP = 8545;
constexpr int EVENT_OFFSIDE_AT_SHOT = 8056;
constexpr int EVENT_LOB_OVER_KEEPER = 8160;
constexpr int EVENT_RETAKE = 8439;
constexpr int EVENT_PENALTY_MISSED = 8142;
constexpr int EVENT_SHOOT_OUT_MISS = 8200;
constexpr int EVENT_SHOOT_OUT_KICK = 8564;
constexpr int16_t OFFSIDE_KIND = 8;
constexpr uint8_t NO_SIDE = 255;

bool in_attacked_area(const MATCH_PLAYER& p) { return p.in_penalty_area(p.side == 0 ? 1 : 0); }

int attacked_goal_row(int side) { return side == 0 ? PITCH_ROWS - 1 : 0; }

// Whether the outcome's commentary takes its other form.
int outcome_variant(int kind) {
  switch (kind) {
    case SHOT_PLACED: return 0;
    case 23: case SHOT_CHIP: case SHOT_CURLED: return 1;
    case 24: case 25: case 28: return utils_random(3) == 0 ? 0 : 1;
    case SHOT_FIRST_TIME: return 0;
    case SHOT_LOB: return utils_random(4) == 0 ? 1 : 0;
    default: return utils_random(2);
  }
}

// The shot's foot variant of its event: the first for the left foot, the second otherwise.
int foot_event(int event, int foot) {
  switch (event) {
    case 8070: return foot == 0 ? 8071 : 8072;
    case 8078: return foot == 0 ? 8079 : 8080;
    case 8083: return foot == 0 ? 8084 : 8085;
    case 8086: return foot == 0 ? 8087 : 8088;
    case 8089: return foot == 0 ? 8090 : 8091;
    default: return event;
  }
}

// A chip or curl at a goalkeeper in goal is described with him in it.
int keeper_event(int event) {
  switch (event) {
    case 8073: return 8074;
    case 8075: return 8076;
    case 8099: return 8100;
    case 8101: return 8102;
    case 8113: return 8114;
    case 8115: return 8116;
    default: return event;
  }
}

void commentary(const MATCH_SHOT& s, SHOT_COMMENTARY rule) { match_services.shot_commentary(s, rule); }

// The opponents closing the shooter down, the two strongest by name (the engine's list holds
// copies of them).
void name_pressers(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  BYTE_LIST list;
  int16_t pressure = 0;
  e.closing_down(*s.shooter, pressure, &list);
  list.cursor = list.head;
  for (MATCH_PLAYER*& named : s.presser_list) {
    const auto* copy = static_cast<const MATCH_PLAYER*>(list.next());
    if (copy && copy->side < MATCH_SIDES && copy->squad_index >= 0 && copy->squad_index < MATCH_SQUAD)
      named = &e.players[copy->side][copy->squad_index];
  }
}

// The values fixed as the shot starts, the foot he strikes with, and the key pass.
void prepare(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  s.build_up_value = e.build_up_value;
  s.build_up_aux = e.build_up_aux;
  s.shot_strength = p.shot_strength;
  s.column = p.zone_column;
  s.row = p.zone_row;
  s.move_value = p.move_value;
  s.entry_action = p.current_action;
  s.pressure = e.build_up_aux >= 1680;
  s.distance = p.distance_to_goal();
  s.yards = trunc_int(s.distance * 9.0f + 2.5f) / 5 * 5;
  // The score a shot needs to be on target: with it, a little under two in five of the shots
  // counted are, about nine a match.
  s.threshold = s.kind == SHOT_PENALTY ? 120 : 222;
  s.set_piece_value = s.kind == SHOT_HEADER || s.kind == SHOT_FIRST_TIME ? 5 : 6;
  s.minute = e.clock / TICKS_PER_MINUTE;
  if (s.pressers > 0) name_pressers(e, s);
  e.last_shot_side = p.side;
  e.last_shot_minute = static_cast<int16_t>(s.minute);
  int16_t weak_foot = 0;
  s.foot = p.choose_foot(s.kind, p.zone_column, p.zone_row, 4, attacked_goal_row(p.side), s.distance + 1.0f, &weak_foot);
  p.shot_strength = static_cast<int16_t>(p.shot_strength - weak_foot / 2);
  s.score -= utils_random(weak_foot);
  MATCH_PLAYER* passer = e.last_passer;
  bool set_up = &p == e.last_pass_receiver && passer && p.current_action != ACTION_DRIBBLE &&
                p.current_action != ACTION_DRIBBLE_AT_PACE && (p.move_value > -100 || s.score > 100);
  if (!set_up || s.mode != SHOT_OPEN_PLAY) return;
  s.key_pass_credited = true;
  if (passer->current_action == 52 || passer->current_action == 55) return;
  ++passer->key_passes;
  passer->add_performance(p.move_value / 3 + 225);
  e.build_up_value += 275;
}

void measure_keeper(MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  s.variant = outcome_variant(s.kind);
  uint8_t situation = 0;
  uint8_t spilled = 0;
  s.save = s.keeper->get_save_score(p.zone_column, p.zone_row, s.variant != 0, s.kind, &situation, &spilled);
  s.situation = situation;
  s.spilled = spilled != 0;
  s.great_keeper = !s.spilled && s.save > 375;
  s.good_keeper = !s.spilled && !s.great_keeper && s.save > 260;
}

// Unmarked in the area after a touch, or lining one up from outside it.
void run_up_words(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  switch (s.kind) {
    case SHOT_HEADER: case SHOT_PENALTY: case SHOT_FREE_KICK: case SHOT_FIRST_TIME: return;
    default: break;
  }
  if (s.mode == SHOT_SHOOT_OUT) return;
  bool after_touch = MATCH_PLAYER::is_carrying_action(p.current_action);
  if (in_attacked_area(p) && s.pressers == 0 && after_touch) {
    e.raise_player_event(EVENT_CLEAR_SIGHT, &p, nullptr);
  } else if (utils_random(10) == 0 && s.yards >= 20 && s.yards <= 35 && !in_attacked_area(p) && p.zone_column >= 3 &&
             p.zone_column <= 5) {
    e.raise_player_event(EVENT_LINES_UP, &p, nullptr, s.yards);
  }
}

void shot_words(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  bool foot_named = !(s.foot == p.stronger_foot && utils_random(10) != 0);
  if (s.kind == SHOT_HEADER && s.pressers == 0 && !s.challenger) {
    e.raise_player_event(s.event, &p, nullptr, 7);
  } else if ((s.kind == SHOT_CHIP || s.kind == SHOT_CURLED) && keeper_in_goal(s.keeper)) {
    if (s.situation == 4 && p.zone_distance(s.keeper->zone_column, s.keeper->zone_row) > 1.5f) {
      e.raise_player_event(EVENT_LOB_OVER_KEEPER, &p, s.keeper);
      e.raise_player_event(s.event, &p, s.keeper);
    } else {
      e.raise_player_event(keeper_event(s.event), &p, s.keeper);
    }
    s.situation = 0;
  } else if (s.kind == SHOT_CHIP || s.kind == SHOT_CURLED) {
    e.raise_player_event(s.event, &p, nullptr);
  } else {
    e.raise_player_event(foot_named ? foot_event(s.event, s.foot) : s.event, &p, nullptr);
  }
  p.current_action = ACTION_AFTER_SHOT;
}

// The referee's watch for offside at the shot: one time in 500 the flag goes up at once (true),
// otherwise the offence is held back and the shot plays on under advantage.
bool offside_at_shot(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (s.mode != SHOT_OPEN_PLAY || s.kind == SHOT_PENALTY || s.kind == SHOT_FREE_KICK) return false;
  MATCH_PLAYER* off = e.official_offside_watch(p.side, p.zone_row, attacked_goal_row(p.side), &p);
  if (!off) return false;
  if (utils_random(500) != 0) {
    e.hold_offence(-1, off, nullptr, 0, OFFSIDE_KIND, off->zone_column, off->zone_row, -1, -1);
    s.mode = SHOT_ADVANTAGE;
    return false;
  }
  e.raise_player_event(EVENT_OFFSIDE_AT_SHOT, off, nullptr);
  ++e.team_stats[p.side].offsides;
  ++off->offsides;
  e.ball_col = off->zone_column;
  e.ball_row = off->zone_row;
  e.restart = RESTART_INDIRECT_FREE_KICK;
  e.possession_side = static_cast<uint8_t>(other_side(p.side));
  e.ball_holder = nullptr;
  return true;
}

// The ball on its way to goal may be blocked or deflected; true when a restart followed.
bool path_to_goal(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  e.deflector = nullptr;
  if (s.kind != SHOT_PENALTY && s.mode != SHOT_SHOOT_OUT) {
    s.deflection = e.shot_path_check(p.zone_column, p.zone_row, std::max(s.score, 0), p.side == 0 ? 1 : 0,
                                     s.set_piece_value, s.kind == SHOT_FREE_KICK ? 1 : 0);
    if (e.restart != RESTART_NONE) return true;
  }
  if (e.ball_holder == &p) e.ball_holder = nullptr;
  if (s.deflection == SHOT_DEFLECTED && e.deflector) {
    bool header_value = s.set_piece_value == 5;
    e.raise_player_event(header_value ? 8148 : 8147, e.deflector, nullptr, header_value ? 5 : 6);
    const int32_t up = utils_random(1000);
    s.score += up - utils_random(2000);
    p.shot_strength = 0;
  }
  return false;
}

int outcome_of(const MATCH_SHOT& s) {
  if (s.score > s.threshold) return utils_random(s.score) >= 10 ? 1 : 14 + s.variant;
  if (s.score < 10) return s.variant == 0 ? 2 : utils_random(4) == 0 ? 4 : 3;
  int gap = s.threshold - s.score;
  if (gap > 60) return s.variant == 0 ? 5 : utils_random(4) == 0 ? 7 : 6;
  if (gap >= 26) return 8 + s.variant;
  if (gap >= 15) return 10 + s.variant;
  return 12 + s.variant;
}

bool on_target(int outcome) { return outcome == 1 || outcome == 14 || outcome == 15; }

void count_shot(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (s.mode == SHOT_SHOOT_OUT) ++e.shootout_shots[p.side];
  if (s.mode != SHOT_OPEN_PLAY) return;
  bool penalty = s.kind == SHOT_PENALTY;
  if (penalty) ++p.penalties_taken;
  if (penalty || !e.deflector || on_goal_line_centre(*e.deflector)) {
    ++p.shots;
    p.add_performance(penalty ? -1000 : -150);
    if (on_target(s.outcome)) {
      ++p.shots_on_target;
      p.add_performance(s.outcome == 1 ? (penalty ? 400 : 220) : (penalty ? 200 : 110));
    }
  }
  if (on_target(s.outcome)) return;
  int x = std::clamp(p.shot_strength - s.score + 240, 0, 200);
  p.add_performance(-x);
  int pressure = p.staff ? p.staff->pressure : 0;
  if (utils_random(pressure) == 0) p.shift_form(static_cast<int8_t>(-(x / 50)));
}

// A long shot gives everybody not tied up a moment to react while it is in the air.
void react_to_long_shot(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  if (s.yards <= utils_random(15) + 25) return;
  int8_t state = e.ball_state;
  e.ball_state = 5;
  for (auto& squad : e.players) {
    for (MATCH_PLAYER& q : squad) {
      if (&q != s.shooter && q.formation_slot >= 0 && q.formation_slot <= 10 && q.busy_ticks == 0) match_services.act(&q);
    }
  }
  e.ball_state = state;
}

// A goalkeeper caught out of position pays for it, and the shooter's chance grows.
void keeper_out_of_position(MATCH_SHOT& s) {
  if (s.situation == 0) return;
  MATCH_PLAYER& k = *s.keeper;
  if (s.mode == SHOT_OPEN_PLAY && keeper_in_goal(&k)) {
    k.add_performance(-800);
    int pressure = k.staff ? k.staff->pressure : 0;
    if (utils_random(20 * pressure + 10) == 0) k.change_form(static_cast<int8_t>(-utils_random(3)));
    k.update_match_values(false);
  }
  s.score += 190;
  const MATCH_PLAYER& p = *s.shooter;
  if (p.side == 0 ? p.zone_column > k.zone_column : p.zone_column < k.zone_column) s.score += utils_random(400);
}

// The danger the shot carried adds to the build-up of the attack.
void add_danger(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  int d = s.save - (s.spilled ? 100 : 0) - s.shooter->shot_strength + s.score - 100;
  float factor;
  switch (s.kind) {
    case SHOT_VOLLEY: factor = 5.5f; break;
    case 23: case 28: factor = 1.5f; break;
    case 24: factor = 2.5f; break;
    case 25: factor = 1.75f; break;
    case SHOT_CHIP: case SHOT_FIRST_TIME: factor = 2.25f; break;
    case SHOT_CURLED: factor = 2.0f; break;
    case SHOT_FREE_KICK: factor = 3.0f; break;
    case SHOT_LOB: factor = 0.5f; break;
    default: factor = 1.0f; break;
  }
  float v = d >= 0 ? static_cast<float>(d) * factor : static_cast<float>(d) / factor;
  e.build_up_aux += trunc_int(v);
}

void score_situation(const KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  SIDE_RESULT r;
  e.side_result(s.shooter->side, 1, &r);
  s.own = r.goals_for - 1;
  s.opp = r.goals_against;
  s.away_flag = r.wins_on_away_goals;
  s.has_aggregate = r.has_aggregate;
  s.is_leg_three = r.is_leg_three;
}

// The events of a missed penalty by outcome.
int penalty_miss_event(int outcome) {
  switch (outcome) {
    case 2: case 5: case 8: return 8486;
    case 10: case 12: return 8483;
    case 11: case 13: return 8484;
    default: return 8485;
  }
}

// The events of a missed shot of another kind by outcome: 8127, 8128 or 8129, then 8130..8139.
void miss_event(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (s.outcome >= 8) commentary(s, SHOT_KEEPER_REMARK);
  if (s.outcome == 3) {
    bool header_value = s.set_piece_value == 5;
    e.raise_player_event(header_value ? 8129 : 8128, &p, nullptr, header_value ? 5 : s.set_piece_value);
  } else {
    e.raise_player_event(s.outcome == 2 ? 8127 : 8126 + s.outcome, &p, nullptr);
  }
  if (s.outcome <= 4) commentary(s, SHOT_SHOOTER_SPECIAL);
}

void miss_words(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (s.mode == SHOT_SHOOT_OUT) {
    e.raise_player_event(EVENT_SHOOT_OUT_MISS, &p, nullptr);
    e.raise_player_event(EVENT_SHOOT_OUT_KICK, &p, nullptr);
  } else if (s.kind == SHOT_PENALTY) {
    e.raise_player_event(EVENT_PENALTY_MISSED, &p, nullptr);
  }
  if (s.kind != SHOT_PENALTY) {
    miss_event(e, s);
    return;
  }
  int id = penalty_miss_event(s.outcome);
  e.raise_player_event(id, &p, nullptr, s.set_piece_value);
  if (id == 8486 || id == 8485) commentary(s, SHOT_SHOOTER_SPECIAL);
}

// After the miss's words in open play: its commentary and the goal kick, or a near miss that
// stays in play.
void after_miss(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  bool penalty = s.kind == SHOT_PENALTY;
  if (s.outcome >= 12) {
    commentary(s, SHOT_NEAR_MISS);
    e.place_loose_ball(4, attacked_goal_row(p.side), 2, p.side, true, !penalty, nullptr);
    if (keeper_in_goal(s.keeper)) s.keeper->add_busy_ticks(utils_random(3));
    e.play_flag_e = 1;
    return;
  }
  if (s.outcome <= 4) {
    commentary(s, penalty ? SHOT_SAVE_SPECIALS : SHOT_WEAK);
  } else if (!penalty) {
    commentary(s, SHOT_WIDE);
  }
  e.ball_row = static_cast<int8_t>(beyond_goal_line(p.side));
  e.ball_out(p.side);
}

// A deflection that goes wide is a corner.
void deflected_wide(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  bool header_value = s.set_piece_value == 5;
  e.raise_player_event(header_value ? 8067 : 8066, s.shooter, nullptr, header_value ? 5 : 6);
  corner_for(e, s.shooter->side);
}

// The referee has the kick taken again: the build-up and the taker as they were.
void retake(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s, int kind, int score, int event) {
  MATCH_PLAYER& p = *s.shooter;
  e.build_up_value = s.build_up_value;
  e.build_up_aux = s.build_up_aux;
  e.raise_player_event(EVENT_RETAKE, &p, nullptr);
  p.move_value = s.move_value;
  if (p.zone_column != s.column || p.zone_row != s.row) p.set_zone(s.column, s.row);
  p.update_match_values(false);
  p.shoot(static_cast<int8_t>(kind), static_cast<int16_t>(score), static_cast<int16_t>(event), SHOT_OPEN_PLAY, 0);
}

bool is_retake(int mode) { return mode == SHOT_RETAKE_PENALTY || mode == SHOT_RETAKE_FREE_KICK; }

// Without a goalkeeper to beat (a side with nobody left on the pitch) the attempt goes behind for
// a goal kick; the inconsistency is reported once a match.
void no_keeper(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p) {
  if (!e.no_keeper_reported) {
    e.no_keeper_reported = 1;
    ERROR_REPORT();
  }
  if (e.ball_holder == &p) e.ball_holder = nullptr;
  e.ball_col = 4;
  e.ball_row = static_cast<int8_t>(beyond_goal_line(p.side));
  e.ball_out(p.side);
}

}  // namespace

int beyond_goal_line(int side) {
  if (side != 0 && side != 1) ERROR_REPORT();
  return side == 0 ? PITCH_ROWS : -1;
}

void corner_for(KZ3_MATCH_ENGINE& e, int side) {
  e.ball_row = static_cast<int8_t>(beyond_goal_line(side));
  e.possession_side = static_cast<uint8_t>(side);
  e.ball_holder = nullptr;
  e.restart = RESTART_CORNER;
  e.raise_team_event(8053, side);
}

void kick_off_after_goal(KZ3_MATCH_ENGINE& e, int scoring_side) {
  e.possession_side = static_cast<uint8_t>(other_side(scoring_side));
  e.ball_holder = nullptr;
  e.restart = RESTART_KICK_OFF;
  e.kickoff_announced = 0;
}

uint8_t MATCH_PLAYER::shoot(int8_t kind, int16_t score, int16_t event, uint8_t mode, uint8_t pressers) {
  if (!engine) return 0;
  KZ3_MATCH_ENGINE& e = *engine;
  MATCH_SHOT s;
  s.shooter = this;
  s.kind = kind;
  s.score = score;
  s.event = event;
  s.mode = mode;
  s.pressers = pressers;
  prepare(e, s);
  s.keeper = e.get_goalkeeper(other_side(side));
  if (!s.keeper) {
    no_keeper(e, *this);
    return 0;
  }
  measure_keeper(s);
  bool challenged = e.ball_state != BALL_HIGH && s.mode != SHOT_SHOOT_OUT && kind != SHOT_PENALTY && kind != SHOT_FREE_KICK;
  if (challenged && shot_challenge(e, s)) return 0;
  if (!s.challenger) run_up_words(e, s);
  shot_words(e, s);
  if (offside_at_shot(e, s)) return 0;
  e.possession_side = NO_SIDE;
  e.play_flag_d = 0;
  s.move_saved = move_value;
  move_value = 0;
  confidence = 0;
  if (path_to_goal(e, s)) return 0;
  s.outcome = outcome_of(s);
  if (s.deflection == SHOT_BLOCKED) {
    if (!on_grid(e.ball_col, e.ball_row)) e.ball_out(other_side(side));
    e.play_flag_e = 1;
    return 0;
  }
  count_shot(e, s);
  e.ball_col = 4;
  e.ball_row = static_cast<int8_t>(attacked_goal_row(side));
  react_to_long_shot(e, s);
  keeper_out_of_position(s);
  if (s.keeper == e.deflector) s.save = 0;
  if (kind == SHOT_FIRST_TIME) add_busy_ticks(2);
  score_situation(e, s);
  add_danger(e, s);
  bool again;
  if (on_target(s.outcome)) {
    again = shot_meets_keeper(e, s);
  } else if (s.deflection == SHOT_DEFLECTED) {
    deflected_wide(e, s);
    return 0;
  } else {
    miss_words(e, s);
    again = is_retake(s.mode);
    if (!again && s.mode != SHOT_SHOOT_OUT) after_miss(e, s);
  }
  if (again) retake(e, s, kind, score, event);
  return 0;
}
