// The competition screen's Team Stats and Player Stats views: the clubs or players that lead one
// of the statistics store's statistics (players optionally of one position), at most 75 rows,
// with a View menu of the statistics and, for players, a Filter menu of positions.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t MOST_ROWS = 75;
constexpr int STATISTICS = 17;
constexpr uint8_t LIST_WIDTHS[] = {2, 12, 10, 3};

// The cells of one list: the statistic, the owned array, its count, the first row, the area.
struct STATS_LIST {
  int stat, array, count, row, area;
  int32_t view_code;
};
constexpr STATS_LIST TEAM = {COMP_CELL_TEAM_STAT, COMP_CELL_TEAM_LIST, COMP_CELL_TEAM_COUNT, COMP_CELL_TEAM_ROW,
                             COMP_CELL_TEAM_AREA, COMP_CODE_TEAM_STAT};
constexpr STATS_LIST PLAYERS = {COMP_CELL_PLAYER_STAT, COMP_CELL_PLAYER_LIST, COMP_CELL_PLAYER_COUNT,
                                COMP_CELL_PLAYER_ROW, COMP_CELL_PLAYER_AREA, COMP_CODE_PLAYER_STAT};

struct FILTER {
  int32_t mask;
  const char* item;
  const char* heading;
};
constexpr FILTER FILTERS[] = {
    {1, " Goalkeepers", "<%s - Stat type eg Yellow Cards> (Goalkeepers)"},
    {4, " Defenders", "<%s - Stat type eg Yellow Cards> (Defenders)"},
    {16, " Midfielders", "<%s - Stat type eg Yellow Cards> (Midfielders)"},
    {64, " Attackers", "<%s - Stat type eg Yellow Cards> (Attackers)"},
    {-1, " All Players", nullptr},
};

STAFF* staff_of(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_of(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

uint16_t name_colour(const CLUB* club) {
  return club && human_controls_club(club, 1, 1) ? colour_yellow : colour_light_grey;
}

// Keeps a copy of the store's new array in the cell (the store's array is freed).
template <typename RECORD>
void keep_array(const STATS_LIST& l, RECORD* array, int32_t count) {
  comp_set_cell(l.array, 0);
  comp_set_cell(l.count, 0);
  if (array && count > 0) {
    if (char* block = sm().set_buffer(l.array, sizeof(RECORD) * static_cast<size_t>(count))) {
      std::memcpy(block, array, sizeof(RECORD) * static_cast<size_t>(count));
      comp_set_cell(l.count, count);
    }
  }
  std::free(array);
}

template <typename RECORD>
const RECORD* kept(const STATS_LIST& l, int32_t* count) {
  *count = static_cast<int32_t>(comp_cell(l.count));
  return reinterpret_cast<const RECORD*>(comp_cell(l.array));
}

using NAME_OF = int (*)(int type, char* output, int length);

// The View menu of the statistics and the chosen one's name as the heading.
void add_view_menu(const STATS_LIST& l, NAME_OF name_of, int32_t top, const char* heading_template) {
  char label[40], name[100];
  const int16_t menu = setup_menu(COMP_PAGE_LEFT, top, 235, top + 20, lang_format(label, "View"));
  const intptr_t chosen = comp_cell(l.stat);
  for (int type = 1; type <= STATISTICS; ++type) {
    name_of(type, name, sizeof name);
    setup_menu_item(menu, name, l.view_code, type, type == chosen, false);
  }
  name[0] = 0;
  if (chosen >= 1 && chosen <= STATISTICS) name_of(static_cast<int>(chosen), name, sizeof name);
  char heading[160];
  const char* text = name;
  if (heading_template) text = lang_format(heading, heading_template, name);
  sm().add_text(COMP_PAGE_LEFT, top + 25, COMP_PAGE_RIGHT, top + 60, 0, 0, 0xC, 2, colour_white, text);
}

int16_t list_area(int32_t top, int32_t bottom) {
  const int rows = std::max(1, static_cast<int>((bottom - top - 81) / font_line_height(COMP_PAGE_FONT)));
  return sm().display().add_area(COMP_PAGE_LEFT, top + 65, COMP_PAGE_RIGHT, bottom, 4, LIST_WIDTHS, rows, nullptr, 1,
                                 0, -1);
}

// One row: the rank, "  name" as a link (the code and data), the side's name as a link to it
// (none without a side) and the value.
struct STATS_ROW {
  const char* name;
  uint16_t colour;
  int32_t code;
  intptr_t data;
  CLUB* side;
  const char* side_name;
  const char* value;
};

void add_row(int16_t area, int32_t row, const STATS_ROW& r) {
  char text[NAME_BUFFER_MINIMUM + 4];
  sm().add_area_text(area, 0, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey,
                     utils_ordinal_text(static_cast<uint32_t>(row + 1), 0));
  lang_format(text, "  %s", r.name);
  sm().add_area_button(area, 1, row, 0, 0, 0x9, COMP_PAGE_FONT, r.colour, text, r.code, r.data);
  if (r.side && r.side_name)
    sm().add_area_button(area, 2, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, r.side_name, 2005,
                         reinterpret_cast<intptr_t>(r.side));
  sm().add_area_text(area, 3, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, r.value);
}

void finish_list(const STATS_LIST& l, int16_t area) {
  sm().set_area_scroll(area, static_cast<int32_t>(comp_cell(l.row)));
  comp_set_cell(l.area, area);
}

const char* filter_heading(intptr_t mask) {
  for (const FILTER& f : FILTERS)
    if (f.mask == mask) return f.heading;
  return nullptr;
}

// The choice of a menu: a new value empties the list so that the next draw builds it again.
bool choose(const STATS_LIST& l, int cell, intptr_t value, int32_t* result) {
  *result = 0;
  if (value == comp_cell(cell)) return true;
  comp_set_cell(cell, value);
  comp_set_cell(l.array, 0);
  comp_set_cell(l.count, 0);
  *result = screen_redraw;
  return true;
}

}  // namespace

bool comp_offers_stats(const COMP* comp) { return comp && comp->stats; }

void comp_draw_team_stats(COMP* comp, int32_t top, int32_t bottom) {
  COMP_STATS* stats = comp ? comp->stats : nullptr;
  if (!stats) return;
  add_view_menu(TEAM, COMP_STATS::club_stat_name, top, nullptr);
  const int16_t area = list_area(top, bottom);
  if (area < 0) return;
  const int type = static_cast<int>(comp_cell(TEAM.stat));
  if (!comp_cell(TEAM.array)) {
    int32_t count = 0;
    COMP_CLUB_STATS* array = stats->sort_clubs_by(type, &count, MOST_ROWS);
    keep_array(TEAM, array, std::min(count, MOST_ROWS));
  }
  int32_t count = 0;
  const COMP_CLUB_STATS* records = kept<COMP_CLUB_STATS>(TEAM, &count);
  const bool international = comp->scope == COMP_SCOPE_INTERNATIONAL;
  int32_t row = 0;
  for (int32_t i = 0; i < count; ++i) {
    COMP_CLUB_STATS record;
    std::memcpy(&record, &records[i], sizeof record);
    CLUB* club = club_of(record.club_id);
    if (!club) continue;
    char value[80];
    stats->club_value_text(&record, type, value, sizeof value, 0);
    NATION* nation = international ? club->nation : nullptr;
    add_row(area, row++,
            {club->name, name_colour(club), 2005, reinterpret_cast<intptr_t>(club),
             nation ? nation_national_side(nation) : nullptr, nation ? nation->short_name : nullptr, value});
  }
  finish_list(TEAM, area);
}

void comp_draw_player_stats(COMP* comp, int32_t top, int32_t bottom) {
  COMP_STATS* stats = comp ? comp->stats : nullptr;
  if (!stats) return;
  const intptr_t mask = comp_cell(COMP_CELL_PLAYER_FILTER);
  add_view_menu(PLAYERS, COMP_STATS::stat_name, top, filter_heading(mask));
  char label[40];
  const int16_t menu = setup_menu(655, top, COMP_PAGE_RIGHT, top + 20, lang_format(label, "Filter"));
  for (const FILTER& f : FILTERS) {
    char item[40];
    lang_format(item, f.item);
    setup_menu_item(menu, item, COMP_CODE_PLAYER_FILTER, f.mask, f.mask == mask, false);
  }
  const int16_t area = list_area(top, bottom);
  if (area < 0) return;
  const int type = static_cast<int>(comp_cell(PLAYERS.stat));
  if (!comp_cell(PLAYERS.array)) {
    int32_t count = 0;
    COMP_PLAYER_STATS* array = stats->top_players(type, &count, MOST_ROWS, static_cast<int32_t>(mask));
    keep_array(PLAYERS, array, std::min(count, MOST_ROWS));
  }
  int32_t count = 0;
  const COMP_PLAYER_STATS* records = kept<COMP_PLAYER_STATS>(PLAYERS, &count);
  const bool national_teams = comp->scope == COMP_SCOPE_NATIONAL_TEAMS;
  int32_t row = 0;
  for (int32_t i = 0; i < count; ++i) {
    COMP_PLAYER_STATS record;
    std::memcpy(&record, &records[i], sizeof record);
    STAFF* person = staff_of(record.staff_id);
    if (!person) continue;
    CLUB* side = nullptr;
    const char* side_name = nullptr;
    if (national_teams && person->nation) {
      side = nation_national_side(person->nation);
      side_name = person->nation->short_name;
    } else if (CLUB* club = club_of(record.club_id)) {
      side = club;
      side_name = club->short_name;
    }
    char name[NAME_BUFFER_MINIMUM], value[80];
    name[0] = 0;
    staff_name(person, name, sizeof name, 1);
    stats->format_value(&record, type, value, sizeof value, 0);
    add_row(area, row++, {name, name_colour(side), 2007, reinterpret_cast<intptr_t>(person), side, side_name, value});
  }
  finish_list(PLAYERS, area);
}

void comp_keep_stats_row() {
  if (comp_cell(COMP_CELL_VIEW) == COMP_VIEW_TEAM_STATS) comp_keep_first_row(TEAM.area, TEAM.row);
  if (comp_cell(COMP_CELL_VIEW) == COMP_VIEW_PLAYER_STATS) comp_keep_first_row(PLAYERS.area, PLAYERS.row);
}

bool comp_handle_stats(int32_t code, intptr_t data, int32_t* result) {
  const intptr_t view = comp_cell(COMP_CELL_VIEW);
  if (view == COMP_VIEW_TEAM_STATS && code == COMP_CODE_TEAM_STAT) return choose(TEAM, TEAM.stat, data, result);
  if (view != COMP_VIEW_PLAYER_STATS) return false;
  if (code == COMP_CODE_PLAYER_STAT) return choose(PLAYERS, PLAYERS.stat, data, result);
  if (code == COMP_CODE_PLAYER_FILTER) return choose(PLAYERS, COMP_CELL_PLAYER_FILTER, data, result);
  return false;
}
