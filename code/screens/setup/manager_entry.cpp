// Enter Name, Select Nationality and Select Team: the screens a new manager passes through.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/sort_orders.h"
#include "code/game/modules.h"
#include "code/managers/human_manager.h"
#include "code/managers/password.h"
#include "code/text/nation_adjectives.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t {
  PASSWORD_ENTERED = 26,
  CANCEL_ENTRY = 27,
  FILTER_ALL = 28,
  FILTER_MAJOR = 29,
  NATIONALITY_LINK = 30,
  NATION_ITEM = 31,
  COMP_LINK = 2000,
  CLUB_LINK = 2005,
};
constexpr int NAME_LIMIT = 26;
constexpr int LIST_ROWS = 18;

// Enter Name's cells: the focused field and this screen's own password buffers.
enum : int { NAME_FOCUS = 0, NAME_PASSWORD = 1, NAME_RETYPE = 2 };
enum : int { FOCUS_FIRST = 0, FOCUS_SECOND = 1, FOCUS_PASSWORD = 2, FOCUS_RETYPE = 3 };
// Select Nationality's cells.
enum : int { NAT_FIRST_ROW = 0, NAT_AREA = 1, NAT_CENTRE = 2, NAT_FILTER = 3 };
// Select Team's cells.
enum : int { TEAM_NATION = 0, TEAM_FIRST_ROW = 1, TEAM_AREA = 2 };

STAFF* slot_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

// ---- Enter Name ----

char* field_buffer(int cell) {
  SCREEN_MANAGER& s = sm();
  auto* buffer = reinterpret_cast<char*>(s.get_value(cell));
  return buffer ? buffer : s.set_buffer(cell, MANAGER_PASSWORD_FIELD);
}

void wipe_passwords() {
  setup_wipe_field(field_buffer(NAME_PASSWORD), MANAGER_PASSWORD_FIELD);
  setup_wipe_field(field_buffer(NAME_RETYPE), MANAGER_PASSWORD_FIELD);
}

void draw_name_row(int32_t y, const char* label, char* buffer, int32_t limit, int32_t code, int focus, bool masked,
                   uint16_t colour = 0) {
  char text[100];
  lang_format(text, label);
  setup_text(150, y, 400, y + 30, text, colour);
  setup_text(400, y, 420, y + 30, ":", colour);
  if (buffer) setup_edit(430, y, 740, y + 30, buffer, limit, code, sm().get_value(NAME_FOCUS) == focus, masked);
}

int32_t blank_names_message(bool first_blank, bool second_blank) {
  char subtitle[100], text[200];
  if (first_blank && second_blank)
    setup_message(lang_format(subtitle, "Names Are Blank"), lang_format(text, "The first and second names entered are blank."));
  else if (first_blank)
    setup_message(lang_format(subtitle, "First Name Is Blank"), lang_format(text, "The first name entered is blank."));
  else
    setup_message(lang_format(subtitle, "Second Name Is Blank"), lang_format(text, "The second name entered is blank."));
  return screen_redraw;
}

bool name_blank(const NAME_ENTRY* name) { return !name || !name->text[0]; }

int32_t cancel_entry(STAFF* m) {
  SCREEN_MANAGER& s = sm();
  wipe_passwords();
  m->record_state = HUMAN_STATE_FREE;
  if (s.entry_counts[s.current_player] < 2) {
    s.entry().manager = 0;
    return screen_close_dialog;
  }
  s.remove_manager(reinterpret_cast<MANAGER_KEY>(m), s.current_player);
  return 0;
}

void open_select_nationality() {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(select_nationality_draw, select_nationality_events, 0)) return;
  s.set_value(NAT_FIRST_ROW, 0);
  s.set_value(NAT_AREA, 0);
  s.set_value(NAT_CENTRE, 1);
  s.set_value(NAT_FILTER, 0);
}

int32_t enter_name_next(STAFF* m) {
  SCREEN_MANAGER& s = sm();
  const bool first_blank = name_blank(m->first_name), second_blank = name_blank(m->second_name);
  if (first_blank || second_blank) return blank_names_message(first_blank, second_blank);
  char* password = field_buffer(NAME_PASSWORD);
  char* retype = field_buffer(NAME_RETYPE);
  if (password[0] && std::strcmp(password, retype) != 0) {
    wipe_passwords();
    s.set_value(NAME_FOCUS, FOCUS_PASSWORD);
    char subtitle[100], text[200];
    setup_message(lang_format(subtitle, "Passwords Don't Match"), lang_format(text, "The password and re-typed password do not match."));
    return screen_redraw;
  }
  // The typed password is kept only as its hash; an empty field keeps what an earlier pass set.
  if (password[0] && human_manager_table) human_manager_table->set_password(password, m);
  wipe_passwords();
  open_select_nationality();
  return screen_redraw;
}

// ---- Select Nationality ----

constexpr int32_t* major_nation_indexes[] = {
    &named_index::ARGENTINA, &named_index::AUSTRALIA, &named_index::BELGIUM, &named_index::BRAZIL,
    &named_index::CANADA, &named_index::CROATIA, &named_index::DENMARK, &named_index::ENGLAND,
    &named_index::FINLAND, &named_index::FRANCE, &named_index::GERMANY, &named_index::GREECE,
    &named_index::HOLLAND, &named_index::HONG_KONG, &named_index::ICELAND, &named_index::ISRAEL,
    &named_index::ITALY, &named_index::JAPAN, &named_index::NORTHERN_IRELAND, &named_index::NORWAY,
    &named_index::POLAND, &named_index::PORTUGAL, &named_index::REPUBLIC_OF_IRELAND, &named_index::RUSSIA,
    &named_index::SCOTLAND, &named_index::SINGAPORE, &named_index::SOUTH_AFRICA, &named_index::SPAIN,
    &named_index::SWEDEN, &named_index::TURKEY, &named_index::UNITED_STATES, &named_index::WALES,
};

bool major_nation(int32_t index) {
  for (const int32_t* major : major_nation_indexes)
    if (*major == index) return true;
  return false;
}

// The nationality word shown for a nation, its first letter in upper case.
void adjective(const NATION* n, char* out, size_t size) {
  if (current_language() == LANGUAGE_DUTCH) nation_adjective(n, out, static_cast<int16_t>(size), 12);
  else std::snprintf(out, size, "%s", n->nationality);
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
}

void draw_filter_menu(intptr_t filter) {
  char text[50];
  int16_t menu = setup_menu(655, 145, 780, 165, lang_format(text, "Filter"));
  char all[50], major[50];
  lang_format(all, " All Nations");
  lang_format(major, " Major Nations");
  setup_menu_item(menu, all, FILTER_ALL, 0, filter == 1, false);
  setup_menu_item(menu, major, FILTER_MAJOR, 0, filter == 0, false);
}

void draw_nationality_cell(int16_t area, int column, int row, NATION* n, bool marked) {
  SCREEN_MANAGER& s = sm();
  char word[60] = "  ";
  adjective(n, word + 2, sizeof word - 2);
  s.add_area_button(area, column, row, 0x10, marked ? colour_yellow : 0, 0x8, 3, marked ? colour_black : colour_light_grey,
                    word, NATIONALITY_LINK, reinterpret_cast<intptr_t>(n));
  s.add_area_text(area, column + 1, row, 0x10, 0, 0x8, 3, colour_light_cyan, n->continent ? n->continent->name : "");
}

// ---- Select Team ----

void draw_nation_menu(const NATION* shown) {
  char text[50];
  int16_t menu = setup_menu(110, 145, 235, 165, lang_format(text, "Nation"));
  const uint8_t* sorted = key_nation_sorted(0);
  uint8_t entries[KEY_NATION_COUNT];
  std::copy(sorted, sorted + KEY_NATION_COUNT, entries);
  for (uint8_t e : entries) {
    NATION* n = key_nation_table[e].nation;
    if (e < KEY_NATION_FIRST_NATION || !n || !(n->flags & NATION_SELECTED)) continue;
    char item[80];
    std::snprintf(item, sizeof item, " %s", n->name);
    setup_menu_item(menu, item, NATION_ITEM, reinterpret_cast<intptr_t>(n), n == shown, false);
  }
}

// The nation's active clubs (no national sides), sorted by short name.
int nation_clubs(const NATION* nation, CLUB** out, int capacity) {
  int count = 0;
  for (int32_t i = 0; i < db_club_count && count < capacity; ++i) {
    CLUB* c = &db_clubs[i];
    if (c->nation == nation && !club_is_national_side(c)) out[count++] = c;
  }
  std::sort(out, out + count, [](CLUB* a, CLUB* b) { return compare_clubs_by_short_name(&a, &b) < 0; });
  return count;
}

// Six cells a row hold two clubs with their nations and divisions: the narrow font lets the
// names stand whole.
constexpr int16_t TEAM_FONT = 2;

void draw_club_cells(int16_t area, int column, int row, CLUB* c) {
  SCREEN_MANAGER& s = sm();
  char name[60] = "  ";
  std::snprintf(name + 2, sizeof name - 2, "%s", c->name);
  const bool human = human_controls_club(c, 1, 1);
  s.add_area_button(area, column, row, 0x10, 0, 0x8, TEAM_FONT, human ? colour_yellow : colour_light_grey, name,
                    CLUB_LINK, reinterpret_cast<intptr_t>(c));
  CLUB* national = c->nation ? nation_national_side(c->nation) : nullptr;
  s.add_area_button(area, column + 1, row, 0x10, 0, 0x8, TEAM_FONT, colour_light_cyan,
                    c->nation ? c->nation->name : "", national ? CLUB_LINK : 0, reinterpret_cast<intptr_t>(national));
  s.add_area_button(area, column + 2, row, 0x10, 0, 0x8, TEAM_FONT, colour_light_cyan,
                    c->division ? c->division->short_name : "", c->division ? COMP_LINK : 0,
                    reinterpret_cast<intptr_t>(c->division));
}
}  // namespace

int nationality_list(bool all, NATION** out) {
  int count = 0;
  for (int32_t i = 0; i < db_nation_count && count < NATIONALITY_LIST_MAX; ++i) {
    NATION* n = &db_nations[i];
    if (n->continent && (all || major_nation(i))) out[count++] = n;
  }
  std::stable_sort(out, out + count,
                   [](const NATION* a, const NATION* b) { return utils_compare_text(a->nationality, b->nationality, 0, 0) < 0; });
  return count;
}

void enter_name_draw() {
  STAFF* m = slot_manager();
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Enter Name"));
  if (!m) return;
  char* password = field_buffer(NAME_PASSWORD);
  // The rows lie on a panel of their own: their labels must read on any background picture.
  sm().add_text(140, 190, 750, 390, 0x30, colour_navy, 0xC, SETUP_FONT, colour_light_grey, "");
  draw_name_row(200, "   First Name", m->first_name ? m->first_name->text : nullptr, NAME_LIMIT, 0, FOCUS_FIRST, false);
  draw_name_row(250, "   Second Name", m->second_name ? m->second_name->text : nullptr, NAME_LIMIT, 0, FOCUS_SECOND, false);
  draw_name_row(300, "   Password (Optional)", password, MANAGER_PASSWORD_MAX_LENGTH, PASSWORD_ENTERED, FOCUS_PASSWORD, true);
  if (password[0])
    draw_name_row(350, "   Re-Type", field_buffer(NAME_RETYPE), MANAGER_PASSWORD_MAX_LENGTH, 0, FOCUS_RETYPE, true, colour_yellow);
  else
    draw_name_row(350, "   Re-Type", nullptr, 0, 0, FOCUS_RETYPE, false);
  char cancel[50], next[50];
  setup_button(100, 555, 440, 590, lang_format(cancel, "Cancel"), CANCEL_ENTRY);
  setup_button(450, 555, 790, 590, lang_format(next, "Next"), screen_forward);
}

int32_t enter_name_events(int16_t event) {
  if (setup_message_closed()) return screen_redraw_again;
  STAFF* m = slot_manager();
  const int32_t code = setup_event_code(event);
  if (!m) return code == CANCEL_ENTRY ? screen_close_dialog : setup_pass_on(event);
  switch (code) {
    case PASSWORD_ENTERED:
      setup_wipe_field(field_buffer(NAME_RETYPE), MANAGER_PASSWORD_FIELD);
      if (field_buffer(NAME_PASSWORD)[0]) sm().set_value(NAME_FOCUS, FOCUS_RETYPE);
      return screen_redraw_again;
    case CANCEL_ENTRY: return cancel_entry(m);
    case screen_forward: return enter_name_next(m);
    default: return setup_pass_on(event);
  }
}

void select_nationality_draw() {
  SCREEN_MANAGER& s = sm();
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Select Nationality"));
  const intptr_t filter = s.get_value(NAT_FILTER);
  draw_filter_menu(filter);
  NATION* nations[NATIONALITY_LIST_MAX];
  const int count = nationality_list(filter == 1, nations);
  STAFF* m = slot_manager();
  int marked_row = 0;
  for (int i = 0; i < count; ++i)
    if (m && nations[i] == m->nation) marked_row = i / 2;
  if (s.get_value(NAT_CENTRE)) {
    s.set_value(NAT_FIRST_ROW, std::max(0, marked_row - LIST_ROWS / 2));
    s.set_value(NAT_CENTRE, 0);
  }
  static const uint8_t weights[4] = {5, 4, 5, 4};
  int16_t area = s.display().add_area(110, 170, 780, 535, 4, weights, LIST_ROWS, nullptr, 1, 0, -1);
  s.set_value(NAT_AREA, area);
  if (area >= 0) {
    s.set_area_scroll(area, static_cast<int32_t>(s.get_value(NAT_FIRST_ROW)));
    for (int i = 0; i < count; ++i) draw_nationality_cell(area, (i % 2) * 2, i / 2, nations[i], m && nations[i] == m->nation);
  }
  gui_back_next_buttons(!s.is_first_screen(1), 1);
}

int32_t select_nationality_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  setup_keep_first_row(NAT_AREA, NAT_FIRST_ROW);
  const int32_t code = setup_event_code(event);
  STAFF* m = slot_manager();
  switch (code) {
    case FILTER_ALL: s.set_value(NAT_FILTER, 1); return screen_redraw_again;
    case FILTER_MAJOR: s.set_value(NAT_FILTER, 0); return screen_redraw_again;
    case NATIONALITY_LINK:
      if (m) m->nation = reinterpret_cast<NATION*>(setup_event_data(event));
      return screen_redraw_again;
    case screen_forward:
      if (!s.add_screen(select_team_draw, select_team_events, 0)) return 0;
      s.set_value(TEAM_NATION, reinterpret_cast<intptr_t>(key_nation_default_nation()));
      s.set_value(TEAM_FIRST_ROW, 0);
      s.set_value(TEAM_AREA, 0);
      return screen_redraw;
    default: return setup_pass_on(event);
  }
}

void select_team_draw() {
  SCREEN_MANAGER& s = sm();
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Select Team"));
  auto* nation = reinterpret_cast<NATION*>(s.get_value(TEAM_NATION));
  int32_t top = 145;
  if (foreground_leagues >= 2) {
    draw_nation_menu(nation);
    top = 170;
  }
  static const uint8_t weights[6] = {9, 4, 7, 9, 4, 7};
  int16_t area = s.display().add_area(110, top, 780, 535, 6, weights, LIST_ROWS, nullptr, 1, 0, -1);
  s.set_value(TEAM_AREA, area);
  if (area >= 0 && nation) {
    s.set_area_scroll(area, static_cast<int32_t>(s.get_value(TEAM_FIRST_ROW)));
    static CLUB* clubs[4096];
    const int count = nation_clubs(nation, clubs, static_cast<int>(std::size(clubs)));
    for (int i = 0; i < count; ++i) draw_club_cells(area, (i % 2) * 3, i / 2, clubs[i]);
  }
  gui_back_next_buttons(!s.is_first_screen(1), 0);
}

int32_t select_team_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  setup_keep_first_row(TEAM_AREA, TEAM_FIRST_ROW);
  const int32_t code = setup_event_code(event);
  if (code == NATION_ITEM) {
    const intptr_t nation = setup_event_data(event);
    if (nation && nation != s.get_value(TEAM_NATION)) {
      s.set_value(TEAM_NATION, nation);
      s.set_value(TEAM_FIRST_ROW, 0);
      return screen_redraw_again;
    }
    return 0;
  }
  if (code == screen_forward) return 0;
  return setup_pass_on(event);
}
