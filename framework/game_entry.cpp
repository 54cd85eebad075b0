// The game's entry points as the framework calls them, and the game-wide values it reads: the
// command line, the date and the time of day.
#include "framework/game_entry.h"

GAME_ENTRY_POINTS game_entry_points;
std::string command_line;
DATE current_date;
uint8_t time_of_day = 0;

int game_init(const char* text) {
  return game_entry_points.init ? game_entry_points.init(text ? text : "") : 0;
}

int game_run() { return game_entry_points.run ? game_entry_points.run() : 0; }

void game_shutdown() {
  if (game_entry_points.shutdown) game_entry_points.shutdown();
}

bool command_line_has(const char* word) { return command_line.find(word) != std::string::npos; }
