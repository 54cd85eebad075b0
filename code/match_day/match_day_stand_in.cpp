// Results drawn by reputation for the fixtures of a time slot when the match engine does not play
// them, with the weather's postponements and abandonments and a shoot-out where a winner is needed.
#include "code/match_day/match_day_stand_in.h"

#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/reserve_comp.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_services.h"
#include "code/match_day/match_conditions.h"
#include "code/match_day/match_replay.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/officials/officials_manager.h"
#include "code/weather/weather.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/utils.h"

void (*match_day_stand_in_observer)(const FIXTURE& fixture) = nullptr;

namespace {
int reputation_of(const CLUB* club) { return club && club->reputation > 0 ? club->reputation : 1; }

// Goals of one side from `chances` chances, each scoring with a chance that grows with the
// side's share of the two reputations (home sides a little more).
int goals_from(int chances, int own, int other, bool home) {
  const int percent = 8 + 30 * own / (own + other) + (home ? 4 : 0);
  int goals = 0;
  for (int i = 0; i < chances; ++i)
    if (utils_random(100) < percent) ++goals;
  return goals;
}

// Shoot-out: five kicks each, then one each until they differ.
void shoot_out(FIXTURE& f) {
  int home = 0, away = 0;
  for (int kick = 0; kick < 5; ++kick) {
    home += utils_random(4) != 0;
    away += utils_random(4) != 0;
  }
  while (home == away) {
    home += utils_random(4) != 0;
    away += utils_random(4) != 0;
  }
  f.home_penalties = static_cast<uint8_t>(home);
  f.away_penalties = static_cast<uint8_t>(away);
  const bool home_won = home > away;
  const uint8_t how = fixture_penalty_outcome(f.rules);
  (home_won ? f.home_outcome : f.away_outcome) = how;
}

bool uses_aggregate(const FIXTURE& f) { return f.home_aggregate != FIXTURE_NOT_PLAYED; }

// Level in the match, or over both legs when the fixture keeps an aggregate.
bool level(const FIXTURE& f, int home, int away) {
  if (uses_aggregate(f)) return f.home_aggregate + home == f.away_aggregate + away;
  return home == away;
}

bool home_wins(const FIXTURE& f, int home, int away) {
  if (uses_aggregate(f)) return f.home_aggregate + home > f.away_aggregate + away;
  return home > away;
}

// The weather test when the slot is gathered: a postponed fixture stays in today's list with the
// home byte 254, its news goes to both clubs and a copy is played on a new date.
bool postponed_by_weather(FIXTURE& fixture) {
  const int result = weather_data ? weather_data->postponement_test(&fixture) : 0;
  if (!(result & WEATHER_POSTPONE)) return false;
  const FIXTURE replay = fixture;
  fixture.home_goals = FIXTURE_POSTPONED;
  WEATHER::post_postponement_news(&fixture, result);
  match_day_replay_later(replay);
  return true;
}

// The weather as a match's set-up takes it: the test run afresh leaves its postpone and abandon
// bits in the match word, and the abandon bit stops play on a pitch that may stop it.
bool abandoned_by_weather(FIXTURE& fixture) {
  MATCH_CONDITIONS conditions{};
  match_services.match_weather(&conditions, &fixture);
  const int pitch = match_services.pitch_condition(&conditions, &fixture);
  const int bits = match_services.weather_abandonment(&fixture) & 3;
  fixture.match_word = static_cast<uint16_t>((fixture.match_word & ~FIXTURE_WEATHER_BITS) | (bits << 12));
  if ((fixture.match_word & FIXTURE_WEATHER_ABANDON) && pitch_may_abandon(pitch)) return true;
  fixture.match_word = static_cast<uint16_t>(fixture.match_word & ~FIXTURE_WEATHER_BITS);
  return false;
}

// An abandoned match keeps the home byte 253 and its aggregates as they were; its record is stored
// with 253 for the goals.
void abandon(FIXTURE& fixture, MATCH_RECORD& record, uint8_t home_aggregate, uint8_t away_aggregate) {
  fixture.home_goals = FIXTURE_ABANDONED;
  fixture.home_aggregate = home_aggregate;
  fixture.away_aggregate = away_aggregate;
  record.teams[0].goals = record.teams[1].goals = FIXTURE_ABANDONED;
}
}  // namespace

void match_day_stand_in_result(FIXTURE& f, MATCH_RECORD& record) {
  const int home_rep = reputation_of(f.home), away_rep = reputation_of(f.away);
  const int home_first = goals_from(3, home_rep, away_rep, true);
  const int away_first = goals_from(3, away_rep, home_rep, false);
  int home = home_first + goals_from(3, home_rep, away_rep, true);
  int away = away_first + goals_from(3, away_rep, home_rep, false);
  f.home_half_time = static_cast<uint8_t>(home_first);
  f.away_half_time = static_cast<uint8_t>(away_first);
  f.home_goals = static_cast<uint8_t>(home);
  f.away_goals = static_cast<uint8_t>(away);
  const bool decide = f.rules & (FIXTURE_RULE_PENALTIES | FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_LONG_SHOOT_OUT);
  if (decide && level(f, home, away) && (f.rules & FIXTURE_RULE_EXTRA_TIME)) {
    home += goals_from(1, home_rep, away_rep, true);
    away += goals_from(1, away_rep, home_rep, false);
    f.home_extra_time = static_cast<uint8_t>(home);
    f.away_extra_time = static_cast<uint8_t>(away);
    if (!level(f, home, away)) (home_wins(f, home, away) ? f.home_outcome : f.away_outcome) = FIXTURE_OUTCOME_EXTRA_TIME;
  }
  if (decide && level(f, home, away)) shoot_out(f);
  if (uses_aggregate(f)) {
    f.home_aggregate = static_cast<uint8_t>(f.home_aggregate + home);
    f.away_aggregate = static_cast<uint8_t>(f.away_aggregate + away);
  }
  std::memset(&record, 0, sizeof record);
  record.home_id = f.home_id;
  record.away_id = f.away_id;
  record.day = f.day;
  record.year = f.year;
  match_services.match_weather(&record.conditions, &f);
  for (int side = 0; side < 2; ++side) record.teams[side].goals = side ? f.away_goals : f.home_goals;
  record.attendance = f.home ? f.home->attendance : 0;
  record.player_of_the_match = -1;
  record.mode = 1;  // quick
  record.length_minutes = static_cast<int16_t>(f.home_extra_time != FIXTURE_NOT_PLAYED ? 120 : 90);
  for (MATCH_RECORD_TEAM& team : record.teams)
    for (MATCH_RECORD_PLAYER& player : team.players) {
      player.staff_id = -1;
      player.player_id = -1;
      player.sent_off_minute = player.substituted_minute = player.came_on_minute = MATCH_RECORD_NO_MINUTE;
    }
}

int match_day_stand_in_play(const DATE& date, int slot, int) {
  FIX_MAN* calendar = fixture_calendar;
  if (!calendar || calendar->year() != date.year) return 0;
  // Reserve matches whose clubs can no longer field a side are called off first.
  reserve_drop_unfit_fixtures(date, slot);
  // Copies first: a competition that processes a result may add or move fixtures of the slot.
  BYTE_LIST copies;
  calendar->list_fixtures(date.year, date.day, slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
  int played = 0;
  for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
    FIXTURE* fixture = calendar->find_fixture(*reinterpret_cast<const FIXTURE*>(node->data));
    if (!fixture || !fixture_unplayed(*fixture) || !fixture->home || !fixture->away) continue;
    if (postponed_by_weather(*fixture)) {
      if (match_day_stand_in_observer) match_day_stand_in_observer(*fixture);
      continue;
    }
    officials_appoint_referee(fixture);
    const bool abandoned = abandoned_by_weather(*fixture);
    const uint8_t home_aggregate = fixture->home_aggregate, away_aggregate = fixture->away_aggregate;
    MATCH_RECORD record;
    match_day_stand_in_result(*fixture, record);
    if (abandoned) abandon(*fixture, record, home_aggregate, away_aggregate);
    ++played;
    // A quick reserve match is not kept.
    if (match_stats_data && fixture->comp_id != named_index::RESERVE) match_stats_data->file_record(fixture, &record);
    if (match_day_stand_in_observer) match_day_stand_in_observer(*fixture);
    if (abandoned) {
      WEATHER::post_abandonment_news(fixture, (fixture->match_word & FIXTURE_WEATHER_BITS) >> 12);
      match_day_replay_later(*fixture);
    } else if (COMP* comp = comp_table_get(fixture->comp_id)) {
      comp->process_fixture(fixture, &record);
    }
  }
  return played;
}
