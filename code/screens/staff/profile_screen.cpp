// Opening the profile screen: which tabs a person has, the refusal of a person without any, the
// cells the opener fills; the screen's event handling and its close.
#include "code/screens/staff/profile_screen.h"

#include <cstdio>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_dialogs.h"
#include "framework/byte_list.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

bool in_staff_table(const STAFF* p) { return p->id >= 0 && p->id < db_staff_count; }

// Cells 4 and 5 by the person and the asked choice.
void initial_choice(const STAFF* p, int choice, intptr_t* cell4, intptr_t* cell5) {
  if (!in_staff_table(p) || !p->non_player ||
      (p->player && job_is_playing(p->club_job) && choice != PROFILE_NON_PLAYING)) {
    *cell4 = choice;
    *cell5 = PROFILE_SECTION_PLAYING_CAREER;
    return;
  }
  *cell4 = PROFILE_NON_PLAYING;
  *cell5 = PROFILE_SECTION_ACHIEVEMENTS;
}

int32_t menubar_then_common(int16_t event) {
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

int cell(int n) { return static_cast<int>(sm().get_value(n)); }


bool is_section(intptr_t bit) {
  return bit == PROFILE_SECTION_ACHIEVEMENTS || bit == PROFILE_SECTION_PLAYING_CAREER || bit == PROFILE_SECTION_INJURIES ||
         bit == PROFILE_SECTION_BANS || bit == PROFILE_SECTION_MANAGER_STATS;
}

int32_t handle_history_tab(const STAFF* person, int16_t event, int32_t code, intptr_t data) {
  if (event >= 0 && in_staff_table(person))
    sm().set_value(PROFILE_CELL_HISTORY_ROW, sm().area_selection(static_cast<int16_t>(cell(PROFILE_CELL_HISTORY_AREA))));
  const int section = cell(PROFILE_CELL_SECTION);
  switch (code) {
    case PROFILE_SECTION_CODE:
      if (!is_section(data) || (section & data)) return 0;
      sm().set_value(PROFILE_CELL_SECTION, data | (section & ~31));
      return screen_redraw_again;
    case PROFILE_HISTORY_FILTER:
      sm().set_value(PROFILE_CELL_HISTORY_FILTER, data);
      sm().set_value(PROFILE_CELL_HISTORY_PAGE, 1);
      return screen_redraw_again;
    case PROFILE_CAREER_FIRST:
    case PROFILE_CAREER_SECOND:
      sm().set_value(PROFILE_CELL_CAREER_SET, code == PROFILE_CAREER_FIRST ? 1 : 0);
      return screen_redraw_again;
    case PROFILE_HISTORY_PREVIOUS:
      sm().set_value(PROFILE_CELL_HISTORY_PAGE, cell(PROFILE_CELL_HISTORY_PAGE) > 1 ? cell(PROFILE_CELL_HISTORY_PAGE) - 1 : 1);
      return screen_redraw_again;
    case PROFILE_HISTORY_NEXT: {
      const int page = cell(PROFILE_CELL_HISTORY_PAGE) + 1, last = cell(PROFILE_CELL_HISTORY_PAGES);
      sm().set_value(PROFILE_CELL_HISTORY_PAGE, page < last ? page : last);
      return screen_redraw_again;
    }
    case PROFILE_CAREER_ROW_CODE:
      sm().set_value(PROFILE_CELL_CAREER_ROW, data);
      return screen_redraw_again;
    default:
      return 0;
  }
}

int32_t handle_tab(const STAFF* person, int16_t event, int32_t code, intptr_t data) {
  switch (cell(PROFILE_CELL_TAB)) {
    case PROFILE_TAB_PROFILE: return staff_screens_handle_profile_tab(code, data);
    case PROFILE_TAB_INJURIES:
    case PROFILE_TAB_CONTRACT: return 0;
    case PROFILE_TAB_TRANSFER:
      if (event >= 0 && person->player && in_staff_table(person))
        sm().set_value(PROFILE_CELL_OFFER_ROW, sm().area_selection(static_cast<int16_t>(cell(PROFILE_CELL_OFFER_AREA))));
      return 0;
    case PROFILE_TAB_HISTORY: return handle_history_tab(person, event, code, data);
    default: ERROR_REPORT(); return screen_redraw;
  }
}
}  // namespace

int32_t staff_screens_handle_profile_tab(int32_t code, intptr_t data) {
  if (code == PROFILE_CHOICE_CODE && data != cell(PROFILE_CELL_CHOICE)) {
    sm().set_value(PROFILE_CELL_CHOICE, data);
    return screen_redraw_again;
  }
  if (code == PROFILE_REPORT_PREVIOUS && cell(PROFILE_CELL_REPORT_SET) > 0) {
    sm().set_value(PROFILE_CELL_REPORT_SET, cell(PROFILE_CELL_REPORT_SET) - 1);
    return screen_redraw_again;
  }
  if (code == PROFILE_REPORT_NEXT && cell(PROFILE_CELL_REPORT_SET) < 3) {
    sm().set_value(PROFILE_CELL_REPORT_SET, cell(PROFILE_CELL_REPORT_SET) + 1);
    return screen_redraw_again;
  }
  return 0;
}

bool profile_tab_shown(const STAFF* person, int tab) {
  if (tab != PROFILE_TAB_PROFILE) return tab >= PROFILE_TAB_INJURIES && tab <= PROFILE_TAB_HISTORY;
  return person->club_job != JOB_MANAGING_DIRECTOR && !staff_is_human_manager(person);
}

bool profile_tab_available(const STAFF* person, int tab) {
  const int j = person->club_job;
  const bool board = j == JOB_CHAIRMAN || j == JOB_MANAGING_DIRECTOR;
  const bool human = staff_is_human_manager(person);
  switch (tab) {
    case PROFILE_TAB_PROFILE: return profile_tab_shown(person, tab);
    case PROFILE_TAB_INJURIES: return person->player != nullptr;
    case PROFILE_TAB_CONTRACT:
      return !board && !human && !(person->national_job == JOB_MANAGER && (!person->club || j != JOB_PLAYER));
    case PROFILE_TAB_TRANSFER: return !board && !human;
    case PROFILE_TAB_HISTORY: return !board;
    default: return false;
  }
}

void staff_screens_open_profile(STAFF* person, int tab, int context, int keep, int choice) {
  if (!person) {
    ERROR_REPORT();
    return;
  }
  bool any = false;
  for (int t = PROFILE_TAB_PROFILE; t <= PROFILE_TAB_HISTORY; ++t) any = any || profile_tab_available(person, t);
  if (!any) return;
  intptr_t old[screen_cell_count] = {};
  const bool take_over = keep && sm().current_screen();
  if (take_over)
    for (int i = 0; i < screen_cell_count; ++i) old[i] = sm().get_value(i);
  if (staff_is_human_manager(person)) tab = PROFILE_TAB_HISTORY;
  if (!sm().add_screen(staff_screens_draw_profile, staff_screens_handle_profile, 0, nullptr, staff_screens_close_profile))
    return;
  intptr_t choice_cell = 0, section_cell = 0;
  initial_choice(person, choice, &choice_cell, &section_cell);
  const intptr_t cells[PROFILE_CELLS] = {reinterpret_cast<intptr_t>(person), tab, context, 0, choice_cell, section_cell,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1};
  for (int i = 0; i < PROFILE_CELLS; ++i) sm().set_value(i, cells[i]);
  if (!take_over) return;
  for (int i : {PROFILE_CELL_TAB, PROFILE_CELL_CONTEXT, PROFILE_CELL_SECTION, PROFILE_CELL_REPORT_SET}) sm().set_value(i, old[i]);
  if (old[PROFILE_CELL_CHOICE] == PROFILE_SCOUT_REPORT) sm().set_value(PROFILE_CELL_CHOICE, PROFILE_SCOUT_REPORT);
}

int32_t staff_screens_handle_profile(int16_t event) {
  auto* person = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!person) {
    ERROR_REPORT();
    return screen_redraw;
  }
  // Answers of the dialogs this screen's actions open; the menu bar's own go on to the menu bar.
  if (const int32_t answer = staff_screens_take_action_answer(person)) return answer;
  const int32_t code = sm().object_command(event);
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  switch (code) {
    case PROFILE_STRIP_FIRST:
    case PROFILE_STRIP_SECOND:
      sm().set_value(PROFILE_CELL_STRIP_SET, code == PROFILE_STRIP_FIRST ? 1 : 0);
      return screen_redraw_again;
    case PROFILE_OPEN_PERSON:
      staff_screens_open_profile(reinterpret_cast<STAFF*>(data), cell(PROFILE_CELL_TAB), PROFILE_AS_CLUB, 1, 0);
      return screen_redraw;
    case PROFILE_WRITTEN_HISTORY: {
      char key[320];
      staff_screens_history_key(person, key, sizeof key);
      game_hooks.history_open_screen(key);
      return screen_redraw;
    }
    case PROFILE_TAB_CODE:
      if (data != cell(PROFILE_CELL_TAB)) {
        sm().set_value(PROFILE_CELL_TAB, data);
        return screen_redraw_again;
      }
      break;
    default:
      if (event < 0) break;
      if (const int32_t result = staff_screens_handle_action(person, code, data, false)) return result;
      break;
  }
  if (const int32_t result = handle_tab(person, event, code, data)) return result;
  return menubar_then_common(event);
}

void staff_screens_close_profile() {
  // Both are owned blocks of the screen: clearing the cells frees them.
  sm().set_value(PROFILE_CELL_OFFERS, 0);
  sm().set_value(PROFILE_CELL_CAREER, 0);
}

int staff_screens_compare_texts(const char* a, const char* b) { return utils_compare_text(a, b, 1, 0); }

void staff_screens_history_key(const STAFF* p, char* out, int size) {
  auto part = [](const NAME_ENTRY* e) { return e && e->text[0] ? e->text : "*"; };
  std::snprintf(out, static_cast<size_t>(size), "%s %s %d.%d.%d", part(p->first_name), part(p->second_name),
                p->birth_date.day_of_month(), p->birth_date.month() + 1, p->birth_date.year);
}

void staff_screens_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.staff_screens_open_profile = [](STAFF* person, int tab, int context, int choice) {
    staff_screens_open_profile(person, tab, context, 0, choice);
  };
  staff_screens_fill_compare_hooks(hooks);
}
