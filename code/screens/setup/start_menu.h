#pragma once
// The start menus: `setup_main` runs them until a game has been created or loaded. The start menu
// offers a new game, a quick-start game, restoring or deleting a saved game, network play, the
// settings, the hall of fame, the credits and the web sites; its handler first builds games
// without the user: the saved or quick-start game named by -load, the quick-start batch file and
// the auto set-up file (code/game/auto_setup.h).
#include <cstdint>
#include <string>

// 1 once setup_main has returned with a game.
extern int32_t restored_game;
extern int32_t network_game;
extern int32_t network_enabled;
extern char network_game_name[50];
extern int32_t game_seed_value;

// How the start menus build, load and free games; tests replace them.
struct GAME_BUILDERS {
  int (*new_game)(int quick_start);
  int (*load_game_data)(const char* path);
  int (*auto_setup_game)(const char* path, const char* quick_start_name);
  int (*free_game)(int close_screens);
};
extern GAME_BUILDERS game_builders;
void game_builders_reset();

// Prepares the start (quick-start folder, date, seed, network switch) and runs the start menu
// until a game exists: 1. A headless run that builds no game from its switches shows the menu
// once and returns 0.
int setup_main();

// What the start menu's handler does before any click: -load, the quick-start batch, the auto
// set-up file. -5 when a game was built or loaded and goes on, -4 when a screen was opened in its
// place, 0 when none of them applied. A failed -load (not for disk or memory) is fatal.
int32_t start_menu_automatic_step();

// The kind of a file named by -load: 1 a saved game (".sav"), 2 a quick-start game (".qst"),
// 0 anything else (ignored).
int load_file_kind(const std::string& name);

// The quick-start batch: every "AUTO_SETUP=<pattern>" line's matching auto set-up files whose
// "<name>.qst" does not exist yet become quick-start games. The number of failures (a file that
// cannot be opened counts as one).
int quick_start_batch(const char* path);
