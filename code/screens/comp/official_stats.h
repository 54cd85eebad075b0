#pragma once
// The referees' season table of a league division, a panel of the competition screen: one row per
// referee of the division's range with his games, cards, harshness grade and average marks, sorted
// by a click on a column heading (a second click on the same heading reverses the order).
//
// The panel keeps its state in the competition screen's cells 44-49: the list's scroll position,
// the sort code, its own copy of the season records (made on the first draw and kept for the
// screen; set_value(OFFICIAL_STATS_CELL_COPY, 0) frees it when the panel is left), the number of
// records, the list area and whether the order is the column's reversed one.
#include <cstdint>

struct CLUB_COMP;
struct OFFICIAL_SEASON;

enum : int {
  OFFICIAL_STATS_CELL_SCROLL = 44,
  OFFICIAL_STATS_CELL_SORT = 45,
  OFFICIAL_STATS_CELL_COPY = 46,
  OFFICIAL_STATS_CELL_COUNT = 47,
  OFFICIAL_STATS_CELL_AREA = 48,
  OFFICIAL_STATS_CELL_REVERSED = 49,
};

// The column headings' command codes.
enum : int32_t {
  OFFICIAL_STATS_NAME = 5001,
  OFFICIAL_STATS_GAMES = 5002,
  OFFICIAL_STATS_RED = 5003,
  OFFICIAL_STATS_YELLOW = 5004,
  OFFICIAL_STATS_RATING = 5005,
  OFFICIAL_STATS_HARSHNESS = 5006,
};

// Draws the panel for the competition between the heights top and bottom.
void official_stats_draw(const CLUB_COMP* comp, int32_t top, int32_t bottom);
// The panel's click handler: re-sorts on a heading or a list cell and returns screen_redraw_again;
// any other event (or a panel without records) goes to the screen's own handler.
int32_t official_stats_click(int16_t event, int32_t (*screen_handler)(int16_t event));

// The twelve orders of the table (names compared as a user expects, ties by second name).
bool official_stats_compare_name_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_name_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_games_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_games_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_red_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_red_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_yellow_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_yellow_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_rating_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_rating_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_grade_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
bool official_stats_compare_grade_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b);
