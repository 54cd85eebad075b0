#pragma once
// The competition screen: one running competition through a bar of views (its table or draw, its
// results, fixtures and schedule, its qualifiers and, for a club division, its referees), a Print
// menu, a chooser of the other competitions of its group, Back and Next. The menu bar's links and
// the Competitions menu open it through game_hooks.comp_screens_open_competition_stage; the club
// screens open it on a fixture's date with comp_screens_open_competition.
//
// The screen keeps its whole state in its parameter cells (COMP_SCREEN_CELL), so Back and Next
// return to it as it was. The lists it builds are owned blocks of its cells: dropping the screen
// frees them, and an action that changes what a list shows empties its cell so that the next draw
// builds it again. The views are pages of their own (code/screens/comp/comp_pages.h).
#include <cstdint>

struct CLUB_COMP;

// The parameter cells.
enum COMP_SCREEN_CELL : int {
  COMP_CELL_RECORD = 0,  // the competition's CLUB_COMP record (its running COMP is looked up)
  COMP_CELL_VIEW = 1,
  COMP_CELL_STAGE = 2,  // -1 the main object, 0.. the stages; -2 not chosen yet
  COMP_CELL_ROUND = 3,  // -2 not chosen yet
  COMP_CELL_TABLE_VARIANT = 4,
  COMP_CELL_TABLE_LIST = 5,  // the stage's fixtures below a compact table (owned)
  COMP_CELL_TABLE_ROW = 6,   // first visible row of the Table/Draw list; -1 after a draw step
  COMP_CELL_TABLE_AREA = 7,
  COMP_CELL_RESULTS_DAY = 8,  // year 0 not searched yet, 1 none
  COMP_CELL_RESULTS_YEAR = 9,
  COMP_CELL_RESULTS_EARLIER_DAY = 10,
  COMP_CELL_RESULTS_EARLIER_YEAR = 11,
  COMP_CELL_RESULTS_LATER_DAY = 12,
  COMP_CELL_RESULTS_LATER_YEAR = 13,
  COMP_CELL_RESULTS_LIST = 14,
  COMP_CELL_RESULTS_ROW = 15,
  COMP_CELL_RESULTS_AREA = 16,
  COMP_CELL_FIXTURES_DAY = 17,
  COMP_CELL_FIXTURES_YEAR = 18,
  COMP_CELL_FIXTURES_EARLIER_DAY = 19,
  COMP_CELL_FIXTURES_EARLIER_YEAR = 20,
  COMP_CELL_FIXTURES_LATER_DAY = 21,
  COMP_CELL_FIXTURES_LATER_YEAR = 22,
  COMP_CELL_FIXTURES_LIST = 23,
  COMP_CELL_FIXTURES_ROW = 24,
  COMP_CELL_FIXTURES_AREA = 25,
  COMP_CELL_SCHEDULE_DATES = 26,  // owned copy of the match dates
  COMP_CELL_SCHEDULE_COUNT = 27,
  COMP_CELL_SCHEDULE_ROW = 28,
  COMP_CELL_SCHEDULE_AREA = 29,
  COMP_CELL_PLAYER_STAT = 30,
  COMP_CELL_PLAYER_LIST = 31,  // the Player Stats records (owned) and their count
  COMP_CELL_PLAYER_COUNT = 32,
  COMP_CELL_PLAYER_ROW = 33,
  COMP_CELL_PLAYER_AREA = 34,
  COMP_CELL_TEAM_STAT = 35,
  COMP_CELL_TEAM_LIST = 36,  // the Team Stats records (owned) and their count
  COMP_CELL_TEAM_COUNT = 37,
  COMP_CELL_TEAM_ROW = 38,
  COMP_CELL_TEAM_AREA = 39,
  COMP_CELL_AVERAGE_STAGE = 42,
  COMP_CELL_PRINT_SELECTION = 43,
  COMP_CELL_DRAW_TIE = 50,   // the last tie at least half shown at the last draw (-1 none)
  COMP_CELL_DRAW_HALF = 51,  // 1 when that tie was only half shown
  COMP_CELL_DRAW_OPEN = 52,  // stage index + 2 of the cup whose draw is open (0 none)
  COMP_CELL_DRAW_AUTOMATIC = 53,
  COMP_CELL_PLAYER_FILTER = 54,
};

// The views (cell 1).
enum COMP_VIEW : int {
  COMP_VIEW_TABLE = 1,
  COMP_VIEW_RESULTS = 2,
  COMP_VIEW_FIXTURES = 3,
  COMP_VIEW_SCHEDULE = 4,
  COMP_VIEW_QUALIFIERS = 5,
  COMP_VIEW_SEEDINGS = 6,
  COMP_VIEW_TEAM_STATS = 7,
  COMP_VIEW_PLAYER_STATS = 8,
  COMP_VIEW_AVERAGE_POINTS = 9,
  COMP_VIEW_REFEREE_STATS = 10,
};

// Command codes of the screen's own objects.
enum COMP_SCREEN_CODE : int32_t {
  COMP_CODE_CHOOSER = 1,
  COMP_CODE_VIEW = 2,
  COMP_CODE_AWARDS = 3,
  COMP_CODE_HISTORY = 4,
  COMP_CODE_STAGE_ITEM = 5,
  COMP_CODE_TABLE_VARIANT = 6,
  COMP_CODE_TABLE_ROW = 7,
  COMP_CODE_TABLE_FIXTURE = 8,
  COMP_CODE_DRAW_NEXT = 9,
  COMP_CODE_DRAW_ALL = 10,
  COMP_CODE_DRAW_AUTOMATIC = 11,
  COMP_CODE_RESULTS_EARLIER = 12,
  COMP_CODE_RESULTS_LATER = 13,
  COMP_CODE_RESULTS_HEADING = 14,
  COMP_CODE_RESULTS_LABEL = 15,
  COMP_CODE_FIXTURES_EARLIER = 16,
  COMP_CODE_FIXTURES_LATER = 17,
  COMP_CODE_FIXTURES_HEADING = 18,
  COMP_CODE_FIXTURES_LABEL = 19,
  COMP_CODE_SCHEDULE_DATE = 20,
  COMP_CODE_SCHEDULE_STAGE = 21,
  COMP_CODE_TEAM_STAT = 22,
  COMP_CODE_PLAYER_STAT = 23,
  COMP_CODE_WRITTEN_HISTORY = 24,
  COMP_CODE_PRINT = 25,
  COMP_CODE_PLAYER_FILTER = 27,
};

// The result a printout's file screen leaves when it closes.
constexpr int32_t COMP_SCREEN_PRINT_FILE = 57;

// Opens the screen on the competition's Table/Draw view at the stage and round (-2 and -2: the
// draw chooses the current ones). With `keep` the view and the two statistic types are taken from
// the screen on top before the push. Nothing happens for a competition that is not running or
// when the push is refused.
void comp_screens_open_competition_stage(CLUB_COMP* comp, int stage, int round, bool keep = false);
// Opens the screen on the date of a fixture of the competition: its Results (played) or Fixtures.
void comp_screens_open_competition(CLUB_COMP* comp, int day, int year, bool played);

void comp_screens_draw_competition();
int32_t comp_screens_handle_competition(int16_t event);
void comp_screens_close_competition();
