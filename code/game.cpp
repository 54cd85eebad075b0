#include "code/game.h"

#include <cctype>

#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/langlib.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
// The window and the graphics as the options' defaults ask for them: full screen unless
// "-windowed", the default font set. A display that cannot be set up ends the start-up.
int open_graphics() {
  return graphics_init(800, 600, 2, -2, !command_line_has("-windowed"), "Tarvello 01/02");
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

void game_loop() {}

void game_control_shutdown() {
  if (!program_initialised) return;
  graphics_shutdown();
  unload_language();
  program_initialised = 0;
}
