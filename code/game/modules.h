#pragma once
// The game's modules and the four orders in which a game builds, loads, saves and frees them: one
// row per module (its constructor with or without an archive, its save and its free), and one
// list per order, so each order can be read at a glance. A module not built yet has no row and
// its steps are skipped; the game runs without it.
//
// With them creating, loading and freeing a whole game: `new_game` (the database, the start
// date, the run-time tables, the 44 creation steps and the run-in), `load_game_data` (the
// database and the modules from a saved game's archive) and `free_game`.
#include <cstdint>

struct GAME_MODULE {
  const char* name;
  // Builds the module, from the archive's entries or (null) fresh; false when it failed.
  bool (*create)(const char* archive);
  // Writes the module's entries into the archive (or its working files); 1 on success. Null:
  // nothing to write.
  int (*save)(const char* archive);
  // Frees the module; safe when it does not exist. Null: nothing to free.
  void (*free)();
};

// An order: its rows and, for the new game, each row's step among `total` (null: the rows are
// steps 1..count of count).
struct GAME_MODULE_ORDER {
  const GAME_MODULE* const* rows;
  int count;
  const int8_t* steps = nullptr;
  int total = 0;
  // The step that creates the store of played matches (0 none): the free-disk check before it
  // asks for the store's room.
  int match_store_step = 0;
};
const GAME_MODULE_ORDER& game_modules_new_game_order();
const GAME_MODULE_ORDER& game_modules_load_order();
const GAME_MODULE_ORDER& game_modules_save_order();
const GAME_MODULE_ORDER& game_modules_free_order();

// The step of the new game that creates the store of played matches; the free-disk check before
// it asks for the store's room.
constexpr int NEW_GAME_MATCH_STORE_STEP = 11;
constexpr int NEW_GAME_STEPS = 44;
constexpr int LOAD_GAME_STEPS = 45;

// Set by new_game and the load when the disk is too full or memory too short.
extern int32_t disk_full_flag;
extern int32_t no_memory_flag;
// 1 (initially) lets the start-up's memory checks run; "nomemcheck" on the command line clears it.
extern int32_t memory_check_enabled;
// 1 once a game exists and its loop may run.
extern int32_t game_running;
// Nations selected in total and in the foreground (the league selection and the auto set-up).
extern int32_t leagues_selected;
extern int32_t foreground_leagues;
// The Database option the game was made with (code/database/size_selection.h).
extern uint8_t database_size;
// The playing time in seconds, and the clock time (seconds) from which it grows.
extern int32_t play_time_seconds;
extern int32_t play_time_mark;

// The free disk space of the working folder's disk and the available memory, in MB, as the
// whole-game steps ask for them; tests put in answers of their own.
struct GAME_SPACE_QUERIES {
  int32_t (*free_disk_mb)();
  int32_t (*available_memory_mb)();
};
extern GAME_SPACE_QUERIES game_space_queries;
// Sets disk_full_flag when free disk is below disk_mb, else no_memory_flag when memory checks are
// on and memory is below memory_mb; true when either was set.
bool game_space_low(int32_t disk_mb, int32_t memory_mb);
// Builds the rows of the order (from the archive when given) under the progress text, each step
// shown as its number of the order's total; between steps the space checks (25 MB each, the
// match store's room before its step). False at the first row that fails (error box) or when
// space runs short (a flag set). With `check`, each row's outcome goes to it in place of the error
// box, and the build stops where it answers false.
bool game_modules_create(const GAME_MODULE_ORDER& order, const char* archive, const char* english_progress,
                         bool (*check)(const GAME_MODULE& row, bool created) = nullptr);

// The game's first playable date from the competition groups: the season start of the default
// nation's group, else of the first group played in the foreground (1 September 2001 for a
// European default nation whose 2001 season starts later). 1 when a group was found.
int set_game_start_date();

// Builds a new game from the selected nations; 1 when the game exists. 0 with disk_full_flag or
// no_memory_flag set, or after an error box; the caller frees what was built.
int new_game(int quick_start);
// Loads a saved or quick-start game from its archive (code/game/load.cpp); 1 when the game exists.
// 0 with disk_full_flag or no_memory_flag set (no box), or after one "Load Game Error" box that
// names what is damaged: a file that is no saved game, an archive that does not match its digest,
// or a part that is missing, damaged or raised a fault of its own while read. With
// load_game_unchanged set the load stopped before anything changed (the game in memory, or the
// start menu's state, is as it was); otherwise the caller frees the half-built game.
int load_game_data(const char* path);
extern int32_t load_game_unchanged;
// Frees every module, the run-time tables and the database; the date goes back to the start
// menus' 1 January 2001. With the flag every player's screens are closed first. Safe to repeat.
int free_game(int close_screens);
