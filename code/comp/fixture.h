#pragma once
// One match of the simulated world as the fixture calendar holds it in memory. The calendar's
// working files keep a 79-byte packed form in which the four links are ids; here they are
// pointers, rebuilt from the ids when a fixture is read.
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct DATE;
struct STADIUM;

// Score bytes that are not goals.
constexpr uint8_t FIXTURE_NOT_PLAYED = 255;
constexpr uint8_t FIXTURE_POSTPONED = 254;
constexpr uint8_t FIXTURE_ABANDONED = 253;

// Fixture types the calendar treats apart, and the match-word bits it reads.
constexpr uint8_t FIXTURE_TYPE_FRIENDLY = 1;  // friendlies and reserve matches
constexpr uint8_t FIXTURE_TYPE_LEAGUE = 2;
constexpr uint8_t FIXTURE_TYPE_ACCOMPANYING = 9;  // 'B' and Under-21 internationals
constexpr uint16_t FIXTURE_B_INTERNATIONAL = 0x0100;
constexpr uint16_t FIXTURE_UNDER_21_INTERNATIONAL = 0x0200;
constexpr uint16_t FIXTURE_KEEP_DATE = 0x0800;
constexpr uint8_t FIXTURE_NOT_TELEVISED = 255;
// Bits of the rule word: how a tie that needs a winner is decided.
constexpr uint16_t FIXTURE_RULE_PENALTIES = 0x0001;
constexpr uint16_t FIXTURE_RULE_EXTRA_TIME = 0x0002;
constexpr uint16_t FIXTURE_RULE_NO_AWAY_GOALS = 0x0004;
constexpr uint16_t FIXTURE_RULE_LONG_SHOOT_OUT = 0x0020;  // the 35-yard shoot-out
constexpr uint16_t FIXTURE_RULE_GOLDEN_GOAL = 0x0080;
constexpr uint16_t FIXTURE_RULE_AWAY_GOALS_AFTER_EXTRA_TIME = 0x4000;
// The rules under which a tie still level at the end goes to a shoot-out.
constexpr uint16_t FIXTURE_RULES_SHOOT_OUT = FIXTURE_RULE_PENALTIES | FIXTURE_RULE_LONG_SHOOT_OUT;
// The outcome byte of the side that won a tie after extra time, on penalties or in the shoot-out.
constexpr uint8_t FIXTURE_OUTCOME_EXTRA_TIME = 3;
constexpr uint8_t FIXTURE_OUTCOME_PENALTIES = 4;
constexpr uint8_t FIXTURE_OUTCOME_SHOOT_OUT = 5;
// The outcome byte of a tie won on penalties under the rule word `rules`.
constexpr uint8_t fixture_penalty_outcome(uint16_t rules) {
  return (rules & FIXTURE_RULE_LONG_SHOOT_OUT) ? FIXTURE_OUTCOME_SHOOT_OUT : FIXTURE_OUTCOME_PENALTIES;
}

struct FIXTURE {
  int32_t comp_id = -1;       // index of the competition record and of the running competitions
  int32_t stadium_id = -1;    // the venue, -1 none
  int32_t match_number = -1;  // the played match in the match store, -1 none
  int32_t home_id = -1;
  int32_t away_id = -1;
  CLUB_COMP* comp = nullptr;
  STADIUM* stadium = nullptr;
  CLUB* home = nullptr;
  CLUB* away = nullptr;
  int16_t latest_year = 0;  // the latest date to which the fixture may be moved
  int16_t latest_day = 0;
  int16_t year = 0;  // the fixture's date
  int16_t day = 0;   // day of the year from 0
  int16_t season = 0;
  int16_t referee = -1;  // OFFICIAL index
  int16_t round_code = 0;
  int16_t stage_code = 0;  // 0 the competition's main stage
  int16_t round_index = 0;
  int16_t tag = 0;
  uint16_t rules = 0;
  uint8_t type = 0;
  uint8_t broadcast = 255;
  uint8_t reserved = 0;
  uint8_t home_outcome = 0;
  uint8_t away_outcome = 0;
  uint8_t time_slot = 0;
  uint8_t home_first_team = 1;
  uint8_t away_first_team = 1;
  uint8_t stage_index = 255;
  // Full-time goals (home also the status: 255 not played, 254 postponed, 253 abandoned),
  // half-time, after extra time (read as signed: negative when none), shoot-out and aggregates;
  // all start at 255.
  uint8_t home_goals = 255;
  uint8_t away_goals = 255;
  uint8_t home_half_time = 255;
  uint8_t away_half_time = 255;
  uint8_t home_extra_time = 255;
  uint8_t away_extra_time = 255;
  uint8_t home_penalties = 255;
  uint8_t away_penalties = 255;
  uint8_t home_aggregate = 255;
  uint8_t away_aggregate = 255;
  uint16_t match_word = 0;
  uint8_t flags = 0;  // bits 0x03: the main national squad is needed
};

// Not played yet (neither played, postponed nor abandoned).
inline bool fixture_unplayed(const FIXTURE& fixture) { return fixture.home_goals == FIXTURE_NOT_PLAYED; }
// Whether two fixtures have the same 79 stored bytes.
bool fixture_same(const FIXTURE& a, const FIXTURE& b);
// The fixture's date, and setting it (year and day).
DATE fixture_date(const FIXTURE& fixture);
void fixture_set_date(FIXTURE* fixture, const DATE& date);
// The club's side flag (1 first team, 0 reserve side) in the fixture, -1 when it does not play.
int fixture_side_of(const FIXTURE& fixture, const CLUB* club);
