#pragma once
// The record entries that the competition records and the club records share. They are stored
// as they lie (packed) inside record blocks and working files:
//   RECORD_RUN_ENTRY        20 bytes: a run's length, the date it began and the date of its
//                           latest game
//   RECORD_VALUE_ENTRY      24 bytes: 16 bytes of values, then a date
//   RECORD_ATTENDANCE_ENTRY 35 bytes: an attendance and the match (RESULT_REF)
//   RECORD_PLAYER_MATCH     56 bytes: a count, the person and the match
//   RECORD_AGE_ENTRY        63 bytes: a date of birth, the person and the match
#include <cstdint>

#include "code/database/record_utils.h"
#include "framework/date.h"

#pragma pack(push, 1)
struct RECORD_RUN_ENTRY {
  int32_t length = 0;
  DATE start;
  DATE latest;
};
static_assert(sizeof(RECORD_RUN_ENTRY) == 20, "RECORD_RUN_ENTRY is stored as 20 bytes");

struct RECORD_VALUE_ENTRY {
  int32_t values[4] = {};
  DATE date;
};
static_assert(sizeof(RECORD_VALUE_ENTRY) == 24, "RECORD_VALUE_ENTRY is stored as 24 bytes");

struct RECORD_ATTENDANCE_ENTRY {
  int32_t attendance = -1;
  RESULT_REF match;
};
static_assert(sizeof(RECORD_ATTENDANCE_ENTRY) == 35, "RECORD_ATTENDANCE_ENTRY is stored as 35 bytes");

struct RECORD_PLAYER_MATCH {
  uint8_t count = 255;
  STAFF_REF person;
  RESULT_REF match;
};
static_assert(sizeof(RECORD_PLAYER_MATCH) == 56, "RECORD_PLAYER_MATCH is stored as 56 bytes");

struct RECORD_AGE_ENTRY {
  DATE birth_date;
  STAFF_REF person;
  RESULT_REF match;
};
static_assert(sizeof(RECORD_AGE_ENTRY) == 63, "RECORD_AGE_ENTRY is stored as 63 bytes");
#pragma pack(pop)

