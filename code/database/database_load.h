#pragma once
// Loading and freeing the whole database of a game: from the shipped database folder for a new
// game, or from the entries of a saved or quick-start game's archive.
//
// A load sizes every table from index.dat with room for the records the game adds later: a new
// game's database gets 21,000 spare staff and non-player records, and every database without them
// gets the 16 human managers' records (staff, non-player, preferences and a blank entry in each
// name table); the staff and player tables keep 1,325 reserve records beyond their counts, and the
// competition table 127 spare competitions for the friendlies. It then reads and links the tables,
// turns an old staff table into staff and preferences records, finds the named indexes, and
// repairs inconsistent people.
#include <cstdint>

#include "framework/date.h"

// Spare staff and non-player records of a new game's database, for generated staff and new
// players.
constexpr int32_t DB_SPARE_STAFF = 21000;
// Steps of the progress bar of a load.
constexpr int DB_LOAD_PROGRESS_STEPS = 46;

// The date the new transfer system comes into force (31 August 2001); other modules read it.
extern DATE transfer_system_change;

// Loads the database of a folder or (from_archive) of a game's archive; true when it is loaded
// and linked. False when index.dat or a table cannot be opened or read (a damaged file included,
// with a table version no reader takes or an old staff table that cannot be converted, after the
// error box); what was allocated stays until the next free. Running out of memory ends the program.
bool database_load(const char* location, bool from_archive);
bool database_load_from_folder(const char* folder);
bool database_load_from_archive(const char* archive);

// Frees every table and the club order, forgets the club remap and the English names, marks no
// database loaded (db_name_language -1) and deletes the "*.lng" files of the working folder.
void database_free();
