#pragma once
// The stored form of a fixture: 79 bytes, byte-packed, little-endian, as saved games and the
// calendar's working files keep it. The four links are 4-byte fields on disk: written as 1 where
// the fixture holds the link and 0 where it does not, and rebuilt from the ids when read.
#include <cstdint>

struct FIXTURE;

#pragma pack(push, 1)
struct FIXTURE_RECORD {
  int32_t comp_id;
  int32_t stadium_id;
  int32_t match_number;
  int32_t home_id;
  int32_t away_id;
  uint32_t comp_link;
  uint32_t stadium_link;
  uint32_t home_link;
  uint32_t away_link;
  int16_t latest_year;
  int16_t latest_day;
  int16_t year;
  int16_t day;
  int16_t season;
  int16_t referee;
  int16_t round_code;
  int16_t stage_code;
  int16_t round_index;
  int16_t tag;
  uint16_t rules;
  uint8_t type;
  uint8_t broadcast;
  uint8_t reserved;
  uint8_t home_outcome;
  uint8_t away_outcome;
  uint8_t time_slot;
  uint8_t home_first_team;
  uint8_t away_first_team;
  uint8_t stage_index;
  uint8_t home_goals;
  uint8_t away_goals;
  uint8_t home_half_time;
  uint8_t away_half_time;
  uint8_t home_extra_time;
  uint8_t away_extra_time;
  uint8_t home_penalties;
  uint8_t away_penalties;
  uint8_t home_aggregate;
  uint8_t away_aggregate;
  uint16_t match_word;
};
#pragma pack(pop)
static_assert(sizeof(FIXTURE_RECORD) == 79, "a fixture is stored as 79 bytes");

// The stored form of the fixture.
FIXTURE_RECORD fixture_to_record(const FIXTURE& fixture);
// The fixture of a stored record, every link null.
FIXTURE fixture_from_record(const FIXTURE_RECORD& record);
// The fixture with every byte zero: no competition, no clubs, no links (the "no fixture" value of
// records that hold one fixture or none).
FIXTURE fixture_none();
// Whether the fixture's day (0-365) and time slot (0-2) can lie in the calendar.
bool fixture_date_valid(const FIXTURE& fixture);
// Rebuilds the four links from the ids: competition, home and away club must lie in their tables,
// the stadium in its table or be -1. False, with the links left null, when an id does not.
bool fixture_relink(FIXTURE& fixture);
