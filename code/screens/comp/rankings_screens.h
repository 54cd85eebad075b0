// The world ranking of national teams, paged, and the European nations' coefficients with their
// places in the three European club competitions: two read-only screens that the menu bar opens
// (FIFA Rankings, UEFA Coefficients) through game_hooks.
#pragma once
#include <cstdint>

// World rankings cells: the owned sorted entries and their count, the page shown (from 1) and the
// number of pages. Coefficients cells: the first visible row and the list's area.
enum RANKINGS_CELL : int {
  RANKINGS_CELL_ENTRIES = 0,
  RANKINGS_CELL_COUNT = 1,
  RANKINGS_CELL_PAGE = 2,
  RANKINGS_CELL_PAGES = 3,
  COEFFICIENTS_CELL_ROW = 0,
  COEFFICIENTS_CELL_AREA = 1,
};

// The page control's codes: back ten pages, back one, forward one, forward ten.
enum RANKINGS_CODE : int32_t {
  RANKINGS_CODE_BACK_TEN = 1,
  RANKINGS_CODE_BACK = 2,
  RANKINGS_CODE_FORWARD = 3,
  RANKINGS_CODE_FORWARD_TEN = 4,
};

void comp_screens_open_world_rankings();
void comp_screens_draw_world_rankings();
int32_t comp_screens_handle_world_rankings(int16_t event);
void comp_screens_close_world_rankings();
// The page a code of the page control moves to from the page (pages from 1 to last).
int32_t comp_screens_rankings_page(int32_t code, int32_t page, int32_t last);

void comp_screens_open_coefficients();
void comp_screens_draw_coefficients();
int32_t comp_screens_handle_coefficients(int16_t event);
