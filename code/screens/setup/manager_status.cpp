// Manager Status and Add Manager.
#include <cstdio>
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/game/modules.h"
#include "code/managers/human_manager.h"
#include "code/managers/password.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t { RESUME_LINK = 24, FINISH = 25, CLUB_LINK = 2005 };
constexpr int STATUS_CELLS = 5;
constexpr int LIST_ROWS = 18;

MANAGER_KEY key_of(const STAFF* m) { return reinterpret_cast<MANAGER_KEY>(m); }

bool has_slot(const STAFF* m) { return sm().find_player_of_manager(key_of(m)) >= 0; }

bool has_password(STAFF* m) { return human_manager_table && human_manager_table->has_password(m); }

bool on_holiday(STAFF* m) { return human_manager_table && human_manager_table->is_on_holiday(m); }

bool locked(STAFF* m) { return human_manager_table && human_manager_table->is_locked(m); }

// The active human managers, from the last staff record backwards.
int active_managers(STAFF** out) {
  int count = 0;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* m = human_manager_record(h);
    if (m && m->record_state == HUMAN_STATE_ACTIVE) out[count++] = m;
  }
  return count;
}

// The five counts the screen shows, as its cells keep them.
struct STATUS_COUNTS {
  intptr_t values[STATUS_CELLS] = {};
};

STATUS_COUNTS count_status() {
  STATUS_COUNTS c;
  STAFF* managers[DB_HUMAN_MANAGERS];
  const int active = db_staff_count >= DB_HUMAN_MANAGERS ? active_managers(managers) : 0;
  c.values[0] = active;
  SCREEN_MANAGER& s = sm();
  for (int slot = 0; slot < screen_player_slots; ++slot) {
    if (s.entry_counts[slot] <= 0) continue;
    const MANAGER_ENTRY& e = s.slots[slot][0];
    if (!e.manager || e.done) ++c.values[1];
  }
  c.values[2] = human_manager_table ? human_manager_table->locked_count() : 0;
  for (int i = 0; i < active; ++i)
    if (s.is_manager_done(key_of(managers[i]))) ++c.values[3];
  c.values[4] = human_manager_table ? human_manager_table->holiday_count() : 0;
  return c;
}

const char* state_text(char* out, size_t size, STAFF* m) {
  if (on_holiday(m)) return lang_format(out, size, has_slot(m) ? "On Holiday (Watching)" : "On Holiday");
  if (locked(m)) return lang_format(out, size, has_password(m) ? "Not Playing (locked)" : "Not Playing");
  if (sm().is_manager_done(key_of(m))) return lang_format(out, size, "Waiting");
  lang_format(out, size, "Playing<%s - COMMENT - manager is playing>", "");
  return out;
}

void side_text(char* out, size_t size, const STAFF* m) {
  const CLUB* nation = m->national_side;
  const CLUB* club = m->club;
  if (nation && club) std::snprintf(out, size, "%s/%s", nation->name, club->name);
  else if (nation || club) std::snprintf(out, size, "%s", (nation ? nation : club)->name);
  else out[0] = 0;
}

void draw_manager_row(int16_t area, int row, STAFF* m) {
  SCREEN_MANAGER& s = sm();
  char name[NAME_BUFFER_MINIMUM + 2] = "  ", side[120], state[100];
  staff_name(m, name + 2, NAME_BUFFER_MINIMUM, 1);
  side_text(side, sizeof side, m);
  state_text(state, sizeof state, m);
  const bool resume = (on_holiday(m) && !has_slot(m)) || locked(m);
  CLUB* link = m->national_side ? m->national_side : m->club;
  const int32_t code = resume ? RESUME_LINK : (link ? CLUB_LINK : 0);
  const intptr_t data = resume ? key_of(m) : reinterpret_cast<intptr_t>(link);
  const char* texts[3] = {name, side, state};
  for (int column = 0; column < 3; ++column)
    s.add_area_button(area, column, row, 0x10, 0, 0x8, 3, colour_light_grey, texts[column], code, data);
}

// The server's addresses above the list in a network game; the list's top.
int32_t draw_addresses() {
  SCREEN_MANAGER& s = sm();
  char addresses[20 * 16] = {};
  const int count = s.network_game_active ? s.get_local_addresses(addresses) : 0;
  if (count <= 0) return 145;
  char joined[400] = {};
  for (int i = 0; i < count && i < 16; ++i) {
    if (i) std::strncat(joined, " / ", sizeof joined - std::strlen(joined) - 1);
    std::strncat(joined, addresses + 20 * i, sizeof joined - std::strlen(joined) - 1);
  }
  char text[500];
  setup_text(110, 145, 780, 165, lang_format(text, "Server IP Address : <%s - address>", joined));
  return 170;
}

bool finish_blocked() {
  STAFF* managers[DB_HUMAN_MANAGERS];
  const int count = active_managers(managers);
  for (int i = 0; i < count; ++i)
    if (locked(managers[i]) || (on_holiday(managers[i]) && has_password(managers[i]))) return true;
  return false;
}

void draw_setup_buttons() {
  char back[50], finish[50];
  setup_button(100, 555, 440, 590, lang_format(back, "Back"), screen_back, !sm().is_first_screen(1));
  // Swedish reads "Fortsätt".
  const char* label = current_language() == LANGUAGE_SWEDISH ? "Forts\xe4tt" : lang_format(finish, "Finish");
  if (finish_blocked()) {
    setup_text(450, 555, 790, 590, label);
  } else if (sm().entry().manager && sm().entry().done) {
    char waiting[50];
    setup_button(450, 555, 790, 590, lang_format(waiting, "Waiting"), 0, false);
  } else {
    setup_button(450, 555, 790, 590, label, FINISH);
  }
}

void draw_no_managers() {
  char text[300];
  lang_format(text, game_running ? "There are currently no human managers. Click on 'Add Manager' to add a manager to the game."
                                 : "There are currently no human managers. Click on 'Add Manager' to add a manager to the game, or 'Finish' to run the game in demo mode.");
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
}

// A new manager's record: no names, born 1 January 1966, the language's nationality, no side.

void refuse_seventeenth() {
  char subtitle[100], text[300];
  setup_message(lang_format(subtitle, "Too Many Managers"),
                lang_format(text, "No more human managers can be added: all 16 places are taken."));
}
}  // namespace

void prepare_new_manager(STAFF* m) {
  for (NAME_ENTRY* name : {m->first_name, m->second_name, m->common_name})
    if (name) name->text[0] = 0;
  m->birth_date = DATE::from_day_month_year(1, 0, 1966);
  m->age = staff_age(m, current_date);
  const int language = current_game_config ? current_game_config->language : current_language();
  m->nation = default_manager_nation(language);
  m->national_side = nullptr;
  m->club = nullptr;
  m->record_state = HUMAN_STATE_BEING_CREATED;
  sm().entry().manager = key_of(m);
  if (human_manager_table) human_manager_table->reset_record(m);
}

NATION* default_manager_nation(int language) {
  if (language == LANGUAGE_US_ENGLISH) {
    const int32_t index = named_index::UNITED_STATES;
    return index >= 0 && index < db_nation_count ? &db_nations[index] : nullptr;
  }
  return language_nation(language);
}

void open_manager_status() {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(manager_status_draw, manager_status_events, 0)) return;
  for (int cell = 0; cell < STATUS_CELLS; ++cell) s.set_value(cell, 0);
}

void add_human_manager() {
  SCREEN_MANAGER& s = sm();
  auto* m = reinterpret_cast<STAFF*>(s.entry().manager);
  if (!m) {
    m = game_hooks.find_free_human_manager();
    if (!m) {
      refuse_seventeenth();
      return;
    }
    prepare_new_manager(m);
  }
  if (!s.add_screen(enter_name_draw, enter_name_events, 1)) return;
  s.set_value(0, 0);
  // The typed password and its re-type live only in the screen's own buffers.
  s.set_buffer(1, MANAGER_PASSWORD_FIELD);
  s.set_buffer(2, MANAGER_PASSWORD_FIELD);
}

void manager_status_draw() {
  SCREEN_MANAGER& s = sm();
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Manager Status"));
  if (db_staff_count < DB_HUMAN_MANAGERS) ERROR_REPORT();
  STAFF* managers[DB_HUMAN_MANAGERS];
  const int count = db_staff_count >= DB_HUMAN_MANAGERS ? active_managers(managers) : 0;
  const int32_t top = draw_addresses();
  if (count == 0) {
    draw_no_managers();
  } else {
    static const uint8_t weights[3] = {3, 4, 3};
    int16_t area = s.display().add_area(110, top, 780, 535, 3, weights, LIST_ROWS, nullptr, 1, 0, -1);
    for (int i = 0; i < count && area >= 0; ++i) draw_manager_row(area, i, managers[i]);
  }
  if (game_running) gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
  else draw_setup_buttons();
  const STATUS_COUNTS counts = count_status();
  for (int cell = 0; cell < STATUS_CELLS; ++cell) s.set_value(cell, counts.values[cell]);
}

int32_t manager_status_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  if (setup_message_closed()) return screen_redraw_again;
  const STATUS_COUNTS counts = count_status();
  for (int cell = 0; cell < STATUS_CELLS; ++cell)
    if (counts.values[cell] != s.get_value(cell)) return screen_redraw_again;
  const int32_t code = setup_event_code(event);
  if (code == RESUME_LINK) {
    auto* m = reinterpret_cast<STAFF*>(setup_event_data(event));
    if (!m) return 0;
    if (has_password(m)) open_enter_password(m);
    else open_resume_control(m);
    return screen_redraw;
  }
  if (!game_running) {
    if (code == screen_back) return 0;
    if (code == FINISH) return screen_finish;
  }
  return setup_pass_on(event);
}
