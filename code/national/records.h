// The national teams' stored records: each nation's pools and three squad levels, a tournament
// squad in force and a club's players away on a date. Packed, little-endian: memory and
// national_teams.dat alike.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/date.h"

// The squad levels: the main squad and the 'B' squad of the main side, the second side's squad.
constexpr int SQUAD_LEVEL_MAIN = 0;
constexpr int SQUAD_LEVEL_B = 1;
constexpr int SQUAD_LEVEL_SECOND = 2;
constexpr int SQUAD_LEVELS = 3;
constexpr int POOL_GROUPS = 4;  // 0 goalkeepers, 1 defenders, 2 midfielders, 3 the rest
constexpr int MAIN_POOL_FULL = 100;
constexpr int YOUTH_POOL_FULL = 50;
constexpr int POOL_LEAST = 10;
constexpr int16_t POOL_NO_SCORE = 10000;  // the lowest score of a group just reset
constexpr int16_t TOURNAMENT_NO_EXPIRY = 1000;

#pragma pack(push, 1)
struct POOL_GROUP {
  uint8_t count;
  uint8_t capacity;
  int16_t lowest;  // the lowest score in the group
};
static_assert(sizeof(POOL_GROUP) == 4, "a pool group is 4 bytes");

struct SQUAD_LEVEL_BLOCK {
  DATE selected_on;  // the date the squad was last chosen or extended
  DATE until;        // the last date the squad covers
  uint8_t max_size;
  uint8_t min_size;  // 0: incomplete, picked again at the next fixture
  uint8_t locked;    // a human manager confirmed the squad
  uint8_t free_additions;
};
static_assert(sizeof(SQUAD_LEVEL_BLOCK) == 20, "a squad level block is 20 bytes");

struct NATION_TEAM_RECORD {
  int16_t nationals;            // staff whose first nation this is, counted at a new game
  int16_t international_count;  // full, 'B' and Under 21 internationals played
  int32_t current_competition;  // competition id, -1 none
  int32_t main_start;           // start in the main pool array
  uint8_t main_size;
  POOL_GROUP main_groups[POOL_GROUPS];
  int32_t youth_start;
  uint8_t youth_size;
  POOL_GROUP youth_groups[POOL_GROUPS];
  SQUAD_LEVEL_BLOCK levels[SQUAD_LEVELS];
};
static_assert(sizeof(NATION_TEAM_RECORD) == 110, "a nation's team record is 110 bytes");
static_assert(offsetof(NATION_TEAM_RECORD, main_groups) == 13 && offsetof(NATION_TEAM_RECORD, youth_start) == 29 &&
                  offsetof(NATION_TEAM_RECORD, youth_groups) == 34 && offsetof(NATION_TEAM_RECORD, levels) == 50,
              "NATION_TEAM_RECORD layout");

// A squad picked for a fixture of a major tournament.
struct TOURNAMENT_SQUAD_ENTRY {
  int32_t side_id;
  int32_t comp_id;
  DATE from;       // the fixture date less 10 days
  int16_t expiry;  // day of the year, TOURNAMENT_NO_EXPIRY none set
};
static_assert(sizeof(TOURNAMENT_SQUAD_ENTRY) == 18, "a tournament squad entry is 18 bytes");

// The number of a club's players away on a date.
struct CLUB_CALL_UP {
  DATE date;
  uint8_t count;
};
static_assert(sizeof(CLUB_CALL_UP) == 9, "a club call-up is 9 bytes");

// A club's head in the file: a pointer place that carries no meaning (written as zeros), the
// capacity and the count of its entries.
struct CLUB_CALL_UPS_HEAD {
  uint32_t pointer;
  uint8_t capacity;
  uint8_t count;
};
static_assert(sizeof(CLUB_CALL_UPS_HEAD) == 6, "a club's call-up head is 6 bytes");
#pragma pack(pop)
