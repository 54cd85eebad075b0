// The referees' season table of a division as a panel of the competition screen: its own copy of
// the records, the rows and headings, and the orders a heading click sorts by.
#include "code/screens/comp/official_stats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/officials/officials_manager.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT = 110;
constexpr int32_t RIGHT = 780;
constexpr int16_t FONT = 3;
constexpr int COLUMNS = 7;
constexpr uint8_t COLUMN_WEIGHTS[COLUMNS] = {3, 10, 4, 4, 4, 5, 3};
// A list cell's data word tells it from a heading: its click saves the scroll position first.
constexpr intptr_t LIST_CELL = 1;

const char* second_name(const OFFICIAL_SEASON& s) {
  if (s.id < 0 || s.id >= db_official_count) return "";
  const NAME_ENTRY* name = db_officials[s.id].second_name;
  return name ? name->text : "";
}

const char* first_name(const OFFICIAL_SEASON& s) {
  if (s.id < 0 || s.id >= db_official_count) return "";
  const NAME_ENTRY* name = db_officials[s.id].first_name;
  return name ? name->text : "";
}

int compare_names(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return utils_compare_text(second_name(a), second_name(b), 1, 0);
}

// A figure's order, ties broken by second name ascending.
template <class VALUE>
bool by_value(VALUE va, VALUE vb, bool descending, const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  if (va != vb) return descending ? va > vb : va < vb;
  return compare_names(a, b) < 0;
}

// One column: its heading code, heading text, sort code and its primary and alternative orders.
using ORDER = bool (*)(const OFFICIAL_SEASON&, const OFFICIAL_SEASON&);
struct COLUMN {
  int32_t code;
  const char* heading;  // English template
  int sort_code;
  ORDER primary;
  ORDER alternative;
};
constexpr COLUMN SORTED_COLUMNS[] = {
    {OFFICIAL_STATS_NAME, "  Name", 5, official_stats_compare_name_asc, official_stats_compare_name_desc},
    {OFFICIAL_STATS_GAMES, "  Games", 6, official_stats_compare_games_desc, official_stats_compare_games_asc},
    {OFFICIAL_STATS_RED, "  Red", 3, official_stats_compare_red_desc, official_stats_compare_red_asc},
    {OFFICIAL_STATS_YELLOW, "  Yellow", 2, official_stats_compare_yellow_desc, official_stats_compare_yellow_asc},
    {OFFICIAL_STATS_HARSHNESS, "  Harshness", 1, official_stats_compare_grade_desc, official_stats_compare_grade_asc},
    {OFFICIAL_STATS_RATING, "  Rating", 4, official_stats_compare_rating_desc, official_stats_compare_rating_asc},
};

const COLUMN* column_of_code(int32_t code) {
  for (const COLUMN& c : SORTED_COLUMNS)
    if (c.code == code) return &c;
  return nullptr;
}

OFFICIAL_SEASON* panel_copy() { return reinterpret_cast<OFFICIAL_SEASON*>(sm().get_value(OFFICIAL_STATS_CELL_COPY)); }
int panel_count() { return static_cast<int>(sm().get_value(OFFICIAL_STATS_CELL_COUNT)); }

// The panel's own copy of the division's records, games first; none when it has no referees.
void make_copy(const CLUB_COMP* comp) {
  SCREEN_MANAGER& s = sm();
  const int n = officials_manager_data ? officials_manager_data->get_comp_official_count(comp) : 0;
  OFFICIAL_SEASON* copy = nullptr;
  int16_t copied = 0;
  if (n > 0) copy = reinterpret_cast<OFFICIAL_SEASON*>(s.set_buffer(OFFICIAL_STATS_CELL_COPY, sizeof(OFFICIAL_SEASON) * static_cast<size_t>(n)));
  if (copy) copied = officials_manager_data->get_comp_records(comp, copy, n);
  if (copied <= 0) {
    s.set_value(OFFICIAL_STATS_CELL_COPY, 0);
    s.set_value(OFFICIAL_STATS_CELL_COUNT, 0);
    return;
  }
  std::stable_sort(copy, copy + copied, official_stats_compare_games_desc);
  s.set_value(OFFICIAL_STATS_CELL_COUNT, copied);
}

void official_name_text(const OFFICIAL_SEASON& r, char* out, size_t size) {
  const char* first = first_name(r);
  const char* second = second_name(r);
  const size_t letters = std::strlen(first);
  if (letters >= 2) {
    lang_format(out, size, "  %s %s", first, second);
  } else if (letters == 1) {
    lang_format(out, size, "  %c.%s", first[0], second);
  } else {
    lang_format(out, size, "  %s", second);
  }
}

const char* grade_template(uint8_t grade) {
  switch (grade) {
    case 1: return "  Harsh";
    case 2: return "  Strict";
    case 4: return "  Lenient";
    default: return "  Fair";
  }
}

void draw_row(int16_t area, int row, const OFFICIAL_SEASON& r) {
  char texts[COLUMNS][120];
  std::snprintf(texts[0], sizeof texts[0], "%s", utils_ordinal_text(static_cast<uint32_t>(row + 1), 255));
  official_name_text(r, texts[1], sizeof texts[1]);
  lang_format(texts[2], sizeof texts[2], "  %d", static_cast<int>(r.games));
  lang_format(texts[3], sizeof texts[3], "  %d", static_cast<int>(r.red));
  lang_format(texts[4], sizeof texts[4], "  %d", static_cast<int>(r.yellow));
  lang_format(texts[5], sizeof texts[5], grade_template(r.grade));
  if (r.average == 0.0f) {
    lang_format(texts[6], sizeof texts[6], "  ----");
  } else {
    lang_format(texts[6], sizeof texts[6], "  %1.2f", static_cast<double>(r.average));
  }
  // Columns 1-6 carry their heading's code: a click on a cell sorts by its column.
  static constexpr int32_t CELL_CODES[COLUMNS] = {0, OFFICIAL_STATS_NAME, OFFICIAL_STATS_GAMES, OFFICIAL_STATS_RED,
                                                  OFFICIAL_STATS_YELLOW, OFFICIAL_STATS_HARSHNESS,
                                                  OFFICIAL_STATS_RATING};
  for (int c = 0; c < COLUMNS; ++c) {
    if (CELL_CODES[c]) {
      sm().add_area_button(area, c, row, 0, 0, 0x8, FONT, colour_light_grey, texts[c], CELL_CODES[c], LIST_CELL);
    } else {
      sm().add_area_text(area, c, row, 0, 0, 0x8, FONT, colour_light_grey, texts[c]);
    }
  }
}

void draw_headings(int32_t top) {
  SCREEN_MANAGER& s = sm();
  int16_t area = s.display().add_area(LEFT, top, RIGHT, top + font_line_height(FONT) + 4, COLUMNS, COLUMN_WEIGHTS, 1,
                                      nullptr, 0, 0, -1);
  if (area < 0) return;
  static constexpr int HEADING_COLUMN[] = {1, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < std::size(SORTED_COLUMNS); ++i) {
    char text[60];
    lang_format(text, sizeof text, SORTED_COLUMNS[i].heading);
    s.add_area_button(area, HEADING_COLUMN[i], 0, 0x30, colour_grey, 0x8, FONT, colour_white, text,
                      SORTED_COLUMNS[i].code, 0);
  }
}

void draw_list(int32_t top, int32_t bottom) {
  SCREEN_MANAGER& s = sm();
  const int32_t list_top = top + font_line_height(FONT) + 8;
  const int rows = std::max(1, static_cast<int>((bottom - list_top) / std::max(1, font_line_height(FONT))));
  draw_headings(top);
  int16_t area = s.display().add_area(LEFT, list_top, RIGHT, bottom, COLUMNS, COLUMN_WEIGHTS, rows, nullptr, 1, 0, -1);
  s.set_value(OFFICIAL_STATS_CELL_AREA, area);
  if (area < 0) return;
  const OFFICIAL_SEASON* copy = panel_copy();
  for (int row = 0; row < panel_count(); ++row) draw_row(area, row, copy[row]);
  s.set_area_scroll(area, static_cast<int32_t>(s.get_value(OFFICIAL_STATS_CELL_SCROLL)));
}

}  // namespace

// ---- The orders ----

bool official_stats_compare_name_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return compare_names(a, b) < 0;
}
bool official_stats_compare_name_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return compare_names(a, b) > 0;
}
bool official_stats_compare_games_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.games, b.games, false, a, b);
}
bool official_stats_compare_games_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.games, b.games, true, a, b);
}
bool official_stats_compare_red_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.red, b.red, false, a, b);
}
bool official_stats_compare_red_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.red, b.red, true, a, b);
}
bool official_stats_compare_yellow_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.yellow, b.yellow, false, a, b);
}
bool official_stats_compare_yellow_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.yellow, b.yellow, true, a, b);
}
bool official_stats_compare_rating_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.average, b.average, false, a, b);
}
bool official_stats_compare_rating_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.average, b.average, true, a, b);
}
bool official_stats_compare_grade_asc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.grade, b.grade, false, a, b);
}
bool official_stats_compare_grade_desc(const OFFICIAL_SEASON& a, const OFFICIAL_SEASON& b) {
  return by_value(a.grade, b.grade, true, a, b);
}

// ---- The panel ----

void official_stats_draw(const CLUB_COMP* comp, int32_t top, int32_t bottom) {
  SCREEN_MANAGER& s = sm();
  char text[100];
  s.add_text(LEFT, top, RIGHT, top + 35, 0x30, colour_navy, 0xC, 1, colour_white, lang_format(text, sizeof text, "Official Stats"));
  if (!panel_copy()) make_copy(comp);
  if (panel_copy()) {
    draw_list(top + 40, bottom);
  } else {
    s.add_text(LEFT, top + 40, RIGHT, bottom, 0, 0, 0xC, FONT, colour_light_grey,
               lang_format(text, sizeof text, "There are no official stats available."));
  }
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

int32_t official_stats_click(int16_t event, int32_t (*screen_handler)(int16_t event)) {
  SCREEN_MANAGER& s = sm();
  OFFICIAL_SEASON* copy = panel_copy();
  const COLUMN* column = copy ? column_of_code(s.object_command(event)) : nullptr;
  if (!column) return screen_handler ? screen_handler(event) : 0;
  if (event >= 0 && s.display().object_data(event) == LIST_CELL) {
    const auto area = static_cast<int16_t>(s.get_value(OFFICIAL_STATS_CELL_AREA));
    if (area >= 0) s.set_value(OFFICIAL_STATS_CELL_SCROLL, s.area_selection(area));
  }
  const bool same = s.get_value(OFFICIAL_STATS_CELL_SORT) == column->sort_code;
  const bool reverse = same && s.get_value(OFFICIAL_STATS_CELL_REVERSED) == 0;
  std::stable_sort(copy, copy + panel_count(), reverse ? column->alternative : column->primary);
  s.set_value(OFFICIAL_STATS_CELL_SORT, column->sort_code);
  s.set_value(OFFICIAL_STATS_CELL_REVERSED, reverse ? 1 : 0);
  return screen_redraw_again;
}
