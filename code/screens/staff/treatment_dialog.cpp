// The treatment dialog: the player's name in his club's colours, the question for the treatment,
// and No / Yes, where Yes books the fee to the club and starts the treatment.
#include "code/screens/staff/treatment_dialog.h"

#include <algorithm>
#include <iterator>

#include "code/club/finance_manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "code/screens/manager_title.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

enum DIALOG_CELL : int { cell_player = 0, cell_code = 1, cell_club = 2 };
enum DIALOG_CODE : int32_t { code_no = 2, code_yes = 3 };
constexpr uint8_t PHYSIOTHERAPY_TYPES[] = {11, 17, 23, 30, 35, 41, 59};
constexpr uint8_t SURGERY_TYPES[] = {12, 13, 18, 20, 25, 26, 27, 28, 31, 36, 37, 44, 45};
constexpr uint8_t STARTED_TREATMENT = 0x01;  // the run-time flag a started treatment clears

SCREEN_MANAGER& sm() { return screen_manager; }

template <typename TABLE>
bool among(const TABLE& table, int type) {
  return std::find(std::begin(table), std::end(table), type) != std::end(table);
}

STAFF* cell_player_record() {
  const intptr_t id = sm().get_value(cell_player);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}
CLUB* cell_club_record() {
  const intptr_t id = sm().get_value(cell_club);
  return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

const char* question(int code) {
  switch (code) {
    case TREATMENT_PHYSIOTHERAPY:
      return "Are you sure that you wish to send <%s - Player Name> for physiotherapy ?\n\nHe would be unavailable for matches for around two weeks.";
    case TREATMENT_SURGERY:
      return "Are you sure that you wish to send <%s - Player Name> for surgery ?\n\nHe would be unavailable for matches for up to six months while recovering.";
    case TREATMENT_LEAVE:
      return "Are you sure that you wish to send <%s - Player Name> on leave of absence for two weeks ?";
    default:
      return "Are you sure that you wish to send <%s - Player Name> to a faith healer ?\n\nHe would be unavailable for matches for a couple of days while attending sessions.";
  }
}

void dialog_draw() {
  STAFF* player = cell_player_record();
  CLUB* club = cell_club_record();
  if (!player || !club) return;
  manager_dialog_title(club, player, "Please Confirm");
  char name[500] = "", text[1000];
  staff_name(player, name, sizeof name, 1);
  lang_format(text, sizeof text, question(static_cast<int>(sm().get_value(cell_code))), name);
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  static constexpr uint8_t WEIGHTS[] = {1, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "No"), code_no, 0);
  sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Yes"), code_yes, 0);
}

// Books the fee and starts the treatment, only while the manager at the window runs the player's
// club: the dialog may have stayed open while the player moved on.
void confirm(STAFF* player, int code) {
  CLUB* club = player->club;
  if (!club || !slot_manager_controls_club(club, 1, 1) || !injury_manager) return;
  if (code != TREATMENT_LEAVE && current_finance_manager)
    if (CLUB_FINANCE* finance = current_finance_manager->get_club_finance(club)) finance->add_medical_expense(treatment_fee(code));
  injury_manager->add_injury(code, player, INJURY_REQUEST{});
  if (db_staff_runtime && player->id < db_staff_runtime_count)
    db_staff_runtime[player->id].flags = static_cast<uint8_t>(db_staff_runtime[player->id].flags & ~STARTED_TREATMENT);
}

int32_t dialog_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  if (object != -1 && (code == code_no || code == code_yes)) {
    STAFF* player = cell_player_record();
    if (code == code_yes && player) confirm(player, static_cast<int>(sm().get_value(cell_code)));
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

}  // namespace

int treatment_code(const STAFF* player, bool leave) {
  if (leave) return TREATMENT_LEAVE;
  const int type = injury_manager && player ? injury_manager->get_recurring_injury_type(player) : 255;
  if (among(PHYSIOTHERAPY_TYPES, type)) return TREATMENT_PHYSIOTHERAPY;
  if (among(SURGERY_TYPES, type)) return TREATMENT_SURGERY;
  return TREATMENT_FAITH_HEALER;
}

int32_t treatment_fee(int code) {
  switch (code) {
    case TREATMENT_LEAVE: return 0;
    case TREATMENT_PHYSIOTHERAPY: return 22500;
    case TREATMENT_SURGERY: return 75000;
    default: return 7500;
  }
}

void treatment_dialog_open(STAFF* player, bool leave) {
  if (!player || !player->club) return;
  if (!sm().add_screen(dialog_draw, dialog_event, 1)) return;
  sm().set_value(cell_player, player->id);
  sm().set_value(cell_code, treatment_code(player, leave));
  sm().set_value(cell_club, player->club->id);
}
