#pragma once
// What the framework knows of the game above it: the entry points the game fills in at start-up
// and the few game-wide values the framework reads. The framework never includes the game's code.
#include <cstdint>
#include <string>

#include "framework/date.h"

struct GAME_ENTRY_POINTS {
  // Sets the game up from the command line; 1 on success, 0 on failure.
  int (*init)(const char* command_line) = nullptr;
  // Runs the game until its loop ends; returns 0 then.
  int (*run)() = nullptr;
  // Frees the whole game; safe to call more than once.
  void (*shutdown)() = nullptr;
};
extern GAME_ENTRY_POINTS game_entry_points;

// Calls through the table; each does nothing (init fails) while the game has filled in nothing.
int game_init(const char* command_line);
int game_run();
void game_shutdown();

// The lower-cased command line; the framework searches it for its switches.
extern std::string command_line;
// True when the lower-cased command line contains the word (a plain substring search).
bool command_line_has(const char* word);

// The game's current date and time slot (0 Morning, 1 Afternoon, 2 Evening).
extern DATE current_date;
extern uint8_t time_of_day;
