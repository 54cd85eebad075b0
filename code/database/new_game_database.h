#pragma once
// The database steps of a new game, in the order the game's set-up runs them before any other
// module exists: load the shipped database when none is loaded, link the reserve clubs, build the
// nation name ranges, trim the competition history, generate and cut the staff, cut the clubs,
// sort the club order, make the run-time staff records, set the game's start date and initialise
// the people.
#include <cstdint>

struct DATE;

// Runs the steps for a game of the database size (code/database/size_selection.h) that starts on
// `first_date` (the current date); the nations to play are those whose flags are set. False when
// the database folder cannot be loaded (nothing else is done then). Running out of memory in a
// cut or for the run-time records ends the program, as every failed allocation of the database
// does.
bool database_new_game(const char* data_folder, uint8_t size, const DATE& first_date);
