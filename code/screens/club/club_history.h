// The club history screen: a club's honours, league seasons and cup runs, its landmarks, its
// current records and, category by category, its records season by season, on nine tabs.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct CLUB_COMP;

enum CLUB_HISTORY_CELL : int {
  HISTORY_CELL_CLUB = 0,
  HISTORY_CELL_PAGE = 1,
  HISTORY_CELL_RECORDS_VIEW = 2,
  HISTORY_CELL_RECORDS_ROW = 3,
  HISTORY_CELL_RECORDS_AREA = 4,
  HISTORY_CELL_SNAPSHOTS = 5,
  HISTORY_CELL_SNAPSHOT_COUNT = 6,
  HISTORY_CELL_POSITIONS = 7,     // then first row and area, and so on for each of the six pages
  HISTORY_CELL_LEAGUE_SEASONS = 25,
  HISTORY_CELL_LEAGUES = 26,
  HISTORY_CELL_CUP_RUNS = 27,
  HISTORY_CELL_CUPS = 28,
  HISTORY_CELL_COMPETITIONS_VIEW = 29,
  HISTORY_CELL_COMPETITIONS_ROW = 30,
  HISTORY_CELL_COMPETITIONS_AREA = 31,
  HISTORY_CELL_LANDMARKS_PAGE = 32,
  HISTORY_CELL_LANDMARKS_ROW = 33,
  HISTORY_CELL_LANDMARKS_AREA = 34,
  HISTORY_CELL_LANDMARKS_PAGES = 35,
};

enum CLUB_HISTORY_PAGE : int {
  HISTORY_PAGE_COMPETITIONS = 1,
  HISTORY_PAGE_LANDMARKS = 2,
  HISTORY_PAGE_RECORDS = 3,
  HISTORY_PAGE_POSITIONS = 4,
  HISTORY_PAGE_PLAYERS = 8,
  HISTORY_PAGE_TRANSFERS = 9,
};

enum CLUB_HISTORY_CODE : int32_t {
  HISTORY_CODE_CLUB = 1,
  HISTORY_CODE_TAB = 2,
  HISTORY_CODE_COMPETITIONS_VIEW = 3,
  HISTORY_CODE_RECORDS_VIEW = 4,
  HISTORY_CODE_CATEGORY = 5,
  HISTORY_CODE_FIRST_PAGE_VIEW = 6,  // 6-11 for pages 4-9
  HISTORY_CODE_WRITTEN_HISTORY = 12,
  HISTORY_CODE_LANDMARKS_BACK = 13,
  HISTORY_CODE_LANDMARKS_ON = 14,
};

// Pushes the screen for the club: on the Records page, or with `players` on the Players page with
// the fans' player of the year; with `keep` the page, records view and chosen categories of the
// history screen on top are kept.
void club_history_open(CLUB* club, int keep, int players);
// The page of a record category (1-32) and, when asked, its category cell; a category outside
// 1-32 is an error and maps to the Positions page.
int club_history_page_of_record(int category, int* cell = nullptr);

// One row of the honours: the competition (on its first row only, else null), the placing 0-2
// and up to eight years.
struct HONOURS_ROW {
  CLUB_COMP* comp;
  int placing;
  std::vector<int> years;
};
// The honours of the club (for the first national side of Germany also West Germany's), grouped
// by competition and placing, at most eight years a row.
std::vector<HONOURS_ROW> club_history_honours_rows(const CLUB* club);
// The season a cup run is shown under: the finals' year for the qualifying competitions.
int club_history_run_season(int32_t comp_id, int year);

void club_history_draw();
int32_t club_history_events(int16_t event);
void club_history_close();
