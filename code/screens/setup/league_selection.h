#pragma once
// Choosing the nations whose leagues a new game runs: SELECTED (played in full), BACKGROUND or not
// at all, with the lower divisions where a nation has them; whether real players are used and
// whether attribute masking is on; then, when several nations are SELECTED, the nation whose
// season starts the game. The same screen during a game shows the selection and lets a nation
// move between SELECTED and BACKGROUND. Then the game is created.
#include <cstdint>

struct NATION;

// A nation's competition flags.
constexpr uint8_t NATION_BACKGROUND = 1;
constexpr uint8_t NATION_SELECTED = 2;
constexpr uint8_t NATION_LOWER_DIVISIONS = 4;

// 1 keeps the database's real players, 0 has the new game shuffle the people.
extern int8_t use_real_players;
// Set by the German player set-up record: the real-players choice is not offered.
extern int8_t german_mode;
// The memory the selection checks against, in MB (the machine's available memory; tests replace
// it).
extern int32_t (*league_selection_memory_mb)();

// Loads the database first when none is loaded (refused with the No Memory screen below 50 MB),
// then opens the league selection.
void open_league_selection();
// Every nation unselected, then only the nation of the language (-1: the game's) SELECTED and the
// default; 0 (error box) without a database, for an unknown language or when the database lacks
// the nation.
int select_language_nation(int language = -1);
// The nation of a language (England for an unknown one); null when the database lacks it.
NATION* language_nation(int language);

// Creates the game from the selection: the network session when hosting, then Manager Status and
// a new human manager; Disk Full or No Memory when creation failed for that reason (any other
// failure ends the program). A screen result code.
int32_t start_new_game_from_selection();

// The screens' callbacks (tests call them directly).
void league_selection_draw();
int32_t league_selection_events(int16_t event);
void start_season_draw();
int32_t start_season_events(int16_t event);
