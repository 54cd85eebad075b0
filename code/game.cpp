#include "code/game.h"

#include <cctype>

#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/utils.h"
#include "platform/input.h"

namespace {
// The window and the graphics as the options' defaults ask for them: full screen unless
// "-windowed", the default font set. A display that cannot be set up ends the start-up.
int open_graphics() {
  return graphics_init(800, 600, 2, -2, !command_line_has("-windowed"), "Tarvello 01/02");
}

// Puts a picture of the data folder on the screen with its top-left at (x, y), or centred when
// x is -1.
void show_picture(const char* name, int x, int y) {
  PICTURE* picture = picture_load(utils_make_path("VQ_DATA", name));
  if (!picture) return;
  if (x < 0) x = (800 - picture->width) / 2, y = (600 - picture->height) / 2;
  picture_put(x, y, picture);
  picture_free(picture);
}

// Until the start menus are built: the title over the default background, held until a click or
// a key (at once in a headless run).
void show_title_screen() {
  show_picture("DEFAULT_PIC.RGN", 0, 0);
  show_picture("logo.rgn", -1, -1);
  show_picture("game.mbr", 0, 0);
  char text[200];
  lang_format(text, "Click or press a key to leave");
  font_draw_text_in_rect(100, 540, 790, 590, 0x10C, 3, colour_yellow, text, -1);
  graphics_update_rect(0, 0, 799, 599);
  graphics_set_cursor_type(0);
  if (message_box_is_headless()) return;
  click_latches[0] = click_latches[1] = 0;
  last_key = 0;
  while (!click_latches[0] && !click_latches[1] && last_key == 0) {
    pump_messages();
    platform::wait_input(50);
  }
}
}  // namespace

void register_game_entry_points() {
  game_entry_points.init = game_control_init;
  game_entry_points.run = game_control_run;
  game_entry_points.shutdown = game_control_shutdown;
}

int game_control_init(const char* command_line_text) {
  command_line = command_line_text ? command_line_text : "";
  for (char& c : command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Without its texts the game cannot run.
  if (!select_language_by_keyboard(utils_make_path("KZ3_DATA", "language.ldb"))) {
    error_report("game_config.cpp", 84);
    fatal_exit();
  }
  if (!open_graphics()) {
    graphics_shutdown();
    unload_language();
    return 0;
  }
  program_initialised = 1;
  return 1;
}

int game_control_run() {
  utils_seed_random(0);
  game_loop();
  return 0;
}

void game_loop() { show_title_screen(); }

void game_control_shutdown() {
  if (!program_initialised) return;
  graphics_shutdown();
  unload_language();
  program_initialised = 0;
}
