// The quick simulation: a whole match played minute by minute from seven strengths per side. Each
// minute both sides get one turn in random order; a turn's contests decide passes, a tackle, a
// header, a throw-in, an offside, a foul with its card, a set piece and at most one attack, which
// may become a shot, a shot on target and a goal. The clock counts minutes here.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_world_records.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_quick.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr uint16_t RULES_NEED_WINNER = FIXTURE_RULE_PENALTIES | FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_LONG_SHOOT_OUT | FIXTURE_RULE_GOLDEN_GOAL;
constexpr int MOST_DISMISSALS = 4;
// Possession in ticks of full play: a completed pass keeps the ball in midfield for two, a won
// tackle wins it back in the side's own third for six, a won header keeps it in midfield for three,
// an attack that gets through holds it in the attacking third for three, and one that is repelled
// gives the defenders two in their own third. The contests a stronger side wins more often decide
// how far its share rises above half.
constexpr int OWN_THIRD = 0, MIDDLE_THIRD = 1, ATTACKING_THIRD = 2;
constexpr int PASS_TICKS = 2, TACKLE_TICKS = 6, HEADER_TICKS = 3, ATTACK_TICKS = 3, REPELLED_TICKS = 2;
// A shot is on target when its aim (its power, see `aim`) beats a draw of ON_TARGET_SPREAD above
// ON_TARGET_FLOOR (less the attack's margin), and beats the goalkeeper when its power beats a draw
// of his keeping times KEEPER_REACH. The floor sits low enough that the on-target share depends on
// a side's finishing without leaving the lower divisions' forwards far below the top one's; the
// goalkeeper's reach then keeps about three goals in ten shots on target, and the lowest division
// at about 2.4 goals a match.
constexpr int ON_TARGET_SPREAD = 370, ON_TARGET_FLOOR = 320;
constexpr float KEEPER_REACH = 6.35f;
// An attack that gets through becomes a shot only when a draw of the match's goals so far is at
// most SHOT_GOALS_DRAW_LIMIT: from four goals on, shots grow fewer. A level 2-2 then stays level a
// little more often, so that quick matches end level about as often as fully played ones.
constexpr int SHOT_GOALS_DRAW_LIMIT = 2;
// Power above AIM_KNEE adds only AIM_SHARE_ABOVE_KNEE of itself to the aim: a harder shot is not
// that much more often on target. Without it the top division's finishers put nearly every other
// shot on target (about 10.3 a match against 9.1 at the foot of the pyramid).
constexpr int AIM_KNEE = 400;
constexpr int AIM_SHARE_ABOVE_KNEE_PERCENT = 50;

// One quick match in progress: the engine and the two flags local to the simulation.
struct QUICK_RUN {
  KZ3_MATCH_ENGINE& e;
  FIXTURE& f;
  bool golden = false;       // extra time is played to the first goal
  bool stop = false;         // the match stops at the end of the minute
  bool minute_over = false;  // the minute's turns end at once

  int16_t strength(int k, int side) const { return e.quick_strengths[k][side]; }
  TEAM_STATS& stats(int side) { return e.team_stats[side]; }
  int goals(int side) const { return e.team_stats[side].goals; }
  // The goals a side carries from the other leg; -1 without another leg.
  int other_leg(int side) const {
    uint8_t byte = side == 0 ? f.home_aggregate : f.away_aggregate;
    return byte == FIXTURE_NOT_PLAYED ? -1 : byte;
  }
  bool second_leg() const { return f.home_aggregate != FIXTURE_NOT_PLAYED; }
  bool rule(uint16_t bits) const { return (f.rules & bits) != 0; }
};

bool contest(QUICK_RUN& q, int s, int o) {
  int mine = utils_random(q.strength(QUICK_DEFENCE, s) + q.strength(QUICK_ATTACK, s));
  return mine > utils_random(q.strength(QUICK_DEFENCE, o) + q.strength(QUICK_ATTACK, o));
}

void side_performance(KZ3_MATCH_ENGINE& e, int side, int amount) {
  for (MATCH_PLAYER& p : e.players[side])
    if (p.on_pitch()) p.add_performance(amount);
}

void write_pair(const QUICK_RUN& q, uint8_t& home, uint8_t& away) {
  home = static_cast<uint8_t>(q.goals(0));
  away = static_cast<uint8_t>(q.goals(1));
}

// The part of a shot's power that counts for whether it is on target.
int aim(int power) {
  return power <= AIM_KNEE ? power : AIM_KNEE + (power - AIM_KNEE) * AIM_SHARE_ABOVE_KNEE_PERCENT / 100;
}

// ---- the turn ----

void passes(QUICK_RUN& q, int s, int o) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt == 2 && !contest(q, s, o)) return;
    ++q.stats(s).passes;
    MATCH_PLAYER* p = q.e.quick_random_on_pitch(s);
    if (!p) {
      q.stop = true;
      return;
    }
    int limit = (q.strength(QUICK_DEFENCE, o) + 200) / 19;
    if (static_cast<float>(utils_random(limit)) < p->effective.passing + 20.0f) {
      ++q.stats(s).passes_completed;
      q.e.hold_quick_possession(s, MIDDLE_THIRD, PASS_TICKS);
      p->add_performance(40);
    } else {
      p->add_performance(-30);
    }
  }
}

// False when the minute ends at once.
bool tackle_and_header(QUICK_RUN& q, int s, int o) {
  if (contest(q, s, o)) {
    ++q.stats(s).tackles;
    uint8_t tackler = q.e.quick_pick_tackler(s);
    if (tackler == QUICK_NOBODY) return false;
    MATCH_PLAYER& p = q.e.players[s][tackler];
    if (static_cast<float>(utils_random(q.strength(QUICK_ATTACK, o) / 5)) < p.effective.tackling + 15.0f) {
      ++q.stats(s).tackles_won;
      q.e.hold_quick_possession(s, OWN_THIRD, TACKLE_TICKS);
      p.add_performance(40);
    } else {
      p.add_performance(-10);
    }
  }
  if (contest(q, s, o)) {
    ++q.stats(s).headers;
    MATCH_PLAYER* p = q.e.quick_random_on_pitch(s);
    if (!p) return false;
    if (static_cast<float>(utils_random((q.strength(QUICK_AERIAL_DEFENCE, o) + 100) / 7)) < p->effective.jumping + 15.0f) {
      ++q.stats(s).headers_won;
      q.e.hold_quick_possession(s, MIDDLE_THIRD, HEADER_TICKS);
      p->add_performance(20);
    } else {
      p->add_performance(-8);
    }
  }
  return true;
}

void throw_in_and_offside(QUICK_RUN& q, int s) {
  if (utils_random(10) == 0) ++q.stats(s).throw_ins;
  if (q.e.quick_offside_passed_over(s)) return;
  uint8_t index = q.e.quick_pick_offside_player(s);
  if (index == QUICK_NOBODY) return;
  MATCH_PLAYER& p = q.e.players[s][index];
  int chance = utils_random(quick_offside_bound(p));
  if (chance < utils_random(2)) {
    p.add_performance(-15);
    ++q.stats(s).offsides;
  }
}

// The side that lost its fifth player loses 0-3 (or by its opponent's score when higher).
void award(QUICK_RUN& q, int loser) {
  int winner = 1 - loser;
  q.stop = true;
  q.minute_over = true;
  q.stats(loser).goals = 0;
  q.stats(winner).goals = static_cast<uint8_t>(std::max(q.goals(winner), 3));
  write_pair(q, q.f.home_goals, q.f.away_goals);
}

// The player's event, raised with the held possession counted and the credits paid: what it calls
// may read the counters and the performances.
void raise_event(KZ3_MATCH_ENGINE& e, int code, const MATCH_PLAYER* p) {
  e.count_quick_possession();
  e.quick_pay_credits(-1);
  e.raise_player_event(code, p, nullptr);
}

// The side's changes (and the match situation and performances they may read) follow the held
// possession and the credits paid.
void send_off(QUICK_RUN& q, MATCH_PLAYER& p, int side) {
  ++p.red_cards;
  ++q.stats(side).red_cards;
  q.e.count_quick_possession();
  q.e.quick_pay_credits(-1);
  q.e.player_lost(p, 1);
  q.e.quick_team_strengths(side);
  raise_event(q.e, 8184, &p);
}

// Side o may foul: a dismissal or a caution, then a free kick or a penalty. Without a foul side s
// may win a corner.
void foul(QUICK_RUN& q, int s, int o, bool& penalty, bool& set_piece) {
  const int aggression = q.strength(QUICK_AGGRESSION, o);
  int a = utils_random(aggression);
  if (a <= utils_random(1600)) {
    int b = utils_random(q.strength(QUICK_ATTACK, s));
    if (b > utils_random(3000)) {
      set_piece = true;
      ++q.stats(s).corners;
    }
    return;
  }
  ++q.stats(o).fouls;
  a = utils_random(aggression);
  if (a > utils_random(40000)) {
    uint8_t index = q.e.quick_pick_offender(o, 4);
    if (index != QUICK_NOBODY) {
      q.e.players[o][index].add_performance(-250);
      send_off(q, q.e.players[o][index], o);
    }
  } else {
    a = utils_random(aggression);
    if (a > utils_random(1300)) {
      uint8_t index = q.e.quick_pick_offender(o, 2);
      if (index != QUICK_NOBODY) {
        MATCH_PLAYER& p = q.e.players[o][index];
        p.add_performance(-50);
        ++p.cautions;
        ++q.stats(o).yellow_cards;
        if (p.cautions >= 2) send_off(q, p, o);
      }
    }
  }
  if (q.stats(o).red_cards > MOST_DISMISSALS) award(q, o);
  if (utils_random(30) != 0) {
    set_piece = true;
    ++q.stats(o).free_kicks;
  } else {
    penalty = true;
  }
}


// The scorer of the side's goal (null when nobody could be picked) and the goalkeepers who
// conceded it.
MATCH_PLAYER* score_goal(KZ3_MATCH_ENGINE& e, int s, bool penalty) {
  uint8_t index = e.quick_pick_scorer(s, penalty);
  MATCH_PLAYER* scorer = index == QUICK_NOBODY ? nullptr : &e.players[s][index];
  if (scorer) {
    ++scorer->goals;
    scorer->add_performance(475);
  }
  for (MATCH_PLAYER& p : e.players[1 - s])
    if (p.on_pitch() && quick_class(p) == QUICK_GK) ++p.goals_conceded;
  return scorer;
}

// The assister, put off until now, is asked for first: nothing his pick reads has changed since
// the shot.
void goal(QUICK_RUN& q, int s, int o, bool penalty, bool set_piece, const QUICK_ASSIST& assist) {
  KZ3_MATCH_ENGINE& e = q.e;
  const uint8_t assister = e.quick_assister_of(assist);
  MATCH_PLAYER* scorer = score_goal(e, s, penalty);
  if (penalty) {
    raise_event(e, 8143, scorer);
    ++q.stats(s).penalties_scored;
    if (scorer) {
      ++scorer->penalties_taken;
      ++scorer->penalties_scored;
    }
  } else {
    raise_event(e, 8140, scorer);
    if (set_piece) {
      int r = utils_random(4);
      uint8_t& kind = r <= 1 ? q.stats(s).corner_goals : r == 2 ? q.stats(s).set_piece_goals : q.stats(s).free_kick_goals;
      ++kind;
    }
  }
  if (assister != QUICK_NOBODY) {
    ++e.players[s][assister].assists;
    e.players[s][assister].add_performance(350);
  }
  ++q.stats(o).goals_conceded;
  ++q.stats(s).goals;
  side_performance(e, s, 75);
  side_performance(e, o, -67);
  if (q.golden) {
    e.match_over_now = 1;
    q.minute_over = true;
  }
}

void attack(QUICK_RUN& q, int s, int o, bool penalty, bool set_piece) {
  KZ3_MATCH_ENGINE& e = q.e;
  float f = e.quick_ease_factor(s);
  int mine = utils_random(q.strength(QUICK_ATTACK, s));
  int theirs = set_piece ? utils_random(static_cast<int>(f * static_cast<float>(q.strength(QUICK_AERIAL_DEFENCE, o)) * 4.7f))
                         : utils_random(static_cast<int>(f * static_cast<float>(q.strength(QUICK_DEFENCE, o)) * 3.7f));
  auto margin = static_cast<int16_t>(mine - theirs);  // 16-bit, as stored
  QUICK_CREDIT defenders = set_piece ? QUICK_CREDIT_SET_PIECE_DEFENDERS : QUICK_CREDIT_OPEN_DEFENDERS;
  if (margin <= 0) {
    e.hold_quick_possession(o, OWN_THIRD, REPELLED_TICKS);
    e.quick_credit(s, -6, QUICK_CREDIT_ATTACKERS);
    e.quick_credit(o, 40, defenders);
    return;
  }
  e.hold_quick_possession(s, ATTACKING_THIRD, ATTACK_TICKS);
  e.quick_credit(s, 28, QUICK_CREDIT_ATTACKERS);
  e.quick_credit(o, -20, defenders);
  if (utils_random(q.goals(0) + q.goals(1)) > SHOT_GOALS_DRAW_LIMIT) return;
  if (penalty) ++q.stats(s).penalties_taken;
  ++q.stats(s).shots;
  // The assister counts only for a goal: his pick's draws are passed over, the pick made if one comes.
  const QUICK_ASSIST assister = e.quick_defer_assister(s, set_piece);
  int power = set_piece ? utils_random(q.strength(QUICK_AERIAL_ATTACK, s))
                        : utils_random(q.strength(QUICK_FINISHING, s) * (penalty ? 2 : 1));
  if (aim(power) + 30 <= utils_random(ON_TARGET_SPREAD) + ON_TARGET_FLOOR - margin) return;
  ++q.stats(s).shots_on_target;
  e.quick_credit(s, power, set_piece ? QUICK_CREDIT_SET_PIECE_SHOOTERS : QUICK_CREDIT_OPEN_SHOOTERS);
  if (power + 45 <= utils_random(static_cast<int>(static_cast<float>(q.strength(QUICK_KEEPING, o)) * (penalty ? 4.0f : KEEPER_REACH)))) {
    e.quick_credit(o, 225, QUICK_CREDIT_SAVERS);
    if (!penalty) return;
    uint8_t index = e.quick_pick_scorer(s, true);
    if (index == QUICK_NOBODY) return;
    MATCH_PLAYER& taker = e.players[s][index];
    ++taker.penalties_taken;
    taker.add_performance(-500);
    raise_event(e, 8142, &taker);
    return;
  }
  goal(q, s, o, penalty, set_piece, assister);
}

void turn(QUICK_RUN& q, int s) {
  int o = 1 - s;
  passes(q, s, o);
  if (!tackle_and_header(q, s, o)) {
    q.stop = true;
    q.minute_over = true;
    return;
  }
  throw_in_and_offside(q, s);
  bool penalty = false;
  bool set_piece = false;
  foul(q, s, o, penalty, set_piece);
  if (q.minute_over) return;
  attack(q, s, o, penalty, set_piece);
}

// ---- the end of a minute ----

void shoot_out_if_allowed(QUICK_RUN& q) {
  if (q.rule(FIXTURE_RULES_SHOOT_OUT)) match_draw_shootout(&q.e);
}

// A stopped match keeps the score reached; a tie that needs a winner gives the home side one more
// goal when the pair it has written leaves it level.
void stopped(QUICK_RUN& q) {
  bool full_time = q.e.clock <= 90;
  uint8_t& home = full_time ? q.f.home_goals : q.f.home_extra_time;
  uint8_t& away = full_time ? q.f.away_goals : q.f.away_extra_time;
  write_pair(q, home, away);
  bool level = q.second_leg() ? home + q.other_leg(0) == away + q.other_leg(1)
                              : home == away && q.rule(RULES_NEED_WINNER);
  if (level) ++home;
}

bool end_of_normal_time(QUICK_RUN& q) {
  write_pair(q, q.f.home_goals, q.f.away_goals);
  q.e.period_end = EXTRA_FIRST_HALF_END;
  int h = q.goals(0);
  int w = q.goals(1);
  if (q.second_leg() ? h + q.other_leg(0) != w + q.other_leg(1) : h != w) return true;
  // A level second leg is decided on away goals now unless they never count or count only after
  // extra time.
  if (q.second_leg() && !q.rule(FIXTURE_RULE_NO_AWAY_GOALS | FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) &&
      w != q.other_leg(0))
    return true;
  // Extra time, to the first goal under the golden goal; without extra time the shoot-out decides.
  if (q.rule(FIXTURE_RULE_EXTRA_TIME)) {
    q.golden = q.rule(FIXTURE_RULE_GOLDEN_GOAL);
    return false;
  }
  shoot_out_if_allowed(q);
  return true;
}

void end_of_extra_time(QUICK_RUN& q) {
  write_pair(q, q.f.home_extra_time, q.f.away_extra_time);
  int h = q.goals(0);
  int w = q.goals(1);
  if (!q.second_leg()) {
    if (h == w) shoot_out_if_allowed(q);
    return;
  }
  if (h + q.other_leg(0) != w + q.other_leg(1)) return;
  if (q.rule(FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) && w != q.other_leg(0)) return;
  shoot_out_if_allowed(q);
}

// True when the match is over.
bool end_of_minute(QUICK_RUN& q) {
  KZ3_MATCH_ENGINE& e = q.e;
  if (q.stop) {
    stopped(q);
    return true;
  }
  if (e.match_over_now) {
    write_pair(q, q.f.home_extra_time, q.f.away_extra_time);
    return true;
  }
  switch (e.clock) {
    case 45:
      write_pair(q, q.f.home_half_time, q.f.away_half_time);
      e.period_end = SECOND_HALF_END;
      return false;
    case 90: return end_of_normal_time(q);
    case 105: e.period_end = EXTRA_SECOND_HALF_END; return false;
    case 120: end_of_extra_time(q); return true;
    default: return false;
  }
}

// ---- after the match ----

void aggregate(QUICK_RUN& q) {
  if (!q.second_leg()) return;
  bool extra_time = q.f.home_extra_time != FIXTURE_NOT_PLAYED;
  q.f.home_aggregate = static_cast<uint8_t>(q.f.home_aggregate + (extra_time ? q.f.home_extra_time : q.f.home_goals));
  q.f.away_aggregate = static_cast<uint8_t>(q.f.away_aggregate + (extra_time ? q.f.away_extra_time : q.f.away_goals));
}

// A level league match between clubs far apart in reputation may, one time in LATE_WIN_ONE_IN, be won late: rarely,
// so that quick matches end level about as often as fully played ones. The goal counts as a shot on target and a
// goal conceded as any other.
constexpr int LATE_WIN_ONE_IN = 1000;

void late_goal(QUICK_RUN& q) {
  const CLUB* home = q.f.home;
  const CLUB* away = q.f.away;
  if (!home || !away || !q.f.comp || q.f.comp != home->division) return;
  if (q.f.home_goals != q.f.away_goals || q.f.home_goals + q.f.away_goals >= 5) return;
  if (utils_random(LATE_WIN_ONE_IN) != 0) return;
  int side;
  if (home->reputation > away->reputation) {
    side = 0;
  } else if (home->reputation + 250 < away->reputation) {
    side = 1;
  } else {
    return;
  }
  int other = 1 - side;
  KZ3_MATCH_ENGINE& e = q.e;
  e.raise_player_event(8140, score_goal(e, side, false), nullptr);
  ++q.stats(side).goals;
  ++q.stats(side).shots;
  ++q.stats(side).shots_on_target;
  ++q.stats(other).goals_conceded;
  ++(side == 0 ? q.f.home_goals : q.f.away_goals);
}

void injuries(QUICK_RUN& q) {
  if (q.f.comp_id == SIMULATED_COMP) return;
  const bool friendly = !q.f.comp || FRIENDLY::is_friendly_comp(q.f.comp);
  for (auto& side : q.e.players) {
    for (MATCH_PLAYER& p : side) {
      if (!p.on_pitch() || !p.staff || !p.staff->player) continue;
      int limit = 2 * p.staff->player->injury_proneness + 5;
      if (p.condition < 6750.0f) {
        limit += 15;
      } else if (p.condition < 8000.0f) {
        limit += 5;
      }
      int chance = utils_random(limit);
      if (chance < utils_random(400)) continue;
      int severity = utils_random(friendly ? 91 : 102);
      int k = utils_random(10);
      int kind = k == 0 ? 1 : k <= 3 ? 3 : k <= 6 ? 4 : 5;
      q.e.injure_player(kind, severity, &p, nullptr);
    }
  }
}

void ratings(QUICK_RUN& q) {
  KZ3_MATCH_ENGINE& e = q.e;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    if (q.f.comp_id == SIMULATED_COMP) {
      const CLUB* club = e.side_club(side);
      float reputation = club ? static_cast<float>(club->reputation) : 0.0f;
      for (int i = 0; i < 11; ++i) {
        MATCH_PLAYER& p = e.players[side][i];
        float shift = static_cast<float>((p.match_ability - 40) * 50) - (1.6f * reputation - 6000.0f);
        int perf = static_cast<int>(static_cast<float>(p.performance) * (1.0f + shift * 0.00002f));
        p.performance = static_cast<int16_t>(std::clamp(perf, 3500, 12000));
      }
    }
    for (MATCH_PLAYER& p : e.players[side]) {
      int rating = static_cast<int>(static_cast<float>(p.performance + 6000) * 0.0004f + 1.83f);
      p.match_rating = static_cast<int8_t>(std::clamp(rating, 1, 10));
      p.condition_reference = p.condition;
    }
  }
}

void pass_figures(QUICK_RUN& q) {
  for (TEAM_STATS& stats : q.e.team_stats) {
    if (stats.passes < 10) {
      stats.passes = 20;
      stats.passes_completed = static_cast<int16_t>(12 + utils_random(6));
    } else if (stats.passes_completed == stats.passes) {
      stats.passes_completed = static_cast<int16_t>(stats.passes_completed - 1 - utils_random(3));
    }
  }
}

// The minute to go on from: 0 for a new match; after full play the minute reached, kept inside
// the period so that the period's end is still written.
int starting_minute(const KZ3_MATCH_ENGINE& e) {
  int minute = e.clock / TICKS_PER_MINUTE;
  if (e.period_end >= FIRST_HALF_END && e.period_end % TICKS_PER_MINUTE == 0)
    minute = std::min(minute, e.period_end / TICKS_PER_MINUTE - 1);
  return std::max(minute, 0);
}

void clamp_home_strengths(KZ3_MATCH_ENGINE& e) {
  for (int k : {QUICK_DEFENCE, QUICK_ATTACK, QUICK_FINISHING, QUICK_KEEPING}) {
    int away = e.quick_strengths[k][1];
    int low = quick_scale(away, 0.5f);
    int high = quick_scale(away, 2.0f);
    int home = e.quick_strengths[k][0];
    e.quick_strengths[k][0] = static_cast<int16_t>(std::clamp(home, std::min(low, high), std::max(low, high)));
  }
}

}  // namespace

void KZ3_MATCH_ENGINE::quick_simulate() {
  if (!fixture) return;
  QUICK_RUN q{*this, *fixture};
  // Values kept before may have been kept from attributes written directly: take them afresh.
  forget_quick_values();
  clock = static_cast<int16_t>(starting_minute(*this));
  if (clock == 0) period_end = FIRST_HALF_END;
  q.golden = (period_end == EXTRA_FIRST_HALF_END || period_end == EXTRA_SECOND_HALF_END) && q.rule(FIXTURE_RULE_GOLDEN_GOAL);
  for (;;) {
    quick_team_strengths(0);
    quick_team_strengths(1);
    if (match_check_kept() && !kept_quick_values_hold()) match_check_failed("quick play's kept values");
    clamp_home_strengths(*this);
    int r = utils_random(2);
    q.minute_over = false;
    for (int i = 0; i < 2 && !q.minute_over && !match_over_now; ++i) turn(q, r == 1 ? i : 1 - i);
    // The minute's possession, held by its contests, is counted before anything reads it.
    count_quick_possession();
    ++clock;
    // What reads the minute may read the performances.
    quick_pay_credits(-1);
    match_services.quick_minute_played(this);
    if (match_check_kept() && !kept_quick_picks_hold()) match_check_failed("quick play's kept picks");
    if (end_of_minute(q)) break;
  }
  quick_finish();
}

void KZ3_MATCH_ENGINE::quick_finish() {
  if (!fixture) return;
  QUICK_RUN q{*this, *fixture};
  aggregate(q);
  late_goal(q);
  injuries(q);
  ratings(q);
  pass_figures(q);
  quick_possession_shares();
}

// Before the first goal the defence after the hour is scaled by this factor: whole, neither
// holding back nor firmer, so that quick matches end level about as often as fully played ones.
constexpr float GOALLESS_LATE_DEFENCE = 1.0f;

// A side far ahead (other-leg goals counted) meets a defence scaled by its lead in this match, at
// least the whole defence; before the first goal, after the hour, by GOALLESS_LATE_DEFENCE.
float KZ3_MATCH_ENGINE::quick_ease_factor(int side) const {
  const int other = 1 - side;
  const int margin = team_stats[side].goals - team_stats[other].goals;
  int lead = margin;
  if (fixture && fixture->home_aggregate != FIXTURE_NOT_PLAYED) {
    const int carried[MATCH_SIDES] = {fixture->home_aggregate, fixture->away_aggregate};
    lead += carried[side] - carried[other];
  }
  if (lead > 3) return static_cast<float>(std::max(margin, 1));
  if (team_stats[0].goals || team_stats[1].goals) return 1.0f;
  return clock <= 60 ? 1.0f : GOALLESS_LATE_DEFENCE;
}
