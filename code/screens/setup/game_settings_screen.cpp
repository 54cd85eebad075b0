// The Game Settings screen: the option rows, language, currency, font and auto-save choices drawn
// on a working copy of the options, and that copy applied on "Ok".
#include "code/screens/setup/game_settings_screen.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "code/club/cash.h"
#include "code/database/db_names.h"
#include "code/game/config.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "framework/scalable_font.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t {
  RESET = 39,
  CANCEL = 40,
  OK = 41,
  LANGUAGE_ITEM = 42,
  CURRENCY_ITEM = 43,
  OPTION_VALUE = 44,
  AUTO_SAVE_PERIOD = 45,
  FONT_ITEM = 61,
};
enum : int { CELL_COPY = 0, CELL_MODE = 1 };
constexpr int FONTS_LISTED = 20;

// Each player slot's working copy, owned here: a screen that is dropped without "Ok" or "Cancel"
// leaves it to the next opening (or the program's end) to free.
std::unique_ptr<GAME_CONFIG> working_copies[screen_player_slots];

GAME_CONFIG* copy() { return reinterpret_cast<GAME_CONFIG*>(sm().get_value(CELL_COPY)); }
int mode() { return static_cast<int>(sm().get_value(CELL_MODE)); }

struct OPTION_VALUE_TEXT {
  const char* text;
  uint32_t bit;
};
struct OPTION_ROW {
  const char* label;
  OPTION_VALUE_TEXT values[3];
  int count;
  bool fixed_in_game;  // fixed in modes 2 and 3
};

constexpr OPTION_ROW option_rows[] = {
    {" Wages", {{"Weekly", 0x200000}, {"Monthly", 0x400000}, {"Yearly", 0x800000}}, 3, false},
    {" Screen Mode", {{"Full<%s - COMMENT - full screen mode>", 0x8}, {"Windowed", 0x10}}, 2, false},
    {" Background Changes",
     {{"On<%s - COMMENT - background changes>", 0x20}, {"Off<%s - COMMENT - background changes>", 0x40}}, 2, false},
    {" Sound", {{"On<%s - COMMENT - sound>", 0x80}, {"Off<%s - COMMENT - sound>", 0x100}}, 2, false},
    {" Database",
     {{"Normal<%s - COMMENT - normal database size>", 0x1}, {"Minimum<%s - COMMENT - minimum database size>", 0x2},
      {"Maximum", 0x4}},
     3, true},
    {" Matches Stored", {{"10000", 0x200}, {"5000", 0x400}, {"20000", 0x800}}, 3, true},
    {" Save Compressed", {{"Yes", 0x4000}, {"No", 0x8000}}, 2, false},
    {" Save Safely", {{"Yes", 0x20000000}, {"No", 0x40000000}}, 2, false},
    {" Flashing Text", {{"Off<%s - COMMENT - flashing text>", 0x10000}, {"On<%s - COMMENT - flashing text>", 0x20000}}, 2,
     false},
    {" Background Matches",
     {{"Normal<%s - COMMENT - background matches>", 0x40000}, {"Off<%s - COMMENT - background matches>", 0x80000},
      {"High<%s - COMMENT - background matches>", 0x100000}},
     3, false},
    {" Print To", {{"Printer", 0x1000000}, {"File", 0x2000000}, {"Both", 0x4000000}}, 3, false},
};

struct AUTO_SAVE_PERIOD_TEXT {
  const char* text;
  int16_t days;
};
constexpr AUTO_SAVE_PERIOD_TEXT auto_save_periods[] = {
    {"Every Week", 7},          {"Every Two Weeks", 14},   {"Every Month", 30}, {"Every Three Months", 90},
    {"Every Six Months", 180}, {"Every Year", 360},
};

// The languages' own names, by language id (\347 c cedilla, \xf1 n tilde, \xea e circumflex).
constexpr const char* language_names[LANGUAGE_COUNT] = {
    "English", "English (US)", "Fran\347ais", "Deutsch", "Italiano", "Espa\xf1ol",
    "Dansk",   "Nederlands",   "Norsk",           "Portugu\xeas", "Svenska"};

int available_languages() {
  int count = 0;
  for (int id = 0; id < LANGUAGE_COUNT; ++id)
    if (lang_is_available(id)) ++count;
  return count;
}

bool is_current(const GAME_CONFIG& c, uint32_t bit) {
  if (bit == option_save_safely) return (c.flags & option_save_safely) || !(c.flags & option_save_unsafely);
  if (bit == option_save_unsafely) return !is_current(c, option_save_safely);
  return (c.flags & bit) != 0;
}

// A comment-carrying label shows as the plain word.
const char* word(char* out, size_t size, const char* text) { return lang_format(out, size, text, ""); }

void draw_value(int32_t x, int32_t y, const char* text, uint32_t bit, bool current, bool allowed) {
  SCREEN_MANAGER& s = sm();
  if (current) s.add_text(x, y, x + 95, y + 18, 0x30, colour_yellow, 0xC, 3, colour_black, text);
  else if (!allowed) s.add_text(x, y, x + 95, y + 18, 0x30, colour_grey, 0x2C, 3, colour_light_grey, text);
  else s.add_button(x, y, x + 95, y + 18, 0x30, colour_grey, 0xC, 3, colour_light_grey, text, OPTION_VALUE, bit);
}

void draw_option_row(const OPTION_ROW& row, int32_t y, const GAME_CONFIG& c) {
  char label[100];
  word(label, sizeof label, row.label);
  setup_text(160, y, 380, y + 18, label);
  const bool allowed = !(row.fixed_in_game && mode() >= 2);
  for (int i = 0; i < row.count; ++i) {
    char text[100];
    word(text, sizeof text, row.values[i].text);
    draw_value(390 + i * 115, y, text, row.values[i].bit, is_current(c, row.values[i].bit), allowed);
  }
}

// A drop-down row: its label and a menu button showing the current value ("  name").
int16_t dropdown_row(int32_t y, const char* label_template, const char* value) {
  char label[100], shown[300];
  lang_format(label, label_template, "");
  setup_text(160, y, 380, y + 18, label);
  std::snprintf(shown, sizeof shown, "  %s", value);
  return setup_menu(390, y, 730, y + 18, shown);
}

void draw_language_row(int32_t y, const GAME_CONFIG& c) {
  const int current = c.language >= 0 && c.language < LANGUAGE_COUNT ? c.language : 0;
  int16_t menu = dropdown_row(y, " Language", language_names[current]);
  if (mode() == 3) return;
  const bool no_database = database_name_language() < 0;
  bool first = true;
  for (int id = 0; id < LANGUAGE_COUNT; ++id) {
    if (!lang_is_available(id)) continue;
    const bool selectable = first || no_database || database_language_file(id);
    first = false;
    setup_menu_item(menu, language_names[id], LANGUAGE_ITEM, id, id == c.language, !selectable);
  }
}

void draw_currency_row(int32_t y, const GAME_CONFIG& c) {
  char name[50] = "";
  cash_currency_name(name, sizeof name, c.currency >= 0 && c.currency < CASH_CURRENCIES ? c.currency : 0);
  int16_t menu = dropdown_row(y, " Currency", name);
  if (mode() == 3) return;
  for (int i = 0; i < CASH_CURRENCIES; ++i) {
    cash_currency_name(name, sizeof name, i);
    setup_menu_item(menu, name, CURRENCY_ITEM, i, i == c.currency, false);
  }
}

void draw_font_row(int32_t y, const GAME_CONFIG& c) {
  char traditional[100], futuristic[100], current[256];
  word(traditional, sizeof traditional, "Traditional<%s - COMMENT - fonts>");
  word(futuristic, sizeof futuristic, "Futuristic<%s - COMMENT - fonts>");
  if (c.font_number == -1) std::snprintf(current, sizeof current, "%s", traditional);
  else if (c.font_number == -2) std::snprintf(current, sizeof current, "%s", futuristic);
  else std::snprintf(current, sizeof current, "%s", c.font_name);
  int16_t menu = dropdown_row(y, " Fonts<%s - COMMENT - game settings>", current);
  if (mode() == 3) return;
  setup_menu_item(menu, traditional, FONT_ITEM, -1, c.font_number == -1, false);
  setup_menu_item(menu, futuristic, FONT_ITEM, -2, c.font_number == -2, false);
  menubar_add_separator(menu);
  const int fonts = font_set_count();
  for (int i = 0; i < fonts && i < FONTS_LISTED; ++i) {
    char name[256];
    font_set_name(i, name, sizeof name);
    setup_menu_item(menu, name, FONT_ITEM, i, c.font_number == i, false);
  }
}

void draw_auto_save_row(int32_t y, const GAME_CONFIG& c) {
  char never[50], value[100] = "";
  lang_format(never, "Never");
  if (c.flags & option_auto_save_never) std::snprintf(value, sizeof value, "%s", never);
  for (const auto& period : auto_save_periods)
    if (!(c.flags & option_auto_save_never) && period.days == c.auto_save_days) lang_format(value, period.text);
  int16_t menu = dropdown_row(y, " Auto Save", value);
  if (mode() == 3) return;
  setup_menu_item(menu, never, OPTION_VALUE, option_auto_save_never, false, false);
  for (const auto& period : auto_save_periods) {
    char text[100];
    lang_format(text, period.text);
    setup_menu_item(menu, text, AUTO_SAVE_PERIOD, period.days, false, false);
  }
}

void draw_version(int32_t y) {
  char text[200];
  if (current_language() <= LANGUAGE_ENGLISH)
    lang_format(text, "Version: <%s - version> - Build: <%s - Build Date> <%s - Build Time>", utils_version_text(),
                "Dec  7 2001", "14:10:10");
  else
    lang_format(text, "Version <%s - version>", utils_version_text());
  sm().add_text(160, y, 730, y + 18, 0, 0, 0xC, 3, colour_light_grey, text);
}

void draw_rows(int32_t top, const GAME_CONFIG& c) {
  char reset[50];
  draw_version(top + 30);
  setup_button(620, top + 5, 730, top + 25, lang_format(reset, "Reset"), RESET);
  int32_t y = top + 55;
  if (available_languages() >= 2) {
    draw_language_row(y, c);
    y += 22;
  }
  draw_currency_row(y, c);
  draw_font_row(y + 22, c);
  y += 50;
  for (const OPTION_ROW& row : option_rows) {
    draw_option_row(row, y, c);
    y += 22;
    if (std::strcmp(row.label, " Matches Stored") == 0) {
      draw_auto_save_row(y, c);
      y += 22;
    }
  }
}

int32_t close_settings(bool apply) {
  GAME_CONFIG* c = copy();
  if (apply && c) c->apply_changes();
  else if (current_game_config) current_game_config->apply_changes();
  working_copies[sm().current_player].reset();
  sm().set_value(CELL_COPY, 0);
  return screen_close_dialog;
}

int32_t change_language(GAME_CONFIG& c, int32_t id) {
  c.set_language(id);
  if (mode() <= 1 && database_name_language() >= 0) select_language_nation(c.language);
  return screen_redraw_again;
}
}  // namespace

void open_game_settings(int mode_value) {
  SCREEN_MANAGER& s = sm();
  if (!current_game_config || !s.add_screen(game_settings_draw, game_settings_events, 1)) return;
  working_copies[s.current_player] = std::make_unique<GAME_CONFIG>(current_game_config);
  s.set_value(CELL_COPY, reinterpret_cast<intptr_t>(working_copies[s.current_player].get()));
  s.set_value(CELL_MODE, mode_value);
}

void open_game_settings_from_menu(int restricted) { open_game_settings(restricted ? 3 : 2); }

GAME_CONFIG* game_settings_copy() { return sm().current_screen() ? copy() : nullptr; }

void game_settings_draw() {
  SCREEN_MANAGER& s = sm();
  GAME_CONFIG* c = copy();
  const bool languages = available_languages() >= 2;
  const int32_t top = languages ? 50 : 62;
  const int32_t bottom = languages ? 549 : 536;
  s.add_text(145, top, 744, bottom, 0x30, colour_navy, 0, 3, colour_light_grey, "");
  char title[100], cancel[50], ok[50];
  s.add_text(145, top, 744, top + 25, 0x30, colour_dark_navy, 0xC, 3, colour_yellow, lang_format(title, "Game Settings"));
  if (c) draw_rows(top, *c);
  setup_button(160, bottom - 30, 430, bottom - 8, lang_format(cancel, "Cancel"), CANCEL);
  setup_button(460, bottom - 30, 730, bottom - 8, lang_format(ok, "Ok"), OK);
}

int32_t game_settings_events(int16_t event) {
  GAME_CONFIG* c = copy();
  if (!c) return 0;
  const int32_t code = setup_event_code(event);
  const intptr_t data = setup_event_data(event);
  switch (code) {
    case RESET: c->set_defaults(); return screen_redraw_again;
    case LANGUAGE_ITEM: return change_language(*c, static_cast<int32_t>(data));
    case FONT_ITEM: c->set_font(static_cast<int32_t>(data)); return screen_redraw_again;
    case CURRENCY_ITEM: c->set_currency(static_cast<int8_t>(data)); return screen_redraw_again;
    case OPTION_VALUE: c->set_option(static_cast<uint32_t>(data)); return screen_redraw_again;
    case AUTO_SAVE_PERIOD:
      c->set_option(option_auto_save_every);
      c->set_auto_save_days(static_cast<int16_t>(data));
      return screen_redraw_again;
    case OK: return close_settings(true);
    case CANCEL: return close_settings(false);
    default: return 0;
  }
}
