#pragma once
// What the match screens' files share: the match day's fixtures and groups by index, and the
// manager whose screen is served.
#include <cstdint>

struct MATCH_DAY_FIXTURE;
struct MATCH_DAY_GROUP;
struct STAFF;

// The fixture or group of the match day being played at the index; null when there is none.
MATCH_DAY_FIXTURE* match_screens_fixture(intptr_t index);
const MATCH_DAY_GROUP* match_screens_group(intptr_t index);
// The index of a fixture of the match day, -1 for none.
int32_t match_screens_fixture_index(const MATCH_DAY_FIXTURE* fixture);
// The current player slot's manager, or null.
STAFF* match_screens_manager();

// The live match screen's parameter cells.
enum LIVE_MATCH_CELL : int {
  LIVE_FIXTURE = 0,        // the viewed fixture's index in the match day
  LIVE_STATE = 1,          // 1 waiting, 2 before kick-off, 3 at a break, 4 playing, 5 finished
  LIVE_TAB = 2,            // 1 overview ... 10 league table
  LIVE_MINUTE = 3,         // object: the minute
  LIVE_BUTTON = 4,         // object: the state button
  LIVE_HOME_TACTICS = 5,   // objects: the two tactics buttons
  LIVE_AWAY_TACTICS = 6,
  LIVE_EVENT_SHOWN = 7,    // an event is on display
  LIVE_COMMENTARY = 8,     // object: the commentary box or line
  LIVE_GROUP = 14,         // the group of the latest scores and league table tabs
  LIVE_TACTICS_CLUB = 21,  // the club whose tactics are requested
  LIVE_SNAPSHOT = 29,      // the record as last shown (an owned buffer)
  LIVE_BAR = 33,           // object: the Last 5 Mins bar's frame (its parts follow it)
  LIVE_BAR_BOTTOM = 34,
  LIVE_OTHERS_PAUSED = 36, // the state button shows another viewer's pause
  LIVE_HOME_TAKERS = 47,   // the side's penalty takers were asked for
  LIVE_AWAY_TAKERS = 48,
};
