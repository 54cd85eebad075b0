// The past meetings screen: the played matches between a club and one opponent, filtered by
// period, venue and friendlies, summed up in a two-club table. What it found is kept per human
// manager so that coming back on the same day with the same choices searches nothing again.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "code/comp/fixture.h"
#include "framework/date.h"

struct CLUB;
struct STAFF;
class SUB_LEAGUE;

// View flags: one bit of each group.
constexpr intptr_t PAST_ALL_TIME = 1;
constexpr intptr_t PAST_PERIODS = 1 | 2 | 4 | 8 | 16;
constexpr intptr_t PAST_ANYWHERE = 32;
constexpr intptr_t PAST_AT_CLUB = 64;
constexpr intptr_t PAST_AT_OPPONENT = 128;
constexpr intptr_t PAST_NEUTRAL = 256;
constexpr intptr_t PAST_VENUES = 32 | 64 | 128 | 256;
constexpr intptr_t PAST_WITH_FRIENDLIES = 512;
constexpr intptr_t PAST_IGNORE_FRIENDLIES = 1024;
constexpr intptr_t PAST_FRIENDLIES = 512 | 1024;
constexpr intptr_t PAST_DEFAULT_VIEW = PAST_ALL_TIME | PAST_ANYWHERE | PAST_WITH_FRIENDLIES;

// One manager's meetings as last built.
struct PAST_MEETINGS_ENTRY {
  DATE built;
  const CLUB* club = nullptr;
  const CLUB* opponent = nullptr;
  int side = 0;
  intptr_t view = 0;  // 0 forces a rebuild
  std::vector<FIXTURE> meetings;  // in date order
  std::unique_ptr<SUB_LEAGUE> table;
  PAST_MEETINGS_ENTRY();
  ~PAST_MEETINGS_ENTRY();
};
constexpr int PAST_MEETINGS_MANAGERS = 16;

// The entry of a manager: his index among the last 16 staff records; entry 0 without one.
PAST_MEETINGS_ENTRY& past_meetings_entry(const STAFF* manager);
// Brings the entry up to date for the pair, side and view (kept when built today for the same);
// true when it was rebuilt.
bool past_meetings_refresh(PAST_MEETINGS_ENTRY& entry, const CLUB* club, const CLUB* opponent, int side, intptr_t view);
// Forgets every entry (a game ends).
void past_meetings_clear();

// Opens the screen of the club's meetings with the opponent (side 1: second sides); the error box
// and nothing opened without either.
void past_meetings_open(CLUB* club, CLUB* opponent, int side);
