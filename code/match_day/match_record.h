#pragma once
// The record of one played match (3,450 bytes, byte-packed) as the store of played matches keeps
// it and as each competition receives it with a played fixture: the crowd, the player of the
// match, how it was played, and one block per side, home first, with its set-piece goals, cards
// and its 20 players' figures (1-11 the starting eleven, 12-20 the substitutes).
#include <cstdint>

#include "framework/packed_value.h"

constexpr uint8_t MATCH_MODE_FULL = 0;
constexpr uint8_t MATCH_MODE_QUICK = 1;
constexpr int MATCH_RECORD_PLAYERS = 20;
constexpr uint8_t MATCH_MINUTE_NONE = 255;

#pragma pack(push, 1)
struct MATCH_RECORD_PLAYER {
  PACKED<int32_t> staff_id;   // -1 none
  PACKED<int32_t> player_id;  // -1 none
  uint8_t field_8[25];
  uint8_t goals;
  uint8_t goals_conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t assists;
  uint8_t dribbles;
  uint8_t figures_41[3];
  uint8_t yellow_cards;
  uint8_t red_cards;
  uint8_t field_46[2];
  uint8_t left_minute_second;  // the second minute he left the pitch (255 none)
  uint8_t field_49;
  uint8_t came_on_minute;      // 255 none
  uint8_t field_51;
  uint8_t left_minute_first;   // taken first (255 none)
  uint8_t rating;
  uint8_t field_54[8];
  uint8_t passes_attempted;
  uint8_t passes_completed;
  uint8_t figures_64[2];
  uint8_t tackles;
  uint8_t figures_67[6];
};

struct MATCH_RECORD_TEAM {
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t corner_goals;
  uint8_t indirect_free_kick_goals;
  uint8_t direct_free_kick_goals;
  uint8_t field_5[7];
  uint8_t yellow_cards;
  uint8_t red_cards;
  PACKED<int16_t> first_detailed_figure;
  uint8_t field_16[94];
  MATCH_RECORD_PLAYER players[MATCH_RECORD_PLAYERS];
  uint8_t field_1570[3];
};

struct MATCH_RECORD {
  uint8_t field_0[52];
  PACKED<int32_t> attendance;
  uint8_t field_56[4];
  PACKED<int32_t> player_of_match;  // player id, -1 none
  uint8_t field_64[12];
  uint8_t mode;  // MATCH_MODE_...
  PACKED<int16_t> length;  // minutes played
  uint8_t field_79[211];
  MATCH_RECORD_TEAM teams[2];  // home, away
  uint8_t field_3436[14];
};
#pragma pack(pop)
static_assert(sizeof(MATCH_RECORD_PLAYER) == 73, "a match record's player entry is 73 bytes");
static_assert(sizeof(MATCH_RECORD_TEAM) == 1573, "a match record's team block is 1,573 bytes");
static_assert(sizeof(MATCH_RECORD) == 3450, "a match record is 3,450 bytes");
