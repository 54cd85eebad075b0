// The "Discipline Player" dialog: the player named, the disciplinary action from an official
// warning to a two weeks' fine with its minus and plus buttons, the five reasons with the chosen
// one highlighted, and Cancel and Confirm, which disciplines the player.
#include "code/screens/staff/discipline_dialog.h"

#include <cstdio>

#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/fines/fine_manager.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

enum CELL : int { cell_player = 0, cell_level = 1, cell_controls = 2, cell_reason = 3 };
enum CODE : int32_t { code_minus = 1, code_plus = 2, code_cancel = 3, code_confirm = 4, code_reason = 100 };
constexpr int TEXT_SIZE = 400;

SCREEN_MANAGER& sm() { return screen_manager; }

STAFF* player_cell() {
  const intptr_t id = sm().get_value(cell_player);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

// The level's words: an official warning, or a fine of level - 1 weeks.
void level_text(int level, char* text, size_t size) {
  const int weeks = level - 1;
  if (level <= FINE_WARNING) lang_format(text, size, "Official Warning");
  else if (current_language() == LANGUAGE_SWEDISH && weeks == 1) lang_format(text, size, "1 veckas b\xF6ter");  // böter
  else if (current_language() == LANGUAGE_SWEDISH) lang_format(text, size, "%d veckors b\xF6ter", weeks);      // böter
  else lang_format(text, size, "<%d - Fine period> Week Fine", weeks);
}

void draw() {
  STAFF* player = player_cell();
  if (!player) return;
  CLUB* club = player->club;
  background_for_club(club, 0, 0);
  background_picture();
  menubar_build(4, 0);
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  char text[TEXT_SIZE], name[120] = "";
  sm().add_title(back, fore, lang_format(text, "Discipline Player"));
  staff_name(player, name, sizeof name, 1);
  lang_format(text, "Please specify the details of the disciplinary action you wish to take against <%s - Player Name>.", name);
  gui_text_panel(110, 140, 780, 200, 0x30, colour_navy, 2, 3, colour_light_grey, text, name, 2007, player, nullptr);
  sm().add_text(110, 220, 440, 250, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "Disciplinary action:"));
  const int level = static_cast<int>(sm().get_value(cell_level));
  const int16_t minus = sm().add_button(450, 220, 490, 250, 0x30, level > FINE_WARNING ? colour_grey : colour_navy, 12, 3,
                                        colour_light_grey, "-", level > FINE_WARNING ? code_minus : 0, 0);
  level_text(level, text, sizeof text);
  sm().add_text(500, 220, 730, 250, 0x30, colour_navy, 12, 3, colour_white, text);
  sm().add_button(740, 220, 780, 250, 0x30, level < FINE_MOST_LEVEL ? colour_grey : colour_navy, 12, 3, colour_light_grey, "+",
                  level < FINE_MOST_LEVEL ? code_plus : 0, 0);
  sm().set_value(cell_controls, minus);
  sm().add_text(110, 270, 780, 300, 0x30, colour_navy, 12, 3, colour_light_grey,
                lang_format(text, "Reason For Disciplinary Action:"));
  const int reason = static_cast<int>(sm().get_value(cell_reason));
  for (int r = 0; r < FINE_REASONS_SHOWN; ++r) {
    fine_reason_text(r, text, sizeof text, false);
    const bool chosen = r == reason;
    sm().add_button(110, 310 + 40 * r, 780, 340 + 40 * r, 0x30, chosen ? colour_navy : colour_grey, 12, 3,
                    chosen ? colour_white : colour_light_grey, text, code_reason + r, 0);
  }
  static constexpr uint8_t WEIGHTS[] = {3, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Cancel"), code_cancel, 0);
  sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Confirm"), code_confirm, 0);
}

int32_t handle(int16_t object) {
  const int32_t code = object == -1 ? 0 : sm().object_command(object);
  const int level = static_cast<int>(sm().get_value(cell_level));
  if (code == code_minus || code == code_plus) {
    const int changed = code == code_minus ? level - 1 : level + 1;
    if (changed >= FINE_WARNING && changed <= FINE_MOST_LEVEL) sm().set_value(cell_level, changed);
    return screen_redraw_again;
  }
  if (code >= code_reason && code < code_reason + FINE_REASONS_SHOWN) {
    sm().set_value(cell_reason, code - code_reason);
    return screen_redraw_again;
  }
  if (code == code_confirm || code == code_cancel) {
    if (code == code_confirm && current_fine_manager)
      current_fine_manager->fine_player(player_cell(), level, static_cast<int>(sm().get_value(cell_reason)));
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

}  // namespace

void fine_open_discipline_dialog(STAFF* player) {
  if (!player || !sm().add_screen(draw, handle, 1)) return;
  sm().set_value(cell_player, player->id);
  sm().set_value(cell_level, FINE_WARNING);
  sm().set_value(cell_reason, FINE_NO_REASON);
}
