// The club history screen: its opener and cells, the frame with nine tabs (seven for a national
// side) and the club screen's chooser and action button, the Competitions, Landmarks and Records pages and the six pages that follow one record
// category season by season, its events and closing.
#include "code/screens/club/club_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/key_nation.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/history/services.h"
#include "code/screens/background.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/date.h"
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

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int HONOURS_YEARS_A_ROW = 8;
constexpr int LANDMARKS_UNPAGED = 100;
constexpr int SNAPSHOT_SIZE = 909;

intptr_t cell(int c) { return sm().get_value(c); }
void set_cell(int c, intptr_t v) { sm().set_value(c, v); }
CLUB* history_club() { return reinterpret_cast<CLUB*>(cell(HISTORY_CELL_CLUB)); }

// The six category pages: page, category cell (then first row and area), menu code.
struct CATEGORY_PAGE {
  int page;
  int cell;
  int32_t code;
  const char* tab;
};
constexpr CATEGORY_PAGE CATEGORY_PAGES[] = {{4, 7, 6, "Positions"},  {5, 10, 7, "Attendances"}, {6, 13, 8, "Results"},
                                            {7, 16, 9, "Sequences"}, {8, 19, 10, "Players"},    {9, 22, 11, "Transfers"}};

const CATEGORY_PAGE* category_page(int page) {
  for (const CATEGORY_PAGE& p : CATEGORY_PAGES)
    if (p.page == page) return &p;
  return nullptr;
}

// The records view the page's menu offers categories in: the records view of the screen for
// Positions, "This Season" for Players, else "Modern Day".
int menu_view(int page) {
  if (page == 4) return static_cast<int>(cell(HISTORY_CELL_RECORDS_VIEW));
  return page == 8 ? CLUB_RECORDS_THIS_SEASON : CLUB_RECORDS_MODERN_DAY;
}

int first_row_cell(int page) {
  switch (page) {
    case HISTORY_PAGE_COMPETITIONS: return HISTORY_CELL_COMPETITIONS_ROW;
    case HISTORY_PAGE_LANDMARKS: return HISTORY_CELL_LANDMARKS_ROW;
    case HISTORY_PAGE_RECORDS: return HISTORY_CELL_RECORDS_ROW;
    default: {
      const CATEGORY_PAGE* p = category_page(page);
      return p ? p->cell + 1 : -1;
    }
  }
}

int16_t list_area(int32_t top, int32_t bottom, int columns, const uint8_t* weights, int page) {
  const int line = std::max(1, font_line_height(CLUB_PAGE_FONT));
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, columns, weights,
                                               std::max(1, (bottom - top) / line), nullptr, 1, 0, -1);
  const int row_cell = first_row_cell(page);
  if (row_cell >= 0) {
    sm().area_set_first_row(area, static_cast<int32_t>(cell(row_cell)));
    set_cell(row_cell + 1, area);
  }
  return area;
}

void text_at(int16_t area, int column, int32_t row, const char* text, uint16_t colour = colour_light_grey) {
  sm().add_area_text(area, column, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, text);
}

void comp_name_at(int16_t area, int column, int32_t row, CLUB_COMP* comp) {
  char text[100];
  std::snprintf(text, sizeof text, "  %s", comp->short_name);
  if (comp_table_of(comp))
    sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text, 2000,
                         reinterpret_cast<intptr_t>(comp));
  else
    text_at(area, column, row, text);
}

// ---- Lists kept in cells ----

template <typename RECORD>
std::vector<RECORD> records_of(BYTE_LIST* list) {
  std::vector<RECORD> records;
  for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
    if (node->length == static_cast<int16_t>(sizeof(RECORD))) {
      RECORD r;
      std::memcpy(&r, node->data, sizeof r);
      records.push_back(r);
    }
  return records;
}

// The league seasons and cup runs, fetched once into owned blocks (count, then records).
template <typename RECORD>
std::vector<RECORD> kept_records(int c, BYTE_LIST* (*fetch)(const CLUB*)) {
  if (!cell(c)) {
    BYTE_LIST* list = fetch(history_club());
    const std::vector<RECORD> records = records_of<RECORD>(list);
    delete list;
    if (char* block = sm().set_buffer(c, sizeof(int32_t) + records.size() * sizeof(RECORD) + 1)) {
      const auto n = static_cast<int32_t>(records.size());
      std::memcpy(block, &n, sizeof n);
      if (n) std::memcpy(block + sizeof n, records.data(), records.size() * sizeof(RECORD));
    }
  }
  std::vector<RECORD> records;
  const auto* block = reinterpret_cast<const char*>(cell(c));
  if (!block) return records;
  int32_t n = 0;
  std::memcpy(&n, block, sizeof n);
  records.resize(static_cast<size_t>(n));
  if (n) std::memcpy(records.data(), block + sizeof n, records.size() * sizeof(RECORD));
  return records;
}

template <typename RECORD>
std::vector<int32_t> distinct_comps(const std::vector<RECORD>& records) {
  std::vector<int32_t> ids;
  for (const RECORD& r : records) ids.push_back(r.comp_id);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

CLUB_COMP* comp_record(int32_t id) { return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr; }

// ---- Page 1: Competitions ----

void draw_honours(int16_t area) {
  static const char* const PLACINGS[3] = {"  Winners", "  Runners Up", "  Third Placed"};
  char text[400];
  int32_t row = 0;
  for (const HONOURS_ROW& r : club_history_honours_rows(history_club())) {
    if (r.comp) comp_name_at(area, 0, row, r.comp);
    text_at(area, 1, row, lang_format(text, PLACINGS[r.placing]));
    std::string years;
    for (size_t i = 0; i < r.years.size(); ++i) {
      char year[20];
      std::snprintf(year, sizeof year, i == 0 ? "  %d" : ", %d", r.years[i]);
      years += year;
    }
    text_at(area, 2, row, years.c_str());
    ++row;
  }
}

void draw_leagues(int16_t area, const std::vector<CLUB_LEAGUE_SEASON>& seasons, int32_t only) {
  static const char* const HEADINGS[7] = {"Pld", "Won<%s - COMMENT - games won>", "Drn", "Lst<%s - COMMENT - games lost>",
                                          "For", "Ag", "Pts"};
  char text[100];
  for (int h = 0; h < 7; ++h) text_at(area, 3 + h, 0, lang_format(text, HEADINGS[h], ""), colour_white);
  int32_t row = 1;
  for (const CLUB_LEAGUE_SEASON& s : seasons) {
    if (only >= 0 && s.comp_id != only) continue;
    CLUB_COMP* comp = comp_record(s.comp_id);
    key_nation_season_text(s.year, history_club(), text, sizeof text);
    text_at(area, 0, row, text);
    text_at(area, 1, row, utils_ordinal_text(static_cast<uint32_t>(s.position + 1), 255));
    if (comp) comp_name_at(area, 2, row, comp);
    const int values[7] = {s.played, s.won, s.drawn, s.lost, s.goals_for, s.goals_against, s.points};
    for (int v = 0; v < 7; ++v) {
      std::snprintf(text, sizeof text, "%d", values[v]);
      text_at(area, 3 + v, row, text);
    }
    ++row;
  }
}

void draw_cup(int16_t area, const std::vector<CLUB_CUP_RUN>& runs, int32_t comp_id) {
  char text[200], season[30];
  int32_t row = 0;
  COMP* comp = comp_table_of(comp_record(comp_id));
  for (const CLUB_CUP_RUN& r : runs) {
    if (r.comp_id != comp_id) continue;
    key_nation_comp_season_text(club_history_run_season(comp_id, r.year), comp_record(comp_id), season, sizeof season);
    text_at(area, 0, row, season);
    char stage[150] = "";
    if (!comp || !comp->stage_title(stage, sizeof stage, r.round_code, r.result_code, r.stage, history_club()) || !stage[0])
      std::snprintf(stage, sizeof stage, "-");
    std::snprintf(text, sizeof text, "  %s", stage);
    text_at(area, 1, row, text);
    ++row;
  }
}

void draw_competitions(int32_t top, int32_t bottom) {
  const std::vector<CLUB_LEAGUE_SEASON> seasons = kept_records<CLUB_LEAGUE_SEASON>(HISTORY_CELL_LEAGUE_SEASONS, history_services.league_seasons);
  const std::vector<CLUB_CUP_RUN> runs = kept_records<CLUB_CUP_RUN>(HISTORY_CELL_CUP_RUNS, history_services.cup_runs);
  const std::vector<int32_t> leagues = distinct_comps(seasons), cups = distinct_comps(runs);
  const intptr_t view = cell(HISTORY_CELL_COMPETITIONS_VIEW);
  char text[100];
  const int16_t menu = setup_menu(CLUB_PAGE_LEFT, top, CLUB_PAGE_LEFT + 125, top + 20, lang_format(text, "View"));
  const char* subtitle = lang_format(text, "Honours");
  setup_menu_item(menu, text, HISTORY_CODE_COMPETITIONS_VIEW, -1, view == -1, false);
  char chosen[100];
  std::snprintf(chosen, sizeof chosen, "%s", subtitle);
  CLUB_COMP* chosen_comp = nullptr;
  if (!seasons.empty()) {
    setup_menu_item(menu, lang_format(text, "Domestic Leagues"), HISTORY_CODE_COMPETITIONS_VIEW, -2, view == -2, false);
    if (view == -2) std::snprintf(chosen, sizeof chosen, "%s", text);
  }
  for (const std::vector<int32_t>* ids : {&leagues, &cups})
    for (int32_t id : *ids)
      if (CLUB_COMP* comp = comp_record(id)) {
        setup_menu_item(menu, comp->short_name, HISTORY_CODE_COMPETITIONS_VIEW, id, view == id, false);
        if (view == id) std::snprintf(chosen, sizeof chosen, "%s", comp->short_name), chosen_comp = comp;
      }
  if (chosen_comp && comp_table_of(chosen_comp))
    sm().add_button(CLUB_PAGE_LEFT, top + 25, CLUB_PAGE_RIGHT, top + 55, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, chosen, 2000,
                    reinterpret_cast<intptr_t>(chosen_comp));
  else
    sm().add_text(CLUB_PAGE_LEFT, top + 25, CLUB_PAGE_RIGHT, top + 55, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, chosen);
  const bool cup = view >= 0 && std::find(cups.begin(), cups.end(), view) != cups.end() &&
                   std::find(leagues.begin(), leagues.end(), view) == leagues.end();
  if (view == -1) {
    static constexpr uint8_t WEIGHTS[3] = {4, 3, 8};
    draw_honours(list_area(top + 60, bottom, 3, WEIGHTS, HISTORY_PAGE_COMPETITIONS));
  } else if (cup) {
    static constexpr uint8_t WEIGHTS[2] = {1, 8};
    draw_cup(list_area(top + 60, bottom, 2, WEIGHTS, HISTORY_PAGE_COMPETITIONS), runs, static_cast<int32_t>(view));
  } else {
    static constexpr uint8_t WEIGHTS[10] = {4, 2, 9, 3, 3, 3, 3, 3, 3, 3};
    draw_leagues(list_area(top + 60, bottom, 10, WEIGHTS, HISTORY_PAGE_COMPETITIONS), seasons,
                 view == -2 ? -1 : static_cast<int32_t>(view));
  }
}

// ---- Page 2: Landmarks ----

void draw_landmarks(int32_t top, int32_t bottom) {
  BYTE_LIST* list = history_services.landmarks(history_club());
  std::vector<const BYTE_LIST_NODE*> entries;
  for (const BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next) entries.push_back(node);
  const int count = static_cast<int>(entries.size());
  int first = 0, shown = count;
  int32_t list_top = top;
  if (count > LANDMARKS_UNPAGED) {
    const int per_page = std::max(1, (bottom - top - 25) / std::max(1, font_line_height(2)));
    const int pages = (count + per_page - 1) / per_page;
    set_cell(HISTORY_CELL_LANDMARKS_PAGES, pages);
    const int page = static_cast<int>(std::clamp<intptr_t>(cell(HISTORY_CELL_LANDMARKS_PAGE), 1, pages));
    char text[60];
    lang_format(text, "Pg <%d - page>/<%d - maximum page>", page, pages);
    if (page > 1) sm().add_button(560, top, 600, top + 20, 0x30, colour_grey, 0xC, CLUB_PAGE_FONT, colour_light_grey, "<", HISTORY_CODE_LANDMARKS_BACK, 0);
    sm().add_text(605, top, 735, top + 20, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text);
    if (page < pages) sm().add_button(740, top, 780, top + 20, 0x30, colour_grey, 0xC, CLUB_PAGE_FONT, colour_light_grey, ">", HISTORY_CODE_LANDMARKS_ON, 0);
    first = (page - 1) * per_page;
    shown = std::min(per_page, count - first);
    list_top = top + 25;
  } else {
    set_cell(HISTORY_CELL_LANDMARKS_PAGES, 1);
  }
  static constexpr uint8_t WEIGHTS[2] = {1, 6};
  const int16_t area = list_area(list_top, bottom, 2, WEIGHTS, HISTORY_PAGE_LANDMARKS);
  int32_t row = 0;
  for (int i = first; i < first + shown; ++i) {
    COMP_TEXT text;
    history_services.landmark_text(entries[static_cast<size_t>(i)]->data, &text);
    if (text.text()) text.draw(area, 0, 0, &row, CLUB_PAGE_FONT, colour_light_grey, 0, 0);
    ++row;
  }
  delete list;
}

// ---- Page 3: Records, and pages 4-9 ----

void draw_records(int32_t top, int32_t bottom) {
  char text[100];
  const int view = static_cast<int>(cell(HISTORY_CELL_RECORDS_VIEW));
  const int16_t menu = setup_menu(CLUB_PAGE_LEFT, top, CLUB_PAGE_LEFT + 125, top + 20, lang_format(text, "View"));
  for (int v : {CLUB_RECORDS_MODERN_DAY, CLUB_RECORDS_THIS_SEASON})
    setup_menu_item(menu, lang_format(text, club_records_view_name(v)), HISTORY_CODE_RECORDS_VIEW, v, v == view, false);
  sm().add_text(CLUB_PAGE_LEFT, top + 25, CLUB_PAGE_RIGHT, top + 55, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white,
                lang_format(text, club_records_view_name(view)));
  static constexpr uint8_t WEIGHTS[2] = {1, 2};
  const int16_t area = list_area(top + 60, bottom, 2, WEIGHTS, HISTORY_PAGE_RECORDS);
  int32_t row = 0;
  const CLUB* club = history_club();
  for (int category = 1; category <= CLUB_RECORD_CATEGORIES; ++category) {
    if (!club_records_category_applies(club, category, view)) continue;
    char label[120];
    lang_format(text, club_records_category_name(category));
    std::snprintf(label, sizeof label, "  %s", text);
    sm().add_area_button(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_white, label, HISTORY_CODE_CATEGORY, category);
    COMP_TEXT record;
    int32_t at = row;
    if (history_services.current_record_text(club, category, view, &record) && record.text())
      record.draw(area, 0, 0, &at, CLUB_PAGE_FONT, colour_light_grey, 0, 0);
    else
      text_at(area, 1, row, "-");
    row = std::max(row, at) + 1;
  }
}

void draw_category_page(const CATEGORY_PAGE& p, int32_t top, int32_t bottom) {
  const CLUB* club = history_club();
  const int category = static_cast<int>(cell(p.cell));
  char text[100];
  const int16_t menu = setup_menu(CLUB_PAGE_LEFT, top, CLUB_PAGE_LEFT + 125, top + 20, lang_format(text, "View"));
  for (int c = 1; c <= CLUB_RECORD_CATEGORIES; ++c) {
    if (club_history_page_of_record(c) != p.page) continue;
    const bool applies = club_records_category_applies(club, c, menu_view(p.page));
    setup_menu_item(menu, lang_format(text, club_records_category_name(c)), p.code, c, c == category, !applies);
  }
  sm().add_text(CLUB_PAGE_LEFT, top + 25, CLUB_PAGE_RIGHT, top + 55, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white,
                lang_format(text, club_records_category_name(category)));
  if (!cell(HISTORY_CELL_SNAPSHOTS)) {
    int count = 0;
    uint8_t* snapshots = history_services.category_records(club, &count);
    if (snapshots && count > 0)
      if (char* block = sm().set_buffer(HISTORY_CELL_SNAPSHOTS, static_cast<size_t>(count) * SNAPSHOT_SIZE)) {
        std::memcpy(block, snapshots, static_cast<size_t>(count) * SNAPSHOT_SIZE);
        set_cell(HISTORY_CELL_SNAPSHOT_COUNT, count);
      }
    delete[] snapshots;
  }
  static constexpr uint8_t WEIGHTS[2] = {1, 8};
  const int16_t area = list_area(top + 60, bottom, 2, WEIGHTS, p.page);
  const auto* snapshots = reinterpret_cast<const uint8_t*>(cell(HISTORY_CELL_SNAPSHOTS));
  int32_t row = 0;
  for (intptr_t i = 0; snapshots && i < cell(HISTORY_CELL_SNAPSHOT_COUNT); ++i) {
    const uint8_t* snapshot = snapshots + i * SNAPSHOT_SIZE;
    const int year = snapshot[0] | (snapshot[1] << 8);
    if (year == 0) continue;
    key_nation_season_text(year, club, text, sizeof text);
    text_at(area, 0, row, text);
    COMP_TEXT entry;
    int32_t at = row;
    if (history_services.entry_text(snapshot, category, &entry) && entry.text())
      entry.draw(area, 0, 0, &at, CLUB_PAGE_FONT, colour_light_grey, 0, 0);
    row = std::max(row, at) + 1;
  }
}

// ---- The frame ----

struct TABS {
  GUI_ITEM items[9];
  int count = 0;
};

TABS build_tabs(bool national) {
  static const char* const NAMES[9] = {"Competitions", "Landmarks", "Records",   "Positions", "Attendances",
                                       "Results",      "Sequences", "Players",   "Transfers"};
  TABS tabs;
  for (int page = 1; page <= 9; ++page) {
    if (national && (page == 4 || page == 9)) continue;
    GUI_ITEM& item = tabs.items[tabs.count++];
    lang_format(item.text, NAMES[page - 1]);
    item.code = HISTORY_CODE_TAB;
    item.data = page;
  }
  return tabs;
}

void keep_first_row() {
  const int row_cell = first_row_cell(static_cast<int>(cell(HISTORY_CELL_PAGE)));
  if (row_cell >= 0) setup_keep_first_row(row_cell + 1, row_cell);
}

int32_t set_and_redraw(int c, intptr_t value) {
  set_cell(c, value);
  return screen_redraw_again;
}

int32_t handle_code(int32_t code, intptr_t data) {
  switch (code) {
    case HISTORY_CODE_TAB: return set_and_redraw(HISTORY_CELL_PAGE, data);
    case HISTORY_CODE_COMPETITIONS_VIEW: return set_and_redraw(HISTORY_CELL_COMPETITIONS_VIEW, data);
    case HISTORY_CODE_RECORDS_VIEW: return set_and_redraw(HISTORY_CELL_RECORDS_VIEW, data == 2 ? 2 : 1);
    case HISTORY_CODE_LANDMARKS_BACK:
      return set_and_redraw(HISTORY_CELL_LANDMARKS_PAGE, std::max<intptr_t>(1, cell(HISTORY_CELL_LANDMARKS_PAGE) - 1));
    case HISTORY_CODE_LANDMARKS_ON:
      return set_and_redraw(HISTORY_CELL_LANDMARKS_PAGE,
                            std::min(cell(HISTORY_CELL_LANDMARKS_PAGES), cell(HISTORY_CELL_LANDMARKS_PAGE) + 1));
    case HISTORY_CODE_CATEGORY: {
      int category_cell = 7;
      const int page = club_history_page_of_record(static_cast<int>(data), &category_cell);
      set_cell(HISTORY_CELL_PAGE, page);
      set_cell(category_cell, data);
      return set_and_redraw(category_cell + 1, 0);
    }
    case HISTORY_CODE_CLUB:
      if (!data) return 0;
      club_history_open(reinterpret_cast<CLUB*>(data), 1, 0);
      return screen_redraw;
    case HISTORY_CODE_WRITTEN_HISTORY:
      game_hooks.history_open_screen(club_display_name(history_club()));
      return screen_redraw;
    default:
      for (const CATEGORY_PAGE& p : CATEGORY_PAGES)
        if (code == p.code && data >= 1 && data <= CLUB_RECORD_CATEGORIES) return set_and_redraw(p.cell, data);
      return 0;
  }
}

constexpr int KEPT_CELLS[] = {HISTORY_CELL_PAGE, HISTORY_CELL_RECORDS_VIEW, 7, 10, 13, 16, 19, 22};

}  // namespace

int club_history_page_of_record(int category, int* category_cell) {
  int page = 4;
  if (category < 1 || category > CLUB_RECORD_CATEGORIES) ERROR_REPORT();
  else if (category <= 2) page = 4;
  else if (category <= 6) page = 5;
  else if (category <= 11) page = 6;
  else if (category <= 15) page = 7;
  else if (category <= 27 || category == 32) page = 8;
  else page = 9;
  if (category_cell) *category_cell = category_page(page)->cell;
  return page;
}

int club_history_run_season(int32_t comp_id, int year) {
  using namespace named_index;
  const int32_t qualifying[] = {WORLD_CUP_OCEANIA_QUALIFYING_SECTION,       WORLD_CUP_CONCACAF_QUALIFYING_SECTION,
                                WORLD_CUP_ASIAN_QUALIFYING_SECTION,         WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
                                WORLD_CUP_AFRICAN_QUALIFYING_SECTION,       WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
                                EUROPEAN_CHAMPIONSHIP_QUALIFYING};
  for (int32_t id : qualifying)
    if (id >= 0 && id == comp_id) return year + 2;
  return year;
}

std::vector<HONOURS_ROW> club_history_honours_rows(const CLUB* club) {
  std::vector<HONOURS_ROW> rows;
  if (!club) return rows;
  const CLUB* other = nullptr;
  if (club->nation && club->nation->id == named_index::GERMANY && !club_is_second_national_side(club) &&
      named_index::WEST_GERMANY >= 0 && named_index::WEST_GERMANY < db_nation_count)
    other = nation_national_side(&db_nations[named_index::WEST_GERMANY]);
  COMP_HISTORY* entries = nullptr;
  const int n = comp_club_honours(club, other, &entries);
  const CLUB_COMP* last_comp = nullptr;
  int last_placing = -1;
  for (int i = 0; i < n; ++i) {
    const COMP_HISTORY& e = entries[i];
    const CLUB* placed[3] = {e.first_placed, e.second_placed, e.third_placed};
    int placing = -1;
    for (int p = 0; p < 3 && placing < 0; ++p)
      if (placed[p] && (placed[p] == club || placed[p] == other)) placing = p;
    if (placing < 0) continue;
    const bool same = e.comp == last_comp && placing == last_placing;
    if (!same || rows.back().years.size() >= HONOURS_YEARS_A_ROW)
      rows.push_back(HONOURS_ROW{e.comp == last_comp ? nullptr : e.comp, placing, {}});
    rows.back().years.push_back(e.season);
    last_comp = e.comp;
    last_placing = placing;
  }
  delete[] entries;
  return rows;
}

void club_history_open(CLUB* club, int keep, int players) {
  if (!club) {
    ERROR_REPORT();
    return;
  }
  intptr_t kept[screen_cell_count] = {};
  SCREEN* top = sm().current_screen();
  const bool keeping = keep && top && top->draw == club_history_draw;
  if (keeping)
    for (int c : KEPT_CELLS) kept[c] = sm().get_value(c);
  if (!sm().add_screen(club_history_draw, club_history_events, 0, nullptr, club_history_close)) return;
  set_cell(HISTORY_CELL_CLUB, reinterpret_cast<intptr_t>(club));
  set_cell(HISTORY_CELL_PAGE, players ? HISTORY_PAGE_PLAYERS : HISTORY_PAGE_RECORDS);
  set_cell(HISTORY_CELL_RECORDS_VIEW, CLUB_RECORDS_MODERN_DAY);
  const int categories[6] = {1, 3, 7, 12, players ? 32 : 16, 28};
  for (int i = 0; i < 6; ++i) set_cell(CATEGORY_PAGES[i].cell, categories[i]);
  set_cell(HISTORY_CELL_COMPETITIONS_VIEW, -1);
  set_cell(HISTORY_CELL_LANDMARKS_PAGE, 1);
  set_cell(HISTORY_CELL_LANDMARKS_PAGES, 1);
  if (keeping)
    for (int c : KEPT_CELLS) set_cell(c, kept[c]);
}

void club_history_draw() {
  SCREEN_MANAGER& s = sm();
  CLUB* club = history_club();
  if (!club) {
    ERROR_REPORT();
    return;
  }
  const bool national = club_is_national_side(club);
  if (national && (cell(HISTORY_CELL_PAGE) == HISTORY_PAGE_POSITIONS || cell(HISTORY_CELL_PAGE) == HISTORY_PAGE_TRANSFERS))
    set_cell(HISTORY_CELL_PAGE, HISTORY_PAGE_COMPETITIONS);
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  background_for_club(club, 0, 0);
  background_picture();
  char title[200];
  lang_format(title, "{}<%s - club name>{} History", club->short_name_gender, club->short_name_gender, club->name);
  s.add_title(back, fore, title);
  menubar_build(4, 0);
  TABS tabs = build_tabs(national);
  int32_t top = 80, bottom = 545;
  gui_choice_list(tabs.items, tabs.count, cell(HISTORY_CELL_PAGE), &top, &bottom, 1);
  const int page = static_cast<int>(cell(HISTORY_CELL_PAGE));
  if (page == HISTORY_PAGE_COMPETITIONS) draw_competitions(top, bottom);
  else if (page == HISTORY_PAGE_LANDMARKS) draw_landmarks(top, bottom);
  else if (page == HISTORY_PAGE_RECORDS) draw_records(top, bottom);
  else if (const CATEGORY_PAGE* p = category_page(page)) draw_category_page(*p, top, bottom);
  else ERROR_REPORT();
  club_screens_add_club_chooser(club, false, HISTORY_CODE_CLUB, HISTORY_CODE_WRITTEN_HISTORY, HISTORY_CODE_CLUB, false);
  club_screens_add_action_button(club);
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

int32_t club_history_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  const int32_t code = s.object_command(event);
  const intptr_t data = s.object_data(event);
  if (event >= 0) keep_first_row();
  if (history_club()) {
    if (int32_t result = handle_code(code, data)) return result;
    if (int32_t result = club_screens_handle_action(event, code, data)) return result;
  }
  return setup_pass_on(event);
}

void club_history_close() {
  // The lists and the snapshots live in owned blocks of the cells, freed with the screen.
}
