// The competition history screen: the frame with its page bar and the competition chooser, the
// Winners page from the competition history table, the Records page of the all-time or current
// records, and the five pages that follow one record category season by season.
#include "code/screens/comp/comp_history.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_records.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/key_nation.h"
#include "code/database/club_names.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/screens/background.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }
intptr_t cell(int c) { return sm().get_value(c); }
void set_cell(int c, intptr_t v) { sm().set_value(c, v); }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int16_t RECORDS_FONT = 2;

CLUB_COMP* history_record() { return reinterpret_cast<CLUB_COMP*>(cell(COMP_HISTORY_CELL_RECORD)); }
COMP* history_comp() {
  CLUB_COMP* record = history_record();
  return record ? comp_table_of(record) : nullptr;
}
COMP_STATS* history_stats() {
  COMP* comp = history_comp();
  return comp ? comp->stats : nullptr;
}

// The five category pages: page, category cell (first row and area follow it), menu code and
// first category.
struct CATEGORY_PAGE {
  int page;
  int cell;
  int32_t code;
  int first_category;
};
constexpr CATEGORY_PAGE CATEGORY_PAGES[] = {
    {COMP_HISTORY_ATTENDANCES, COMP_HISTORY_CELL_ATTENDANCES, 5, 6},
    {COMP_HISTORY_RESULTS, COMP_HISTORY_CELL_RESULTS, 6, 9},
    {COMP_HISTORY_SEQUENCES, COMP_HISTORY_CELL_SEQUENCES, 7, 11},
    {COMP_HISTORY_TEAMS, COMP_HISTORY_CELL_TEAMS, 8, 3},
    {COMP_HISTORY_PLAYERS, COMP_HISTORY_CELL_PLAYERS, 9, 15},
};

const CATEGORY_PAGE* category_page(int page) {
  for (const CATEGORY_PAGE& p : CATEGORY_PAGES)
    if (p.page == page) return &p;
  return nullptr;
}

int first_row_cell(int page) {
  if (page == COMP_HISTORY_WINNERS) return COMP_HISTORY_CELL_WINNERS_ROW;
  if (page == COMP_HISTORY_RECORDS) return COMP_HISTORY_CELL_RECORDS_ROW;
  const CATEGORY_PAGE* p = category_page(page);
  return p ? p->cell + 1 : -1;
}

bool record_applies(COMP_STATS* stats, int category) { return stats && stats->record_shown(category); }

// A list area over (110, top)-(780, bottom) scrolled to the page's first row, its index kept.
int16_t list_area(int32_t top, int32_t bottom, int columns, const uint8_t* weights, int16_t font, int page) {
  const int line = std::max(1, font_line_height(font));
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, columns, weights,
                                               std::max(1, (bottom - top) / line), nullptr, 1, 0, -1);
  const int row_cell = first_row_cell(page);
  if (area >= 0 && row_cell >= 0) {
    sm().area_set_first_row(area, static_cast<int32_t>(cell(row_cell)));
    set_cell(row_cell + 1, area);
  }
  return area;
}

void add_heading(int32_t top, const char* text) {
  sm().add_text(COMP_PAGE_LEFT, top + 25, COMP_PAGE_RIGHT, top + 60, 0, 0, 0xC, 2, colour_white, text);
}

// ---- Winners ----

struct WINNERS_LAYOUT {
  int columns;
  uint8_t weights[5];
  int hosts_column;  // -1 none
};

WINNERS_LAYOUT winners_layout(int placings, bool hosts) {
  if (placings <= 2) return hosts ? WINNERS_LAYOUT{4, {3, 8, 8, 8}, 3} : WINNERS_LAYOUT{3, {1, 4, 4}, -1};
  return hosts ? WINNERS_LAYOUT{5, {2, 4, 4, 4, 4}, 4} : WINNERS_LAYOUT{4, {3, 8, 8, 8}, -1};
}

// The history table's entries of the competition, found once (the table sorted first).
void find_entries(const CLUB_COMP* record) {
  if (cell(COMP_HISTORY_CELL_FIRST) != -1) return;
  comp_history_sort();
  intptr_t first = -1, last = -1;
  for (int32_t i = 0; db_club_comp_history && i < db_club_comp_history_count; ++i) {
    if (db_club_comp_history[i].comp != record) continue;
    if (first < 0) first = i;
    last = i;
  }
  set_cell(COMP_HISTORY_CELL_FIRST, first);
  set_cell(COMP_HISTORY_CELL_LAST, last);
}

void add_placed(int16_t area, int column, int32_t row, CLUB* club, uint16_t colour) {
  if (!club) return;
  char text[60];
  lang_format(text, "  %s", club->short_name);
  if (human_controls_club(club, 1, 1)) colour = colour_yellow;
  if (club->nation && club->nation->continent)
    sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, COMP_PAGE_FONT, colour, text, 2005,
                         reinterpret_cast<intptr_t>(club));
  else
    sm().add_area_text(area, column, row, 0, 0, LEFT_ALIGNED, COMP_PAGE_FONT, colour, text);
}

void add_text(int16_t area, int column, int32_t row, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, LEFT_ALIGNED, COMP_PAGE_FONT, colour_light_grey, text);
}

void draw_winners(CLUB_COMP* record, COMP* comp, int32_t top, int32_t bottom) {
  find_entries(record);
  const int placings = comp ? comp->placings_count() : 2;
  const WINNERS_LAYOUT layout = winners_layout(placings, comp && comp->has_host_nation());
  const int16_t area = list_area(top, bottom, layout.columns, layout.weights, COMP_PAGE_FONT, COMP_HISTORY_WINNERS);
  if (area < 0) return;
  char text[100];
  const bool olympic = record->id == named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES;
  if (olympic) {
    add_text(area, 1, 0, lang_format(text, "Gold<%s - COMMENT - Gold medal at Olympics>", ""));
    add_text(area, 2, 0, lang_format(text, "Silver<%s - COMMENT - Silver medal at Olympics>", ""));
    if (placings >= 3) add_text(area, 3, 0, lang_format(text, "Bronze<%s - COMMENT - Bronze medal at Olympics>", ""));
  } else {
    add_text(area, 1, 0, lang_format(text, "Winners"));
    add_text(area, 2, 0, lang_format(text, "Runners-up"));
    if (placings >= 3)
      add_text(area, 3, 0,
               lang_format(text, record->id == named_index::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE ? "Minor Premiers"
                                                                                             : "Third Place"));
  }
  if (layout.hosts_column >= 0) add_text(area, layout.hosts_column, 0, lang_format(text, "Hosts"));
  const intptr_t first = cell(COMP_HISTORY_CELL_FIRST), last = cell(COMP_HISTORY_CELL_LAST);
  int32_t row = 1;
  for (intptr_t i = first; i >= 0 && i <= last && i < db_club_comp_history_count; ++i, ++row) {
    const COMP_HISTORY& e = db_club_comp_history[i];
    add_text(area, 0, row, lang_format(text, "%d", static_cast<int>(e.season)));
    add_placed(area, 1, row, e.first_placed, colour_light_grey);
    add_placed(area, 2, row, e.second_placed, colour_light_grey);
    if (placings >= 3) add_placed(area, 3, row, e.third_placed, colour_light_grey);
    if (layout.hosts_column >= 0) add_placed(area, layout.hosts_column, row, e.fourth_placed, colour_grey);
  }
}

// ---- Records ----

void draw_records(COMP_STATS* stats, int32_t top, int32_t bottom) {
  char text[100];
  const int view = cell(COMP_HISTORY_CELL_RECORDS_VIEW) == 2 ? 2 : 1;
  const int16_t menu = setup_menu(COMP_PAGE_LEFT, top, 235, top + 20, lang_format(text, "View"));
  for (int v = 1; v <= 2; ++v) {
    COMP_STATS::block_name(v, text, sizeof text);
    if (v == view)
      sm().add_area_link_marked(menu, text, 0, 0, 0);
    else
      sm().add_area_link(menu, text, COMP_HISTORY_CODE_RECORDS_VIEW, v);
  }
  COMP_STATS::block_name(view, text, sizeof text);
  add_heading(top, text);
  static constexpr uint8_t WEIGHTS[2] = {1, 2};
  const int16_t area = list_area(top + 65, bottom, 2, WEIGHTS, RECORDS_FONT, COMP_HISTORY_RECORDS);
  if (area < 0) return;
  int32_t row = 0;
  for (int category = 1; category <= COMP_RECORD_CATEGORIES; ++category) {
    if (!record_applies(stats, category)) continue;
    char name[100], label[110];
    COMP_STATS::record_name(category, name, sizeof name);
    lang_format(label, "  %s", name);
    sm().add_area_button(area, 0, row, 0, 0, LEFT_ALIGNED, RECORDS_FONT, colour_white, label,
                         COMP_HISTORY_CODE_CATEGORY, category);
    COMP_TEXT holder;
    int32_t at = row;
    if (stats->show_record(view, category, &holder) && holder.text())
      holder.draw(area, 334, 750, &at, RECORDS_FONT, colour_light_grey, 0, 0);
    row = std::max(row, at) + 1;
  }
}

// ---- The category pages ----

void keep_seasons(COMP_STATS* stats) {
  if (cell(COMP_HISTORY_CELL_SEASONS) || !stats) return;
  int32_t count = 0;
  COMP_SEASON_RECORDS* seasons = stats->records_by_season(&count);
  if (seasons && count > 0)
    if (char* block = sm().set_buffer(COMP_HISTORY_CELL_SEASONS, sizeof(COMP_SEASON_RECORDS) * static_cast<size_t>(count))) {
      std::memcpy(block, seasons, sizeof(COMP_SEASON_RECORDS) * static_cast<size_t>(count));
      set_cell(COMP_HISTORY_CELL_SEASON_COUNT, count);
    }
  std::free(seasons);
}

void draw_category_page(const CATEGORY_PAGE& p, CLUB_COMP* record, COMP_STATS* stats, int32_t top, int32_t bottom) {
  char text[100];
  const int category = static_cast<int>(cell(p.cell));
  const int16_t menu = setup_menu(COMP_PAGE_LEFT, top, 235, top + 20, lang_format(text, "View"));
  for (int c = 1; c <= COMP_RECORD_CATEGORIES; ++c) {
    if (comp_screens_record_page(c) != p.page) continue;
    COMP_STATS::record_name(c, text, sizeof text);
    setup_menu_item(menu, text, p.code, c, c == category, !record_applies(stats, c));
  }
  COMP_STATS::record_name(category, text, sizeof text);
  add_heading(top, text);
  keep_seasons(stats);
  static constexpr uint8_t WEIGHTS[2] = {1, 8};
  const int16_t area = list_area(top + 65, bottom, 2, WEIGHTS, COMP_PAGE_FONT, p.page);
  const auto* seasons = reinterpret_cast<const COMP_SEASON_RECORDS*>(cell(COMP_HISTORY_CELL_SEASONS));
  if (area < 0 || !seasons || !stats) return;
  int32_t row = 0;
  for (intptr_t i = 0; i < cell(COMP_HISTORY_CELL_SEASON_COUNT); ++i) {
    COMP_SEASON_RECORDS summary;
    std::memcpy(&summary, &seasons[i], sizeof summary);
    if (summary.season == 0) continue;  // the all-time summary
    char season[60] = "";
    key_nation_comp_season_text(summary.season, record, season, sizeof season);
    add_text(area, 0, row, season);
    COMP_TEXT entry;
    int32_t at = row;
    if (stats->record_text(&summary.records, category, &entry) && entry.text())
      entry.draw(area, 190, 750, &at, COMP_PAGE_FONT, colour_light_grey, 0, 0);
    row = std::max(row, at) + 1;
  }
}

// ---- The frame ----

struct PAGE_BAR {
  GUI_ITEM items[7];
  int count = 0;
};

PAGE_BAR build_page_bar(COMP* comp) {
  static const char* const NAMES[7] = {"Winners", "Records", "Attendances", "Results", "Sequences", "Teams", "Players"};
  PAGE_BAR bar;
  for (int page = 1; page <= 7; ++page) {
    if (page == COMP_HISTORY_WINNERS && !(comp && comp->placings_count() >= 1)) continue;
    GUI_ITEM& item = bar.items[bar.count++];
    lang_format(item.text, NAMES[page - 1]);
    item.code = COMP_HISTORY_CODE_PAGE;
    item.data = page;
  }
  return bar;
}

bool offers(const PAGE_BAR& bar, intptr_t page) {
  for (int i = 0; i < bar.count; ++i)
    if (bar.items[i].data == page) return true;
  return false;
}

void keep_first_row() {
  const int row_cell = first_row_cell(static_cast<int>(cell(COMP_HISTORY_CELL_PAGE)));
  if (row_cell >= 0) setup_keep_first_row(row_cell + 1, row_cell);
}

// A new value for the cell: redraw; the same value again does nothing.
int32_t set_and_redraw(int c, intptr_t value) {
  if (cell(c) == value) return 0;
  set_cell(c, value);
  return screen_redraw;
}

// The screen's own codes; true when the event was one of them, with the loop code in *result.
bool handle_code(CLUB_COMP* record, int32_t code, intptr_t data, int32_t* result) {
  *result = 0;
  switch (code) {
    case COMP_HISTORY_CODE_PAGE:
      *result = set_and_redraw(COMP_HISTORY_CELL_PAGE, data);
      return true;
    case COMP_HISTORY_CODE_RECORDS_VIEW:
      *result = set_and_redraw(COMP_HISTORY_CELL_RECORDS_VIEW, data == 2 ? 2 : 1);
      return true;
    case COMP_HISTORY_CODE_CATEGORY: {
      int category_cell = 0;
      const int page = comp_screens_record_page(static_cast<int>(data), &category_cell);
      if (page == 0) return true;  // Most Times Winner has no page
      set_cell(COMP_HISTORY_CELL_PAGE, page);
      set_cell(category_cell, data);
      set_cell(category_cell + 1, 0);
      *result = screen_redraw;
      return true;
    }
    case COMP_HISTORY_CODE_CHOOSER:
      if (data) comp_screens_open_history(reinterpret_cast<CLUB_COMP*>(data), true);
      *result = data ? screen_redraw : 0;
      return true;
    case COMP_HISTORY_CODE_WRITTEN_HISTORY:
      game_hooks.history_open_screen(comp_display_name(record));
      *result = screen_redraw;
      return true;
    default:
      for (const CATEGORY_PAGE& p : CATEGORY_PAGES)
        if (code == p.code && data >= 1 && data <= COMP_RECORD_CATEGORIES) {
          *result = set_and_redraw(p.cell, data);
          return true;
        }
      return false;
  }
}

constexpr int KEPT_CELLS[] = {COMP_HISTORY_CELL_PAGE,      COMP_HISTORY_CELL_RECORDS_VIEW, COMP_HISTORY_CELL_ATTENDANCES,
                              COMP_HISTORY_CELL_RESULTS,   COMP_HISTORY_CELL_SEQUENCES,    COMP_HISTORY_CELL_TEAMS,
                              COMP_HISTORY_CELL_PLAYERS};

}  // namespace

int comp_screens_record_page(int category, int* category_cell) {
  int page = 0;
  if (category < 1 || category > COMP_RECORD_CATEGORIES) {
    ERROR_REPORT();
  } else if (category == RECORD_MOST_TIMES_WINNER) {
    page = 0;
  } else if (category <= RECORD_TEAM_DISCIPLINE) {
    page = COMP_HISTORY_TEAMS;
  } else if (category <= RECORD_AVERAGE_ATTENDANCE) {
    page = COMP_HISTORY_ATTENDANCES;
  } else if (category <= RECORD_HIGHEST_SCORING) {
    page = COMP_HISTORY_RESULTS;
  } else if (category <= RECORD_WINLESS_RUN) {
    page = COMP_HISTORY_SEQUENCES;
  } else {
    page = COMP_HISTORY_PLAYERS;
  }
  if (category_cell) *category_cell = page ? category_page(page)->cell : 0;
  return page;
}

void comp_screens_open_history(CLUB_COMP* comp, bool keep) {
  if (!comp) {
    ERROR_REPORT();
    return;
  }
  intptr_t kept[screen_cell_count] = {};
  SCREEN* top = sm().current_screen();
  const bool keeping = keep && top && top->draw == comp_screens_draw_history;
  if (keeping)
    for (int c : KEPT_CELLS) kept[c] = cell(c);
  if (!sm().add_screen(comp_screens_draw_history, comp_screens_handle_history, 0, nullptr, comp_screens_close_history))
    return;
  for (int c = 0; c < screen_cell_count; ++c) set_cell(c, 0);
  set_cell(COMP_HISTORY_CELL_RECORD, reinterpret_cast<intptr_t>(comp));
  set_cell(COMP_HISTORY_CELL_PAGE, COMP_HISTORY_WINNERS);
  set_cell(COMP_HISTORY_CELL_FIRST, -1);
  set_cell(COMP_HISTORY_CELL_LAST, -1);
  set_cell(COMP_HISTORY_CELL_RECORDS_VIEW, 1);
  for (const CATEGORY_PAGE& p : CATEGORY_PAGES) set_cell(p.cell, p.first_category);
  if (keeping)
    for (int c : KEPT_CELLS) set_cell(c, kept[c]);
}

void comp_screens_draw_history() {
  CLUB_COMP* record = history_record();
  if (!record) {
    ERROR_REPORT();
    return;
  }
  COMP* comp = history_comp();
  background_for_section(background_stadiums, 0);
  background_picture();
  uint16_t colour1 = colour_light_grey, colour2 = colour_navy;
  comp_colours(record, &colour1, &colour2);
  char title[200];
  lang_format(title, "{}<%s - competition>{} History", record->short_name_gender, record->short_name_gender,
              record->short_name);
  sm().add_title(colour2, colour1, title);
  menubar_build(4, 0);
  const PAGE_BAR bar = build_page_bar(comp);
  if (!offers(bar, cell(COMP_HISTORY_CELL_PAGE))) set_cell(COMP_HISTORY_CELL_PAGE, COMP_HISTORY_RECORDS);
  int32_t top = 80, bottom = 545;
  gui_choice_list(bar.items, bar.count, cell(COMP_HISTORY_CELL_PAGE), &top, &bottom, 1);
  const int page = static_cast<int>(cell(COMP_HISTORY_CELL_PAGE));
  COMP_STATS* stats = history_stats();
  if (page == COMP_HISTORY_WINNERS) draw_winners(record, comp, top, bottom);
  else if (page == COMP_HISTORY_RECORDS) draw_records(stats, top, bottom);
  else if (const CATEGORY_PAGE* p = category_page(page)) draw_category_page(*p, record, stats, top, bottom);
  comp_screens_add_comp_menu(record, COMP_HISTORY_CODE_CHOOSER, COMP_HISTORY_CODE_WRITTEN_HISTORY);
  gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t comp_screens_handle_history(int16_t event) {
  const int32_t code = setup_event_code(event);
  const intptr_t data = setup_event_data(event);
  if (event >= 0) keep_first_row();
  int32_t result = 0;
  if (CLUB_COMP* record = history_record(); record && event >= 0 && handle_code(record, code, data, &result))
    return result;
  return setup_pass_on(event);
}

void comp_screens_close_history() {
  set_cell(COMP_HISTORY_CELL_SEASONS, 0);
  set_cell(COMP_HISTORY_CELL_SEASON_COUNT, 0);
}
