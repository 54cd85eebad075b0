#pragma once
// What the match screens' files share: the match day's fixtures and groups by index, and the
// manager whose screen is served.
#include <cstddef>
#include <cstdint>

struct FIXTURE;
struct MATCH_DAY_CATEGORY;
struct MATCH_DAY_FIXTURE;
struct MATCH_DAY_GROUP;
struct MATCH_RECORD;
struct MATCH_RECORD_PLAYER;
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
  LIVE_STATS = 9,          // object: the first value of the Match Stats table
  LIVE_ZONE_VIEW = 10,     // the Action Zones view: 0 first half ... 3 overall, 4 last five minutes
  LIVE_ZONES = 11,         // object: the first figure of the Action Zones panel
  LIVE_ZONES_BOTTOM = 12,
  LIVE_RATINGS = 13,       // object: the first of the Player Ratings rows
  LIVE_GROUP = 14,         // the group of the latest scores and league table tabs
  LIVE_SCORES_ROWS = 15,   // latest scores: rows a page, first row object, page, hold, pages, clock
  LIVE_SCORES_FIRST = 16,
  LIVE_SCORES_PAGE = 17,
  LIVE_SCORES_HOLD = 18,
  LIVE_SCORES_PAGES = 19,
  LIVE_SCORES_CLOCK = 20,
  LIVE_TACTICS_CLUB = 21,  // the club whose tactics are requested
  LIVE_PITCH_LEFT = 22,    // the Action Zones playing area: left, top, right, bottom
  LIVE_TEAM_ROWS = 26,     // team statistics: first row object, side, column page (1 or 2)
  LIVE_TEAM_SIDE = 27,
  LIVE_TEAM_PAGE = 28,
  LIVE_SNAPSHOT = 29,      // the record as last shown (an owned buffer)
  RESULT_INDEX = 30,       // played fixture: the stored match, its fixture and record (owned)
  RESULT_FIXTURE = 31,
  RESULT_RECORD = 32,
  LIVE_BAR = 33,           // object: the Last 5 Mins bar's frame (its parts follow it)
  LIVE_BAR_BOTTOM = 34,
  LIVE_ZONE_CHOICES = 35,  // object: the first entry of the Action Zones view list
  LIVE_OTHERS_PAUSED = 36, // the state button shows another viewer's pause
  LIVE_TABLE_ROW = 37,     // league table: first shown row and its area
  LIVE_TABLE_AREA = 38,
  LIVE_REPORT_HANDLER = 45,  // played fixture: the report's event handler (owned)
  LIVE_HOME_TAKERS = 47,   // the side's penalty takers were asked for
  LIVE_AWAY_TAKERS = 48,
};

// What a panel shows: on the live match screen its fixture of the match day and live record, on
// the played-fixture screen (no live fixture, cell 0 is -1) the stored fixture and record the
// screen keeps. Nothing (null record) when neither is there.
struct MATCH_PANEL_SOURCE {
  MATCH_DAY_FIXTURE* live = nullptr;
  const FIXTURE* fixture = nullptr;
  const MATCH_RECORD* record = nullptr;
  int32_t state = 0;  // the live match's state, 0 on the played-fixture screen
};
MATCH_PANEL_SOURCE match_screens_panel_source();
// The record as last shown (null until a panel's refresh kept one), and keeping the record as the
// one last shown.
const MATCH_RECORD* match_screens_snapshot();
void match_screens_keep_snapshot(const MATCH_RECORD& record);
// The person behind a record's player entry while that staff record still is that player (name
// ids and birth date); null otherwise. And the link code of a side's person: 2012 for a national
// side, else 2007.
STAFF* match_screens_linked_person(const MATCH_RECORD_PLAYER& entry);
int32_t match_screens_person_link(const MATCH_RECORD& record, int side);
// A text panel over the rectangle saying there is nothing to show.
void match_screens_no_data(int32_t top, int32_t bottom, const char* text);
// The kit's background colour of a side.
uint16_t match_screens_kit_colour(const FIXTURE& fixture, const MATCH_RECORD& record, int side);
// "Stadium, City", the stadium alone, or "Unknown Stadium".
const char* match_screens_stadium_line(const FIXTURE& fixture, char* text, size_t size);
// The background of a match: its stadium's picture, else its competition's, else the home club's.
void match_screens_choose_background(const FIXTURE& fixture);
// The key events a record holds (up to 50, ended by the end mark).
int match_screens_key_event_count(const MATCH_RECORD& record);
// The heading of a calendar category in the group choosers: "World Cup", "International",
// "Worldwide Club", a continent's adjective or the nation's name.
const char* match_screens_category_name(const MATCH_DAY_CATEGORY& category, char* text, size_t size);
