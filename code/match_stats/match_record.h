#pragma once
// MATCH_RECORD: one played match as the match store keeps it (3,450 bytes, packed, little-endian).
// It is written raw to the store's working file, so every field, width and offset is part of the
// file format. A record is made zero-filled; the builder writes what it fills and leaves the rest.
//
// The record holds the clubs and date, where the ball was, attendance and gate, the player of the
// match and the referee, the engine's mode and clock, up to 50 key events, a team block per side
// (home first) with its statistics, shape, manager and 20 player entries (0-10 the starting
// eleven, 11-19 the substitutes), the reference to the match's events in the event logs, and the
// weather. Bytes copied from the match engine by position keep the engine's meaning.
//
// Fields are read and written by value: a packed field is never bound to a reference or pointer.
#include <cstddef>
#include <cstdint>

#include "code/match_day/match_conditions.h"

constexpr int MATCH_RECORD_PLAYERS = 20;
constexpr int MATCH_RECORD_STARTERS = 11;
constexpr int MATCH_RECORD_KEY_EVENTS = 50;
constexpr int MATCH_RECORD_PERIODS = 5;  // first half, second half, extra time, whole match, last five minutes
constexpr int MATCH_RECORD_SLOTS = 11;   // formation slots
// A minute field that holds no minute (-1 as a signed byte).
constexpr uint8_t MATCH_RECORD_NO_MINUTE = 255;
// Byte 0 of the key event after the last one, when fewer than 50 were taken.
constexpr uint8_t MATCH_RECORD_KEY_EVENTS_END = 255;

// Key event kinds.
enum MATCH_KEY_EVENT_KIND : uint8_t {
  KEY_EVENT_GOAL = 1,
  KEY_EVENT_OWN_GOAL = 2,  // counts for the other side
  KEY_EVENT_PENALTY_SCORED = 3,
  KEY_EVENT_PENALTY_MISSED = 4,
  KEY_EVENT_SENT_OFF = 5,
  KEY_EVENT_INJURED = 6,
  KEY_EVENT_SHOOT_OUT_A = 7,  // shoot-out kicks: the minute byte holds the kick's order
  KEY_EVENT_SHOOT_OUT_B = 8,
};

#pragma pack(push, 1)
struct MATCH_RECORD_KEY_EVENT {
  uint8_t side;    // bit 0: the away side; bits 1-7 the gathering order + 1 while sorting
  uint8_t player;  // entry index in the side's team block
  uint8_t kind;    // MATCH_KEY_EVENT_KIND
  uint8_t minute;  // the kick's order for the shoot-out kinds
};
static_assert(sizeof(MATCH_RECORD_KEY_EVENT) == 4, "a key event is 4 bytes");

struct MATCH_RECORD_PLAYER {
  int32_t staff_id;   // -1 for an empty slot
  int32_t player_id;  // -1 none
  int32_t first_name_id;
  int32_t second_name_id;
  int32_t common_name_id;
  uint8_t birth_date[8];  // a DATE
  uint8_t shirt;          // 0 for an empty slot
  int8_t formation_slot;  // 0-10 on the pitch, negative off it
  uint8_t previous_slot;  // the match player's state byte after the formation slot
  uint8_t injured;        // the match player's byte after the rating
  uint8_t condition;      // condition at the end / 100
  // The engine's counters 12, 15, 13, 14, 10, 11, 16, 17.
  uint8_t goals;
  uint8_t goals_conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t assists;
  uint8_t dribbles;
  uint8_t fouls_committed;
  uint8_t fouls_suffered;
  uint8_t offsides;  // the engine's counter 19
  uint8_t yellow_cards;
  uint8_t red_cards;  // non-zero when sent off
  uint8_t first_card_reason;
  uint8_t second_card_reason;
  uint8_t substituted_minute;  // 255 none
  uint8_t attribute_43;
  uint8_t came_on_minute;  // 255 none
  uint8_t injured_minute;  // 255 none
  uint8_t sent_off_minute;  // 255 none
  uint8_t rating;
  int16_t condition_figure;
  int16_t current_reputation;
  int16_t home_reputation;
  int16_t world_reputation;
  // The engine's counters 1-9.
  uint8_t passes_attempted;
  uint8_t passes_completed;
  uint8_t key_passes;
  uint8_t challenges;
  uint8_t tackles;  // tackles won
  uint8_t key_tackles;
  uint8_t aerial_duels;
  uint8_t aerial_won;
  uint8_t key_aerials;
  uint8_t interceptions;  // the engine's counter 18
  uint8_t reserved;
};
static_assert(sizeof(MATCH_RECORD_PLAYER) == 73, "a match record's player entry is 73 bytes");
static_assert(offsetof(MATCH_RECORD_PLAYER, shirt) == 28 && offsetof(MATCH_RECORD_PLAYER, goals) == 33);
static_assert(offsetof(MATCH_RECORD_PLAYER, sent_off_minute) == 52);
static_assert(offsetof(MATCH_RECORD_PLAYER, passes_attempted) == 62);

struct MATCH_RECORD_TEAM {
  uint8_t goals;
  uint8_t shootout_goals;
  // The engine's team counters 6, 4, 5, 7, 8, 9.
  uint8_t goals_conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t goals_from_corners;
  uint8_t goals_from_indirect_free_kicks;
  uint8_t goals_from_direct_free_kicks;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t corners;
  uint8_t free_kicks;
  uint8_t throw_ins;
  uint8_t fouls;
  uint8_t offsides;
  uint8_t yellow_cards;
  uint8_t red_cards;
  int16_t passes_attempted;  // non-zero once the match counted its detailed figures
  int16_t passes_completed;
  int16_t tackles;
  int16_t tackles_won;
  int16_t headers;
  int16_t headers_won;
  int16_t team_figure;  // the engine's figure after the header figures
  // The engine's five-period shares: possession, then the ball in the side's defensive, middle and
  // attacking third.
  uint8_t possession[MATCH_RECORD_PERIODS];
  uint8_t defence_share[MATCH_RECORD_PERIODS];
  uint8_t middle_share[MATCH_RECORD_PERIODS];
  uint8_t attack_share[MATCH_RECORD_PERIODS];
  uint8_t kit;      // 1 home, 2 away, 3 third
  uint8_t captain;  // entry index 0-19
  int16_t positions[MATCH_RECORD_SLOTS];        // general POSITION_FLAGS of the formation slots
  int16_t extra_positions[MATCH_RECORD_SLOTS];  // extra general POSITION_FLAGS
  int32_t team_instructions;
  int32_t manager_id;  // -1 none
  int16_t manager_current_reputation;
  int16_t manager_home_reputation;
  int16_t manager_world_reputation;
  int16_t club_reputation;
  MATCH_RECORD_PLAYER players[MATCH_RECORD_PLAYERS];
};
static_assert(sizeof(MATCH_RECORD_TEAM) == 1573, "a match record's team block is 1,573 bytes");
static_assert(offsetof(MATCH_RECORD_TEAM, possession) == 31 && offsetof(MATCH_RECORD_TEAM, kit) == 51);
static_assert(offsetof(MATCH_RECORD_TEAM, positions) == 53 && offsetof(MATCH_RECORD_TEAM, players) == 113);

// Where the match's events lie in the event logs.
struct EVENT_LOG_REF {
  int32_t position;
  int32_t count;
  int32_t generation;
  uint8_t human;  // 1 the human pair of logs, 0 the computer pair
};
static_assert(sizeof(EVENT_LOG_REF) == 13, "an event-log reference is 13 bytes");

struct MATCH_RECORD {
  int32_t home_id;
  int32_t away_id;
  int16_t day;  // of the year, from 0
  int16_t year;
  // Ticks with the ball in rows 0-3, 4-7, 8-11 of the engine's pitch, and all ticks; per period.
  int16_t territory[4][MATCH_RECORD_PERIODS];
  int32_t attendance;
  int32_t gate;                 // 0 in a live record
  int32_t player_of_the_match;  // player id, -1 none
  int32_t referee;              // official id, -1 none
  uint8_t reserved[8];
  uint8_t mode;            // 0 full, anything else quick
  int16_t length_minutes;  // the engine clock / 11
  int16_t period_end;
  int16_t pass_count;
  int32_t shoot_out;  // 1 when the match went to a shoot-out
  MATCH_RECORD_KEY_EVENT key_events[MATCH_RECORD_KEY_EVENTS];
  MATCH_RECORD_TEAM teams[2];  // home, away
  EVENT_LOG_REF event_log;
  MATCH_CONDITIONS conditions;

  // Copies every field of the source record into this one.
  void assign(const MATCH_RECORD& source) { *this = source; }
};
static_assert(sizeof(MATCH_RECORD) == 3450, "MATCH_RECORD is 3,450 bytes");
static_assert(offsetof(MATCH_RECORD, attendance) == 52 && offsetof(MATCH_RECORD, mode) == 76);
static_assert(offsetof(MATCH_RECORD, key_events) == 87 && offsetof(MATCH_RECORD, teams) == 287);
static_assert(offsetof(MATCH_RECORD, event_log) == 3433 && offsetof(MATCH_RECORD, conditions) == 3446);
static_assert(offsetof(MATCH_RECORD, teams) + offsetof(MATCH_RECORD_TEAM, players) == 400);
#pragma pack(pop)

// Whether the entry took part: a starter with a staff and a player id, or a substitute who came on
// (entries 0-10 start, 11-19 sit on the bench).
inline bool match_record_player_played(const MATCH_RECORD_PLAYER& entry, int index) {
  if (entry.staff_id == -1 || entry.player_id == -1) return false;
  return index < MATCH_RECORD_STARTERS || entry.came_on_minute != MATCH_RECORD_NO_MINUTE;
}
