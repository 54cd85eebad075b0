#pragma once
// The database steps of a new game, in the order the game's set-up runs them before any other
// module exists. First the cut: load the shipped database when none is loaded, link the reserve
// clubs, build the nation name ranges, trim the competition history, generate and cut the staff,
// cut the clubs, merge the reserve clubs' staff into their main clubs, give the Greek and
// Australian divisions the club counts their leagues expect and sort the club order. Then, once
// the game's run-time records exist, the people are initialised and, without the real players,
// shuffled into fictional ones.
#include <cstdint>

struct DATE;

// The cut for a game of the database size (code/database/size_selection.h); the nations to play
// are those whose flags are set. False when the database folder cannot be loaded (nothing else
// is done then). Running out of memory in a cut ends the program, as every failed allocation of
// the database does.
bool database_new_game_cut(const char* data_folder, uint8_t size);
// Initialises every person for a game whose current date is given (reads game_start_date); without
// `real_players` the people are then shuffled (code/database/fictional_players.h).
void database_new_game_people(const DATE& current, bool real_players = true);

// Both, with the run-time staff records between them, for a game whose first day is `first_date`
// (game_start_date becomes four weeks before it): the database alone, as tests and tools use it.
bool database_new_game(const char* data_folder, uint8_t size, const DATE& first_date,
                       bool real_players = true);
