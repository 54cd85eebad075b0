#pragma once
// What the cup's source files share about the fixtures they make.
#include <cstdint>

#include "code/comp/fixture.h"
#include "framework/date.h"
#include "framework/game_entry.h"

// Match-word bits: a level score is followed by a replay; bits every new cup fixture clears.
constexpr uint16_t CUP_MATCH_WORD_REPLAY_FOLLOWS = 0x0400;
constexpr uint16_t CUP_MATCH_WORD_CLEARED = 0x0100 | 0x0200 | 0x0800;

// The time slot of a cup match on the date: Afternoon at weekends (weekday 5 or 6), else Evening.
inline uint8_t cup_slot_for(const DATE& date) { return date.weekday() >= 5 ? 1 : 2; }

// A fixture dated today or earlier moves to tomorrow.
inline void cup_not_in_the_past(FIXTURE& fixture) {
  if (!(current_date < fixture_date(fixture))) fixture_set_date(&fixture, current_date.add_days(1));
}

// Home and away exchanged: clubs, ids and first-team flags.
inline void cup_swap_clubs(FIXTURE& f) {
  CLUB* club = f.home;
  f.home = f.away;
  f.away = club;
  const int32_t id = f.home_id;
  f.home_id = f.away_id;
  f.away_id = id;
  const uint8_t first_team = f.home_first_team;
  f.home_first_team = f.away_first_team;
  f.away_first_team = first_team;
}
