#pragma once
// The twin views of the competition screen that show one date of its fixtures at a time, Results
// (played) and Fixtures (unplayed): each keeps the date shown, the nearest earlier and later dates
// with fixtures of its kind, its list and the list's scroll position in nine cells in a row.
#include <cstdint>

#include "framework/date.h"

class COMP;
struct BYTE_LIST;
struct FIXTURE;

struct COMP_DATED_VIEW {
  bool played;
  int first_cell;  // day, year; earlier day, year; later day, year; list; first row; area
  int32_t earlier_code;
  int32_t later_code;
  int32_t heading_code;
  int32_t label_code;
  const char* empty_text;
};

// The competition's fixtures (played ones with the postponed and abandoned, or unplayed ones) of
// the first date that has any, scanning from the date and slot forwards (direction 1) or
// backwards (0), into the list; the date found. False when there are none.
bool comp_search_fixtures(COMP* comp, bool played, const DATE& from, uint8_t slot, int direction, BYTE_LIST* out,
                          DATE* found);
// The fixtures in rows of the area, each new stage and round under its heading (a link with the
// heading code when the stage and round have a page).
void comp_draw_fixture_groups(COMP* comp, const FIXTURE* fixtures, int count, int16_t area, int32_t heading_code,
                              int32_t label_code);
void comp_draw_dated_view(COMP* comp, const COMP_DATED_VIEW& view, int32_t top, int32_t bottom);
bool comp_handle_dated_view(const COMP_DATED_VIEW& view, int32_t code, intptr_t data, int32_t* result);
