// A ball played or run loose into a goal mouth is contested by the goalkeeper of that goal: it
// comes to nothing, goes narrowly wide, hits the woodwork, is saved (held, parried or turned
// behind) or is a goal, for the player's side at the goal he attacks or an own goal at his own.
// The goal's bookkeeping here is the contest's own; a shot's is in code/match/match_pl_save.cpp.
#include <initializer_list>

#include "code/match/match_events.h"
#include "code/match/match_foul.h"
#include "code/match/match_shot.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_GOAL = 8191;
constexpr int EVENT_CALLED_BACK = 8429;
constexpr int EVENT_KEEPER_SPILLED = 8405;
constexpr int EVENT_KEEPER_BEATEN = 8406;
constexpr int EVENT_KEEPER_PLACED = 8161;
constexpr int EVENT_CORNER = 8053;
constexpr int RATIO_GOAL = 71;
constexpr int RATIO_PARRIED = 61;
constexpr int RATIO_TURNED = 51;

struct CONTEST {
  MATCH_PLAYER* player = nullptr;  // who played the ball
  bool own_goal = false;           // at his own goal
  MATCH_PLAYER* keeper = nullptr;
  bool keeper_is_player = false;
  int draw = 0;
  bool high = false;
  int save = 0;
  uint8_t position = 0;  // 0 when the goalkeeper is placed normally
  bool fumbled = false;
  bool great = false;
  bool good = false;
  int code = 0;
  int credited = 0;  // the side a goal counts for
  int goal_row = 0;  // the goal mouth's row (-1 or 12)
  int own = 0;       // the credited side's goals before this one, the opponents', the flags
  int opp = 0;
  bool away_flag = false;
  bool first_leg = false;
};

// The goalkeeper is still in goal (and, at the player's own goal, not the player himself, whose
// position words are never spoken).
bool keeper_still_in_goal(const CONTEST& c) { return keeper_in_goal(c.keeper); }
bool keeper_words(const CONTEST& c) { return keeper_still_in_goal(c) && !c.keeper_is_player; }

int outcome_code(int e, bool high) {
  if (e > 240) return 1;
  if (e < 10) return high ? (utils_random(4) == 0 ? 4 : 3) : 2;
  if (e < 190) return high ? (utils_random(4) == 0 ? 7 : 6) : 5;
  if (e < 230) return high ? 9 : 8;
  if (e < 234) return high ? 11 : 10;
  return high ? 13 : 12;
}

// An event of the side given (not necessarily his own) about the player: he goes in as the
// second player, with his own side, so that the texts name him and not the other side's player
// with his squad index.
void raise_as(KZ3_MATCH_ENGINE& e, int id, const MATCH_PLAYER& p, int side) {
  if (e.handler)
    e.handler->add_event(static_cast<int16_t>(id), &e, -1, static_cast<int8_t>(side), p.squad_index,
                         static_cast<int8_t>(p.side), 0);
}

void raise_first_special(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p) {
  for (int id : {8607, 8608, 8624, 8627, 8628, 8629}) {
    if (p.special_event_applies(id)) {
      e.raise_player_event(id, &p, nullptr);
      return;
    }
  }
}

// The contested ball after the goalkeeper's save or the woodwork: 8476 at the goal he attacks,
// 8475 at his own.
void ball_back_words(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  e.raise_player_event(c.own_goal ? 8475 : 8476, c.player, nullptr);
}

void woodwork(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  if (c.fumbled && c.position == 0 && keeper_words(c)) e.raise_player_event(EVENT_KEEPER_SPILLED, c.keeper, nullptr);
  ball_back_words(e, c);
  e.place_loose_ball(4, c.goal_row, 2, c.player->side, true, true, nullptr);
  if (keeper_still_in_goal(c)) c.keeper->add_busy_ticks(utils_random(3));
  e.play_flag_e = 1;
}

void keeper_save_event(KZ3_MATCH_ENGINE& e, const CONTEST& c, int great, int good, int plain) {
  if (c.great) {
    e.raise_player_event(great, c.keeper, nullptr);
    raise_first_special(e, *c.keeper);
  } else {
    e.raise_player_event(c.good ? good : plain, c.keeper, nullptr);
  }
}

void save(KZ3_MATCH_ENGINE& e, const CONTEST& c, int ratio) {
  MATCH_PLAYER& k = *c.keeper;
  if (keeper_still_in_goal(c)) {
    if (c.good) {
      k.add_performance(350);
      if (utils_random(k.match_form * 20 + 50) == 0) k.shift_form(static_cast<int8_t>(utils_random(4)));
    } else if (c.great) {
      k.add_performance(600);
      if (utils_random((k.match_form + 1) * 20) == 0) k.shift_form(static_cast<int8_t>(utils_random(7)));
    }
  }
  if (ratio > RATIO_PARRIED) {
    keeper_save_event(e, c, 8465, 8463, 8166);
    ball_back_words(e, c);
    k.add_performance(140);
    k.add_busy_ticks(utils_random(3) + 1);
    e.place_loose_ball(4, c.goal_row, 0, k.side, false, true, nullptr);
    e.play_flag_e = 1;
  } else if (ratio > RATIO_TURNED) {
    keeper_save_event(e, c, 8465, 8463, 8164);
    // A ball turned behind the goal is a corner to the side attacking that goal.
    int attacking = other_side(k.side);
    e.ball_row = static_cast<int8_t>(beyond_goal_line(attacking));
    e.possession_side = static_cast<uint8_t>(attacking);
    e.ball_holder = nullptr;
    ball_back_words(e, c);
    e.restart = RESTART_CORNER;
    e.raise_team_event(EVENT_CORNER, attacking);
  } else {
    k.add_performance(200);
    k.add_busy_ticks(utils_random(3));
    keeper_save_event(e, c, 8466, 8464, 8165);
    ball_back_words(e, c);
    k.gain_possession();
  }
}

// The beaten goalkeeper's count, motivation and rating.
void keeper_concedes(const CONTEST& c) {
  MATCH_PLAYER& k = *c.keeper;
  keeper_conceded_goal(k, *c.player);
  k.add_performance(c.fumbled ? -1100 : -500);
}

// The goal's figures, unless an offence is held back for advantage.
void goal_counts(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  if (e.golden_goal_applies()) e.match_over_now = 1;
  MATCH_PLAYER& p = *c.player;
  if (!c.own_goal) {
    p.add_performance(137);
    move_goal_figures(p, 1);
  }
  if (keeper_still_in_goal(c)) keeper_concedes(c);
}

// The held-back offence is called instead of the goal; `for_side` hears the call.
void call_back(KZ3_MATCH_ENGINE& e, const CONTEST& c, int for_side) {
  MATCH_PLAYER& p = *c.player;
  e.raise_team_event(EVENT_CALLED_BACK, for_side);
  uint8_t fouled = e.advantage_side();
  e.call_held_offence();
  if (fouled == p.side) {
    e.raise_team_event(8415, fouled);
    if (utils_random(c.opp - c.own + 3) > 0) e.raise_team_event(8409, fouled);
    e.apply_temper_factor(p, 3.0f);
  } else {
    if ((c.own == c.opp || c.own == c.opp + 1) && utils_random(40) == 0) e.raise_team_event(8409, p.side);
    e.apply_temper_factor(p, 1.45f);
  }
  p.check_misconduct(0);
}

bool advantage_pending(const KZ3_MATCH_ENGINE& e) { return e.advantage_side() < MATCH_SIDES; }

bool every_hundred(int figure) { return figure >= 100 && figure % 100 == 0; }

// The score events of the goal for the credited side; a goal that says nothing of the score costs
// the side that conceded it a little temper.
void score_events(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  if (!goal_score_remark(e, {c.credited, c.own, c.opp, c.away_flag, false, c.first_leg}))
    e.apply_side_temper_factor(other_side(c.credited), 1.25f);
}

void crowd_events(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  int side = c.credited;
  if (!crowd_heard(e, side)) return;
  int d = c.own - c.opp;
  int minute = e.clock / TICKS_PER_MINUTE;
  if (d > utils_random(5) + 2) {
    if (utils_random(7) == 0) e.raise_team_event(8471, side);
  } else if ((d == 0 || d == 1 || c.away_flag) && utils_random_margin(minute, 120) > 0) {
    e.raise_team_event(8470, side);
  }
}

// The scorer's words after the goal event: the advantage's word, the hat-trick, the milestone.
// True when the goal was called back among them.
bool scorer_words(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  MATCH_PLAYER& p = *c.player;
  bool pending = advantage_pending(e);
  if (pending && utils_random(3) != 0) {
    call_back(e, c, p.side);
    return true;
  }
  e.raise_player_event(pending ? 8469 : 8468, &p, nullptr);
  if (pending && utils_random(3) != 0) {
    call_back(e, c, p.side);
    return true;
  }
  if (p.goals == 3) e.raise_player_event(p.debut ? 8209 : 8149, &p, nullptr);
  if (pending) {
    call_back(e, c, p.side);
    return true;
  }
  int32_t value = 0;
  if (int id = goal_milestone(p, &value)) e.raise_player_event(id, &p, nullptr, value);
  return false;
}

// An own goal's words: the scorer named for the other side, then for his own. True when the goal
// was called back.
bool own_goal_words(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  MATCH_PLAYER& p = *c.player;
  raise_as(e, EVENT_GOAL, p, c.credited);
  if (advantage_pending(e) && utils_random(3) != 0) {
    call_back(e, c, c.credited);
    return true;
  }
  e.raise_player_event(advantage_pending(e) ? 8442 : 8141, &p, nullptr);
  if (advantage_pending(e)) {
    call_back(e, c, p.side);
    return true;
  }
  return false;
}

void goal(KZ3_MATCH_ENGINE& e, CONTEST& c) {
  MATCH_PLAYER& p = *c.player;
  if (!advantage_pending(e)) goal_counts(e, c);
  if (!c.fumbled && utils_random(50) == 0 && c.position == 0 && keeper_words(c))
    e.raise_player_event(EVENT_KEEPER_BEATEN, c.keeper, nullptr);
  if (c.own_goal) {
    if (own_goal_words(e, c)) return;
  } else {
    e.raise_player_event(EVENT_GOAL, &p, nullptr);
    if (scorer_words(e, c)) return;
  }
  if (c.position != 0 && keeper_words(c)) e.raise_player_event(EVENT_KEEPER_PLACED, c.keeper, nullptr, c.position);
  ++c.own;
  score_events(e, c);
  if (c.fumbled && c.position == 0 && keeper_words(c)) e.raise_player_event(EVENT_KEEPER_SPILLED, c.keeper, nullptr);
  e.apply_temper_factor(p, c.own_goal ? 1.7f : 0.1f);
  ++e.team_stats[c.credited].goals;
  crowd_events(e, c);
  kick_off_after_goal(e, c.credited);
}

// Without a goalkeeper (nobody of the side left on the pitch) the ball goes over the line; the
// inconsistency is reported once a match.
void no_keeper(KZ3_MATCH_ENGINE& e, const CONTEST& c) {
  if (!e.no_keeper_reported) {
    e.no_keeper_reported = 1;
    ERROR_REPORT();
  }
  e.ball_col = 4;
  e.ball_row = static_cast<int8_t>(c.goal_row);
  e.ball_out(c.player->side);
}

void contest(MATCH_PLAYER& p, bool own_goal, float strength) {
  if (!p.engine) return;
  KZ3_MATCH_ENGINE& e = *p.engine;
  CONTEST c;
  c.player = &p;
  c.own_goal = own_goal;
  c.credited = own_goal ? other_side(p.side) : p.side;
  int keeper_side = other_side(c.credited);
  c.goal_row = beyond_goal_line(c.credited);
  if (strength == 0.0f) strength = 1.0f;
  const int32_t up = utils_random(1000);
  int raw = (up - utils_random(2000)) * (e.ball_roll + 1);
  c.draw = static_cast<int16_t>(trunc_int(static_cast<float>(raw) / strength));
  c.keeper = e.get_goalkeeper(keeper_side);
  if (!c.keeper) {
    no_keeper(e, c);
    return;
  }
  c.keeper_is_player = c.keeper == &p;
  c.high = e.ball_state > 3;
  if (!c.keeper_is_player) {
    uint8_t fumbled = 0;
    c.save = c.keeper->get_save_score(p.zone_column, p.zone_row, c.high, -1, &c.position, &fumbled);
    c.fumbled = fumbled != 0;
  }
  c.great = !c.fumbled && c.save > 375;
  c.good = !c.fumbled && !c.great && c.save > 260;
  c.code = outcome_code(c.draw, c.high);
  if (!own_goal && !advantage_pending(e)) {
    ++p.shots;
    if (c.code == 1) ++p.shots_on_target;
  }
  SIDE_RESULT r;
  e.side_result(c.credited, 1, &r);
  c.own = r.goals_for - 1;
  c.opp = r.goals_against;
  c.away_flag = r.wins_on_away_goals;
  c.first_leg = r.is_leg_three;
  if (c.code >= 2 && c.code <= 7) return;
  if (c.code >= 8) {
    if (!own_goal) {
      e.raise_player_event(8126 + c.code, &p, nullptr);
    } else if (c.code >= 12) {
      raise_as(e, 8126 + c.code, p, c.credited);
    }
    if (c.code >= 12) woodwork(e, c);
    return;
  }
  int total = c.draw + c.save;
  int ratio = total == 0 ? 0 : c.draw * 100 / total;
  if (ratio > RATIO_GOAL) {
    goal(e, c);
  } else {
    save(e, c, ratio);
  }
}

}  // namespace

int goal_milestone(MATCH_PLAYER& p, int32_t* value) {
  if (p.debut && p.goals == 1) {
    *value = p.club_goals;
    return p.special_event_applies(8630) ? 8630 : 8208;
  }
  *value = 1;
  if (p.club_goals == 1) return 8207;
  if (p.international_goals == 1) return 8203;
  if (p.career_goals == 1) return 8210;
  if (p.international_goals >= 10 && p.international_goals % 10 == 0) {
    *value = p.international_goals;
    return 8203;
  }
  if (p.club_goals == 50 || every_hundred(p.club_goals)) {
    *value = p.club_goals;
    return 8202;
  }
  if (p.career_counter != p.club_goals && (p.career_counter == 50 || every_hundred(p.career_counter))) {
    *value = p.career_counter;
    return 8204;
  }
  if (p.career_goals != p.career_counter && every_hundred(p.career_goals)) {
    *value = p.career_goals;
    return 8205;
  }
  if (p.season_goals == 1 || (p.season_goals >= 5 && p.season_goals % 5 == 0)) {
    *value = p.season_goals;
    return 8206;
  }
  *value = 0;
  return 0;
}

void MATCH_PLAYER::contest_opposing_goalkeeper(float strength) { contest(*this, false, strength); }

void MATCH_PLAYER::contest_own_goalkeeper(float strength) { contest(*this, true, strength); }
