// A coach's report on a player (news 5009): his present verdict against the level of the coach's
// club and, for players of 24 or younger, his future, coloured by the coach's own character, the
// player's contract, his ratings and how long the coach has known him; and its verdict sentence.
#pragma once
#include <cstdint>

struct STAFF;

// What the verdict sentence is chosen by (the item's parameters 8-11, 20 and 21, the player id).
struct COACH_VERDICT {
  int stay_band = 4;
  int age_band = 8;
  uint16_t present = 0;
  uint16_t future = 0;
  bool leaving = false;
  bool absent = false;
  int32_t player_id = 0;
};

// The age band: 4 past his position's peak (or 34), 1 under 18, 2 to 23, else 16 for a capped or
// famous player, 8 otherwise.
int coach_age_band(const STAFF* player);
// The days the coach needs to know a player; 180 (after the error box) without their records.
int coach_acquaintance_days(const STAFF* coach, const STAFF* player);
void coach_assess_player(const STAFF* coach, const STAFF* player, uint16_t* present, uint16_t* future);
// Assesses and posts the report to the coach's club; nothing unless both have a club.
void coach_write_report(STAFF* coach, STAFF* player);
void coach_register_texts();
// The verdict sentence's template and the order of the names it takes: 0 coach and player, 1
// player and coach, 2 coach, player and the coach's club, 3 coach, player and player again.
const char* coach_verdict_template(const COACH_VERDICT& verdict, int* order);
