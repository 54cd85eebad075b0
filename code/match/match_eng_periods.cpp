// The end of each period of a fully played match: half-time, the end of normal time with the
// decision on extra time, away goals and shoot-outs, the half-time of extra time and its end (or
// a golden goal); the scores go into the fixture. Also a side's score situation and the closing
// commentary of each side.
#include "code/comp/fixture.h"
#include "code/comp/round_codes.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"

namespace {

constexpr int16_t ENDED_AFTER_NORMAL_TIME = 0;
constexpr int16_t ENDED_AFTER_EXTRA_TIME = 1;
constexpr int16_t ROUND_FINAL_TIE = 130;
constexpr int16_t ROUND_DECIDING_TIE = 150;

// The other-leg goals, 255 (no other leg) counting as -1.
int other_leg(uint8_t byte) { return byte == FIXTURE_NOT_PLAYED ? -1 : byte; }

void all_break_recovery(KZ3_MATCH_ENGINE& e, uint8_t end_flag) {
  for (auto& side : e.players)
    for (MATCH_PLAYER& p : side) p.break_recovery(end_flag);
}

void kick_off_pending(KZ3_MATCH_ENGINE& e) {
  e.restart = RESTART_KICK_OFF;
  e.kickoff_announced = 0;
}

// A new period starts with a kick-off by the side whose turn it is.
void next_kick_off(KZ3_MATCH_ENGINE& e) {
  if (e.ball_holder) e.ball_holder->lose_possession();
  kick_off_pending(e);
  e.possession_side = e.next_kickoff_side;
  e.next_kickoff_side = static_cast<uint8_t>(1 - e.next_kickoff_side);
}

void closing_events(KZ3_MATCH_ENGINE& e) {
  e.side_closing_events(0);
  e.side_closing_events(1);
}

void write_pair(const KZ3_MATCH_ENGINE& e, uint8_t& home, uint8_t& away) {
  home = e.team_stats[0].goals;
  away = e.team_stats[1].goals;
}

// The match ends at the final whistle (`ended` 0 after normal time, 1 after extra time).
uint8_t final_whistle(KZ3_MATCH_ENGINE& e, int16_t ended, int stats_kind) {
  e.update_team_stats(stats_kind);
  kick_off_pending(e);
  e.period_end = ended;
  all_break_recovery(e, 1);
  return 4;
}

// A period after a break: its event, the clock back at the end of the last period, the new
// period's end and the kick-off.
void next_period(KZ3_MATCH_ENGINE& e, int event, int16_t clock, int16_t period_end) {
  e.raise_team_event(event, 0);
  e.clock = clock;
  e.added_time = 0;
  e.period_end = period_end;
  next_kick_off(e);
}

uint8_t extra_time(KZ3_MATCH_ENGINE& e) {
  e.update_team_stats(990);
  next_period(e, 8434, SECOND_HALF_END, EXTRA_FIRST_HALF_END);
  return 2;
}

uint8_t half_time(KZ3_MATCH_ENGINE& e) {
  write_pair(e, e.fixture->home_half_time, e.fixture->away_half_time);
  e.raise_team_event(8433, 0);
  e.clock = FIRST_HALF_END;
  e.added_time = 0;
  e.update_team_stats(990);
  // The players recover before the second half's kick-off is set (after the event: both draw).
  all_break_recovery(e, 0);
  e.period_end = SECOND_HALF_END;
  next_kick_off(e);
  return 1;
}

// The score of a tie at a whistle: this match's goals, written into the fixture's pair, and the
// other leg's (-1 each without one).
struct TIE_SCORE {
  int home, away, other_leg_home, other_leg_away;
  bool has_leg;
};

TIE_SCORE score_at_whistle(KZ3_MATCH_ENGINE& e, uint8_t& home, uint8_t& away) {
  write_pair(e, home, away);
  const FIXTURE& f = *e.fixture;
  return {home, away, other_leg(f.home_aggregate), other_leg(f.away_aggregate), f.home_aggregate != FIXTURE_NOT_PLAYED};
}

// A level tie goes to the shoot-out its rules hold (penalties first); any other ends with the
// closing commentary.
void shoot_out_or_close(KZ3_MATCH_ENGINE& e, bool level) {
  const uint16_t rules = e.fixture->rules;
  if ((rules & FIXTURE_RULE_PENALTIES) && level) {
    e.shootout_state = SHOOT_OUT_PENALTIES_DUE;
  } else if ((rules & FIXTURE_RULE_LONG_SHOOT_OUT) && level) {
    e.shootout_state = SHOOT_OUT_LONG_DUE;
  } else {
    closing_events(e);
  }
}

uint8_t end_of_normal_time(KZ3_MATCH_ENGINE& e) {
  FIXTURE& f = *e.fixture;
  const TIE_SCORE s = score_at_whistle(e, f.home_goals, f.away_goals);
  const int h = s.home;
  const int w = s.away;
  const int x = s.other_leg_home;
  const bool level = h + x == s.other_leg_away + w;
  // Away goals decide a level second leg at full time unless they never count or count only after
  // extra time (then, without extra time, the shoot-out decides).
  const bool away_goals_decide =
      level && s.has_leg && !(f.rules & (FIXTURE_RULE_NO_AWAY_GOALS | FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME)) && w != x;
  if (!(f.rules & FIXTURE_RULE_EXTRA_TIME)) {
    if (away_goals_decide) {
      closing_events(e);
    } else {
      shoot_out_or_close(e, level);
    }
    return final_whistle(e, ENDED_AFTER_NORMAL_TIME, 0);
  }
  if (level && !away_goals_decide) return extra_time(e);
  closing_events(e);
  return final_whistle(e, ENDED_AFTER_NORMAL_TIME, 0);
}

uint8_t extra_half_time(KZ3_MATCH_ENGINE& e) {
  next_period(e, 8435, EXTRA_FIRST_HALF_END, EXTRA_SECOND_HALF_END);
  return 3;
}

uint8_t golden_goal(KZ3_MATCH_ENGINE& e) {
  write_pair(e, e.fixture->home_extra_time, e.fixture->away_extra_time);
  closing_events(e);
  return final_whistle(e, ENDED_AFTER_EXTRA_TIME, 1);
}

uint8_t end_of_extra_time(KZ3_MATCH_ENGINE& e) {
  FIXTURE& f = *e.fixture;
  const TIE_SCORE s = score_at_whistle(e, f.home_extra_time, f.away_extra_time);
  const int h2 = s.home;
  const int w2 = s.away;
  const int x = s.other_leg_home;
  bool level = (f.rules & FIXTURE_RULES_SHOOT_OUT) != 0;
  if (s.has_leg) {
    level = level && h2 + x == s.other_leg_away + w2;
    if (f.rules & FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) level = level && w2 == x;
  }
  const bool even_extra_time = h2 - f.home_goals == w2 - f.away_goals;
  shoot_out_or_close(e, even_extra_time && level);
  return final_whistle(e, ENDED_AFTER_EXTRA_TIME, 1);
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::period_completed() {
  if (restart == RESTART_PENALTY) return 0;
  const int c = clock;
  const int a = added_time;
  switch (period_end) {
    case ENDED_AFTER_NORMAL_TIME:
    case ENDED_AFTER_EXTRA_TIME: return 4;
    case FIRST_HALF_END: return c <= FIRST_HALF_END + a ? 0 : half_time(*this);
    case SECOND_HALF_END: return c <= SECOND_HALF_END + a ? 0 : end_of_normal_time(*this);
    case EXTRA_FIRST_HALF_END:
      if (match_over_now) return golden_goal(*this);
      return c <= EXTRA_FIRST_HALF_END + a ? 0 : extra_half_time(*this);
    case EXTRA_SECOND_HALF_END:
      if (!match_over_now && c <= EXTRA_SECOND_HALF_END + a) return 0;
      return end_of_extra_time(*this);
    default:
      match_diagnostic_format("KZ3_MATCH_ENGINE::period_completed() - Invalid 'period: %d'", period_end);
      return 0;
  }
}

int8_t KZ3_MATCH_ENGINE::side_result(int side, int extra_goal, SIDE_RESULT* out) const {
  SIDE_RESULT r;
  const int other = 1 - side;
  r.goals_for = team_stats[side].goals + extra_goal;
  r.goals_against = team_stats[other].goals;
  if (fixture) {
    const FIXTURE& f = *fixture;
    r.is_leg_three = comp_round_leg(f.round_code) == 3;
    if (f.home_aggregate != FIXTURE_NOT_PLAYED) {
      r.has_aggregate = true;
      const int carried[MATCH_SIDES] = {f.home_aggregate, f.away_aggregate};
      r.goals_for += carried[side];
      r.goals_against += carried[other];
      const bool away_goals_count =
          !(f.rules & FIXTURE_RULE_NO_AWAY_GOALS) && (!(f.rules & FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) || period_end > SECOND_HALF_END);
      if (r.goals_for == r.goals_against && away_goals_count) {
        r.wins_on_away_goals = side == 0 ? team_stats[1].goals < f.home_aggregate
                                         : team_stats[1].goals + extra_goal > f.home_aggregate;
      }
    }
  }
  if (out) *out = r;
  if (r.wins_on_away_goals) return 1;
  int difference = r.goals_for - r.goals_against;
  return static_cast<int8_t>(difference < -128 ? -128 : difference > 127 ? 127 : difference);
}

namespace {

// The commentary of a deciding result for the side: 8561 a won final tie, 8560 a deciding league
// result or a won deciding tie; 0 none.
int deciding_event(const KZ3_MATCH_ENGINE& e, int side) {
  const FIXTURE& f = *e.fixture;
  SIDE_RESULT r;
  const bool won = e.side_result(side, 0, &r) > 0 && !r.is_leg_three;
  const bool division = match_services.comp_is_club_division(f.comp_id);
  if (f.stage_code == 0 && !division && f.round_code == ROUND_FINAL_TIE && won) return 8561;
  if (division) return match_services.league_result_decides(&f, e.side_club(side)) ? 8560 : 0;
  if (f.round_code == ROUND_DECIDING_TIE && won) return 8560;
  return 0;
}

// The average match rating of the side's starting eleven and its substitutes who came on.
float average_rating(const KZ3_MATCH_ENGINE& e, int side) {
  float sum = 0.0f;
  int count = 0;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = e.players[side][i];
    if (i >= 11 && p.minute_on == MINUTE_NONE) continue;
    sum += static_cast<float>(p.match_rating);
    ++count;
  }
  return count ? sum / static_cast<float>(count) : 0.0f;
}

// A watched match: a win, or a poor showing for the side's reputation.
void watched_closing_event(KZ3_MATCH_ENGINE& e, int side) {
  SIDE_RESULT r;
  e.side_result(side, 0, &r);
  if (r.goals_for > r.goals_against || (r.goals_for == r.goals_against && r.wins_on_away_goals)) {
    e.raise_team_event(8480, side);
    return;
  }
  const float rating = average_rating(e, side);
  const auto home = static_cast<float>(e.club_reputation[0]);
  const auto away = static_cast<float>(e.club_reputation[1]);
  const bool poor = side == 0 ? rating < 7.0f && (rating / 2.0f - 2.0f) * away < home
                              : rating < 6.67f && (rating / 2.0f - 2.0f) * home < 0.8f * away;
  if (poor) e.raise_team_event(8481, side);
}

}  // namespace

void KZ3_MATCH_ENGINE::side_closing_events(int side) {
  if (!fixture) return;
  if (int event = deciding_event(*this, side)) {
    raise_team_event(event, side);
  } else if (viewed) {
    watched_closing_event(*this, side);
  }
  if (side == 1 && !match_over_now && deciding_event(*this, 0) == 0) raise_team_event(8193, 0);
}
