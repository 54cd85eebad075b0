// The competition history screen: a competition's winners season by season, its all-time and
// current records, and for each group of record categories every season's record holder. The
// competition screen's History entry opens it (game_hooks.comp_screens_open_history), and its own
// chooser opens another competition's history on the same pages.
#pragma once
#include <cstdint>

struct CLUB_COMP;

enum COMP_HISTORY_CELL : int {
  COMP_HISTORY_CELL_RECORD = 0,  // the competition's CLUB_COMP record
  COMP_HISTORY_CELL_PAGE = 1,
  COMP_HISTORY_CELL_FIRST = 2,  // this competition's first and last entries in the history table
  COMP_HISTORY_CELL_LAST = 3,   // (-1 not found yet)
  COMP_HISTORY_CELL_WINNERS_ROW = 4,
  COMP_HISTORY_CELL_WINNERS_AREA = 5,
  COMP_HISTORY_CELL_RECORDS_VIEW = 6,  // 1 all time, 2 current
  COMP_HISTORY_CELL_RECORDS_ROW = 7,
  COMP_HISTORY_CELL_RECORDS_AREA = 8,
  COMP_HISTORY_CELL_SEASONS = 9,  // the season summaries (owned) and their count
  COMP_HISTORY_CELL_SEASON_COUNT = 10,
  COMP_HISTORY_CELL_ATTENDANCES = 11,  // each category page: its category, first row and area
  COMP_HISTORY_CELL_RESULTS = 14,
  COMP_HISTORY_CELL_SEQUENCES = 17,
  COMP_HISTORY_CELL_TEAMS = 20,
  COMP_HISTORY_CELL_PLAYERS = 23,
};

enum COMP_HISTORY_PAGE : int {
  COMP_HISTORY_WINNERS = 1,
  COMP_HISTORY_RECORDS = 2,
  COMP_HISTORY_ATTENDANCES = 3,
  COMP_HISTORY_RESULTS = 4,
  COMP_HISTORY_SEQUENCES = 5,
  COMP_HISTORY_TEAMS = 6,
  COMP_HISTORY_PLAYERS = 7,
};

enum COMP_HISTORY_CODE : int32_t {
  COMP_HISTORY_CODE_CHOOSER = 1,
  COMP_HISTORY_CODE_PAGE = 2,
  COMP_HISTORY_CODE_RECORDS_VIEW = 3,
  COMP_HISTORY_CODE_CATEGORY = 4,
  COMP_HISTORY_CODE_FIRST_PAGE_MENU = 5,  // 5-9: the category menus of pages 3-7
  COMP_HISTORY_CODE_WRITTEN_HISTORY = 10,
};

// The page that lists a record category season by season (0 for Most Times Winner, which has
// none) and, through `category_cell`, the cell that holds that page's category; the error box and
// 0 for a category outside 1-22.
int comp_screens_record_page(int category, int* category_cell = nullptr);

// Pushes the screen on the Winners page; with `keep`, the page and the categories of the history
// screen on top are kept.
void comp_screens_open_history(CLUB_COMP* comp, bool keep = false);
void comp_screens_draw_history();
int32_t comp_screens_handle_history(int16_t event);
void comp_screens_close_history();
