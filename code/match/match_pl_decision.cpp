// What the player on the ball does with it: a pending restart first; in open play four values,
// passing, shooting, running with the ball and holding it, each a sum of weighted terms with a
// random share, with clearances in a few situations; the best choice is carried out. Mode 4 is a
// shoot-out kick: it never passes or holds.
#include <algorithm>
#include <cstdlib>

#include "code/match/match_actions.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr uint64_t CROSS_INSTRUCTION = 1ULL << 34;
constexpr uint64_t RUNS_WITH_BALL = 0x2000000;
constexpr uint64_t HOLDS_UP = 0x8000000;
constexpr uint64_t SHOOTS_FROM_DISTANCE = 0x20000000;
constexpr uint32_t TEAM_OFFSIDE_TRAP = 0x400;
constexpr int16_t ROLE_FLAGS = POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER;

bool central_column(int c) { return c >= 2 && c <= 6; }
bool is_cross_type(int type) { return type == 6 || type == 7 || type == 8; }
float cube(float x) { return x * x * x; }

// The working values of one decision.
struct DECISION {
  MATCH_PLAYER* p = nullptr;
  uint8_t mode = 0;
  float D = 0.0f;
  int tc = 0, tr = 0;  // his shape target
  float back = 0.0f;
  int ahead = 0;
  int status = 0;
  float near = 0.0f;
  int crowd = 0;
  MATCH_PLAYER* keeper = nullptr;
  int own = 0, opp = 0;
  int n = 0;
  int pressure = 0;
  int route = 0;
  MATCH_PLAYER* target = nullptr;
  int8_t type = 0;
  uint8_t into_space = 0;
  int8_t xc = 0, xr = 0;
  int32_t tv = 0;
  int P = 0, S = 0, R = 0, H = 0, Rt = 0;
  bool one_on_one = false, corner_run = false, shot_ready = false, found = false;
  int shot_total = 0;
  int shot_kind = -1, shot_event = 0;  // a negative kind lets the shooter choose
  int8_t fc = 0, fr = 0;
  int goal_row = 0;
  // Where he stands.
  bool attacking_half = false, own_half = false, attacking_third = false, own_third = false;
  bool attacked_area = false, own_area = false, on_goal_row = false, goal_mouth = false, faces_goal = false;
  bool keeper_self = false;
};

enum CHOICE { CHOICE_NONE, CHOICE_PASS, CHOICE_SHOT, CHOICE_RUN, CHOICE_HOLD };

void where(DECISION& x) {
  const MATCH_PLAYER& p = *x.p;
  x.goal_row = p.side == 0 ? PITCH_ROWS - 1 : 0;
  x.own_half = p.in_own_half();
  x.attacking_half = !x.own_half;
  x.attacking_third = p.in_attacking_third();
  x.own_third = p.in_own_third();
  x.attacked_area = p.in_penalty_area(p.side == 0 ? 1 : 0);
  x.own_area = in_own_area(p);
  x.on_goal_row = p.zone_row == x.goal_row;
  x.goal_mouth = x.on_goal_row && p.zone_column >= 3 && p.zone_column <= 5;
  x.faces_goal = p.faces_zone(4, x.goal_row, false, 0.0f, 0.0f, nullptr);
  x.keeper_self = is_goalkeeper(p);
}

// Steps 1 to 5: distances, his target, the opponents about him and the best pass.
void working_values(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  const int other = other_side(p.side);
  x.D = p.distance_to_goal();
  if (x.mode == 4) {
    x.tc = 4;
    x.tr = x.goal_row;
  } else {
    e.shape_position(p, &x.tc, &x.tr);
    x.tc = p.drift_column(x.tc);
  }
  bool behind = p.side == 0 ? x.tr < p.zone_row : x.tr > p.zone_row;
  x.back = behind ? p.zone_distance(x.tc, x.tr) : 0.0f;
  x.ahead = e.count_forward_players(p.zone_row, p.side, false);
  x.status = e.clear_run_status(p);
  x.near = e.nearest_distance(other, p.zone_column, p.zone_row, true);
  x.crowd = e.zone_pressure(other, p.zone_column, p.zone_row, true);
  x.keeper = e.get_goalkeeper(other);
  SIDE_RESULT r;
  e.side_result(p.side, 0, &r);
  x.own = r.goals_for;
  x.opp = r.goals_against;
  if (x.mode == 4) {
    p.move_value = 350;
  } else if (e.ball_state == -1) {
    p.move_value = 200;
  } else {
    int16_t pressure = 0;
    x.n = e.closing_down(p, pressure, nullptr);
    x.pressure = std::max<int>(pressure, 0);
    if (x.n > 0) {
      int v = trunc_int(-0.75f * static_cast<float>(x.pressure) * static_cast<float>(x.pressure) * static_cast<float>(x.n));
      if (v < -500) v = utils_random((v + 500) / 3) - 500;
      v = std::clamp(v, -2000, 32000);
      p.move_value = static_cast<int16_t>(trunc_int(0.75f * static_cast<float>(v)));
    } else {
      p.move_value = static_cast<int16_t>(trunc_int(std::min(x.near, 3.5f) * 60.0f + 57.0f));
    }
  }
  if (x.mode != 4) {
    x.route = x.attacking_half ? e.count_route_opponents(p.zone_column, p.zone_row, 4, x.goal_row) : 0;
    x.target = e.choose_attack_target(p.zone_column, p.zone_row, &x.type, &x.into_space, &x.xc, &x.xr, &x.tv, -1);
    x.P = ((x.n + x.route + (x.attacked_area ? 2 : 4)) * x.tv) / 5;
  }
  p.move_value = static_cast<int16_t>(p.move_value + 70);
}

int shot_score(MATCH_PLAYER& p, int* kind, int* event) { return match_services.shot_score(&p, kind, event); }

// Step 7: the shot's value.
void shot_value(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const TICK_ROLLS& t = p.tick_rolls;
  if (e.ball_state == BALL_HIGH) {
    bool header_spot = x.D < 1.0f || ((p.zone_row == 0 || p.zone_row == PITCH_ROWS - 1) && (p.zone_column == 3 || p.zone_column == 5));
    x.S = header_spot ? trunc_int(75.0f * a.heading + 2500.0f) - 400 * x.route : -5000;
  } else if (x.D > 1.5f) {
    int k = utils_random(3) + t.flair / 7 + 3;
    x.S = -500;
    if (x.D < static_cast<float>(k) && (x.mode != 4 || utils_random(50) < t.flair)) {
      int s = shot_score(p, &x.shot_kind, &x.shot_event);
      int spread = trunc_int(75.0f * x.D - static_cast<float>(4 * t.decisions));
      int first = utils_random(spread);
      x.shot_total = s + utils_random(spread - first);
      x.shot_ready = true;
      if (s < 1) {
        x.S = s * (4 * (t.decisions + t.vision) + 2);
      } else {
        float v = static_cast<float>(s) * static_cast<float>(s) / 3.0f - 4000.0f * x.D * x.D / static_cast<float>(std::max<int>(t.flair, 1)) -
                  700.0f * static_cast<float>(x.route);
        x.S = trunc_int(v);
      }
    }
  } else {
    x.S = trunc_int(100.0f * a.finishing + 3000.0f - 400.0f * static_cast<float>(x.route) + 1.2f * static_cast<float>(p.move_value));
  }
}

// Steps 6 and 8 to 9: the offside trap ahead, the score, a team-mate nearer goal and the
// goalkeeper alone in his zone.
void situation_values(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const int approach = e.team_approach[p.side];
  if (approach != 5 && x.opp < x.own - 2) {
    x.P *= 2;
    x.S += 3000 * (x.opp - x.own) + 6000;
  }
  if (approach == 5) {
    x.P *= 2;
    x.S += 3000 * (x.opp - x.own);
    int calm = p.staff ? p.staff->professionalism : 0;
    if (!x.keeper_self && utils_random(2 * calm + 6 * x.opp - 6 * x.own) < 1) p.motivation = static_cast<int8_t>(p.motivation - 1);
  }
  if (e.ball_state >= BALL_HIGH || !(x.D > 0.0f)) return;
  if (x.status == 2) {
    int d = trunc_int(x.D);
    x.R += (utils_random(4) + 1) * trunc_int((a.dribbling * a.dribbling + 1.0f) * 0.5f) * d * d * d;
  }
  const MATCH_PLAYER* k = x.keeper;
  if (k && k->zone_column == p.zone_column && k->zone_row == p.zone_row &&
      e.zones[p.zone_column][p.zone_row].occupant_count[k->side] == 1) {
    x.one_on_one = true;
    const int32_t dribbling = utils_random(trunc_int(10.0f * a.dribbling));
    int duel = dribbling - utils_random(trunc_int(10.0f * a.finishing));
    x.R += trunc_int(static_cast<float>(duel) * (50.0f * x.D + 150.0f));
  }
}

// Step 10: late in a match his side leads, he takes the ball to the corner flag. True when he
// held it there (the decision ends).
bool wastes_time(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (x.status != 0 || x.P >= 3000 || x.mode == 4) return false;
  if (utils_random(20) + 70 >= e.clock / TICKS_PER_MINUTE || x.attacked_area) return false;
  int patience = p.staff ? p.staff->field_92 : 0;
  if (p.tick_rolls.decisions == 0 || e.ball_state >= 3 || utils_random_margin(patience, 10) >= 0 ||
      !e.side_holds_back(p.side))
    return false;
  int result = e.side_result(p.side, 1, nullptr);
  if (result != 1 && result != 2) return false;
  if (!central_column(p.zone_column) && x.attacking_third) {
    p.hold_ball(true);
    p.current_action = ACTION_HOLD;
    return true;
  }
  if (x.attacking_half && p.move_value >= -19 && x.S < 0) {
    x.corner_run = true;
    x.R += 4000;
  }
  return false;
}

// Steps 11 to 14: a shot worth more than holding, his own goalkeeping, the opposing goalkeeper
// and the header or the goal-line position.
void goal_values(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const int vision = p.tick_rolls.vision;
  if (x.D < 3.0f && x.S >= 1) x.H -= x.S / 5;
  if (x.keeper_self) {
    if (p.tick_rolls.positioning != 0) x.R += trunc_int(250.0f * a.flair - 5000.0f);
    if (x.own_half) x.S -= 25000;
  }
  const MATCH_PLAYER* k = x.keeper;
  if (k && x.attacking_half) {
    if (!(k->get_position_flags() & POSITION_GOALKEEPER)) {
      x.S += 5000;
    } else if (k->busy_ticks != 0 && utils_random(trunc_int(20.0f * x.D)) < vision + 5) {
      x.S += 1500;
    }
    if (in_own_area(*k)) {
      const int form = p.match_form;
      if (!(k->zone_column == 4 && k->zone_row == (k->side == 0 ? 0 : PITCH_ROWS - 1))) {
        if (utils_random(trunc_int(3.0f * x.D * x.D)) < form + vision - 10) x.S -= trunc_int(40.0f * a.dribbling - 1500.0f);
        if (k->zone_column == p.zone_column && k->zone_row == p.zone_row)
          x.R += trunc_int(100.0f * (static_cast<float>(form) + a.dribbling) - 3000.0f);
      } else if (!k->in_reach_of(p.zone_column, p.zone_row) && utils_random(trunc_int(10.0f * x.D)) < vision) {
        x.S -= trunc_int(40.0f * a.dribbling - 1000.0f);
      }
    } else if (utils_random(trunc_int(x.D)) < vision + 5) {
      x.S -= trunc_int(100.0f * a.dribbling - 2500.0f);
    }
  }
  if (e.ball_state == BALL_HIGH && x.D > 1.0f) {
    x.S += trunc_int(-750.0f * x.D * x.D);
  } else if (x.on_goal_row && p.zone_column >= 4 && p.zone_column <= 6) {
    x.S += 5000 - 2000 * std::abs(p.zone_column - 4);
  }
  if (!x.target && x.ahead == 0) x.P -= 2000;
}

// Steps 16 and 17: clearances from his own third; true when he cleared.
bool clears(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (in_attacking_third(other_side(p.side), p.zone_row) && e.ball_state != -1 && p.tick_rolls.decisions != 0 &&
      x.P < 4000 - e.clock && e.side_holds_back(p.side)) {
    p.clear_ball(e.ball_state, true);
    return true;
  }
  bool pressed = (x.own_area && x.near <= 1.5f) || (x.own_third && x.near < 1.0f);
  if (pressed && utils_random_margin(x.P + 2000, trunc_int(3000.0f - 1000.0f * x.near)) < 0 &&
      e.ball_state != -1 && x.mode != 4) {
    p.clear_ball(e.ball_state, false);
    return true;
  }
  return false;
}

// Steps 18 to 21: beyond the line, dribbling room, facing, and space to run into.
void run_values(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const TICK_ROLLS& t = p.tick_rolls;
  if (e.rows_beyond_line_at(p.side, p.zone_row) >= 0 || (e.run_ahead_clear(p, 0) && x.ahead == 0 && !x.keeper_self)) {
    x.H -= 5000;
    x.R += trunc_int(1500.0f * x.D - 1500.0f);
    if (x.mode == 4) x.R += trunc_int(2000.0f * x.D - 1500.0f);
    if (x.own_half) x.S -= 3000;
    if (x.attacked_area) {
      x.H -= 1000;
      x.S += 1000;
    }
  } else if (x.attacked_area) {
    x.H -= 1000;
  } else if (x.own_area) {
    x.H -= 1000;
    x.R -= 1200;
  } else if (x.own_half && !x.faces_goal) {
    x.R -= 100 * x.pressure + 500;
  }
  if (!x.keeper_self && !x.own_area) {
    x.R += trunc_int(120.0f * (a.dribbling - 20.0f + 7.5f * x.near));
  } else {
    x.H += trunc_int(500.0f * x.near - 1200.0f);
  }
  if (!x.goal_mouth && !x.faces_goal && x.attacking_half) x.R += 2000 - x.P;
  x.fc = static_cast<int8_t>(x.tc);
  x.fr = static_cast<int8_t>(x.tr);
  x.found = e.find_space(p, x.fc, x.fr, x.status == 0 ? 2 : 3);
  if (x.mode == 4) x.fc = static_cast<int8_t>(std::clamp<int>(x.fc, 3, 5));
  const bool wide = !central_column(p.zone_column);
  if (x.found) {
    x.H -= 3000;
    if (wide && x.attacking_half && !x.attacking_third) {
      x.R += 1250;
      x.S -= 500;
    } else if (x.attacking_third && !x.attacked_area) {
      x.R += 1000;
      x.S += 100 * t.flair - 2000;
    }
    return;
  }
  if (!wide || x.attacking_third) {
    x.R -= 3000;
    return;
  }
  const int16_t general = p.get_position_flags();
  const bool general_wide = (general & ROLE_FLAGS) && (general & POSITION_FLANKS);
  const int flair_run = trunc_int(10.0f * (static_cast<float>(t.flair) + a.dribbling));
  if (general_wide && (p.get_actual_position_flags() & POSITION_FLANKS) && !x.own_third) {
    x.R += flair_run;
  } else if (general_wide) {
    x.R += flair_run - 250;
  } else {
    x.R -= 3000;
  }
  x.S -= 650;
}

// Steps 22 and 23: the shooting position, going it alone and his instructions.
void style_values(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const TICK_ROLLS& t = p.tick_rolls;
  const bool wide = !central_column(p.zone_column);
  const bool forward = (p.get_position_flags() & POSITION_FORWARD) != 0;
  if (wide || x.attacked_area || e.ball_state == BALL_HIGH) {
    if (x.attacked_area) {
      x.S += trunc_int((static_cast<float>(t.flair) + a.finishing - a.teamwork) * (20.0f - 4.0f * x.D));
    } else if (x.attacking_half) {
      x.S -= trunc_int(300.0f * x.D - 75.0f * static_cast<float>(t.flair));
    }
  } else {
    // Distance puts a midfielder off a shot only a little: long shots are common.
    int d = utils_random(trunc_int(2.0f * cube(x.D) * static_cast<float>(x.route + 1) * (x.D + 1.0f)));
    x.S += (forward ? 500 : 325) * t.flair - d;
  }
  const bool blind = t.decisions == 0 && t.vision == 0;
  if (utils_random(trunc_int(a.teamwork)) == 0 && (forward || utils_random(4) == 0)) {
    if (x.attacking_half || blind) x.R += trunc_int(cube(a.dribbling)) + (x.own_area ? 0 : 1000);
    if (x.D < 2.0f || x.D >= 4.5f || wide) {
      if (x.attacked_area) x.S += trunc_int((20.0f - 4.0f * x.D) * (static_cast<float>(t.flair) + a.finishing));
    } else if (t.flair != 0) {
      x.S += utils_random(trunc_int(a.long_shots)) * 400 + 2 * p.move_value + 2500;
    }
    return;
  }
  if (x.mode == 4) return;
  const uint64_t word = p.instruction_word();
  if ((word & RUNS_WITH_BALL) && !x.attacked_area && x.n < 2 && x.D >= 2.0f) {
    bool cautious = x.pressure != 0 && x.own_half && x.D <= static_cast<float>(utils_random(2 * t.decisions + 20));
    if (!cautious) {
      x.R += trunc_int(static_cast<float>(10 * p.move_value + 300 * p.dribbles - x.P + 4000) +
                       static_cast<float>(t.flair) * a.dribbling * a.teamwork);
      if (wide && p.plays_wide() && !x.own_third && (word & CROSS_INSTRUCTION)) {
        x.P -= 250;
        x.R += 500;
      }
    }
  }
  if ((word & HOLDS_UP) && x.attacking_half && !x.goal_mouth && !x.faces_goal) x.H += 3500;
  if ((word & SHOOTS_FROM_DISTANCE) && x.D >= 2.0f && x.D < 4.5f)
    x.S += utils_random(trunc_int(a.long_shots)) * 400 + 2 * p.move_value;
}

// Steps 24 to 28: the weaker foot, pressure on the shot, the totals, flair and the cost of running.
void totals(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_ATTRIBUTES& a = p.effective;
  const TICK_ROLLS& t = p.tick_rolls;
  const int state = e.ball_state;
  if (state < 2 || (x.D > 1.41f && state < BALL_HIGH)) {
    int16_t penalty = 0;
    int foot = p.choose_foot(22, p.zone_column, p.zone_row, 4, x.goal_row, x.D + 1.0f, &penalty);
    if (foot != p.stronger_foot && x.status == 0) x.S -= utils_random(300 * p.weak_foot_gap);
  }
  if (x.D < 5.0f) x.S -= trunc_int(cube(static_cast<float>(x.pressure)) / (10.0f - x.D));
  if (state == 3) x.S -= 2000;
  const int found = x.found ? 1 : 0;
  x.H += 100 * found - 100 * x.crowd;
  x.Rt = x.R + 100 * found - 100 * x.crowd - trunc_int((400.0f - 15.0f * a.flair) * x.back * x.back);
  const int f2 = t.flair * t.flair;
  if (x.D >= 1.0f && utils_random(trunc_int(10000.0f * x.D)) < f2 * f2) {
    bool blind = t.decisions == 0 && t.vision == 0;
    if (!x.attacked_area && x.D >= 2.0f && x.n < 2 && (x.attacking_half || blind))
      x.Rt += utils_random(trunc_int(cube(a.dribbling) + static_cast<float>(3 * p.move_value + 10000 - x.P)));
    if (state < BALL_HIGH && x.route < 2 && (x.D < 5.0f || (x.D < 7.0f && utils_random(500) == 0)))
      x.S += utils_random(400000 / std::max(utils_random(trunc_int(10.0f * x.D)), 10));
    x.H -= 10000;
  } else if (!x.attacked_area && utils_random_margin(200, trunc_int(30.0f * static_cast<float>(t.decisions))) < 0) {
    const MATCH_ZONE& z = e.zones[p.zone_column][p.zone_row];
    const int other = other_side(p.side);
    for (int i = 0; i < z.occupant_count[other]; ++i) {
      const MATCH_PLAYER* o = z.occupants[other][i];
      if (o && o->cautions != 0)
        x.Rt += utils_random(trunc_int(100.0f * static_cast<float>(p.match_form) + 125.0f * a.dribbling));
    }
  }
  int Q = -10 * p.move_value - 100 * p.confidence + trunc_int(0.2f * (10000.0f - p.condition)) + 200 * state * state * state;
  const uint64_t word = p.instruction_word();
  bool crossing = x.target && x.P >= 1 && (is_cross_type(x.type) || x.type == 94);
  if (crossing) {
    Q += x.P;
  } else if ((word & CROSS_INSTRUCTION) && p.plays_wide()) {
    if (p.zone_row == 0 || p.zone_row == PITCH_ROWS - 1) {
      Q += 500;
    } else if (!central_column(p.zone_column)) {
      if (x.attacking_third) {
        x.Rt += 2000;
      } else if (x.D < 5.0f) {
        x.Rt += 6000;
      }
    }
  }
  if (!x.one_on_one && x.S > 2000 && p.move_value >= -49) Q += utils_random(x.S);
  if (t.decisions == 0) Q = utils_random(Q);
  if (x.own_half) Q = std::max(Q, 0);
  x.Rt -= Q;
}

// Steps 29 to 33: the byline, the random shares and the choice with its corrections. CHOICE_NONE
// when a clearance ended the decision.
CHOICE choose(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const int state = e.ball_state;
  const TICK_ROLLS& t = p.tick_rolls;
  if (!central_column(p.zone_column) && state < 3 && x.on_goal_row) {
    if (x.target && is_cross_type(x.type)) {
      x.P += 1500;
      if (p.instruction_word() & CROSS_INSTRUCTION) x.P += 1500;
    } else if (utils_random(10) != 0) {
      p.clear_ball(state, false);
      return CHOICE_NONE;
    }
  }
  const int k = 1000 - 50 * t.decisions;
  x.P += utils_random(k);
  x.Rt += utils_random(k);
  x.H += utils_random(k);
  x.S += utils_random(k);
  const bool live = state != BALL_HIGH && state != -1;
  CHOICE choice = CHOICE_SHOT;
  int best = x.S;
  if (best < x.Rt && live && !(p.zone_column == 4 && x.on_goal_row)) {
    choice = CHOICE_RUN;
    best = x.Rt;
  }
  if (best < x.H && live && !e.run_ahead_clear(p, 1) &&
      (p.current_action != ACTION_HOLD || e.side_bytes[p.side] < 12)) {
    choice = CHOICE_HOLD;
    best = x.H;
  }
  if (p.current_action == ACTION_HOLD || state != -1) {
    if (best < x.P && x.mode != 4) {
      if (x.target) {
        choice = CHOICE_PASS;
      } else if ((x.ahead > 0 && !x.attacking_third) || state == BALL_HIGH) {
        p.clear_ball(state, false);
        return CHOICE_NONE;
      } else {
        choice = utils_random(p.current_action == ACTION_HOLD ? 10 : 2) == 0 ? CHOICE_HOLD : CHOICE_RUN;
      }
    }
    if (choice == CHOICE_SHOT && !x.goal_mouth && !x.faces_goal) {
      if (state == 3) {
        choice = utils_random(15) < t.flair && x.D < 2.1f ? CHOICE_SHOT : CHOICE_HOLD;
      } else {
        choice = state == BALL_HIGH ? CHOICE_PASS : CHOICE_RUN;
      }
    }
    if (choice == CHOICE_SHOT) {
      if ((state == BALL_HIGH && x.D >= 2.0f) || state == -1) {
        choice = CHOICE_PASS;
      } else if (!(x.attacking_half && (central_column(p.zone_column) || t.flair >= utils_random(120))) && x.mode != 4) {
        if (x.target) {
          choice = CHOICE_PASS;
        } else if (state >= 3 || x.near <= 1.5f) {
          p.clear_ball(state, false);
          return CHOICE_NONE;
        } else {
          bool keeps = false;
          if (p.current_action != 2) {
            const int32_t dribbling = utils_random(trunc_int(p.effective.dribbling));
            keeps = dribbling + t.flair < utils_random(50);
          }
          choice = keeps ? CHOICE_HOLD : CHOICE_RUN;
        }
      }
    }
    if (choice == CHOICE_RUN && !live) choice = CHOICE_PASS;
  } else {
    choice = CHOICE_HOLD;
  }
  if (p.current_action == ACTION_FIRST_TIME_FINISH) choice = CHOICE_SHOT;
  if (x.mode == 4 && (choice == CHOICE_PASS || choice == CHOICE_HOLD || (choice == CHOICE_RUN && !x.found)))
    choice = CHOICE_SHOT;
  return choice;
}

// A build-up that sets the player free is noted: the run from a pass counts as a key pass.
void credit_key_pass(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  MATCH_PLAYER* passer = e.last_passer;
  if (x.status == 0 || e.last_pass_receiver != &p || !passer || passer->current_action == 52 ||
      passer->current_action == 55 || p.move_value < -99)
    return;
  ++passer->key_passes;
  passer->performance = static_cast<int16_t>(passer->performance + p.move_value / 3 + 275);
  e.build_up_value += 275;
}

void announce_run(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (!e.play_flag_d) return;
  e.raise_player_event(8004, &p, nullptr);
  p.performance = static_cast<int16_t>(p.performance + 25);
}

void carry_out_run(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (x.corner_run) {
    bool far_corner = x.tc >= 5 || (x.tc == 4 && utils_random(2) == 0);
    x.fc = static_cast<int8_t>(far_corner ? PITCH_COLUMNS - 1 : 0);
    x.fr = static_cast<int8_t>(x.goal_row);
    x.found = true;
  }
  if (!x.goal_mouth && !x.faces_goal && (!x.found || x.mode == 4)) {
    int row = p.side == 0 ? std::min(p.zone_row + 3, PITCH_ROWS - 1) : std::max(p.zone_row - 3, 0);
    p.face_towards(p.zone_column, p.zone_row, 4, row);
    p.move_to(p.zone_column, p.zone_row, ACTION_TAKE_ON, x.status, x.mode);
    p.current_action = ACTION_TAKE_ON;
    return;
  }
  if (x.found || x.mode == 4 || p.tick_rolls.flair != 0) {
    int fc = std::clamp<int>(x.fc, 0, PITCH_COLUMNS - 1);
    int fr = std::clamp<int>(x.fr, 0, PITCH_ROWS - 1);
    bool onward = p.side == 0 ? fc >= p.zone_column : fc <= p.zone_column;
    if (onward) {
      p.face_towards(p.zone_column, p.zone_row, (fc + 4) / 2, p.side == 0 ? fr / 2 + 6 : fr / 2);
    } else {
      p.face_towards(p.zone_column, p.zone_row, fc, fr);
    }
    announce_run(x);
    if (p.current_action == ACTION_DRIBBLE || p.current_action == ACTION_DRIBBLE_AT_PACE) {
      p.move_to(fc, fr, ACTION_DRIBBLE_AT_PACE, x.status, x.mode);
      p.current_action = ACTION_DRIBBLE_AT_PACE;
    } else {
      credit_key_pass(x);
      p.move_to(fc, fr, ACTION_DRIBBLE, x.status, x.mode);
      p.current_action = ACTION_DRIBBLE;
    }
    return;
  }
  if (utils_random(10) == 0 || e.is_cross_target(p, 4, x.goal_row)) {
    p.current_action = ACTION_CLEARANCE;
    p.clear_ball(e.ball_state, false);
  } else {
    p.hold_ball(false);
    p.current_action = ACTION_HOLD;
  }
}

// Step 34 for a shot: the second look at the score when it was prepared.
void carry_out_shot(DECISION& x) {
  MATCH_PLAYER& p = *x.p;
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.play_flag_d && p.current_action != ACTION_FIRST_TIME_FINISH && e.restart == RESTART_NONE) announce_run(x);
  int score;
  if (x.shot_ready) {
    score = shot_score(p, &x.shot_kind, &x.shot_event) / 2 + x.shot_total / 2;
  } else {
    x.shot_kind = -1;
    score = shot_score(p, &x.shot_kind, &x.shot_event);
  }
  int mode = e.advantage_check_for_restart();
  match_services.shoot(&p, x.shot_kind, score, x.shot_event, mode, x.n);
}

}  // namespace

int MATCH_PLAYER::on_ball_decision(uint8_t mode) {
  if (!engine || side >= MATCH_SIDES) return 0;
  KZ3_MATCH_ENGINE& e = *engine;
  if (take_set_piece()) return 0;
  DECISION x;
  x.p = this;
  x.mode = mode;
  where(x);
  working_values(x);
  const bool trap = e.formations[other_side(side)].team_instructions & TEAM_OFFSIDE_TRAP;
  if (trap && utils_random(5) < tick_rolls.decisions && !x.attacked_area && !x.own_area && x.attacking_half) {
    x.H = 2000 - x.P / 2;
    x.R = 4000 - x.P;
  }
  shot_value(x);
  situation_values(x);
  if (wastes_time(x)) return 0;
  goal_values(x);
  if (clears(x)) return 0;
  run_values(x);
  style_values(x);
  totals(x);
  switch (choose(x)) {
    case CHOICE_NONE: return 0;
    case CHOICE_PASS:
      if (!x.target) {
        current_action = ACTION_CLEARANCE;
        clear_ball(e.ball_state, false);
      } else {
        current_action = ACTION_PASS;
        make_pass(x.type, x.target, x.into_space, x.xc, x.xr);
      }
      return 0;
    case CHOICE_HOLD:
      hold_ball(false);
      current_action = ACTION_HOLD;
      return 0;
    case CHOICE_SHOT:
      if (mode == 4) return 1;
      carry_out_shot(x);
      return 0;
    case CHOICE_RUN: carry_out_run(x); return 0;
  }
  // Only a fault in this code could get here: it is reported and he keeps the ball.
  match_diagnostic_format("MATCH_PLAYER::on_ball_decision() - no choice");
  ERROR_REPORT();
  return 0;
}
