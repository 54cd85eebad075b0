// A shot on target meets the goalkeeper: he holds it, parries it loose or turns it behind, or it is
// a goal with its bookkeeping (the scorer's figures, the provider, the goalkeeper, the side's
// counters), its words and the kick-off. A goal while an offence is held back for advantage is
// called back for the offence; a goal from a kick the referee has retaken does not count.
#include <algorithm>
#include <initializer_list>

#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/utils.h"

// The scorer's five goal figures and his goals, by one either way (a figure not kept, -1000,
// moves too; it never reaches a milestone).
void move_goal_figures(MATCH_PLAYER& p, int step) {
  for (int16_t* figure : {&p.club_goals, &p.international_goals, &p.career_counter, &p.career_goals, &p.season_goals})
    *figure = static_cast<int16_t>(*figure + step);
  p.goals = static_cast<uint8_t>(p.goals + step);
}

void keeper_conceded_goal(MATCH_PLAYER& keeper, const MATCH_PLAYER& scorer) {
  ++keeper.goals_conceded;
  int determination = keeper.staff ? keeper.staff->determination : 0;
  int composure = keeper.staff ? keeper.staff->pressure : 0;
  if (utils_random(determination + 1) == 0 || utils_random(composure + 1) == 0) return;
  int hurt = std::max(utils_random(keeper.goals_conceded * keeper.goals_conceded), static_cast<int32_t>(scorer.goals_conceded));
  keeper.motivation = static_cast<int8_t>(keeper.motivation + hurt);
  keeper.update_match_values(false);
}

namespace {

constexpr int EVENT_PENALTY_MISSED = 8142;
constexpr int EVENT_PENALTY_SAVED = 8482;
constexpr int EVENT_SHOOT_OUT_MISS = 8200;
constexpr int EVENT_SHOOT_OUT_KICK = 8564;
constexpr int EVENT_UNDER_PRESSURE = 8224;
constexpr int EVENT_FROM_RANGE = 8094;
constexpr int EVENT_GOAL = 8191;
constexpr int EVENT_CALLED_BACK = 8429;
constexpr int EVENT_KEEPER_SPILLED = 8405;
constexpr int EVENT_KEEPER_BEATEN = 8406;

// The share of the contest at which the shot beats the goalkeeper, parries and turns behind: about
// a third of the shots on target are goals, as in real leagues.
constexpr float SHARE_GOAL = 65.0f;
constexpr float SHARE_PARRIED = 64.0f;
constexpr float SHARE_TURNED = 10.0f;

void commentary(const MATCH_SHOT& s, SHOT_COMMENTARY rule) { match_services.shot_commentary(s, rule); }

bool penalty(const MATCH_SHOT& s) { return s.kind == SHOT_PENALTY; }
bool deflected(const MATCH_SHOT& s) { return s.deflection == SHOT_DEFLECTED; }
// The goalkeeper earns nothing for saving a shot whose result cannot stand.
bool keeper_credited(const MATCH_SHOT& s) {
  return s.mode != SHOT_ADVANTAGE && s.mode != SHOT_RETAKE_PENALTY && s.mode != SHOT_RETAKE_FREE_KICK;
}
bool is_retake(const MATCH_SHOT& s) { return s.mode == SHOT_RETAKE_PENALTY || s.mode == SHOT_RETAKE_FREE_KICK; }

float contest_share(const KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  int total = s.save + s.score;
  float share = total == 0 ? 0.0f : static_cast<float>(s.score * 100) / static_cast<float>(total);
  if (share <= 68.0f && (e.pitch_condition == 2 || e.pitch_condition == 8)) share += 2.0f;
  return share;
}

// A good or great save lifts the goalkeeper and may lift his form.
void keeper_lift(const MATCH_SHOT& s) {
  MATCH_PLAYER& k = *s.keeper;
  if (!keeper_in_goal(&k)) return;
  if (s.good_keeper) {
    k.add_performance(350);
    if (utils_random(20 * k.match_form + 50) == 0) k.shift_form(static_cast<int8_t>(utils_random(4)));
  } else if (s.great_keeper) {
    k.add_performance(600);
    if (utils_random(20 * (k.match_form + 1)) == 0) k.shift_form(static_cast<int8_t>(utils_random(7)));
  }
}

// The save's description: a great save with the goalkeeper's special, a good one, or `plain`.
void save_event(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s, int great, int good, int plain) {
  if (s.great_keeper) {
    e.raise_player_event(great, s.keeper, nullptr);
    commentary(s, SHOT_KEEPER_SPECIAL);
  } else {
    e.raise_player_event(s.good_keeper ? good : plain, s.keeper, nullptr);
  }
}

// The words that open every save: the shoot-out's, a penalty's (which marks it held) or the
// goalkeeper's own through `keeper_words`.
template <typename KEEPER_WORDS>
void save_words(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s, KEEPER_WORDS keeper_words) {
  MATCH_PLAYER* p = s.shooter;
  if (s.mode == SHOT_SHOOT_OUT) {
    e.raise_player_event(EVENT_SHOOT_OUT_MISS, p, nullptr);
    e.raise_player_event(EVENT_SHOOT_OUT_KICK, p, nullptr);
    keeper_words();
  } else if (penalty(s)) {
    if (s.mode == SHOT_OPEN_PLAY) e.raise_player_event(EVENT_PENALTY_MISSED, p, nullptr);
    e.raise_player_event(EVENT_PENALTY_SAVED, s.keeper, nullptr);
    s.held = true;
  } else {
    keeper_words();
  }
}

// The shot under pressure (or a long build-up) is remembered as the chance it was.
bool pressure_words(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  if (e.build_up_value > 1680 || (s.pressure && !deflected(s))) {
    e.raise_player_event(EVENT_UNDER_PRESSURE, s.shooter, nullptr);
    return true;
  }
  return false;
}

bool parried(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& k = *s.keeper;
  save_words(e, s, [&] { save_event(e, s, 8465, 8463, 8166); });
  if (keeper_credited(s)) k.add_performance(penalty(s) ? 1000 : 140);
  if (is_retake(s)) return true;
  if (s.mode == SHOT_SHOOT_OUT) return false;
  k.add_busy_ticks(utils_random(3) + 1);
  e.place_loose_ball(e.ball_col, e.ball_row, 0, k.side, false, !penalty(s), nullptr);
  e.play_flag_e = 1;
  if (s.held || e.restart == RESTART_NONE) return false;
  if (pressure_words(e, s)) return false;
  if (!s.pressure && !deflected(s) && s.yards >= 25 && s.mode == SHOT_OPEN_PLAY)
    e.raise_player_event(EVENT_FROM_RANGE, s.shooter, nullptr, s.yards);
  return false;
}

bool turned_behind(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  save_words(e, s, [&] { save_event(e, s, 8465, 8463, s.kind == SHOT_CHIP ? 8656 : 8164); });
  commentary(s, SHOT_SAVE_SPECIALS);
  if (!s.held) {
    pressure_words(e, s);
    if (keeper_credited(s)) s.keeper->add_performance(penalty(s) ? 1000 : 120);
  }
  if (is_retake(s)) return true;
  if (s.mode == SHOT_SHOOT_OUT) return false;
  corner_for(e, s.shooter->side);
  return false;
}

bool held(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& k = *s.keeper;
  k.add_busy_ticks(utils_random(3));
  k.add_performance(penalty(s) ? 1300 : 200);
  save_words(e, s, [&] {
    if (s.great_keeper) {
      save_event(e, s, 8466, 8464, 8165);
      return;
    }
    bool chip = s.kind == SHOT_CHIP && s.situation == 0;
    e.raise_player_event(chip ? 8656 : s.good_keeper ? 8464 : 8165, &k, nullptr);
    if (!s.good_keeper) commentary(s, SHOT_SHOOTER_SPECIAL);
  });
  commentary(s, SHOT_SAVE_SPECIALS);
  if (!s.held && !pressure_words(e, s)) commentary(s, SHOT_HELD);
  if (is_retake(s)) return true;
  k.gain_possession();
  return false;
}

// The goalkeeper beaten by a shot: his count and motivation, and his rating.
void keeper_beaten(const MATCH_SHOT& s) {
  MATCH_PLAYER& k = *s.keeper;
  keeper_conceded_goal(k, *s.shooter);
  if (!penalty(s)) k.add_performance(-500);
  if (s.spilled) k.add_performance(std::max(trunc_int((s.distance + 0.25f) * -300.0f), -1000));
}

// The provider of the goal gets his assist and, when not credited at the shot, his key pass.
void provider_credit(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER* passer = e.last_passer;
  if (s.shooter != e.last_pass_receiver || !passer) return;
  ++passer->assists;
  passer->add_performance(275);
  if (s.key_pass_credited || passer->current_action == 52 || passer->current_action == 55) return;
  ++passer->key_passes;
  passer->add_performance(s.shooter->move_value / 3 + 225);
  e.build_up_value += 275;
}

// The goal's counts in open play (the side's own goals come with its commentary).
void open_play_goal(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (e.advantage_side() < MATCH_SIDES) e.clear_held_offence();
  if (penalty(s) && e.penalty_taker && e.penalty_taker != &p) ++e.penalty_taker->assists;
  TEAM_STATS& t = e.team_stats[p.side];
  switch (e.last_restart) {
    case -1: case RESTART_INDIRECT_FREE_KICK: ++t.free_kick_goals; break;
    case RESTART_CORNER: ++t.corner_goals; break;
    case RESTART_FREE_KICK: ++t.set_piece_goals; break;
    default: break;
  }
  if (e.golden_goal_applies()) e.match_over_now = 1;
  if (penalty(s)) ++p.penalties_scored;
}

void scorer_rating(const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (!deflected(s)) {
    if (penalty(s)) {
      p.add_performance(700);
    } else {
      p.add_performance(650);
      if (utils_random(20 * (p.match_form + 1)) == 0) p.shift_form(static_cast<int8_t>(utils_random(8)));
    }
    p.performance = static_cast<int16_t>(std::max<int>(p.performance, (p.goals + 5) * 1000));
    return;
  }
  ++p.assists;
  p.add_performance(275);
  if (utils_random(20 * p.match_form + 50) == 0) p.shift_form(static_cast<int8_t>(utils_random(4)));
  p.performance = static_cast<int16_t>(std::max(static_cast<int>(p.performance), trunc_int((static_cast<float>(p.assists) * 0.5f + 4.5f) * 1000.0f)));
}

void goal_bookkeeping(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  if (s.mode == SHOT_OPEN_PLAY) open_play_goal(e, s);
  if (!deflected(s)) {
    move_goal_figures(*s.shooter, 1);
    s.scorer_credited = true;
  }
  if (s.mode == SHOT_OPEN_PLAY) {
    scorer_rating(s);
    if (keeper_in_goal(s.keeper)) keeper_beaten(s);
    provider_credit(e, s);
  }
  if (penalty(s) || s.kind == SHOT_LOB || s.spilled) return;
  if (utils_random(50) == 0 && s.situation == 0 && keeper_in_goal(s.keeper))
    e.raise_player_event(s.kind == SHOT_CHIP ? 8658 : EVENT_KEEPER_BEATEN, s.keeper, nullptr);
}

// The goal of an attack that an offence held back for advantage brought: called back, two times
// in three at each chance (`always` at the last). True when it was.
bool called_back(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s, bool always) {
  uint8_t fouled = e.advantage_side();
  if (fouled >= MATCH_SIDES) return false;
  if (!always && utils_random(3) == 0) return false;
  MATCH_PLAYER& p = *s.shooter;
  e.raise_team_event(EVENT_CALLED_BACK, p.side);
  e.call_held_offence();
  if (fouled == p.side) {
    e.raise_team_event(8415, p.side);
    if (utils_random(s.opp - s.own + 3) > 0) e.raise_team_event(8409, p.side);
    e.apply_temper_factor(p, 3.0f);
  } else {
    if ((s.own == s.opp || s.own - 1 == s.opp) && utils_random(40) == 0) e.raise_team_event(8409, p.side);
    e.apply_temper_factor(p, 1.45f);
  }
  p.check_misconduct(0);
  if (s.scorer_credited) move_goal_figures(p, -1);
  return true;
}

void hat_trick(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (!deflected(s) && p.goals == 3) e.raise_player_event(p.debut ? 8209 : 8149, &p, nullptr);
}

// The goal's opening words: a penalty's, a goal that cannot stand, or its description.
void goal_words(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  if (penalty(s)) {
    e.raise_player_event(s.mode == SHOT_OPEN_PLAY ? 8143 : 8440, &p, nullptr);
  } else {
    e.build_up_value -= e.build_up_aux;
    if (e.advantage_side() < MATCH_SIDES || is_retake(s)) {
      if (deflected(s) && e.deflector) {
        e.raise_player_event(8442, e.deflector, nullptr);
      } else {
        e.raise_player_event(8441, &p, nullptr);
      }
    } else {
      commentary(s, SHOT_GOAL);
    }
  }
  if (s.outcome == 14 || s.outcome == 15) e.raise_player_event(s.outcome == 14 ? 8565 : 8566, &p, nullptr);
}

bool keeper_spilled_words(KZ3_MATCH_ENGINE& e, const MATCH_SHOT& s) {
  if (!s.spilled || s.situation != 0 || !keeper_in_goal(s.keeper)) return false;
  e.raise_player_event(EVENT_KEEPER_SPILLED, s.keeper, nullptr);
  return true;
}

// A goal in play: its bookkeeping, its words with the chances of calling it back, the side's
// counts and the kick-off. True when the kick is to be taken again.
bool goal(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  goal_bookkeeping(e, s);
  e.raise_player_event(EVENT_GOAL, &p, nullptr);
  goal_words(e, s);
  if (is_retake(s)) {
    hat_trick(e, s);
    e.apply_temper_factor(p, 1.45f);
    if (s.scorer_credited) move_goal_figures(p, -1);
    return true;
  }
  if (called_back(e, s, false)) return false;
  hat_trick(e, s);
  if (called_back(e, s, false)) return false;
  if (!deflected(s)) commentary(s, SHOT_MILESTONE);
  if (called_back(e, s, false)) return false;
  if (e.play_flag_a == 0 && keeper_in_goal(s.keeper) && s.situation != 0)
    e.raise_player_event(8161, s.keeper, nullptr, s.situation);
  if (called_back(e, s, false)) return false;
  ++s.own;
  commentary(s, SHOT_SCORE);
  if (called_back(e, s, true)) return false;
  keeper_spilled_words(e, s);
  if (s.mode == SHOT_OPEN_PLAY) {
    e.apply_temper_factor(p, 0.02f);
    e.add_side_performance(p.side, 150);
    e.add_side_performance(other_side(p.side), -135);
    ++e.team_stats[p.side].goals;
    commentary(s, SHOT_TEAM_SPECIAL);
    commentary(s, SHOT_CLUB_NATION);
  }
  kick_off_after_goal(e, p.side);
  return false;
}

void shoot_out_goal(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  ++e.team_stats[p.side].shootout_goals;
  e.raise_player_event(8192, &p, nullptr);
  if (called_back(e, s, false)) return;
  e.apply_side_temper_factor(other_side(p.side), 1.25f);
  if (called_back(e, s, true)) return;
  keeper_spilled_words(e, s);
  kick_off_after_goal(e, p.side);
}

}  // namespace

bool shot_meets_keeper(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  float share = contest_share(e, s);
  if (share > SHARE_GOAL) {
    if (s.mode == SHOT_SHOOT_OUT) {
      shoot_out_goal(e, s);
      return false;
    }
    return goal(e, s);
  }
  keeper_lift(s);
  if (share > SHARE_PARRIED) return parried(e, s);
  if (share > SHARE_TURNED) return turned_behind(e, s);
  return held(e, s);
}
