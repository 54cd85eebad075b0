// A played cup fixture: the tie it belongs to, the decision of the match or of the two legs, and
// what follows: the second leg's rules, a replay, a decider, or the winner going on.
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/cup.h"
#include "code/comp/cup_internal.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr int POINTS_SERIES_DECIDER_DAYS = 4;
constexpr int DECIDER_DAYS = 7;
constexpr int POINTS_WON = 3;
constexpr int POINTS_TARGET = -6;
constexpr uint8_t PENALTIES = FIXTURE_OUTCOME_PENALTIES;

// Result bytes under the points series are running counters read as signed bytes; the wrap of
// the byte is kept.
int8_t counter(uint8_t byte) { return static_cast<int8_t>(byte); }
void take(uint8_t& byte, int points) { byte = static_cast<uint8_t>(byte - points); }

// Goals after extra time; none when it was not played (the byte read signed is negative).
int extra(uint8_t byte) { return counter(byte); }

// Marks the winner of a match decided after full time: 1 becomes 2, under the points series it
// loses 3, else the code.
void mark_winner(uint8_t& byte, uint16_t rules, uint8_t code) {
  if (byte == CUP_OUTCOME_ONE_EACH) byte = CUP_OUTCOME_MATCHES_WON;
  else if (rules & CUP_RULE_POINTS_SERIES) take(byte, POINTS_WON);
  else byte = code;
}

// Who won one match of a block: 1 home, 2 away, 0 level after full time, extra time and penalties.
int block_winner(const uint8_t* s) {
  if (s[0] != s[1]) return s[0] > s[1] ? 1 : 2;
  if (extra(s[4]) >= 0 && s[4] != s[5]) return s[4] > s[5] ? 1 : 2;
  if (s[6] != FIXTURE_NOT_PLAYED && s[6] != s[7]) return s[6] > s[7] ? 1 : 2;
  return 0;
}

// The seeding rules of a level match or tie: the higher seed, named by the rule, goes through.
int seed_rule(uint16_t rules, uint8_t& home, uint8_t& away) {
  if (rules & CUP_RULE_HIGHER_SEED) {
    home = CUP_OUTCOME_HIGHER_SEED;
    return CUP_HOME_WINS;
  }
  if (rules & CUP_RULE_AWAY_HIGHER_SEED) {
    away = CUP_OUTCOME_HIGHER_SEED;
    return CUP_AWAY_WINS;
  }
  return CUP_UNDECIDED;
}

// Home and away exchanged; a match played at the home club's ground moves to the other club's.
void exchange_grounds(FIXTURE& f) {
  const bool at_home_ground = f.home && f.home->stadium && f.home->stadium->id == f.stadium_id;
  cup_swap_clubs(f);
  if (!at_home_ground) return;
  f.stadium = f.home ? f.home->stadium : nullptr;
  f.stadium_id = f.stadium ? f.stadium->id : -1;
}

void clear_scores(FIXTURE& f) {
  f.home_goals = f.away_goals = f.home_half_time = f.away_half_time = FIXTURE_NOT_PLAYED;
  f.home_extra_time = f.away_extra_time = f.home_penalties = f.away_penalties = FIXTURE_NOT_PLAYED;
  f.home_aggregate = f.away_aggregate = FIXTURE_NOT_PLAYED;
}
}  // namespace

int CUP::find_tie(const FIXTURE* fixture) {
  if (!fixture) {
    ERROR_REPORT();
    return -1;
  }
  const int r = fixture->round_index;
  if (!ties || !entries || r < 0 || r >= meetings) return -1;
  for (int t = 0; t < rounds[r].tie_count; ++t) {
    const CUP_TIE& tie = ties[r][t];
    for (int16_t side : {tie.home, tie.away})
      if (side >= 0 && entries[side].club && entries[side].club->id == fixture->home_id) return t;
  }
  return -1;
}

int CUP::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  if (!fixture) {
    ERROR_REPORT();
    return -1;
  }
  const int stage = static_cast<int8_t>(fixture->stage_index);
  if (stage_index == COMP_MAIN_OBJECT && stage >= 0) {
    if (stage > last_stage || !has_stage(stage)) {
      ERROR_REPORT();
      return 0;
    }
    return next_stages[stage]->process_fixture(fixture, match);
  }
  if (stage != stage_index) return 0;
  // The season and the tie are checked before anything is booked: a stale fixture or one that
  // matches no tie counts for nothing.
  if (fixture->year < season) return -1;
  const int t = find_tie(fixture);
  if (t < 0) {
    ERROR_REPORT();
    return -1;
  }
  const int r = fixture->round_index;
  CUP_TIE& tie = ties[r][t];
  const int m = tie.extra_matches + tie.first_leg_done;
  if (m > 2) {
    ERROR_REPORT();
    return -1;
  }
  if (COMP_STATS* store = comp_stats_of(this); store && match) store->process_match(fixture, match, 0, 0);
  const CUP_ROUND& row = rounds[r];
  if (row.gate_share > 0 && league_services.add_competition_income) {
    if (fixture->home) league_services.add_competition_income(fixture->home, row.gate_share);
    if (fixture->away) league_services.add_competition_income(fixture->away, row.gate_share);
  }
  cup_scores_of(*fixture, tie.scores[m]);
  int outcome = row.legs == 2 && m != 2 ? decide_tie(&tie, fixture) : fixture_winner(fixture);
  const bool home_is_tie_home = tie.home >= 0 && entries[tie.home].club && entries[tie.home].club->id == fixture->home_id;
  tie.home_outcome = home_is_tie_home ? fixture->home_outcome : fixture->away_outcome;
  tie.away_outcome = home_is_tie_home ? fixture->away_outcome : fixture->home_outcome;
  switch (outcome) {
    case CUP_FIRST_LEG_DONE:
      first_leg_done(tie, fixture);
      return CUP_FIRST_LEG_DONE;
    case CUP_UNDECIDED:
      if (meetings == 1 && row.legs == 1 && tie.extra_matches >= row.replays && tie.next_tie < 0)
        return shared_trophy(tie, r, fixture, match);
      // A drawn match after which no further match may be played (a one-round cup whose tie
      // leads on, or a tie that has had its third match) goes to the higher seed.
      if ((meetings == 1 && row.legs == 1 && tie.extra_matches >= row.replays) || m == 2) {
        outcome = decide_by_seed(tie, fixture);
        break;
      }
      return replay(tie, fixture, m);
    case CUP_NEEDS_DECIDER:
      if (m == 2) {
        outcome = decide_by_seed(tie, fixture);
        break;
      }
      decider(tie, fixture);
      return 1;
    case CUP_HOME_WINS:
    case CUP_AWAY_WINS:
      break;
    default:
      ERROR_REPORT();
      return -1;
  }
  const bool fixture_home_won = outcome == CUP_HOME_WINS;
  advance(r, t, fixture_home_won == home_is_tie_home, fixture, match);
  return 1;
}

// Nothing is left to decide the tie: the higher seed goes through, a seeded draw between equal
// seeds, with the outcome code of the higher seed.
int CUP::decide_by_seed(const CUP_TIE& tie, FIXTURE* fixture) {
  const int8_t home_seed = tie.home >= 0 ? entries[tie.home].seed : 0;
  const int8_t away_seed = tie.away >= 0 ? entries[tie.away].seed : 0;
  bool tie_home = home_seed != away_seed ? home_seed < away_seed : utils_random(2) == 0;
  const bool home_is_tie_home = tie.home >= 0 && entries[tie.home].club && entries[tie.home].club->id == fixture->home_id;
  const bool fixture_home = tie_home == home_is_tie_home;
  (fixture_home ? fixture->home_outcome : fixture->away_outcome) = CUP_OUTCOME_HIGHER_SEED;
  return fixture_home ? CUP_HOME_WINS : CUP_AWAY_WINS;
}

int CUP::shared_trophy(CUP_TIE& tie, int r, FIXTURE* fixture, MATCH_RECORD* match) {
  for (int16_t side : {tie.home, tie.away}) {
    if (side < 0) continue;
    entries[side].fate = CUP_FATE_WINNER;
    announce_fate(entries[side].club, CUP_FATE_WINNER, stage_index, fixture, match);
    stamp_club_stage(side, r);
  }
  check_finished();
  return 1;
}

int CUP::fixture_winner(FIXTURE* f) {
  if (!f) {
    ERROR_REPORT();
    return -1;
  }
  const uint16_t rules = f->rules;
  uint8_t& home = f->home_outcome;
  uint8_t& away = f->away_outcome;
  if (rules & CUP_RULE_MATCHES_WON) home = away = CUP_OUTCOME_ONE_EACH;
  if (f->home_goals != f->away_goals) {
    const bool home_won = f->home_goals > f->away_goals;
    uint8_t& winner = home_won ? home : away;
    mark_winner(winner, rules, winner);
    return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
  }
  if ((rules & FIXTURE_RULE_EXTRA_TIME) && f->home_extra_time != f->away_extra_time) {
    const bool home_won = extra(f->home_extra_time) > extra(f->away_extra_time);
    mark_winner(home_won ? home : away, rules, FIXTURE_OUTCOME_EXTRA_TIME);
    return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
  }
  if (rules & (FIXTURE_RULE_PENALTIES | FIXTURE_RULE_LONG_SHOOT_OUT)) {
    if (f->home_penalties != f->away_penalties) {
      const bool home_won = f->home_penalties > f->away_penalties;
      const uint8_t code = (rules & FIXTURE_RULE_PENALTIES) ? PENALTIES : FIXTURE_OUTCOME_SHOOT_OUT;
      mark_winner(home_won ? home : away, rules, code);
      return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
    }
    ERROR_REPORT();
  }
  if (const int seeded = seed_rule(rules, home, away)) return seeded;
  if (rules & CUP_RULE_POINTS_SERIES) {
    take(home, 1);
    take(away, 1);
    if (counter(home) != counter(away)) return counter(home) < counter(away) ? CUP_HOME_WINS : CUP_AWAY_WINS;
    const int8_t home_seed = seed_of_club(f->home_id), away_seed = seed_of_club(f->away_id);
    return home_seed < away_seed ? CUP_HOME_WINS : CUP_AWAY_WINS;
  }
  return CUP_UNDECIDED;
}

int8_t CUP::seed_of_club(int32_t club_id) const {
  for (int i = 0; entries && i < team_count; ++i)
    if (entries[i].club && entries[i].club->id == club_id) return entries[i].seed;
  return 0;
}

int CUP::decide_tie(CUP_TIE* tie, FIXTURE* f) {
  const uint16_t rules = f->rules;
  uint8_t& home = f->home_outcome;
  uint8_t& away = f->away_outcome;
  const uint8_t* first = tie->scores[0];
  if (!tie->first_leg_done) {
    if (rules & CUP_RULE_MATCHES_WON) {
      // A level first leg counts for the away team.
      (block_winner(first) == 1 ? home : away) = CUP_OUTCOME_ONE_EACH;
    } else if (rules & CUP_RULE_POINTS_SERIES) {
      points_for_match(first, home, away);
    }
    return CUP_FIRST_LEG_DONE;
  }
  const uint8_t* second = tie->scores[1];
  if (rules & CUP_RULE_MATCHES_WON) {
    // The tie's home team is the first leg's home team and this fixture's away team.
    const bool first_home_won = block_winner(first) == 1;
    const bool second_home_won = block_winner(second) == 1;
    if (first_home_won != second_home_won) {
      // The same team won both legs.
      uint8_t& winner = second_home_won ? home : away;
      winner = CUP_OUTCOME_MATCHES_WON;
      return second_home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
    }
    home = away = CUP_OUTCOME_ONE_EACH;
    return CUP_NEEDS_DECIDER;
  }
  if (rules & CUP_RULE_POINTS_SERIES) {
    points_for_match(second, home, away);
    if (counter(home) <= POINTS_TARGET) return CUP_HOME_WINS;
    if (counter(away) <= POINTS_TARGET) return CUP_AWAY_WINS;
    return CUP_NEEDS_DECIDER;
  }
  return decide_on_aggregate(first, second, rules, home, away);
}

// 3 off the winner's byte of the match, or 1 off both when it was level after all three.
void CUP::points_for_match(const uint8_t* scores, uint8_t& home, uint8_t& away) {
  const int winner = block_winner(scores);
  if (winner == 1) take(home, POINTS_WON);
  else if (winner == 2) take(away, POINTS_WON);
  else {
    take(home, 1);
    take(away, 1);
  }
}

// Two legs on aggregate; this fixture is the second leg, its home team the tie's away team.
int CUP::decide_on_aggregate(const uint8_t* first, const uint8_t* second, uint16_t rules, uint8_t& home,
                             uint8_t& away) {
  // Totals of this fixture's home team (the first leg's away team) and away team.
  const int home_total = first[1] + second[0];
  const int away_total = first[0] + second[1];
  if (home_total != away_total) return home_total > away_total ? CUP_HOME_WINS : CUP_AWAY_WINS;
  if (const int seeded = seed_rule(rules, home, away)) return seeded;
  if ((rules & FIXTURE_RULE_EXTRA_TIME) && extra(second[4]) >= 0) {
    const int home_after = first[1] + second[4], away_after = first[0] + second[5];
    // Away goals after extra time: this fixture's home team scored its away goals in the first
    // leg, its away team now, extra time included.
    if ((rules & FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME) && home_after == away_after) {
      const int home_away_goals = first[1], away_away_goals = second[5];
      if (home_away_goals != away_away_goals) {
        const bool home_won = home_away_goals > away_away_goals;
        (home_won ? home : away) = CUP_OUTCOME_AWAY_GOALS;
        return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
      }
    } else {
      const int home_extra = second[4] - second[0], away_extra = second[5] - second[1];
      if (home_extra != away_extra) {
        const bool home_won = home_extra > away_extra;
        (home_won ? home : away) = FIXTURE_OUTCOME_EXTRA_TIME;
        return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
      }
    }
  }
  if (!(rules & (FIXTURE_RULE_NO_AWAY_GOALS | FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME))) {
    const int home_away_goals = first[1], away_away_goals = second[1];
    if (home_away_goals != away_away_goals) {
      const bool home_won = home_away_goals > away_away_goals;
      (home_won ? home : away) = CUP_OUTCOME_AWAY_GOALS;
      return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
    }
  }
  if (rules & (FIXTURE_RULE_PENALTIES | FIXTURE_RULE_LONG_SHOOT_OUT)) {
    if (second[6] != second[7]) {
      const bool home_won = second[6] > second[7];
      (home_won ? home : away) = (rules & FIXTURE_RULE_PENALTIES) ? PENALTIES : FIXTURE_OUTCOME_SHOOT_OUT;
      return home_won ? CUP_HOME_WINS : CUP_AWAY_WINS;
    }
    ERROR_REPORT();
  }
  return CUP_NEEDS_DECIDER;
}

// The first leg is done: the second leg takes its goals (or its result bytes) and its rules.
void CUP::first_leg_done(CUP_TIE& tie, FIXTURE* f) {
  tie.first_leg_done = 1;
  if (!fixture_calendar) return;
  const DATE next = fixture_date(*f).add_days(1);
  FIX_POSITION position{next.year, next.day, 0};
  FIXTURE* second = fixture_calendar->find_next_fixture(&position, 1, comp_id(), f->round_index, f->away_id, f->home_id);
  if (!second) {
    ERROR_REPORT();
    return;
  }
  if (f->rules & (CUP_RULE_MATCHES_WON | CUP_RULE_POINTS_SERIES)) {
    second->home_outcome = f->away_outcome;
    second->away_outcome = f->home_outcome;
    return;
  }
  second->home_aggregate = f->away_goals;
  second->away_aggregate = f->home_goals;
  carry_second_leg_rules(second, tie);
}

int CUP::replay(CUP_TIE& tie, FIXTURE* played, int m) {
  const CUP_ROUND& row = rounds[played->round_index];
  FIXTURE f = *played;
  DATE date = fixture_date(*played);
  if (tie.extra_matches == 0) date = date.add_days(row.leg_gap);
  fixture_set_date(&f, date);
  if (fixture_calendar) fixture_calendar->redate_fixture(f);
  f.time_slot = cup_slot_for(fixture_date(f));
  ++tie.extra_matches;
  f.round_code = static_cast<int16_t>(comp_round_base(played->round_code) + (tie.extra_matches == 1 ? 1 : 2));
  exchange_grounds(f);
  f.match_word = static_cast<uint16_t>(f.match_word & ~CUP_MATCH_WORD_CLEARED);
  clear_scores(f);
  f.match_number = -1;
  f.home_outcome = f.away_outcome = 0;
  if (m == 0) {
    f.rules = row.rules[1];
    if (row.replays >= 2) f.match_word |= CUP_MATCH_WORD_REPLAY_FOLLOWS;
    else f.match_word = static_cast<uint16_t>(f.match_word & ~CUP_MATCH_WORD_REPLAY_FOLLOWS);
  } else {
    f.rules = row.rules[2];
    f.match_word = static_cast<uint16_t>(f.match_word & ~CUP_MATCH_WORD_REPLAY_FOLLOWS);
  }
  cup_not_in_the_past(f);
  if (fixture_calendar) fixture_calendar->add_fixture(f, 1);
  return 1;
}

void CUP::decider(CUP_TIE& tie, FIXTURE* played) {
  const CUP_ROUND& row = rounds[played->round_index];
  const bool series = (played->rules & CUP_RULE_POINTS_SERIES) != 0;
  FIXTURE f = *played;
  const DATE date = fixture_date(*played).add_days(series ? POINTS_SERIES_DECIDER_DAYS : DECIDER_DAYS);
  fixture_set_date(&f, date);
  f.time_slot = cup_slot_for(date);
  clear_scores(f);
  ++tie.extra_matches;
  f.round_code = static_cast<int16_t>(comp_round_base(played->round_code) + (row.replays ? 1 : 5));
  if (!series) exchange_grounds(f);
  f.rules = row.rules[2];
  f.match_word = static_cast<uint16_t>(f.match_word & ~(CUP_MATCH_WORD_CLEARED | CUP_MATCH_WORD_REPLAY_FOLLOWS));
  f.match_number = -1;
  cup_not_in_the_past(f);
  if (fixture_calendar) fixture_calendar->add_fixture(f, 1);
}
