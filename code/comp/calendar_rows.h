#pragma once
// The rows of competition calendars (COMP::build_calendar): a league's match days and a cup's
// rounds. Cups write their rounds byte for byte into their working files, so the layouts are a
// file format: packed, little-endian, at the offsets asserted below.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One placing of a single match: where and when a round's or match day's k-th fixture is moved.
struct CUP_MATCH_SLOT {
  int32_t venue_rule;  // for the moved match
  int8_t weekday;      // -1..6 (0 Monday)
  int8_t time_slot;    // -1..2
  int8_t kind;         // -1 unused (ends the list); 0-2 television picks with news; 3 a move without
                       // news; 4 (first slot of a league day) the day's fixtures keep their date
};
static_assert(sizeof(CUP_MATCH_SLOT) == 7, "CUP_MATCH_SLOT is stored as 7 bytes");

constexpr int CALENDAR_MATCH_SLOTS = 8;
constexpr int8_t MATCH_SLOT_UNUSED = -1;
constexpr int8_t MATCH_SLOT_MOVE = 3;

// A calendar row's slots with none in use (no match of the row is moved).
inline void clear_match_slots(CUP_MATCH_SLOT (&slots)[CALENDAR_MATCH_SLOTS]) {
  for (CUP_MATCH_SLOT& slot : slots) slot = CUP_MATCH_SLOT{0, -1, -1, MATCH_SLOT_UNUSED};
}

// One match day of a league calendar.
struct SCHEDULE_DAY {
  int16_t day;          // day of the year from 0
  int16_t year_offset;  // from the league's season
  uint8_t time_slot;    // 1 Afternoon, 2 Evening
  CUP_MATCH_SLOT slots[CALENDAR_MATCH_SLOTS];
  int32_t venue_rule;
};
static_assert(sizeof(SCHEDULE_DAY) == 65, "SCHEDULE_DAY is stored as 65 bytes");
static_assert(offsetof(SCHEDULE_DAY, slots) == 5 && offsetof(SCHEDULE_DAY, venue_rule) == 61, "SCHEDULE_DAY layout");

// Cup rule word bits that the calendars read.
constexpr uint16_t CUP_RULE_MATCH_SLOTS = 0x0100;  // the round's match slots apply

// One round of a cup.
struct CUP_ROUND {
  int16_t draw_day;
  int8_t draw_year_offset;
  int16_t match_day;
  int8_t match_year_offset;
  uint8_t time_slot;
  int16_t round_code;    // a multiple of 10; 140 in the last row marks the third-place match
  int16_t round_number;  // the row's index, carried into the fixtures
  uint16_t draw_options;
  uint16_t rules[3];     // first match, second match (second leg or replay), third match
  int32_t venue_rule;
  uint8_t fixture_type;
  int16_t team_count;
  int16_t tie_count;
  int16_t entering_count;
  int16_t first_entering;
  uint8_t replays;
  uint8_t legs;      // 1 single match, 2 home and away
  uint8_t leg_gap;   // days from the first match to the second leg or a replay
  CUP_MATCH_SLOT slots[CALENDAR_MATCH_SLOTS];
  uint8_t placing_code;
  int32_t gate_share;
  int32_t winner_prize;
  int32_t loser_prize;
};
static_assert(sizeof(CUP_ROUND) == 104, "CUP_ROUND is stored as 104 bytes");
static_assert(offsetof(CUP_ROUND, match_day) == 3 && offsetof(CUP_ROUND, round_code) == 7 &&
                  offsetof(CUP_ROUND, rules) == 13 && offsetof(CUP_ROUND, venue_rule) == 19 &&
                  offsetof(CUP_ROUND, team_count) == 24 && offsetof(CUP_ROUND, replays) == 32 &&
                  offsetof(CUP_ROUND, slots) == 35 && offsetof(CUP_ROUND, placing_code) == 91 &&
                  offsetof(CUP_ROUND, loser_prize) == 100,
              "CUP_ROUND layout");
#pragma pack(pop)
