// The comparison screen's opener and handler, the notice that two players must be chosen, the
// "Player Nickname" dialog and the scouting question; the hooks the comparison fills.
#include "code/screens/staff/profile_dialogs.h"

#include <cstdio>
#include <cstring>

#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_screen.h"
#include "code/scouts/scout_manager.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

STAFF* served_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }
int32_t pass_on(int16_t event) {
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
// The manager's club, else his national side.
CLUB* manager_side(const STAFF* manager) {
  if (!manager) return nullptr;
  return manager->club ? manager->club : manager->national_side;
}
STAFF* staff_at(intptr_t id) { return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

// A row of buttons at the foot of a dialog; a button without a code is plain text.
struct BUTTON {
  const char* text;
  int32_t code;
};
void button_row(const BUTTON* buttons, int count, const uint8_t* weights) {
  const int16_t area = sm().display().add_area(100, 555, 790, 590, count, weights, 1, nullptr, 1, 0, -1);
  char label[60];
  for (int i = 0; i < count; ++i) {
    lang_format(label, buttons[i].text);
    if (buttons[i].code)
      sm().add_area_button(area, i, 0, 0x30, colour_grey, 12, 3, colour_light_grey, label, buttons[i].code, 0);
    else
      sm().add_area_text(area, i, 0, 0x30, colour_grey, 12, 3, colour_dark_grey, label);
  }
}

// ---- the comparison notice ----

void draw_compare_notice() {
  STAFF* manager = served_manager();
  CLUB* side = manager_side(manager);
  background_for_club(side, 0, 0);
  background_picture();
  uint16_t fore = colour_white, back = colour_navy;
  if (side) club_kit_colours(side, 1, &fore, &back);
  char title[200] = "";
  if (current_language() == LANGUAGE_ENGLISH) lang_format(title, "Can not compare players");
  else if (manager) staff_name(manager, title, sizeof title, 1);
  sm().add_title(back, fore, title);
  char text[200];
  gui_text_panel(110, 140, 780, 545, 0x30, colour_navy, 5, 3, colour_light_grey,
                 lang_format(text, "Two players must be selected to compare against each other"), nullptr);
  menubar_build(4, 0);
  static constexpr BUTTON okay[] = {{"Okay", COMPARE_NOTICE_OKAY}};
  button_row(okay, 1, nullptr);
}

int32_t handle_compare_notice(int16_t event) {
  if (event >= 0 && sm().object_command(event) == COMPARE_NOTICE_OKAY) return screen_close_dialog;
  return pass_on(event);
}

// ---- the nickname dialog: cell 0 the person, cell 1 the owned 26-byte buffer ----

enum NICKNAME_CELL : int { nickname_person = 0, nickname_text = 1 };

STAFF* nickname_person_cell() { return reinterpret_cast<STAFF*>(sm().get_value(nickname_person)); }
char* nickname_buffer() { return reinterpret_cast<char*>(sm().get_value(nickname_text)); }

// The text the dialog starts with: his nickname, else his common name, at most 25 characters.
void fill_nickname(char* buffer, const STAFF* person) {
  const char* shown = human_manager_table ? human_manager_table->nickname_quiet(person, served_manager()) : nullptr;
  if (!shown || !shown[0]) shown = person->common_name ? person->common_name->text : "";
  const size_t length = strnlen(shown, NICKNAME_BUFFER - 1);
  std::memcpy(buffer, shown, length);
  buffer[length] = 0;
}

void draw_nickname() {
  STAFF* person = nickname_person_cell();
  char* buffer = nickname_buffer();
  if (!person || !buffer) {
    ERROR_REPORT();
    return;
  }
  background_picture();
  char name[NAME_BUFFER_MINIMUM] = "", subtitle[100];
  staff_name(person, name, sizeof name, 1);
  sm().add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1), name);
  menubar_build(4, 0);
  sm().add_subtitle(lang_format(subtitle, "Player Nickname"));
  setup_edit(150, 310, 740, 370, buffer, NICKNAME_FIELD_LIMIT, NICKNAME_FIELD, true, false);
  const bool empty = buffer[0] == 0;
  const BUTTON buttons[] = {{"Cancel", NICKNAME_CANCEL},
                            {"Remove", empty ? 0 : NICKNAME_REMOVE},
                            {"Ok", empty ? 0 : NICKNAME_OK}};
  static constexpr uint8_t WEIGHTS[] = {2, 1, 1};
  button_row(buttons, 3, WEIGHTS);
}

// Ok: his own common name stores nothing (an older nickname stays); otherwise the nickname is
// replaced or added.
void store_nickname(const STAFF* person, const char* text) {
  if (!human_manager_table) return;
  const bool common = person->common_name && person->common_name->text[0];
  if (common && std::strcmp(person->common_name->text, text) == 0) return;
  if (human_manager_table->has_nickname(person)) human_manager_table->set_nickname(person, text);
  else human_manager_table->add_nickname(person, text);
}

void close_nickname() { sm().set_value(nickname_text, 0); }

int32_t handle_nickname(int16_t event) {
  STAFF* person = nickname_person_cell();
  const char* buffer = nickname_buffer();
  const int32_t code = event >= 0 ? sm().object_command(event) : 0;
  switch (code) {
    case NICKNAME_FIELD: return screen_redraw_again;
    case NICKNAME_REMOVE:
      if (person && human_manager_table && buffer && buffer[0]) human_manager_table->remove_nickname(person);
      break;
    case NICKNAME_OK:
      if (person && buffer && buffer[0]) store_nickname(person, buffer);
      break;
    case NICKNAME_CANCEL: break;
    default: return pass_on(event);
  }
  close_nickname();
  return screen_close_dialog;
}

// ---- the scouting question: cell 0 the person's staff id, cell 1 the form ----

void draw_scout_request() {
  STAFF* person = staff_at(sm().get_value(0));
  STAFF* manager = served_manager();
  if (!person || !manager) {
    ERROR_REPORT();
    return;
  }
  background_for_staff(person, 0, 0);
  uint16_t fore = colour_white, back = colour_navy;
  if (CLUB* side = manager_side(manager)) club_kit_colours(side, 1, &fore, &back);
  char title[NAME_BUFFER_MINIMUM] = "", name[NAME_BUFFER_MINIMUM] = "", text[300];
  staff_name(manager, title, sizeof title, 1);
  staff_name(person, name, sizeof name, 1);
  sm().add_title(back, fore, title);
  sm().add_subtitle(name);
  lang_format(text, sm().get_value(1) ? "Have <%s - Player Name> assessed by your scouts ?"
                                      : "Have <%s - Player Name> watched when your scouts become available ?",
              name);
  gui_text_panel(110, 140, 780, 545, 0x30, colour_navy, 5, 3, colour_light_grey, text, name, int32_t{2007},
                 static_cast<void*>(person), static_cast<const char*>(nullptr));
  menubar_build(4, 0);
  static constexpr BUTTON buttons[] = {{"No", SCOUT_REQUEST_NO}, {"Yes", SCOUT_REQUEST_YES}};
  button_row(buttons, 2, nullptr);
}

int32_t handle_scout_request(int16_t event) {
  const int32_t code = event >= 0 ? sm().object_command(event) : 0;
  if (code == SCOUT_REQUEST_NO) return screen_close_dialog;
  if (code != SCOUT_REQUEST_YES) return pass_on(event);
  STAFF* person = staff_at(sm().get_value(0));
  STAFF* manager = served_manager();
  if (person && manager && manager->club && current_scout_manager) current_scout_manager->add_report(person, manager->club);
  return screen_close_dialog;
}

// ---- stand-ins for the confirmations the transfer screens will ask ----

void shortlist_at_once(STAFF* person, int add) {
  if (!current_scout_manager) return;
  if (add) current_scout_manager->add_to_shortlist(person);
  else current_scout_manager->remove_from_shortlist(person);
}

void comparison_choice_at_once(STAFF* person, int, int slot) {
  if (current_scout_manager) current_scout_manager->set_compare_person(person, slot == 1 ? 1 : 2);
}
}  // namespace

void staff_screens_open_compare(int forced) {
  STAFF* first = current_scout_manager ? current_scout_manager->get_manager_pointer(1) : nullptr;
  if (!first && !forced) {
    ERROR_REPORT();
    return;
  }
  sm().add_screen(staff_screens_draw_compare, staff_screens_handle_compare, 0, nullptr, staff_screens_close_profile);
}

int32_t staff_screens_handle_compare(int16_t event) {
  auto* person = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!person && current_scout_manager) person = current_scout_manager->get_manager_pointer(1);
  if (person) {
    if (const int32_t answer = staff_screens_take_action_answer(person)) return answer;
  }
  const int32_t code = event >= 0 ? sm().object_command(event) : 0;
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  if (person && code) {
    if (const int32_t result = staff_screens_handle_action(person, code, data, true)) return result;
  }
  if (const int32_t result = staff_screens_handle_profile_tab(code, data)) return result;
  return pass_on(event);
}

void staff_screens_open_compare_notice() { sm().add_screen(draw_compare_notice, handle_compare_notice, 1); }

void staff_screens_open_nickname(STAFF* person) {
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(draw_nickname, handle_nickname, 1, nullptr, close_nickname)) return;
  sm().set_value(nickname_person, reinterpret_cast<intptr_t>(person));
  if (char* buffer = sm().set_buffer(nickname_text, NICKNAME_BUFFER)) fill_nickname(buffer, person);
}

void staff_screens_open_scout_request(STAFF* person, int form) {
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(draw_scout_request, handle_scout_request, 1)) return;
  sm().set_value(0, person->id);
  sm().set_value(1, form ? 1 : 0);
}

void staff_screens_fill_compare_hooks(GAME_HOOKS& hooks) {
  hooks.staff_screens_open_compare = [](STAFF*) { staff_screens_open_compare(1); };
  hooks.staff_screens_open_cannot_compare = staff_screens_open_compare_notice;
  hooks.transfer_screens_open_shortlist = shortlist_at_once;
  hooks.transfer_screens_open_comparison_choice = comparison_choice_at_once;
}
