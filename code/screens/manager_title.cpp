// The head of a manager's own dialog: background, menu bar, his name in his club's colours and the
// dialog's subtitle.
#include "code/screens/manager_title.h"

#include "code/database/club_names.h"
#include "code/database/people_names.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

void manager_dialog_title(CLUB* club, STAFF* manager, const char* subtitle) {
  background_for_club(club, 0, 0);
  background_picture();
  menubar_build(4, 0);
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  char name[500] = "";
  staff_name(manager, name, sizeof name, 1);
  screen_manager.add_title(back, fore, name);
  char text[200];
  screen_manager.add_subtitle(lang_format(text, subtitle));
}

void manager_dialog_question(const char* text, int32_t no_command, int32_t yes_command) {
  SCREEN_MANAGER& sm = screen_manager;
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  static constexpr uint8_t WEIGHTS[] = {3, 1};
  const int16_t area = sm.display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  char label[50];
  sm.add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(label, "No"), no_command, 0);
  sm.add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(label, "Yes"), yes_command, 0);
}
