// What the competition screen's pages share: the competition of the screen, fixture lists kept in
// owned cell blocks, the moves between views, the cup's round counts, and the fixture list's
// area, headings, labels and club names.
#include "code/screens/comp/comp_pages.h"

#include <algorithm>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// Centred texts in list cells; left-aligned names.
constexpr int32_t CENTRED = 0xC;
constexpr int32_t LEFT_ALIGNED = 0x9;

// An owned block of a cell: the count, then the fixtures.
struct FIXTURE_BLOCK {
  int32_t count;
};
constexpr size_t block_header() { return (sizeof(FIXTURE_BLOCK) + alignof(FIXTURE) - 1) / alignof(FIXTURE) * alignof(FIXTURE); }

uint16_t text_colour() { return colour_light_grey; }
uint16_t highlight_colour() { return colour_yellow; }

void add_link(int16_t area, int32_t column, int32_t row, int32_t format, uint16_t colour, const char* text,
              int32_t code, intptr_t data) {
  sm().add_area_button(area, column, row, 0, 0, format, COMP_PAGE_FONT, colour, text, code, data);
}

void add_division_label(int16_t area, int32_t column, int32_t row, const CLUB* club) {
  if (!club->division || !comp_table_of(club->division)) return;
  add_link(area, column, row, CENTRED, text_colour(), club->division->abbreviation, 2000,
           reinterpret_cast<intptr_t>(club->division));
}

void add_nation_label(int16_t area, int32_t column, int32_t row, const CLUB* club) {
  if (!club->nation) return;
  add_link(area, column, row, CENTRED, text_colour(), club->nation->abbreviation, 2005,
           reinterpret_cast<intptr_t>(nation_national_side(club->nation)));
}

}  // namespace

// ---- The competition shown ----

intptr_t comp_cell(int cell) { return sm().get_value(cell); }
void comp_set_cell(int cell, intptr_t value) { sm().set_value(cell, value); }

CLUB_COMP* comp_screen_record() { return reinterpret_cast<CLUB_COMP*>(comp_cell(COMP_CELL_RECORD)); }

COMP* comp_screen_comp() {
  CLUB_COMP* record = comp_screen_record();
  return record ? comp_table_of(record) : nullptr;
}

void comp_keep_first_row(int area_cell, int row_cell) {
  const auto area = static_cast<int16_t>(comp_cell(area_cell));
  if (area > 0) comp_set_cell(row_cell, sm().area_selection(area));
}

// ---- Fixture lists ----

bool comp_store_fixtures(int cell, const BYTE_LIST& list) {
  comp_set_cell(cell, 0);
  int32_t count = 0;
  for (const BYTE_LIST_NODE* node = list.head; node; node = node->next)
    if (node->length == static_cast<int16_t>(sizeof(FIXTURE))) ++count;
  if (count == 0) return true;
  char* block = sm().set_buffer(cell, block_header() + sizeof(FIXTURE) * static_cast<size_t>(count));
  if (!block) return false;
  reinterpret_cast<FIXTURE_BLOCK*>(block)->count = count;
  auto* fixtures = reinterpret_cast<FIXTURE*>(block + block_header());
  int32_t i = 0;
  for (const BYTE_LIST_NODE* node = list.head; node; node = node->next)
    if (node->length == static_cast<int16_t>(sizeof(FIXTURE))) std::memcpy(&fixtures[i++], node->data, sizeof(FIXTURE));
  return true;
}

const FIXTURE* comp_fixtures(int cell, int* count) {
  const auto* block = reinterpret_cast<const char*>(comp_cell(cell));
  *count = block ? reinterpret_cast<const FIXTURE_BLOCK*>(block)->count : 0;
  return block ? reinterpret_cast<const FIXTURE*>(block + block_header()) : nullptr;
}

// ---- Moves between views ----

void comp_show_stage_round(intptr_t data) {
  const auto stage = static_cast<int>(data / 1000 - 1);
  const auto round = static_cast<int>(data % 1000);
  comp_set_cell(COMP_CELL_VIEW, COMP_VIEW_TABLE);
  if (stage == comp_cell(COMP_CELL_STAGE) && round == comp_cell(COMP_CELL_ROUND)) return;
  comp_set_cell(COMP_CELL_STAGE, stage);
  comp_set_cell(COMP_CELL_ROUND, round);
  comp_set_cell(COMP_CELL_TABLE_VARIANT, 0);
  comp_set_cell(COMP_CELL_TABLE_LIST, 0);
  comp_set_cell(COMP_CELL_TABLE_ROW, 0);
}

void comp_show_date(bool played, const DATE& date) {
  comp_set_cell(COMP_CELL_VIEW, played ? COMP_VIEW_RESULTS : COMP_VIEW_FIXTURES);
  const int first = played ? COMP_CELL_RESULTS_DAY : COMP_CELL_FIXTURES_DAY;
  comp_set_cell(first, date.day);
  comp_set_cell(first + 1, date.year);
  comp_set_cell(first + 3, 0);  // the earlier date's year: searched again
  comp_set_cell(first + 5, 0);  // the later date's year
  comp_set_cell(first + 6, 0);  // the list
  comp_set_cell(first + 7, 0);  // its first visible row
}

// ---- Stages ----

int comp_cup_drawn_rounds(const CUP& cup) { return std::clamp<int>(cup.round_to_draw, 0, cup.meetings); }
int comp_cup_arranged_rounds(const CUP& cup) { return std::clamp<int>(cup.round_to_arrange, 0, cup.meetings); }

bool comp_stage_has_page(COMP* comp, int stage, int round) {
  if (!comp || !comp->has_stage(stage)) return false;
  COMP* s = comp->get_stage(stage);
  if (s->kind == COMP_KIND_LEAGUE) return true;
  const CUP* cup = s->kind == COMP_KIND_CUP ? cup_cast(s) : nullptr;
  if (!cup) return false;
  const int arranged = comp_cup_arranged_rounds(*cup);
  return round < arranged || (round == arranged && cup->has_third_place() && round == cup->meetings - 1);
}

bool comp_is_scheduled(COMP* stage) {
  if (!stage) return false;
  if (const LEAGUE* league = stage->kind == COMP_KIND_LEAGUE ? league_cast(stage) : nullptr)
    return league->schedule && league->match_days > 0;
  if (const CUP* cup = stage->kind == COMP_KIND_CUP ? cup_cast(stage) : nullptr)
    return cup->rounds && cup->ties && cup->meetings > 0;
  return false;
}

// ---- The fixture list ----

int16_t comp_fixture_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int rows) {
  return sm().display().add_area(x1, y1, x2, y2, FIXTURE_ROW_COLUMNS, fixture_row_widths, std::max(rows, 1), nullptr, 1,
                                 0, -1);
}

void comp_add_heading(int16_t area, int32_t* row, const char* text, int32_t code, intptr_t data) {
  const int32_t right = std::min(COMP_PAGE_LEFT + 5 + font_text_width(COMP_PAGE_FONT, text), 753);
  DISPLAY& d = sm().display();
  d.add_object(code ? guio_clickable : guio_plain_text, COMP_PAGE_LEFT + 5, 0, right, 0, 0, *row, 0, 0, 0,
               LEFT_ALIGNED, COMP_PAGE_FONT, code ? colour_light_cyan : text_colour(), text, 0, code, data, area);
  ++*row;
  d.add_object(guio_plain_text, COMP_PAGE_LEFT + 5, 0, right, 0, 0, *row, 0x1000000, colour_grey, colour_grey, 0, 1,
               colour_grey, "", 0, 0, 0, area);
  ++*row;
}

void comp_add_club_label(int16_t area, int32_t column, int32_t row, COMP* comp, const CLUB* club, bool first_team) {
  if (!comp || !club) return;
  if (comp->scope == COMP_SCOPE_NATIONAL && first_team) return add_division_label(area, column, row, club);
  if (comp->scope == COMP_SCOPE_INTERNATIONAL) add_nation_label(area, column, row, club);
}

void comp_add_club_name(int16_t area, int32_t column, int32_t row, CLUB* club, bool first_team, const char* text) {
  if (!club) return;
  const bool human = human_controls_club(club, 1, first_team ? 1 : 0);
  add_link(area, column, row, LEFT_ALIGNED, human ? highlight_colour() : text_colour(), text ? text : club->short_name,
           first_team ? 2005 : 2006, reinterpret_cast<intptr_t>(club));
}

const char* comp_mark_text(int8_t mark, char* buffer, int size) {
  if (mark == 1) return "w";
  if (mark == 2) return "ww";
  return mark < 0 ? lang_format(buffer, static_cast<size_t>(size), "%d", -mark) : nullptr;
}

const char* comp_result_letter(uint8_t mark) {
  switch (mark) {
    case 3: return "e";
    case 4: return "p";
    case 5: return "s";
    case 6: return "a";
    case 8: return "w";
    default: return nullptr;
  }
}

bool comp_stored_match_confirmed(const FIXTURE& f) {
  return f.match_number >= 0 && match_stats_data &&
         match_stats_data->match_is_fixture(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

bool comp_is_watched(const FIXTURE& fixture) {
  return sm().entry().manager && game_hooks.human_is_watched_fixture &&
         game_hooks.human_is_watched_fixture(const_cast<FIXTURE*>(&fixture));
}

void comp_screens_add_comp_menu(CLUB_COMP* record, int32_t chooser_code, int32_t history_code) {
  const int group = key_nation_of_comp(record);
  int16_t menu = -1;
  auto menu_for_first = [&menu] {
    if (menu < 0) menu = setup_menu(105, 15, 120, 35, "");
    return menu;
  };
  if (group >= 0 && group < KEY_NATION_COUNT && key_nation_table[group].comps) {
    const KEY_NATION& g = key_nation_table[group];
    for (int32_t i = 0; i < g.comp_count; ++i) {
      COMP* c = g.comps[i];
      if (!c || !c->comp_record) continue;
      setup_menu_item(menu_for_first(), c->comp_record->short_name, chooser_code,
                      reinterpret_cast<intptr_t>(c->comp_record), false, false);
    }
  }
  if (game_hooks.history_exists(comp_display_name(record))) {
    char text[100];
    menubar_add_separator(menu_for_first());
    setup_menu_item(menu, lang_format(text, "History<%s - COMMENT - written history screen>", ""), history_code, 0,
                    false, false);
  }
}

void comp_text_panel(int32_t top, int32_t bottom, const char* text) {
  gui_text_panel(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, 0, 0, 5, COMP_PAGE_FONT, text_colour(), text, nullptr);
}
