// The competition screen's Average Points view: the points-per-game table that some leagues keep
// over two or three seasons, of the competition or of a stage chosen from a Stage menu. The table
// is read as the competition keeps it; drawing it changes nothing.
#include <algorithm>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/round_codes.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr uint8_t THREE_SEASON_WIDTHS[] = {2, 10, 4, 4, 4, 4, 4, 4};
constexpr uint8_t TWO_SEASON_WIDTHS[] = {2, 10, 4, 4, 4, 4, 4};
constexpr int8_t NO_THIRD_SEASON = -1;  // the third season's games byte, 255 as stored

COMP* stage_with_table(COMP* comp, int index) {
  if (!comp->has_stage(index)) return nullptr;
  COMP* stage = comp->get_stage(index);
  return stage && stage->aggregate_entries && stage->aggregate_count > 0 ? stage : nullptr;
}

COMP_AGGREGATE_ENTRY entry_at(const COMP* stage, int i) {
  COMP_AGGREGATE_ENTRY e;
  std::memcpy(&e, &stage->aggregate_entries[i], sizeof e);
  return e;
}

int seasons_of(const COMP* stage) { return entry_at(stage, 0).seasons[2].games == NO_THIRD_SEASON ? 2 : 3; }

void add_cell(int16_t area, int32_t column, int32_t row, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, text);
}

void add_headings(int16_t area, int seasons, int year) {
  char text[60];
  int32_t column = 2;
  for (int n = seasons - 1; n >= 0; --n) {
    lang_format(text, "<%d - year 1(e.g.1998)>/<%d - year 2(e.g.99)>", year - n, year - n + 1);
    add_cell(area, column++, 0, text);
  }
  add_cell(area, column++, 0, lang_format(text, "Total<%s - COMMENT - total points>", ""));
  add_cell(area, column++, 0, lang_format(text, "Played<%s - COMMENT - games played>", ""));
  add_cell(area, column, 0, lang_format(text, "Average<%s - COMMENT - average points>", ""));
}

void add_row(int16_t area, int32_t row, int number, const COMP_AGGREGATE_ENTRY& e, int seasons) {
  char text[60];
  add_cell(area, 0, row, lang_format(text, "%d", number));
  CLUB* club = e.club_id >= 0 && e.club_id < db_club_count ? &db_clubs[e.club_id] : nullptr;
  if (club) {
    lang_format(text, "  %s", club->short_name);
    sm().add_area_button(area, 1, row, 0, 0, 0x9, COMP_PAGE_FONT,
                         human_controls_club(club, 1, 1) ? colour_yellow : colour_light_grey, text, 2005,
                         reinterpret_cast<intptr_t>(club));
  }
  int points = 0, games = 0;
  for (int s = 0; s < seasons; ++s) {
    const int p = e.seasons[s].points;
    points += p;
    games += static_cast<uint8_t>(e.seasons[s].games);
    add_cell(area, 2 + s, row, lang_format(text, "%d", p));
  }
  add_cell(area, 2 + seasons, row, lang_format(text, "%d", points));
  add_cell(area, 3 + seasons, row, lang_format(text, "%d", games));
  add_cell(area, 4 + seasons, row, lang_format(text, "%5.3f", static_cast<double>(e.value)));
}

// The Stage menu of the stages (from the main object on) that keep a table; true when a stage
// other than the main object keeps one.
bool add_stage_menu(COMP* comp, int32_t top) {
  bool any = false;
  for (int e = 0; e <= comp->last_stage && !any; ++e) any = stage_with_table(comp, e) != nullptr;
  if (!any) return false;
  char label[30];
  lang_format(label, "Stage");
  int16_t menu = -1;
  for (int e = -1; e <= comp->last_stage; ++e)
    if (COMP* stage = stage_with_table(comp, e))
      comp_screens_add_chooser_item(&menu, 655, top, COMP_PAGE_RIGHT, top + 20, label, stage->stage_code, 0, e, 0);
  return true;
}

}  // namespace

bool comp_offers_average_points(COMP* comp) { return comp && comp->aggregate_entries && comp->aggregate_count > 0; }

void comp_draw_average_points(COMP* comp, int32_t top, int32_t bottom) {
  if (!comp_offers_average_points(comp)) return;
  int shown = static_cast<int>(comp_cell(COMP_CELL_AVERAGE_STAGE));
  if (!stage_with_table(comp, shown)) {
    shown = -1;
    comp_set_cell(COMP_CELL_AVERAGE_STAGE, -1);
  }
  COMP* stage = stage_with_table(comp, shown);
  int32_t table_top = top;
  if (add_stage_menu(comp, top)) {
    char heading[200];
    comp_round_name(heading, sizeof heading, stage->stage_code, 0);
    sm().add_text(COMP_PAGE_LEFT, top + 25, COMP_PAGE_RIGHT, top + 60, 0, 0, 0xC, 2, colour_white, heading);
    table_top = top + 65;
  }
  const int seasons = seasons_of(stage);
  const int rows = std::max(1, static_cast<int>((bottom - table_top) / font_line_height(COMP_PAGE_FONT)));
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, table_top, COMP_PAGE_RIGHT, bottom, 5 + seasons,
                                               seasons == 3 ? THREE_SEASON_WIDTHS : TWO_SEASON_WIDTHS, rows, nullptr,
                                               1, 0, -1);
  if (area < 0) return;
  add_headings(area, seasons, entry_at(comp, 0).season);
  int32_t row = 1;
  for (int i = 0; i < stage->aggregate_count; ++i) {
    const COMP_AGGREGATE_ENTRY e = entry_at(stage, i);
    if (e.club_id == -1) continue;
    add_row(area, row, row, e, seasons);
    ++row;
  }
}

bool comp_handle_average_points(int32_t code, intptr_t data, int32_t* result) {
  if (comp_cell(COMP_CELL_VIEW) != COMP_VIEW_AVERAGE_POINTS || code != COMP_CODE_STAGE_ITEM) return false;
  const intptr_t stage = data / 1000 - 1;
  *result = 0;
  if (stage != comp_cell(COMP_CELL_AVERAGE_STAGE)) {
    comp_set_cell(COMP_CELL_AVERAGE_STAGE, stage);
    *result = screen_redraw;
  }
  return true;
}
