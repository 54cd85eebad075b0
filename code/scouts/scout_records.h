// The records of the human managers' scouting: a request to have a person assessed by the club's
// scouts, and what a scout saw of a player (one observation, the stuff of the report news 5006).
// Byte-packed, little-endian: memory and saves alike.
#pragma once
#include <cstdint>

#include "code/database/record_utils.h"
#include "framework/date.h"

#pragma pack(push, 1)
struct SCOUT_REPORT {
  int32_t club_id;    // the human-run club that asked
  int32_t person_id;  // the person to assess
  DATE date;          // the day of the request; the long-past date once a scout has seen him
  uint8_t watch_count;
};
static_assert(sizeof(SCOUT_REPORT) == 17, "a scouting request is stored as 17 bytes");

struct SCOUT_OBSERVATION {
  RESULT_REF match;  // the watched match, from the player's side
  STAFF_REF player;
  STAFF_REF scout;
  uint8_t search_slot;
  int32_t club_id;         // the observing club
  int32_t permit_outcome;  // with permit note 1: 1 he would get a permit, 0 he would have difficulty
  uint8_t permit_note;     // 1 needs a permit, 2 his second nationality spares him one, 0 nothing
  uint8_t age;
  int16_t positions;  // position flags
  uint8_t present;    // verdicts 0-5
  uint8_t potential;
  int32_t at_match;       // 1 seen at a match
  int32_t reserve_match;  // 1 that match was a reserve match
  int8_t kind;            // 1 requested report, 2 the scout was impressed, -1 no observation
};
static_assert(sizeof(SCOUT_OBSERVATION) == 103, "an observation is 103 bytes");
#pragma pack(pop)

constexpr int8_t OBSERVATION_NONE = -1;
constexpr int8_t OBSERVATION_REQUESTED = 1;
constexpr int8_t OBSERVATION_IMPRESSED = 2;
