#pragma once
// MATCH_RECORD: one played match as the match store keeps it (3,450 bytes, packed). The fields
// named here are the ones the competitions count from; the rest belongs to the match day and
// stays opaque until it is built.
//
// Two team blocks follow each other, the home side's first; each holds the side's set-piece goals,
// its cards, its first detailed figure and 20 player entries (1-11 the starting players, 12-20
// the substitutes).
#include <cstddef>
#include <cstdint>

constexpr int MATCH_RECORD_PLAYERS = 20;
constexpr int MATCH_RECORD_STARTERS = 11;
// A minute field that holds no minute.
constexpr uint8_t MATCH_RECORD_NO_MINUTE = 255;

#pragma pack(push, 1)
struct MATCH_RECORD_PLAYER {
  int32_t staff_id;   // -1 none
  int32_t player_id;  // -1 none
  uint8_t field_8[25];
  uint8_t goals;
  uint8_t goals_conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t assists;
  uint8_t dribbles;
  uint8_t figure_41;
  uint8_t figure_42;
  uint8_t figure_43;
  uint8_t yellow_cards;
  uint8_t red_cards;
  uint8_t field_46[2];
  uint8_t left_minute;  // the minute he left the pitch (255 none)
  uint8_t field_49;
  uint8_t came_on_minute;  // 255: he never came on
  uint8_t field_51;
  uint8_t left_minute_first;  // read before left_minute (255 none)
  uint8_t rating;
  uint8_t field_54[8];
  uint8_t passes_attempted;
  uint8_t passes_completed;
  uint8_t figure_64;
  uint8_t figure_65;
  uint8_t tackles;
  uint8_t figure_67;
  uint8_t field_68[3];
  uint8_t figure_71;
  uint8_t field_72;
};
static_assert(sizeof(MATCH_RECORD_PLAYER) == 73, "a match record's player entry is 73 bytes");

struct MATCH_RECORD_TEAM {
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t goals_from_corners;
  uint8_t goals_from_indirect_free_kicks;
  uint8_t goals_from_direct_free_kicks;
  uint8_t field_5[7];
  uint8_t yellow_cards;
  uint8_t red_cards;
  int16_t first_detailed_figure;  // non-zero once the match counted its detailed figures
  uint8_t field_16[94];
  MATCH_RECORD_PLAYER players[MATCH_RECORD_PLAYERS];
  uint8_t field_1570[3];
};
static_assert(sizeof(MATCH_RECORD_TEAM) == 1573, "a match record's team block is 1,573 bytes");

struct MATCH_RECORD {
  uint8_t field_0[52];
  int32_t attendance;
  uint8_t field_56[4];
  int32_t player_of_the_match;  // player id, -1 none
  uint8_t field_64[12];
  uint8_t mode;  // 0 full, anything else quick
  int16_t length_minutes;
  uint8_t field_79[211];
  MATCH_RECORD_TEAM teams[2];  // home, away
  uint8_t field_3436[14];
};
static_assert(sizeof(MATCH_RECORD) == 3450, "MATCH_RECORD is 3,450 bytes");
static_assert(offsetof(MATCH_RECORD, teams) + offsetof(MATCH_RECORD_TEAM, players) == 400);
static_assert(offsetof(MATCH_RECORD_PLAYER, left_minute_first) == 52);
static_assert(offsetof(MATCH_RECORD_PLAYER, passes_attempted) == 62);
#pragma pack(pop)

// Whether the entry took part: a starter with a staff and a player id, or a substitute who came on
// (entries 0-10 start, 11-19 sit on the bench).
inline bool match_record_player_played(const MATCH_RECORD_PLAYER& entry, int index) {
  if (entry.staff_id == -1 || entry.player_id == -1) return false;
  return index < MATCH_RECORD_STARTERS || entry.came_on_minute != MATCH_RECORD_NO_MINUTE;
}
