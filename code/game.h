#pragma once
// The game's start-up, run and shutdown, which the framework's entry calls through its table.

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
