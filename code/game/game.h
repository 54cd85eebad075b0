#pragma once
// The game's start-up, run and shutdown, which the framework's entry calls through its table, and
// the state of the running game that the menu bar and the options read.
#include <cstdint>

#include "framework/date.h"

// The date a new game starts from, four weeks before its first day: people joined their clubs no
// later than five weeks before it.
extern DATE game_start_date;

// Fills in the framework's table of game entry points; the programs call it before win_main.
void register_game_entry_points();

// Copies and lower-cases the command line and sets the game up; 1 on success.
int game_control_init(const char* command_line_text);
// Seeds the random numbers and runs the game's loop; 0 when it ends.
int game_control_run();
// Frees the whole game; safe to call more than once.
void game_control_shutdown();
// The intro, the start menus and the daily loop.
void game_loop();

// 1 once the start menus have ended and the game runs; 1 once a game was created or loaded.
extern int32_t game_started;
extern int32_t game_created;
// The save state: whether the game has a save name, the date of the last save or load, and
// whether a match was played since.
extern int32_t game_has_save_name;
extern DATE last_save_date;
extern int32_t match_since_save;
// Left by a failed save: free disk below 25 MB with safe saving on, or memory below 1 MB. The
// reader clears both.
extern int32_t save_disk_full;
extern int32_t save_no_memory;
