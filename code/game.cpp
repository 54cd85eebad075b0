#include "code/game.h"

#include <cctype>

#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/utils.h"

void register_game_entry_points() {
  game_entry_points.init = game_control_init;
  game_entry_points.run = game_control_run;
  game_entry_points.shutdown = game_control_shutdown;
}

int game_control_init(const char* command_line_text) {
  command_line = command_line_text ? command_line_text : "";
  for (char& c : command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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
  program_initialised = 0;
}
