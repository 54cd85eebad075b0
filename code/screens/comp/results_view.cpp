// The competition screen's Results view, one date of played fixtures at a time with buttons to the
// nearest earlier and later dates that have results, and the search and list it shares with its
// twin, the Fixtures view (code/screens/comp/fixtures_view.cpp).
#include "code/screens/comp/dated_view.h"

#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/comp/progress_graph.h"
#include "framework/byte_list.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr uint8_t MORNING = 0;
constexpr uint8_t EVENING = 2;
constexpr int16_t NOT_SEARCHED = 0;
constexpr int16_t NONE = 1;

// The cells of a dated view, from its first cell on.
enum : int { DAY, YEAR, EARLIER_DAY, EARLIER_YEAR, LATER_DAY, LATER_YEAR, LIST, ROW, LIST_AREA };

intptr_t cell(const COMP_DATED_VIEW& v, int offset) { return comp_cell(v.first_cell + offset); }
void set_cell(const COMP_DATED_VIEW& v, int offset, intptr_t value) { comp_set_cell(v.first_cell + offset, value); }

DATE date_in(const COMP_DATED_VIEW& v, int offset) {
  return DATE::from_day_of_year(static_cast<int16_t>(cell(v, offset)), static_cast<int>(cell(v, offset + 1)));
}
void set_date(const COMP_DATED_VIEW& v, int offset, const DATE& date) {
  set_cell(v, offset, date.day);
  set_cell(v, offset + 1, date.year);
}

const COMP_DATED_VIEW RESULTS = {true,
                                 COMP_CELL_RESULTS_DAY,
                                 COMP_CODE_RESULTS_EARLIER,
                                 COMP_CODE_RESULTS_LATER,
                                 COMP_CODE_RESULTS_HEADING,
                                 COMP_CODE_RESULTS_LABEL,
                                 "No matches have been played."};

// Stores the date searched from `from` (day and year of a cell pair) in that pair: the date of the
// first fixture found, or year 1.
void search_neighbour(COMP* comp, const COMP_DATED_VIEW& v, int offset, const DATE& from, int direction) {
  BYTE_LIST found;
  DATE date;
  if (comp_search_fixtures(comp, v.played, from, direction == 1 ? MORNING : EVENING, direction, &found, &date))
    set_date(v, offset, date);
  else
    set_cell(v, offset + 1, NONE);
}

// The date's fixtures into the list cell (searched from the date, or from today), sorted.
void build_list(COMP* comp, const COMP_DATED_VIEW& v) {
  const DATE from = cell(v, YEAR) == NOT_SEARCHED ? current_date : date_in(v, DAY);
  BYTE_LIST found;
  DATE date;
  if (!comp_search_fixtures(comp, v.played, from, v.played ? EVENING : MORNING, v.played ? 0 : 1, &found, &date)) {
    set_cell(v, YEAR, NONE);
    return;
  }
  comp_fixture_list_copy(&found);
  comp_store_fixtures(v.first_cell + LIST, found);
  set_date(v, DAY, date);
}

void draw_date_buttons(const COMP_DATED_VIEW& v, int32_t top) {
  char date_word[40], text[80];
  lang_format(date_word, "Date");
  int16_t area = sm().display().add_area(COMP_PAGE_LEFT, top, 360, top + 20, 2, nullptr, 1, nullptr, 1, 0, -1);
  const struct {
    int offset;
    const char* format;
    int32_t code;
  } buttons[2] = {{EARLIER_DAY, "<< %s", v.earlier_code}, {LATER_DAY, "%s >>", v.later_code}};
  for (int i = 0; i < 2; ++i) {
    // A layout that only joins the translated word: formatted without translation.
    std::snprintf(text, sizeof text, buttons[i].format, date_word);
    if (cell(v, buttons[i].offset + 1) >= 2)
      sm().add_area_button(area, i, 0, 0x30, colour_grey, 0xC, COMP_PAGE_FONT, colour_light_grey, text, buttons[i].code, 0);
    else
      sm().add_area_text(area, i, 0, 0x30, colour_grey, 0x2C, COMP_PAGE_FONT, colour_dark_grey, text);
  }
}

void draw_date_line(const DATE& date, int32_t top) {
  char text[80];
  if (date.year == current_date.year)
    date.format_long_weekday_day_month(text, sizeof text, 255);
  else
    date.format_long_with_weekday(text, sizeof text, 255);
  sm().add_text(COMP_PAGE_LEFT, top + 25, COMP_PAGE_RIGHT, top + 60, 0, 0, 0xC, 2, colour_white, text);
}

}  // namespace

bool comp_search_fixtures(COMP* comp, bool played, const DATE& from, uint8_t slot, int direction, BYTE_LIST* out,
                          DATE* found) {
  if (!fixture_calendar || !comp) return false;
  FIX_POSITION position;
  position.year = from.year;
  position.day = from.day;
  position.slot = static_cast<int8_t>(slot);
  const int count = fixture_calendar->club_fixtures(&position, direction, comp->comp_id(), FIX_ANY, FIX_ANY, FIX_ANY,
                                                    FIX_ANY, FIX_LIMIT_FIRST_DAY, out, played ? FIX_PLAYED : FIX_UNPLAYED,
                                                    FIX_ANY_STAGE, FIX_ANY, played ? 1 : 0);
  if (count <= 0 || !out->head) return false;
  *found = fixture_date(*reinterpret_cast<const FIXTURE*>(out->head->data));
  return true;
}

void comp_draw_fixture_groups(COMP* comp, const FIXTURE* fixtures, int count, int16_t area, int32_t heading_code,
                              int32_t label_code) {
  int32_t row = 0;
  for (int i = 0; i < count; ++i) {
    const FIXTURE& f = fixtures[i];
    const bool new_group = i == 0 ? (f.stage_code || f.round_code)
                                  : (f.stage_code != fixtures[i - 1].stage_code || f.round_code != fixtures[i - 1].round_code) &&
                                        (f.stage_code || f.round_code);
    if (new_group) {
      if (row > 0) ++row;
      char name[COMP_STAGE_ROUND_MINIMUM];
      comp_stage_round_name(f.stage_code, f.round_code, name, sizeof name, 0);
      const int stage = static_cast<int8_t>(f.stage_index);
      const bool page = comp_stage_has_page(comp, stage, f.round_index);
      comp_add_heading(area, &row, name, page ? heading_code : 0, comp_stage_round_data(stage, f.round_index));
    }
    comp_screens_add_fixture_row(&f, area, &row, label_code);
  }
}

void comp_draw_dated_view(COMP* comp, const COMP_DATED_VIEW& v, int32_t top, int32_t bottom) {
  if (!cell(v, LIST) && cell(v, YEAR) != NONE) build_list(comp, v);
  if (cell(v, YEAR) == NONE) {
    char text[100];
    comp_text_panel(top, bottom, lang_format(text, v.empty_text));
    return;
  }
  const DATE date = date_in(v, DAY);
  if (cell(v, EARLIER_YEAR) == NOT_SEARCHED) search_neighbour(comp, v, EARLIER_DAY, date.subtract_days(1), 0);
  if (cell(v, LATER_YEAR) == NOT_SEARCHED) search_neighbour(comp, v, LATER_DAY, date.add_days(1), 1);
  draw_date_buttons(v, top);
  draw_date_line(date, top);
  const int rows = (bottom - top - 81) / font_line_height(COMP_PAGE_FONT);
  const int16_t area = comp_fixture_area(COMP_PAGE_LEFT, top + 65, COMP_PAGE_RIGHT, bottom, rows);
  if (area < 0) return;
  int count = 0;
  const FIXTURE* fixtures = comp_fixtures(v.first_cell + LIST, &count);
  comp_draw_fixture_groups(comp, fixtures, count, area, v.heading_code, v.label_code);
  sm().set_area_scroll(area, static_cast<int32_t>(cell(v, ROW)));
  set_cell(v, LIST_AREA, area);
}

bool comp_handle_dated_view(const COMP_DATED_VIEW& v, int32_t code, intptr_t data, int32_t* result) {
  if (code == v.earlier_code || code == v.later_code) {
    const bool earlier = code == v.earlier_code;
    const int from = earlier ? EARLIER_DAY : LATER_DAY;
    const int other = earlier ? LATER_DAY : EARLIER_DAY;
    set_cell(v, other, cell(v, DAY));
    set_cell(v, other + 1, cell(v, YEAR));
    set_cell(v, DAY, cell(v, from));
    set_cell(v, YEAR, cell(v, from + 1));
    set_cell(v, from, 0);
    set_cell(v, from + 1, NOT_SEARCHED);
    set_cell(v, LIST, 0);
    set_cell(v, ROW, 0);
    *result = screen_redraw;
    return true;
  }
  if (code == v.heading_code) {
    comp_show_stage_round(data);
    *result = screen_redraw;
    return true;
  }
  if (code == v.label_code) {
    if (!data) return false;
    comp_screens_open_progress_graph(reinterpret_cast<const FIXTURE*>(data));
    *result = screen_redraw;
    return true;
  }
  return false;
}

void comp_draw_results(COMP* comp, int32_t top, int32_t bottom) { comp_draw_dated_view(comp, RESULTS, top, bottom); }

bool comp_handle_results(int32_t code, intptr_t data, int32_t* result) {
  return comp_handle_dated_view(RESULTS, code, data, result);
}
