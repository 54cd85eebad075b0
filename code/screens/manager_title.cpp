// The head of a manager's own dialog: background, menu bar, his name in his club's colours and the
// dialog's subtitle.
#include "code/screens/manager_title.h"

#include "code/database/club_names.h"
#include "code/database/people_names.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "framework/graphics.h"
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
