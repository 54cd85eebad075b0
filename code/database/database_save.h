#pragma once
// Saving the loaded database into a saved or quick-start game: every table as an archive entry,
// a new index.dat and the name-language files of the working folder.
//
// Saving never changes the tables in memory: records keep their links while they are written as
// indexes, so what other modules hold stays valid whether the save succeeds or fails.
class DB_LOCATION;

// Writes the tables and index.dat to the location. The entries are named as in the directory of
// the last load (db_directory), except that preferences, non-players and players sharing the
// staff file are written as "Preferences.dat", "nonplayer.dat" and "player.dat"; tables that
// still share a file are written one after another into a single entry of that name. index.dat
// gets the saved flag, the spare competition and added counts, the club remap and the names'
// language. A table without a directory entry of its type is left out with the error box; false
// when an entry cannot be made or written.
bool database_save(DB_LOCATION& location);

// database_save into the archive (archive type 22 saved game or 23 quick start, storage version 3
// plain or 4 packed), then the working folder's "*.lng" files as entries of the same type and
// version. False on any failure; the game saver reports it.
bool database_save_to_archive(const char* archive, int type, int version);
