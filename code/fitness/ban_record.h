#pragma once
// The records of bans and of each player's links to the ruling bodies that count his bookings, as
// the discipline manager keeps them in memory, in "discipline.dat" and in "ban_history.tmp"
// (byte-packed, little-endian).
#include <cstdint>

#include "framework/date.h"

constexpr int RULING_BODY_COUNT = 42;
constexpr uint8_t NO_BODY = 255;
constexpr int BODY_SLOTS = 4;  // 0 national league, 1 national cup or second, 2 continental, 3 world
constexpr int WORLD_SLOT = 3;
constexpr uint8_t WORLD_BODY = 0;
constexpr uint8_t TIME_BAN = 255;   // the matches byte of a ban counted in days
constexpr int16_t MATCH_BAN = -1;   // the days of a ban counted in matches

// Ban reasons.
enum BAN_REASON : uint8_t {
  BAN_POINTS = 0,
  BAN_YELLOW_CARDS = 1,
  BAN_RED_CARD = 2,
  BAN_MISCONDUCT = 3,
  BAN_SUCCESSIVE_YELLOWS = 4,
  BAN_ILLEGAL_SUBSTANCE = 5,
  BAN_INVALID_PASSPORT = 6,
};
constexpr uint8_t BAN_FURTHER = 0x01;  // added to a ban he already had
constexpr uint8_t BAN_GLOBAL = 0x02;   // a world-body ban that counts in every competition
constexpr uint8_t BAN_NOT_APPEALABLE = 0x04;  // weighs against an appeal

#pragma pack(push, 1)
struct BAN_RECORD {
  uint8_t matches = TIME_BAN;  // matches of a match ban; 255 a time ban
  uint8_t served = 0;
  int16_t days = MATCH_BAN;  // days of a time ban; -1 a match ban
  DATE start;                // the first day of the ban
  uint8_t bodies[BODY_SLOTS] = {NO_BODY, NO_BODY, NO_BODY, NO_BODY};  // by slot
  uint8_t reason = BAN_MISCONDUCT;
  int16_t count = 0;  // points or cards
  uint8_t flags = 0;

  // A record of the ban table is free when it is neither a match nor a time ban.
  bool free() const { return matches == TIME_BAN && days == MATCH_BAN; }
  bool time_ban() const { return matches == TIME_BAN; }
};
static_assert(sizeof(BAN_RECORD) == 20, "a ban is stored as 20 bytes");

// A player's link to one body: the body's number and his record's index in its table.
struct BODY_LINK {
  uint8_t body = NO_BODY;
  int32_t index = -1;
};
static_assert(sizeof(BODY_LINK) == 5, "a body link is stored as 5 bytes");

struct PLAYER_DISCIPLINE {
  BODY_LINK slots[BODY_SLOTS];
  int32_t history_first = -1;  // his chain in "ban_history.tmp"
  int32_t history_last = -1;
  uint8_t parked = 0;  // his entries in the parked list
};
static_assert(sizeof(PLAYER_DISCIPLINE) == 29, "a player's discipline record is stored as 29 bytes");

// One entry of the index of world-body bans, ordered by nation and then staff id.
struct BANNED_PLAYER_ENTRY {
  int32_t staff_id;
  int32_t nation_id;
};
static_assert(sizeof(BANNED_PLAYER_ENTRY) == 8, "an index entry is stored as 8 bytes");

// A national or continental link parked while the player is on loan abroad.
struct PARKED_BODY_SLOT {
  int32_t staff_id;
  uint8_t slot;  // 0-2
  BODY_LINK link;
};
static_assert(sizeof(PARKED_BODY_SLOT) == 10, "a parked link is stored as 10 bytes");
#pragma pack(pop)

// Whether a stored ban can be taken as it stands: known bodies and reason, a date near the game's.
// A free record is always sound.
bool ban_record_sound(const BAN_RECORD& ban);
// Whether a stored date lies within two hundred years of today, on a real day of the year.
bool stored_date_sound(const DATE& date);
