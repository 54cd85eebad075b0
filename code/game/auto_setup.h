#pragma once
// Games built from an auto set-up file: KEY=VALUE lines that choose the database size, the
// nations played in the foreground and in the background (the first foreground nation named
// becomes the default nation) and a few switches, then build the game with `new_game`. With a
// quick-start name the game is saved as "<name>.qst" in the KZ3_QSTART folder and freed.
//
// The keys: DATABASE, MATCH_STATS, FOREGROUND_LEAGUES and BACKGROUND_LEAGUES (nation codes, "ALL"
// or a region), LANGUAGE, ENABLE_MATCH_ENGINE, ENABLE_COMPUTER_BIDS and ON_HOLIDAY. Without a
// quick-start name the game is handed to the user with one human manager at a club drawn among the
// foreground nations' clubs (a headless run plays without one).
#include <cstdint>

// 1 while a game built by an auto set-up runs.
extern int32_t auto_game_flag;
// ON_HOLIDAY: whether the play-now manager starts on holiday.
extern int32_t new_manager_on_holiday;

// 1 when the game was built (and saved, with a name), else 0 (an error box tells why, except for
// a file whose lists select no foreground default nation).
int auto_setup_game(const char* path, const char* quick_start_name);

// The auto set-up and quick-start batch files: the file named by the switch (-autosetup <file>,
// -quickstart <file>), else the file of that name in the folder of the key KZ3_AUTOSETUP; empty
// when neither is given. Never the current folder's file.
const char* auto_setup_file_path();
const char* quick_start_file_path();
