// A match not played on its date goes back into the calendar as a fresh copy on a new date.
#include "code/match_day/match_replay.h"

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/match_day/match_conditions.h"

void match_day_replay_later(const FIXTURE& fixture) {
  if (!fixture_calendar) return;
  FIXTURE copy = fixture;
  copy.home_goals = copy.away_goals = copy.home_half_time = copy.away_half_time = FIXTURE_NOT_PLAYED;
  copy.home_extra_time = copy.away_extra_time = copy.home_penalties = copy.away_penalties = FIXTURE_NOT_PLAYED;
  copy.match_word = static_cast<uint16_t>(copy.match_word & ~FIXTURE_WEATHER_BITS);
  fixture_calendar->redate_fixture(copy);
  fixture_calendar->add_fixture(copy, 1);
}
