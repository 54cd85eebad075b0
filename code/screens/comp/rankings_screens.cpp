// The world rankings screen (pages of ranked nations with their continent and points) and the
// UEFA coefficients screen (each European nation's places in the three club competitions and
// its coefficient). Without a ranking the rankings screen shows one empty page.
#include "code/screens/comp/rankings_screens.h"

#include <algorithm>
#include <cstring>

#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/international/rankings.h"
#include "code/screens/background.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr uint8_t RANKING_WIDTHS[] = {4, 22, 19, 5};
constexpr uint8_t COEFFICIENT_WIDTHS[] = {4, 21, 6, 6, 6, 7};

CLUB_COMP* comp_record_of(int32_t index) {
  return index >= 0 && index < db_comp_count ? &db_club_comps[index] : nullptr;
}

// The background, the colours of the competition and the title.
void frame(CLUB_COMP* colours_of, const char* title_template, bool comp_background) {
  if (comp_background && colours_of)
    background_for_comp(colours_of, 0, 0);
  else
    background_for_nation(nullptr, 0, 0);
  background_picture();
  menubar_build(4, 0);
  uint16_t colour1 = colour_light_grey, colour2 = colour_navy;
  if (colours_of) comp_colours(colours_of, &colour1, &colour2);
  char title[100];
  sm().add_title(colour2, colour1, lang_format(title, title_template));
}

void add_cell(int16_t area, int32_t column, int32_t row, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, text);
}

void add_nation(int16_t area, int32_t row, NATION* nation, const char* name) {
  char text[80];
  lang_format(text, "  %s", name);
  sm().add_area_button(area, 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, text, 2005,
                       reinterpret_cast<intptr_t>(nation_national_side(nation)));
}

int rows_per_page() { return std::max(1, 349 / font_line_height(COMP_PAGE_FONT)); }

// Builds the sorted ranking into the cells once.
void keep_ranking() {
  if (sm().get_value(RANKINGS_CELL_ENTRIES)) return;
  const FIFA_RANKINGS* rankings = fifa_rankings();
  int32_t count = 0;
  FIFA_RANKING_ENTRY* sorted = rankings ? rankings->sorted_nations(&count) : nullptr;
  if (sorted && count > 0)
    if (char* block = sm().set_buffer(RANKINGS_CELL_ENTRIES, sizeof(FIFA_RANKING_ENTRY) * static_cast<size_t>(count))) {
      std::memcpy(block, sorted, sizeof(FIFA_RANKING_ENTRY) * static_cast<size_t>(count));
      sm().set_value(RANKINGS_CELL_COUNT, count);
    }
  std::free(sorted);
}

}  // namespace

int32_t comp_screens_rankings_page(int32_t code, int32_t page, int32_t last) {
  switch (code) {
    case RANKINGS_CODE_BACK_TEN: return page > 11 ? page - 10 : 1;
    case RANKINGS_CODE_BACK: return page > 2 ? page - 1 : 1;
    case RANKINGS_CODE_FORWARD: return std::min(page + 1, last);
    case RANKINGS_CODE_FORWARD_TEN: return std::min(page + 10, last);
    default: return page;
  }
}

// ---- World rankings ----

void comp_screens_open_world_rankings() {
  if (!sm().add_screen(comp_screens_draw_world_rankings, comp_screens_handle_world_rankings, 0, nullptr,
                       comp_screens_close_world_rankings))
    return;
  sm().set_value(RANKINGS_CELL_ENTRIES, 0);
  sm().set_value(RANKINGS_CELL_COUNT, 0);
  sm().set_value(RANKINGS_CELL_PAGE, 1);
  sm().set_value(RANKINGS_CELL_PAGES, 1);
}

void comp_screens_draw_world_rankings() {
  frame(comp_record_of(named_index::FIFA_WORLD_CUP), "FIFA World Rankings", false);
  if (const FIFA_RANKINGS* rankings = fifa_rankings()) {
    char subtitle[100];
    const DATE date = rankings->updated;
    sm().add_subtitle(lang_format(subtitle, "<%s - month> <%d - year>",
                                  date_month_name(static_cast<uint8_t>(date.month())), static_cast<int>(date.year)));
  }
  keep_ranking();
  const int rows = rows_per_page();
  const auto count = static_cast<int32_t>(sm().get_value(RANKINGS_CELL_COUNT));
  const int32_t pages = std::max<int32_t>(1, (count + rows - 1) / rows);
  sm().set_value(RANKINGS_CELL_PAGES, pages);
  const auto page = static_cast<int32_t>(std::clamp<intptr_t>(sm().get_value(RANKINGS_CELL_PAGE), 1, pages));
  gui_page_control(780, 145, page, pages, RANKINGS_CODE_BACK_TEN, RANKINGS_CODE_BACK, RANKINGS_CODE_FORWARD,
                   RANKINGS_CODE_FORWARD_TEN);
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, 170, COMP_PAGE_RIGHT, 535, 4, RANKING_WIDTHS, rows,
                                               nullptr, 1, 0, -1);
  const auto* entries = reinterpret_cast<const FIFA_RANKING_ENTRY*>(sm().get_value(RANKINGS_CELL_ENTRIES));
  for (int i = 0; area >= 0 && entries && i < rows; ++i) {
    const int32_t rank = (page - 1) * rows + i;
    if (rank >= count) break;
    FIFA_RANKING_ENTRY e;
    std::memcpy(&e, &entries[rank], sizeof e);
    if (e.nation_id < 0 || e.nation_id >= db_nation_count) continue;
    NATION* nation = &db_nations[e.nation_id];
    add_cell(area, 0, i, utils_ordinal_text(static_cast<uint32_t>(rank + 1), 0));
    add_nation(area, i, nation, nation->name);
    add_cell(area, 2, i, nation->continent ? nation->continent->name : "");
    char points[30];
    add_cell(area, 3, i, lang_format(points, "%4.2f", static_cast<double>(e.points) * 10.0));
  }
  gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t comp_screens_handle_world_rankings(int16_t event) {
  const int32_t code = setup_event_code(event);
  if (event >= 0 && code >= RANKINGS_CODE_BACK_TEN && code <= RANKINGS_CODE_FORWARD_TEN) {
    const auto page = static_cast<int32_t>(sm().get_value(RANKINGS_CELL_PAGE));
    const auto last = static_cast<int32_t>(sm().get_value(RANKINGS_CELL_PAGES));
    sm().set_value(RANKINGS_CELL_PAGE, comp_screens_rankings_page(code, page, std::max(last, 1)));
    return screen_redraw;
  }
  return setup_pass_on(event);
}

void comp_screens_close_world_rankings() {
  sm().set_value(RANKINGS_CELL_ENTRIES, 0);
  sm().set_value(RANKINGS_CELL_COUNT, 0);
}

// ---- Coefficients ----

void comp_screens_open_coefficients() {
  if (!sm().add_screen(comp_screens_draw_coefficients, comp_screens_handle_coefficients, 0, nullptr, nullptr)) return;
  sm().set_value(COEFFICIENTS_CELL_ROW, 0);
  sm().set_value(COEFFICIENTS_CELL_AREA, 0);
}

void comp_screens_draw_coefficients() {
  CLUB_COMP* champions = comp_record_of(named_index::EUROPEAN_CHAMPIONS_CUP);
  frame(champions, "UEFA Coefficients", true);
  const UEFA_SEEDING* seeding = uefa_seeding();
  char text[80];
  if (seeding) {
    // The season's second year as two digits: "2001/02".
    const int year = seeding->year;
    sm().add_subtitle(lang_format(text, "<%d - year 1>/<%02d - year 2>", year, (year + 1) % 100));
  }
  const int rows = std::max(1, 374 / font_line_height(COMP_PAGE_FONT));
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, 145, COMP_PAGE_RIGHT, 535, 6, COEFFICIENT_WIDTHS, rows,
                                               nullptr, 1, 0, -1);
  if (area < 0) return;
  struct HEADING {
    int32_t column;
    const char* text;
    CLUB_COMP* comp;
  };
  const HEADING headings[] = {{2, "ECC", champions},
                              {3, "UEFA", comp_record_of(named_index::UEFA_CUP)},
                              {4, "INTER<%s - COMMENT - Intertoto Cup abbreviation>", comp_record_of(named_index::INTER_TOTO_CUP)}};
  for (const HEADING& h : headings) {
    lang_format(text, h.text, "");
    if (h.comp)
      sm().add_area_button(area, h.column, 0, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_cyan, text, 2000,
                           reinterpret_cast<intptr_t>(h.comp));
    else
      add_cell(area, h.column, 0, text);
  }
  add_cell(area, 5, 0, lang_format(text, "Coef."));
  int32_t count = 0;
  const UEFA_SEEDING_ENTRY* entries = seeding ? seeding->nation_table(&count) : nullptr;
  for (int32_t i = 0; entries && i < count; ++i) {
    const UEFA_SEEDING_ENTRY& e = entries[i];
    const int32_t row = i + 1;
    add_cell(area, 0, row, utils_ordinal_text(static_cast<uint32_t>(row), 0));
    if (e.nation) add_nation(area, row, e.nation, e.nation->short_name);
    add_cell(area, 2, row, lang_format(text, "%d", e.champions_cup_places));
    add_cell(area, 3, row, lang_format(text, "%d", e.uefa_cup_places));
    add_cell(area, 4, row, lang_format(text, "%d", e.intertoto_places));
    add_cell(area, 5, row, lang_format(text, "%4.2f", static_cast<double>(e.coefficient)));
  }
  sm().set_area_scroll(area, static_cast<int32_t>(sm().get_value(COEFFICIENTS_CELL_ROW)));
  sm().set_value(COEFFICIENTS_CELL_AREA, area);
  gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t comp_screens_handle_coefficients(int16_t event) {
  if (event >= 0) {
    const auto area = static_cast<int16_t>(sm().get_value(COEFFICIENTS_CELL_AREA));
    if (area > 0) sm().set_value(COEFFICIENTS_CELL_ROW, sm().area_selection(area));
  }
  return setup_pass_on(event);
}
