// The report requests: the player's name in his club's home colours, the question for the one
// physio or coach or the list to choose from (one physio, any coaches, "Select All"), and Cancel and
// Confirm; Confirm has the chosen staff file their reports.
#include "code/screens/staff/report_dialogs.h"

#include <cstdio>

#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/club/coach_report.h"
#include "code/database/club_staff.h"
#include "code/database/nationality.h"
#include "code/fitness/physio_report.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

enum CELL : int { cell_player = 0, cell_chosen = 1, cell_club = 2 };
enum CODE : int32_t { code_cancel = 2, code_confirm = 3, code_select_all = 4, code_row = 100 };  // a row: code_row + its place
constexpr int TEXT_SIZE = 400;
constexpr int PHYSIO_PLACES = 3;
constexpr int COACH_PLACES = 6;  // the assistant manager and five coaches

SCREEN_MANAGER& sm() { return screen_manager; }

STAFF* staff_cell(int cell) {
  const intptr_t id = sm().get_value(cell);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

// The club's physios with non-playing records, in their places; their number.
int physios_of(const CLUB* club, STAFF* out[PHYSIO_PLACES]) {
  int n = 0;
  if (!club) return 0;
  for (STAFF* p : club->physios)
    if (p && p->non_player) out[n++] = p;
  return n;
}

void head(const STAFF& player, const char* subtitle) {
  CLUB* club = player.club;
  background_for_club(club, 0, 0);
  background_picture();
  menubar_build(4, 0);
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  char name[200] = "";
  staff_name(&player, name, sizeof name, 1);
  sm().add_title(back, fore, name);
  char text[200];
  sm().add_subtitle(lang_format(text, subtitle));
}

// The club's assistant manager and coaches with non-playing records, the player left out.
int coaches_of(const CLUB* club, const STAFF* player, STAFF* out[COACH_PLACES]) {
  int n = 0;
  if (!club) return 0;
  const auto add = [&](STAFF* s) {
    if (s && s->non_player && s != player) out[n++] = s;
  };
  add(club->assistant_manager);
  for (STAFF* s : club->coaches) add(s);
  return n;
}

CLUB* club_cell() {
  const intptr_t id = sm().get_value(cell_club);
  return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

void buttons(bool confirm_live = true) {
  static constexpr uint8_t WEIGHTS[] = {3, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  char label[50];
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(label, "Cancel"), code_cancel, 0);
  if (confirm_live)
    sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(label, "Confirm"), code_confirm, 0);
  else
    sm().add_area_text(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(label, "Confirm"));
}

// The question for the one member of staff, or the list of them to choose from (the chosen ones,
// bits of `chosen`, highlighted; with their jobs when asked).
void staff_choice(STAFF& player, STAFF* const* staff, int n, intptr_t chosen, const char* ask, const char* specify,
                  bool with_jobs) {
  char name[120] = "", staff_name_text[120] = "", text[TEXT_SIZE];
  staff_name(&player, name, sizeof name, 1);
  if (n == 1) {
    staff_name(staff[0], staff_name_text, sizeof staff_name_text, 1);
    lang_format(text, ask, staff_name_text, name);
    gui_text_panel(110, 140, 780, 545, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
    return;
  }
  lang_format(text, specify, name);
  gui_text_panel(110, 160, 780, 240, 0x30, colour_navy, 2, 3, colour_light_grey, text, name, 2007, &player, nullptr);
  for (int i = 0; i < n; ++i) {
    staff_name(staff[i], staff_name_text, sizeof staff_name_text, 1);
    char row[200];
    if (with_jobs) std::snprintf(row, sizeof row, "%s (%s)", staff_name_text, job_name(staff[i]->club_job, false, true, nullptr));
    else std::snprintf(row, sizeof row, "%s", staff_name_text);
    const bool selected = (chosen >> i) & 1;
    sm().add_button(110, 260 + 40 * i, 780, 290 + 40 * i, 0x30, selected ? colour_navy : colour_grey, 12, 3,
                    selected ? colour_white : colour_light_grey, row, code_row + i, 0);
  }
}

void physio_draw() {
  STAFF* player = staff_cell(cell_player);
  STAFF* chosen = staff_cell(cell_chosen);
  if (!player) return;
  head(*player, "Request Physio Report");
  STAFF* physios[PHYSIO_PLACES] = {};
  const int n = physios_of(chosen ? chosen->club : player->club, physios);
  intptr_t mask = 0;
  for (int i = 0; i < n; ++i)
    if (physios[i] == chosen) mask = intptr_t{1} << i;
  staff_choice(*player, physios, n, mask, "  Ask <%s - Physio Name (eg. ...)> to file a report on <%s - Player name(e.g. ...)> ?",
               "  Specify the physio you want to file a report on <%s - Player name(e.g. ...)>:", false);
  buttons();
}

int32_t physio_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  if (object != -1 && code >= code_row && code < code_row + PHYSIO_PLACES) {
    STAFF* chosen = staff_cell(cell_chosen);
    STAFF* player = staff_cell(cell_player);
    STAFF* physios[PHYSIO_PLACES] = {};
    const int n = player ? physios_of(chosen ? chosen->club : player->club, physios) : 0;
    if (code - code_row < n) sm().set_value(cell_chosen, physios[code - code_row]->id);
    return screen_redraw_again;
  }
  if (object != -1 && (code == code_cancel || code == code_confirm)) {
    if (code == code_confirm) physio_write_report(staff_cell(cell_chosen), staff_cell(cell_player));
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

void coach_draw() {
  STAFF* player = staff_cell(cell_player);
  if (!player) return;
  head(*player, "Request Coach Report");
  char text[TEXT_SIZE];
  sm().add_button(675, 130, 780, 150, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Select All"),
                  code_select_all, 0);
  STAFF* coaches[COACH_PLACES] = {};
  const int n = coaches_of(club_cell(), player, coaches);
  const intptr_t chosen = sm().get_value(cell_chosen);
  staff_choice(*player, coaches, n, chosen, "  Ask <%s - Coach Name (eg. ...)> to file a report on <%s - Player name(e.g. ...)> ?",
               "  Specify the coach you want to file a report on <%s - Player name(e.g. ...)>:", true);
  buttons(chosen != 0);
}

int32_t coach_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  STAFF* player = staff_cell(cell_player);
  STAFF* coaches[COACH_PLACES] = {};
  const int n = player ? coaches_of(club_cell(), player, coaches) : 0;
  const intptr_t chosen = sm().get_value(cell_chosen);
  if (object != -1 && code >= code_row && code < code_row + n) {
    sm().set_value(cell_chosen, chosen ^ (intptr_t{1} << (code - code_row)));
    return screen_redraw_again;
  }
  if (object != -1 && code == code_select_all) {
    sm().set_value(cell_chosen, (intptr_t{1} << n) - 1);
    return screen_redraw_again;
  }
  if (object != -1 && (code == code_cancel || (code == code_confirm && chosen != 0))) {
    for (int i = 0; code == code_confirm && i < n; ++i)
      if ((chosen >> i) & 1) coach_write_report(coaches[i], player);
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

}  // namespace

void coach_request_report_dialog(STAFF* player, STAFF* coach) {
  if (!player || !coach || !coach->club) return;
  int main = 0;
  CLUB* linked = club_linked_club(coach->club, &main, false);
  CLUB* club = linked && !main ? linked : coach->club;
  STAFF* coaches[COACH_PLACES] = {};
  const int n = coaches_of(club, player, coaches);
  if (n == 0) return;
  intptr_t chosen = 0;
  for (int i = 0; i < n; ++i)
    if (coaches[i] == coach) chosen = intptr_t{1} << i;
  if (!sm().add_screen(coach_draw, coach_event, 1)) return;
  sm().set_value(cell_player, player->id);
  sm().set_value(cell_chosen, chosen);
  sm().set_value(cell_club, club->id);
}

void physio_request_report_dialog(STAFF* player, STAFF* physio) {
  if (!player || !physio) return;
  if (!sm().add_screen(physio_draw, physio_event, 1)) return;
  sm().set_value(cell_player, player->id);
  sm().set_value(cell_chosen, physio->id);
}
