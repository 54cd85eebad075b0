// The league selection screen: choosing each nation's leagues within the memory the machine has,
// the players and masking options, the nation whose season starts the game, and starting it.
#include "code/screens/setup/league_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "code/comp/key_nation.h"
#include "code/database/database_load.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/managers/fog_of_war.h"
#include "code/game/config.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/screens/setup/start_menu.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/network_lobby.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/setup/status_screens.h"
#include "code/database/game_services.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "framework/scrman.h"
#include "framework/utils.h"

int8_t use_real_players = 1;
int8_t german_mode = 0;
int32_t (*league_selection_memory_mb)() = os_available_memory_mb;

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// Below this much memory the database is not loaded for a selection.
constexpr int32_t DATABASE_MEMORY_MB = 50;
// Each selected nation is taken to need this much memory.
constexpr int32_t MB_PER_NATION = 7;
// Select All is offered while at most this many nations are SELECTED and memory allows at least
// SELECT_ALL_MEMORY_NATIONS.
constexpr int32_t SELECT_ALL_MAX_SELECTED = 14;
constexpr int32_t SELECT_ALL_MEMORY_NATIONS = 16;

// Commands.
enum : int32_t {
  SELECT_ALL = 10,
  DESELECT_ALL = 11,
  NATION_NAME = 12,
  NATION_SELECTED_BUTTON = 13,
  NATION_BACKGROUND_BUTTON = 14,
  START_SEASON_ITEM = 15,
  LOWER_DIVISIONS = 56,
  REAL_PLAYERS_YES = 57,
  REAL_PLAYERS_NO = 58,
  MASKING_YES = 59,
  MASKING_NO = 60,
};
// Cells of the league selection.
enum : int { CELL_FIRST_ROW = 0, CELL_LIST_AREA = 1 };
constexpr int LIST_ROWS = 18;  // rows the nation list shows at once

bool database_loaded() { return database_name_language() >= 0; }

// The nations that memory allows to be selected (at least 1).
int32_t memory_nations() { return std::max<int32_t>(1, league_selection_memory_mb() / MB_PER_NATION); }

bool nation_may_be_added() {
  if (command_line_has("-dontcheckram") || !memory_check_enabled) return true;
  if (leagues_selected < memory_nations()) return true;
  char caption[100], text[200];
  gui_message_box(lang_format(caption, "Not enough memory"),
                  lang_format(text, "Not enough memory to select that many leagues"));
  return false;
}

// The national groups in the sorted order (entry indexes), a copy of the shared array.
int sorted_national_entries(int short_names, int* out) {
  const uint8_t* sorted = key_nation_sorted(short_names);
  int count = 0;
  for (int i = 0; i < KEY_NATION_COUNT; ++i) {
    const int entry = sorted[i];
    if (entry >= KEY_NATION_FIRST_NATION && key_nation_table[entry].nation) out[count++] = entry;
  }
  return count;
}

// The first national group whose nation's flags satisfy the test, or null.
template <typename TEST>
NATION* first_nation_where(TEST test) {
  for (int e = KEY_NATION_FIRST_NATION; e < KEY_NATION_COUNT; ++e) {
    NATION* n = key_nation_table[e].nation;
    if (n && test(n->flags)) return n;
  }
  return nullptr;
}

NATION* first_selected() { return first_nation_where([](uint8_t f) { return (f & NATION_SELECTED) != 0; }); }

void clear_nation(NATION* n) {
  if (n->flags & NATION_SELECTED) --foreground_leagues;
  if (n->flags) --leagues_selected;
  n->flags = 0;
  if (default_nation == n) default_nation = first_selected();
}

// An unselected nation becomes SELECTED or BACKGROUND after the memory check.
bool add_nation(NATION* n, uint8_t kind) {
  if (!nation_may_be_added()) return false;
  n->flags = kind;
  ++leagues_selected;
  if (kind == NATION_SELECTED) ++foreground_leagues;
  return true;
}

void raise_to_selected(NATION* n) {
  n->flags = static_cast<uint8_t>((n->flags & ~NATION_BACKGROUND) | NATION_SELECTED);
  ++foreground_leagues;
}

void lower_to_background(NATION* n) {
  n->flags = static_cast<uint8_t>((n->flags & ~NATION_SELECTED) | NATION_BACKGROUND);
  --foreground_leagues;
  if (default_nation == n) default_nation = first_nation_where([](uint8_t f) { return f == NATION_SELECTED; });
}

void select_all() {
  int entries[KEY_NATION_COUNT];
  const int count = sorted_national_entries(0, entries);
  for (int i = 0; i < count; ++i) {
    NATION* n = key_nation_table[entries[i]].nation;
    if (n->flags & NATION_SELECTED) continue;
    if (!n->flags) ++leagues_selected;
    raise_to_selected(n);
    if (!default_nation) default_nation = n;
  }
}

void deselect_all() {
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].flags = 0;
  leagues_selected = foreground_leagues = 0;
  default_nation = nullptr;
}

void click_name(NATION* n) {
  if (n->flags) {
    clear_nation(n);
  } else if (add_nation(n, NATION_SELECTED) && !default_nation) {
    default_nation = n;
  }
}

void click_selected(NATION* n) {
  if (n->flags & NATION_SELECTED) {
    clear_nation(n);
    return;
  }
  if (n->flags & NATION_BACKGROUND) raise_to_selected(n);
  else if (!add_nation(n, NATION_SELECTED)) return;
  if (!default_nation) default_nation = n;
}

void click_background(NATION* n) {
  if (n->flags & NATION_BACKGROUND) clear_nation(n);
  else if (n->flags & NATION_SELECTED) lower_to_background(n);
  else add_nation(n, NATION_BACKGROUND);
}

bool click_lower_divisions(NATION* n) {
  if (!n->flags) {
    if (!add_nation(n, NATION_SELECTED)) return false;
    if (!default_nation) default_nation = n;
  }
  n->flags ^= NATION_LOWER_DIVISIONS;
  return true;
}

// During a game: whether an active human manager runs a club of the nation.
bool human_club_in(const NATION* n) {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    const STAFF* m = human_manager_record(h);
    if (m && m->record_state == HUMAN_STATE_ACTIVE && m->club && m->club->nation == n) return true;
  }
  return false;
}

// ---- drawing ----

void draw_option_row(int32_t y, const char* label, int8_t value, int32_t yes_code, int32_t no_code) {
  SCREEN_MANAGER& s = sm();
  char text[100], yes[50], no[50];
  lang_format(text, label);
  s.add_text(110, y, 330, y + 20, 0, 0, 0x8, 3, colour_light_grey, text);
  const bool running = game_running != 0;
  const char* words[2] = {lang_format(yes, "Yes"), lang_format(no, "No")};
  const int32_t codes[2] = {yes_code, no_code};
  for (int i = 0; i < 2; ++i) {
    const bool current = (value != 0) == (i == 0);
    const int32_t x = 340 + i * 100;
    s.add_button(x, y, x + 90, y + 20, 0x30, current ? colour_yellow : colour_grey, 0xC, 3,
                 current ? colour_black : colour_light_grey, words[i], running ? 0 : codes[i], 0);
  }
}

void draw_options() {
  if (!german_mode) draw_option_row(120, "  Use Real Players:", use_real_players, REAL_PLAYERS_YES, REAL_PLAYERS_NO);
  draw_option_row(145, "  Attribute Masking:", static_cast<int8_t>(attribute_masking), MASKING_YES, MASKING_NO);
}

void draw_select_buttons() {
  char text[50];
  const bool before_game = !game_running;
  const bool all = before_game && foreground_leagues <= SELECT_ALL_MAX_SELECTED &&
                   memory_nations() >= SELECT_ALL_MEMORY_NATIONS;
  setup_button(530, 145, 650, 165, lang_format(text, "Select All"), SELECT_ALL, all);
  setup_button(660, 145, 780, 165, lang_format(text, "De-Select All"), DESELECT_ALL, before_game && leagues_selected >= 1);
}

// One cell of a nation's row: a button with the code, highlighted when `lit`, or a text.
void draw_cell(int16_t area, int column, int row, const char* text, int32_t code, bool lit, NATION* n) {
  const uint16_t back = lit ? colour_yellow : colour_grey;
  const uint16_t fore = lit ? colour_black : colour_light_grey;
  if (code) sm().add_area_button(area, column, row, 0x30, back, 0x8, 3, fore, text, code, reinterpret_cast<intptr_t>(n));
  else sm().add_area_text(area, column, row, 0x30, back, 0x8, 3, fore, text);
}

void draw_nation_row(int16_t area, int row, NATION* n) {
  char text[100], selected[50], background[50], lower[60];
  std::snprintf(text, sizeof text, "  %s", n->name);
  lang_format(selected, "SELECTED");
  lang_format(background, "BACKGROUND");
  const bool has_lower = key_nation_lower_divisions_text(n, lower, sizeof lower) == 1;
  const bool is_selected = n->flags & NATION_SELECTED, is_background = n->flags & NATION_BACKGROUND;
  const bool is_lower = n->flags & NATION_LOWER_DIVISIONS;
  if (!game_running) {
    draw_cell(area, 0, row, text, NATION_NAME, n->flags != 0, n);
    draw_cell(area, 2, row, selected, NATION_SELECTED_BUTTON, is_selected, n);
    draw_cell(area, 4, row, background, NATION_BACKGROUND_BUTTON, is_background, n);
    if (has_lower) draw_cell(area, 6, row, lower, LOWER_DIVISIONS, is_lower, n);
    return;
  }
  draw_cell(area, 0, row, text, 0, n->flags != 0, n);
  draw_cell(area, 2, row, selected, is_background ? NATION_SELECTED_BUTTON : 0, is_selected, n);
  const bool may_lower = is_selected && foreground_leagues > 1 && !human_club_in(n);
  draw_cell(area, 4, row, background, may_lower ? NATION_BACKGROUND_BUTTON : 0, is_background, n);
  if (has_lower) draw_cell(area, 6, row, lower, 0, is_lower, n);
}

void draw_nation_list() {
  // Wide enough for "BACKGROUND" and the longest lower divisions in the screens' font.
  static const uint8_t weights[7] = {21, 2, 13, 2, 17, 2, 23};
  int entries[KEY_NATION_COUNT];
  const int count = sorted_national_entries(0, entries);
  SCREEN_MANAGER& s = sm();
  int16_t area = s.display().add_area(110, 170, 780, 535, 7, weights, LIST_ROWS, nullptr, 1, 0, -1);
  s.set_value(CELL_LIST_AREA, area);
  if (area < 0) return;
  s.set_area_scroll(area, static_cast<int32_t>(s.get_value(CELL_FIRST_ROW)));
  foreground_leagues = 0;
  for (int i = 0; i < count; ++i) {
    NATION* n = key_nation_table[entries[i]].nation;
    if (n->flags & NATION_SELECTED) ++foreground_leagues;
    draw_nation_row(area, i, n);
  }
}

// ---- starting ----

[[noreturn]] void fatal_failure() {
  ERROR_REPORT();
  game_shutdown();
  exit_program(-1);
}

int32_t open_start_season() {
  sm().add_screen(start_season_draw, start_season_events, 0);
  return screen_redraw;
}

int32_t next_before_game() {
  if (foreground_leagues < 1) return 0;
  if (foreground_leagues == 1) return start_new_game_from_selection();
  return open_start_season();
}

int32_t handle_nation_click(int32_t code, NATION* n) {
  if (!n) return 0;
  switch (code) {
    case NATION_NAME: click_name(n); break;
    case NATION_SELECTED_BUTTON: click_selected(n); break;
    case NATION_BACKGROUND_BUTTON: click_background(n); break;
    case LOWER_DIVISIONS: click_lower_divisions(n); break;
    default: return 0;
  }
  return screen_redraw_again;
}

int32_t handle_option(int32_t code) {
  switch (code) {
    case REAL_PLAYERS_YES: use_real_players = 1; break;
    case REAL_PLAYERS_NO: use_real_players = 0; break;
    case MASKING_YES: attribute_masking = 1; break;
    case MASKING_NO: attribute_masking = 0; break;
    case SELECT_ALL: select_all(); break;
    case DESELECT_ALL: deselect_all(); break;
    default: return 0;
  }
  return screen_redraw_again;
}

// The database for a new selection; false when the No Memory screen was opened instead.
bool load_database_for_selection() {
  if (league_selection_memory_mb() < DATABASE_MEMORY_MB) {
    no_memory_flag = 1;
    open_no_memory(0);
    return false;
  }
  if (!database_load_from_folder(utils_folder_for_key("KZ3_DATA"))) fatal_failure();
  if (current_game_config) current_game_config->apply_changes();
  select_language_nation();
  if (!key_nation_setup()) fatal_failure();
  return true;
}

// Start season items: the season of the nation's group ("%s %02d/%02d" or "%s %d").
void season_item(GUI_ITEM& item, const KEY_NATION& entry) {
  const int year = entry.season_start.year;
  if (entry.two_year_season)
    lang_format(item.text, "%s %02d/%02d", entry.nation->name, year % 100, (year + 1) % 100);
  else
    lang_format(item.text, "%s %d", entry.nation->name, year);
  item.code = START_SEASON_ITEM;
  item.data = reinterpret_cast<intptr_t>(entry.nation);
}
}  // namespace

NATION* language_nation(int language) {
  using namespace named_index;
  const int32_t indexes[LANGUAGE_COUNT] = {ENGLAND, ENGLAND, FRANCE, GERMANY, ITALY, SPAIN,
                                           DENMARK, HOLLAND, NORWAY, PORTUGAL, SWEDEN};
  const int32_t index = language >= 0 && language < LANGUAGE_COUNT ? indexes[language] : ENGLAND;
  return index >= 0 && index < db_nation_count ? &db_nations[index] : nullptr;
}

int select_language_nation(int language) {
  if (language < 0) language = current_game_config ? current_game_config->language : current_language();
  if (language < 0) language = LANGUAGE_ENGLISH;
  NATION* nation = language < LANGUAGE_COUNT && database_loaded() ? language_nation(language) : nullptr;
  if (!nation) {
    ERROR_REPORT();
    return 0;
  }
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].flags = 0;
  nation->flags = NATION_SELECTED;
  leagues_selected = foreground_leagues = 1;
  default_nation = nation;
  return 1;
}

void open_league_selection() {
  if (!database_loaded() && !load_database_for_selection()) return;
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(league_selection_draw, league_selection_events, 0)) return;
  s.set_value(CELL_FIRST_ROW, 0);
  s.set_value(CELL_LIST_AREA, 0);
}

void league_selection_draw() {
  char text[100];
  setup_frame(game_running ? lang_format(text, "Selected League(s)") : lang_format(text, "Select League(s)"));
  draw_options();
  draw_select_buttons();
  draw_nation_list();
  const bool next = game_running ? !sm().is_last_screen() : foreground_leagues >= 1;
  gui_back_next_buttons(!sm().is_first_screen(1), next);
}

int32_t league_selection_events(int16_t event) {
  if (!database_loaded()) return screen_back;
  setup_keep_first_row(CELL_LIST_AREA, CELL_FIRST_ROW);
  const int32_t code = setup_event_code(event);
  if (code == screen_forward) return game_running ? screen_forward : next_before_game();
  if (int32_t result = handle_option(code)) return result;
  if (int32_t result = handle_nation_click(code, reinterpret_cast<NATION*>(setup_event_data(event)))) return result;
  return setup_pass_on(event);
}

void start_season_draw() {
  char text[100];
  setup_frame(lang_format(text, "Select Start Season"));
  const uint8_t* sorted = key_nation_sorted(1);
  uint8_t entries[KEY_NATION_COUNT];
  std::copy(sorted, sorted + KEY_NATION_COUNT, entries);
  GUI_ITEM items[KEY_NATION_COUNT];
  int count = 0;
  uint32_t marked = 0;
  for (uint8_t e : entries) {
    const KEY_NATION& entry = key_nation_table[e];
    if (e < KEY_NATION_FIRST_NATION || !entry.nation || !(entry.nation->flags & NATION_SELECTED)) continue;
    if (entry.nation == default_nation) marked |= 1u << (count % 32);
    season_item(items[count++], entry);
  }
  const int columns = foreground_leagues > 12 ? 3 : 2;
  if (count) gui_popup_list(110, 145, 780, 535, columns, std::max(1, (count + columns - 1) / columns), SETUP_FONT, count, items, marked, 0);
  gui_back_next_buttons(!sm().is_first_screen(1), 1);
}

int32_t start_season_events(int16_t event) {
  const int32_t code = setup_event_code(event);
  if (code == START_SEASON_ITEM) {
    if (auto* n = reinterpret_cast<NATION*>(setup_event_data(event))) default_nation = n;
    return screen_redraw_again;
  }
  if (code == screen_forward) return start_new_game_from_selection();
  return setup_pass_on(event);
}

int32_t start_new_game_from_selection() {
  fresh_game = 1;
  if (game_builders.new_game(0)) {
    // The game runs once every player has finished setting up.
    game_running = 0;
    if (network_game) {
      if (int result = network_host_or_join(0, network_game_name)) return result;
    }
    open_manager_status();
    add_human_manager();
    return screen_redraw;
  }
  if (disk_full_flag) open_disk_full(0);
  else if (no_memory_flag) open_no_memory(0);
  else fatal_failure();
  return screen_redraw;
}
