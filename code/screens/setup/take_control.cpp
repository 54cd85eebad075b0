// The Take Control, Resume Control and Enter Password screens: a new manager taking a side, and a
// locked-out or holidaying one coming back, by his own or the master password.
#include "code/screens/setup/take_control.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "code/screens/background.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/database/db_tables.h"
#include "code/game/modules.h"
#include "code/jobs/job_market.h"
#include "code/managers/fog_of_war.h"
#include "code/screens/setup/start_menu.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/managers/password.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "platform/settings.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t {
  TAKE_NO = 32,
  TAKE_YES = 33,
  PASSWORD_ENTER = 34,
  PASSWORD_CANCEL = 35,
  PASSWORD_OK = 36,
  RESUME_NO = 37,
  RESUME_YES = 38,
};
// Cell 0 holds the club (Take Control) or the manager; Enter Password keeps its typed text in
// cell 1 and whether it was empty when drawn in cell 2.
enum : int { CELL_SUBJECT = 0, CELL_TYPED = 1, CELL_DRAWN_EMPTY = 2 };

STAFF* cell_manager() { return reinterpret_cast<STAFF*>(sm().get_value(CELL_SUBJECT)); }
STAFF* slot_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

void manager_title(const STAFF* m, char* out, int16_t size) {
  out[0] = 0;
  if (m) staff_name(m, out, size, 1);
}

// The frame of these screens: the manager's name as the title.
void draw_frame(const STAFF* m, const char* subtitle_template) {
  char title[NAME_BUFFER_MINIMUM], subtitle[100];
  manager_title(m, title, sizeof title);
  setup_frame(lang_format(subtitle, subtitle_template), title);
}

void already_controlled(const char* text) {
  char subtitle[100];
  setup_message(lang_format(subtitle, "Already Controlled"), text);
}

bool plays_on_a_pc(const STAFF* m) { return sm().find_player_of_manager(reinterpret_cast<MANAGER_KEY>(m)) >= 0; }

int32_t already_resumed(const STAFF* m) {
  char name[NAME_BUFFER_MINIMUM], text[300];
  manager_title(m, name, sizeof name);
  already_controlled(lang_format(text, "<%s - manager> has already resumed control.", name));
  return screen_redraw;
}

// The manager leaves the side (his job block is cleared).
void remove_side_manager(CLUB* side, STAFF* manager) {
  if (side && manager) club_remove_staff(side, manager, &current_date, true, false);
}

void set_reputations(STAFF* manager, const CLUB* side) {
  NON_PLAYER* np = manager->non_player;
  if (!np) return;
  const int r = side->reputation;
  np->current_reputation = static_cast<int16_t>(r / 10 + 3000);
  np->home_reputation = static_cast<int16_t>(r / 10 + 3000);
  np->world_reputation = static_cast<int16_t>(static_cast<int>(r * 0.4 + 750));
}

// ---- the master password's stored form: the hash field as hex ----

std::string to_hex(const uint8_t* bytes, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

bool from_hex(const std::string& text, uint8_t* bytes, size_t n) {
  if (text.size() != 2 * n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned value = 0;
    if (std::sscanf(text.c_str() + 2 * i, "%2x", &value) != 1) return false;
    bytes[i] = static_cast<uint8_t>(value);
  }
  return true;
}

bool master_field(uint8_t field[MANAGER_PASSWORD_FIELD]) {
  return from_hex(platform::settings_get(MASTER_PASSWORD_KEY, ""), field, MANAGER_PASSWORD_FIELD) &&
         manager_password_accept_loaded(field) && manager_password_present(field);
}

// ---- Enter Password ----

char* typed_buffer() {
  SCREEN_MANAGER& s = sm();
  auto* buffer = reinterpret_cast<char*>(s.get_value(CELL_TYPED));
  return buffer ? buffer : s.set_buffer(CELL_TYPED, MANAGER_PASSWORD_FIELD);
}

// Whether the typed text is the manager's password or the master password; every copy of it is
// wiped.
bool typed_password_matches(STAFF* m) {
  char* typed = typed_buffer();
  char own[MANAGER_PASSWORD_FIELD], master[MANAGER_PASSWORD_FIELD];
  std::snprintf(own, sizeof own, "%s", typed);
  std::snprintf(master, sizeof master, "%s", typed);
  setup_wipe_field(typed, MANAGER_PASSWORD_FIELD);
  bool ok = human_manager_table && human_manager_table->check_password(own, sizeof own, m);
  ok = master_password_check(master, sizeof master) || ok;
  secure_wipe(own, sizeof own);
  return ok;
}

int32_t password_ok(STAFF* m) {
  if (!typed_buffer()[0]) return 0;
  if (plays_on_a_pc(m)) return already_resumed(m);
  if (typed_password_matches(m)) {
    resume_control(m);
    return screen_close_dialog;
  }
  char subtitle[100], text[200];
  setup_message(lang_format(subtitle, "Incorrect Password"), lang_format(text, "The password entered is incorrect."));
  return screen_redraw;
}

// ---- Resume Control ----

void resume_text(const STAFF* m, char* out, size_t size) {
  const CLUB* nation = m->national_side;
  const CLUB* club = m->club;
  if (nation && club)
    lang_format(out, size, "Resume control of {}<%s - nation>{} and {}<%s - club>{} ?", nation->short_name_gender,
                nation->short_name_gender, club->short_name_gender, club->short_name_gender, nation->name, club->name);
  else if (nation)
    lang_format(out, size, "Resume control of {}<%s - nation>{} ?", nation->short_name_gender, nation->short_name_gender,
                nation->name);
  else if (club)
    lang_format(out, size, "Resume control of {}<%s - club>{} ?", club->short_name_gender, club->short_name_gender,
                club->name);
  else
    lang_format(out, size, "Resume control ?");
}

int32_t take_control_yes(CLUB* club) {
  STAFF* m = slot_manager();
  if (!club || !m) return screen_back;
  char text[300];
  if (human_controls_club(club, 1, 1)) {
    char other[NAME_BUFFER_MINIMUM];
    manager_title(club_manager(club), other, sizeof other);
    already_controlled(lang_format(text, "<%s - manager> has already taken control of {}<%s - club>{}.",
                                   club->short_name_gender, club->short_name_gender, other, club->name));
    return screen_redraw;
  }
  m->record_state = HUMAN_STATE_ACTIVE;
  appoint_human_manager(m, club);
  if (attribute_masking && fog_of_war_table) fog_of_war_table->create_for_manager(m);
  return screen_close_dialog_chain;
}
// A confirmation's question in its panel above its No and Yes buttons.
void draw_confirmation(const char* text, int32_t no_code, int32_t yes_code) {
  char no[50], yes[50];
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  setup_button(100, 555, 440, 590, lang_format(no, "No"), no_code);
  setup_button(450, 555, 790, 590, lang_format(yes, "Yes"), yes_code);
}

}  // namespace

void open_take_control(CLUB* club) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(take_control_draw, take_control_events, 0)) return;
  s.set_value(CELL_SUBJECT, reinterpret_cast<intptr_t>(club));
}

// The side's manager leaves without news: through the job market while it exists.
void clear_side(CLUB* side) {
  if (current_manager_manager)
    current_manager_manager->remove_manager(side, REMOVAL_SILENT, 0, false);
  else
    remove_side_manager(side, side->manager);
}

int appoint_human_manager(STAFF* manager, CLUB* side) {
  if (!manager || !side) return 0;
  if (side->manager) {
    clear_side(side);
  } else if (CLUB* linked = club_linked_club(side, nullptr, true); linked && linked->manager) {
    clear_side(linked);
  }
  if (club_is_national_side(side) && !club_is_second_national_side(side) && side->nation) {
    CLUB* second = nation_second_side(side->nation);
    if (second && second->manager && !human_controls_club(second, 1, 1)) clear_side(second);
  }
  set_reputations(manager, side);
  manager->loyalty = 20;  // the personal attribute after determination
  // The computer's arrangements for the side are no longer offered in its name.
  if (friendly_comps) friendly_comps->club_taken_over(side);
  if (!current_manager_manager) {
    club_add_staff(side, manager, JOB_MANAGER, &current_date, true, false);
    return 1;
  }
  current_manager_manager->appoint_manager(side, manager);
  // Taken over before the game runs, the side has no new manager's period.
  if (MANAGER_CLUB_RECORD* record = current_manager_manager->record(side); record && !game_running)
    record->flags = static_cast<uint8_t>(record->flags & ~BOARD_NEW_MANAGER);
  return 1;
}

void resume_control(STAFF* manager) {
  if (human_manager_table) {
    human_manager_table->set_locked(0, manager);
    human_manager_table->set_on_holiday(0, manager);
  }
  attach_manager_to_pc(manager);
}

void attach_manager_to_pc(STAFF* manager) {
  SCREEN_MANAGER& s = sm();
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  if (!s.entry().manager) {
    s.entry().manager = key;
    s.join_callback = game_hooks.setup_player_joined;
    s.leave_callback = game_hooks.setup_player_left;
  } else {
    s.add_manager(game_hooks.setup_player_joined, game_hooks.setup_player_left, key);
  }
}

bool attach_loaded_managers() {
  bool away_with_password = false;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* m = human_manager_record(h);
    if (!m || m->record_state != HUMAN_STATE_ACTIVE) continue;
    const bool has_password = human_manager_table && human_manager_table->has_password(m);
    if (!has_password && !network_game) {
      if (!plays_on_a_pc(m)) attach_manager_to_pc(m);
      continue;
    }
    // A manager on holiday stays away; any other must resume control.
    if (human_manager_table && human_manager_table->is_on_holiday(m)) {
      away_with_password = away_with_password || has_password;
    } else if (human_manager_table) {
      human_manager_table->set_locked(1, m);
    }
  }
  return (human_manager_table && human_manager_table->locked_count() > 0) || away_with_password;
}

void open_resume_control(STAFF* manager) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(resume_control_draw, resume_control_events, 1)) return;
  s.set_value(CELL_SUBJECT, reinterpret_cast<intptr_t>(manager));
}

void open_enter_password(STAFF* manager) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(enter_password_draw, enter_password_events, 1)) return;
  s.set_value(CELL_SUBJECT, reinterpret_cast<intptr_t>(manager));
  s.set_buffer(CELL_TYPED, MANAGER_PASSWORD_FIELD);
}

bool master_password_configured() {
  uint8_t field[MANAGER_PASSWORD_FIELD];
  const bool configured = master_field(field);
  secure_wipe(field, sizeof field);
  return configured;
}

bool master_password_check(char* attempt, size_t attempt_size) {
  uint8_t field[MANAGER_PASSWORD_FIELD];
  if (!master_field(field)) {
    secure_wipe(attempt, attempt_size);
    return false;
  }
  return manager_password_check(field, attempt, attempt_size);
}

bool master_password_set(const char* text) {
  if (!text || !*text) return platform::settings_set(MASTER_PASSWORD_KEY, "");
  uint8_t field[MANAGER_PASSWORD_FIELD];
  if (!manager_password_set(field, text)) return false;
  return platform::settings_set(MASTER_PASSWORD_KEY, to_hex(field, sizeof field));
}

void take_control_draw() {
  auto* club = reinterpret_cast<CLUB*>(sm().get_value(CELL_SUBJECT));
  draw_frame(slot_manager(), "Please Confirm");
  if (club) background_for_club(club, 0, 0);
  char text[300];
  if (club)
    lang_format(text, "Take control of {}<%s - club name>{} ?", club->name_gender, club->name_gender, club->name);
  else
    text[0] = 0;
  draw_confirmation(text, TAKE_NO, TAKE_YES);
}

int32_t take_control_events(int16_t event) {
  if (setup_message_closed()) return screen_back;
  const int32_t code = setup_event_code(event);
  if (code == TAKE_NO) return screen_back;
  if (code == TAKE_YES) return take_control_yes(reinterpret_cast<CLUB*>(sm().get_value(CELL_SUBJECT)));
  return setup_pass_on(event);
}

void enter_password_draw() {
  SCREEN_MANAGER& s = sm();
  draw_frame(cell_manager(), "Enter Password");
  char* typed = typed_buffer();
  setup_edit(150, 310, 740, 370, typed, MANAGER_PASSWORD_MAX_LENGTH, PASSWORD_ENTER, true, true);
  s.set_value(CELL_DRAWN_EMPTY, typed[0] ? 0 : 1);
  char cancel[50], ok[50];
  setup_button(100, 555, 440, 590, lang_format(cancel, "Cancel"), PASSWORD_CANCEL);
  setup_button(450, 555, 790, 590, lang_format(ok, "Ok"), PASSWORD_OK, typed[0] != 0);
}

int32_t enter_password_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  if (setup_message_closed()) return screen_close_dialog;
  STAFF* m = cell_manager();
  const int32_t code = setup_event_code(event);
  switch (code) {
    case PASSWORD_ENTER: return screen_redraw_again;
    case PASSWORD_CANCEL:
      setup_wipe_field(typed_buffer(), MANAGER_PASSWORD_FIELD);
      return screen_close_dialog;
    case PASSWORD_OK: return m ? password_ok(m) : screen_close_dialog;
    default:
      // "Ok" follows the field: redraw when it became empty or filled.
      if ((typed_buffer()[0] ? 0 : 1) != s.get_value(CELL_DRAWN_EMPTY)) return screen_redraw_again;
      return 0;
  }
}

void resume_control_draw() {
  STAFF* m = cell_manager();
  draw_frame(m, "Please Confirm");
  char text[300];
  text[0] = 0;
  if (m) {
    if (m->national_side) background_for_club(m->national_side, 0, 0);
    else if (m->club) background_for_club(m->club, 0, 0);
    resume_text(m, text, sizeof text);
  }
  draw_confirmation(text, RESUME_NO, RESUME_YES);
}

int32_t resume_control_events(int16_t event) {
  if (setup_message_closed()) return screen_close_dialog;
  const int32_t code = setup_event_code(event);
  STAFF* m = cell_manager();
  if (code == RESUME_NO || !m) return screen_close_dialog;
  if (code != RESUME_YES) return 0;
  if (plays_on_a_pc(m)) return already_resumed(m);
  resume_control(m);
  return screen_close_dialog;
}
