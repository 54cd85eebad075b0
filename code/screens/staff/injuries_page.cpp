// The Injuries & Bans tab's page: the player's injury or injury risk, where it came from, his
// condition, how much he trains and the bans the ruling bodies hold against him.
#include "code/screens/staff/profile_screen.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

void staff_screens_draw_injuries_page(int32_t top, int32_t bottom) {
  auto* p = reinterpret_cast<STAFF*>(screen_manager.get_value(PROFILE_CELL_PERSON));
  if (!p) return;
  if (!p->player || p->id < 0 || p->id >= db_staff_count) {
    char text[200];
    gui_text_panel(110, top, 780, bottom, 0x30, colour_navy, 1, 3, colour_light_grey,
                   lang_format(text, "There is no injury and ban information available."), nullptr);
  }
}
