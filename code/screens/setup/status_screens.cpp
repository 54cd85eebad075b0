// The Disk Full and No Memory screens, worded for the operation that could not be done.
#include "code/screens/setup/status_screens.h"

#include <cstdint>

#include "code/game/modules.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t { DISK_FULL_OK = 51, NO_MEMORY_OK = 52 };
constexpr int CELL_OPERATION = 0;

// The sentence for the operation (0 create, 1 restore, 2 save, else continue).
const char* disk_full_template(intptr_t operation) {
  switch (operation) {
    case 0: return "There is not enough free disk space on Drive <%s - drive>: to create the game. Please free up some more and try again.";
    case 1: return "There is not enough free disk space on Drive <%s - drive>: to restore the game. Please free up some more and try again.";
    case 2: return "There is not enough free disk space on Drive <%s - drive>: to save the game. Please free up some more and try again.";
    default: return "There is not enough free disk space on Drive <%s - drive>: to continue the game. Please free up some more and try again.";
  }
}

const char* no_memory_template(intptr_t operation) {
  switch (operation) {
    case 0: return "There is not enough available system memory to create the game. Please free up some more and try again.";
    case 1: return "There is not enough available system memory to restore the game. Please free up some more and try again.";
    case 2: return "There is not enough available system memory to save the game. Please free up some more and try again.";
    default: return "There is not enough available system memory to continue the game. Please free up some more and try again.";
  }
}

void draw_status(const char* subtitle_template, const char* text, int32_t ok_code) {
  char subtitle[100], ok[50];
  setup_frame(lang_format(subtitle, subtitle_template));
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  setup_button(100, 555, 790, 590, lang_format(ok, "Ok"), ok_code);
}

void disk_full_draw() {
  char text[400];
  lang_format(text, disk_full_template(sm().get_value(CELL_OPERATION)), status_screens_drive());
  draw_status("Disk Full", text, DISK_FULL_OK);
}

void no_memory_draw() {
  char text[400];
  lang_format(text, no_memory_template(sm().get_value(CELL_OPERATION)));
  draw_status("No Memory", text, NO_MEMORY_OK);
}

int32_t status_events(int16_t event) {
  const int32_t code = setup_event_code(event);
  if (code == DISK_FULL_OK || code == NO_MEMORY_OK) return sm().is_must_see_screen() ? screen_close_dialog : screen_finish;
  if (code == screen_back) return 0;
  return setup_pass_on(event);
}

void open_status(SCREEN_CALLBACK draw, int operation) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(draw, status_events, game_running ? 1 : 0)) return;
  s.set_value(CELL_OPERATION, operation);
}
}  // namespace

const char* status_screens_drive() { return utils_folder_for_key("KZ3_TEMP"); }

void open_disk_full(int operation) { open_status(disk_full_draw, operation); }

void open_no_memory(int operation) { open_status(no_memory_draw, operation); }
