#pragma once
// The database files: the directory file index.dat and one file per table (several tables may
// share one file at different offsets), in a folder or as entries of a game's archive
// (code/db_stream.h). The per-table readers turn stored records of any accepted table version into
// linked memory records (code/db_link.h); the writers store memory records in the newest layout.
//
// Everything read is checked before it sizes an allocation or indexes an array: a damaged file
// makes the read fail cleanly. A table version that its reader does not accept is fatal: the
// common error box (source Db_files, the table's code) and the end of the program.
#include <cstdint>
#include <vector>

#include "code/database/db_disk_records.h"
#include "code/database/db_tables.h"

class DB_STREAM;
class DB_LOCATION;

// Table types of the directory.
enum DB_TABLE_TYPE : int32_t {
  DB_TYPE_CLUBS = 0,  // the clubs without the national sides
  DB_TYPE_NATIONAL_SIDES = 1,
  DB_TYPE_COLOURS = 2,
  DB_TYPE_CONTINENTS = 3,
  DB_TYPE_NATIONS = 4,
  DB_TYPE_STADIUMS = 5,
  DB_TYPE_STAFF = 6,
  DB_TYPE_OFFICIALS = 7,
  DB_TYPE_OLD_PREFERENCES = 8,  // preferences of older directories: never read
  DB_TYPE_NON_PLAYERS = 9,
  DB_TYPE_PLAYERS = 10,
  DB_TYPE_STAFF_COMPS = 11,  // the awards
  DB_TYPE_CLUB_COMPS = 12,
  DB_TYPE_FIRST_NAMES = 13,
  DB_TYPE_SECOND_NAMES = 14,
  DB_TYPE_COMMON_NAMES = 15,
  DB_TYPE_NATION_COMPS = 16,  // followed in the same file by the stored spare competitions
  DB_TYPE_STAFF_HISTORY = 17,
  DB_TYPE_STAFF_COMP_HISTORY = 18,
  DB_TYPE_CLUB_COMP_HISTORY = 19,
  DB_TYPE_NATION_COMP_HISTORY = 20,
  DB_TYPE_CITIES = 21,
  DB_TYPE_PREFERENCES = 22,
};
constexpr int32_t DB_TABLE_TYPES = 23;
constexpr int DB_DIRECTORY_ENTRIES = 22;
constexpr const char* DB_INDEX_FILE = "index.dat";

#pragma pack(push, 1)
struct DB_DIRECTORY_ENTRY {
  char file_name[51];  // a file of the folder or an archive entry name, NUL-terminated
  int32_t type;        // DB_TABLE_TYPE
  int32_t count;       // records
  int32_t offset;      // byte position of the first record in that file
  int32_t version;     // table version
};
#pragma pack(pop)
static_assert(sizeof(DB_DIRECTORY_ENTRY) == 67, "a directory entry is stored as 67 bytes");

// The contents of index.dat.
struct DB_INDEX {
  int32_t spare_comp_count = 0;  // spare competitions stored after the nation competitions, 0-127
  int32_t added_count = 0;       // human-manager slots already in the tables: 0 or 16
  DB_DIRECTORY_ENTRY directory[DB_DIRECTORY_ENTRIES] = {};
  uint8_t saved = 0;  // 0 in a shipped database; the rest exists only when not 0
  bool has_club_remap = false;
  // For each club, its index in the shipped database (as many entries as clubs).
  std::vector<int32_t> club_remap;
  int32_t name_language = 0;  // language id of the names in the tables
};

// The index of the loaded database.
extern DB_DIRECTORY_ENTRY db_directory[DB_DIRECTORY_ENTRIES];
extern int32_t db_spare_comp_count;
extern int32_t db_added_count;
// For each club of the loaded database its index in the shipped database; empty for none.
extern std::vector<int32_t> db_club_remap;
// Language id of the names held in the tables, -1 while no database is loaded.
extern int32_t db_name_language;

// Reads index.dat of the location. False when it is missing, short or damaged: counts out of
// range (spare competitions beyond 0-127, an added count other than 0 or 16, a negative record
// count or offset), an entry name that is not a terminated plain file name, a type outside 0-22 or
// given twice, or a club remap whose length is not the number of clubs and national sides.
bool db_index_read(DB_LOCATION& location, DB_INDEX& index);
// Writes index.dat: the rest after the saved flag only when the flag is not 0.
bool db_index_write(DB_LOCATION& location, const DB_INDEX& index);

// Makes the index the loaded database's: its directory, counts, club remap and name language
// (0 for a shipped database).
void db_take_index(const DB_INDEX& index);

// The first directory entry of the type, or null.
const DB_DIRECTORY_ENTRY* db_index_entry(const DB_INDEX& index, int32_t type);

// Bytes of one stored record of the type in the version; 0 when the type does not take it.
int32_t db_record_size(int32_t type, int32_t version);
// The version the writers store for the type.
int32_t db_written_version(int32_t type);
// Shows the error box of a table version that the type's reader does not accept. The load that
// meets it fails: a damaged save or database never ends the game.
void db_refuse_version(int32_t type);

// Checks, before the tables are sized from the counts, that the records of every entry lie
// inside its file: false when they do not, or when the file of a table with records is missing.
// A staff or award history whose file is missing is left with a count of 0 (the reading pass
// drops it). An entry whose version its table does not accept is refused as its reader would
// refuse it.
bool db_check_entry_sizes(DB_LOCATION& location, DB_INDEX& index);
// Table sizes of exactly the records the files hold (plus the stored spare competitions).
DB_TABLE_SIZES db_stored_table_sizes(const DB_INDEX& index);

// Per-table readers: read `entry.count` records of the entry's version from the current position
// of the stream into `records`, which has room for them, linking them against the allocated
// tables. False on a short read; a count of 0 reads nothing and succeeds.
bool db_read_clubs(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, CLUB* records);
bool db_read_colours(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, COLOUR* records);
bool db_read_continents(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, CONTINENT* records);
bool db_read_nations(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, NATION* records);
bool db_read_stadiums(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, STADIUM* records);
bool db_read_staff(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, STAFF* records);
// An old staff table (version 1) is read as stored; db_link_old_staff links its records.
bool db_read_old_staff(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry,
                       STAFF_V1_DISK* records);
bool db_read_officials(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, OFFICIAL* records);
bool db_read_non_players(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, NON_PLAYER* records);
bool db_read_players(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, PLAYER* records);
bool db_read_staff_comps(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, STAFF_COMP* records);
bool db_read_club_comps(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, CLUB_COMP* records);
bool db_read_names(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, NAME_ENTRY* records);
bool db_read_staff_history(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry,
                           STAFF_HISTORY* records);
bool db_read_staff_comp_history(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry,
                                STAFF_COMP_HISTORY* records);
bool db_read_comp_history(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry,
                          COMP_HISTORY* records);
bool db_read_cities(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, CITY* records);
bool db_read_preferences(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry,
                         STAFF_PREFERENCES* records);

// Per-table writers: store `count` records in the newest layout; true when all were written.
bool db_write_clubs(DB_STREAM& stream, const CLUB* records, int32_t count);
bool db_write_colours(DB_STREAM& stream, const COLOUR* records, int32_t count);
bool db_write_continents(DB_STREAM& stream, const CONTINENT* records, int32_t count);
bool db_write_nations(DB_STREAM& stream, const NATION* records, int32_t count);
bool db_write_stadiums(DB_STREAM& stream, const STADIUM* records, int32_t count);
bool db_write_staff(DB_STREAM& stream, const STAFF* records, int32_t count);
bool db_write_officials(DB_STREAM& stream, const OFFICIAL* records, int32_t count);
bool db_write_non_players(DB_STREAM& stream, const NON_PLAYER* records, int32_t count);
bool db_write_players(DB_STREAM& stream, const PLAYER* records, int32_t count);
bool db_write_staff_comps(DB_STREAM& stream, const STAFF_COMP* records, int32_t count);
bool db_write_club_comps(DB_STREAM& stream, const CLUB_COMP* records, int32_t count);
bool db_write_names(DB_STREAM& stream, const NAME_ENTRY* records, int32_t count);
bool db_write_staff_history(DB_STREAM& stream, const STAFF_HISTORY* records, int32_t count);
bool db_write_staff_comp_history(DB_STREAM& stream, const STAFF_COMP_HISTORY* records,
                                 int32_t count);
bool db_write_comp_history(DB_STREAM& stream, const COMP_HISTORY* records, int32_t count);
bool db_write_cities(DB_STREAM& stream, const CITY* records, int32_t count);
bool db_write_preferences(DB_STREAM& stream, const STAFF_PREFERENCES* records, int32_t count);

// The outcome of reading one directory entry.
enum DB_ENTRY_RESULT {
  DB_ENTRY_READ,     // read into its table
  DB_ENTRY_SKIPPED,  // type 8, or a table that was not allocated
  DB_ENTRY_DROPPED,  // a staff or award history whose file is missing: its table is dropped
  DB_ENTRY_FAILED,   // missing file (of a table that has records), short read, or more records
                     // than the table has room for
};
// Reads directory entry `slot` of the index into its place in the allocated tables: the clubs and
// national sides into their parts of the club table, the nation competitions (and after them the
// index's stored spare competitions) into theirs, and so on. Each record read takes its position
// in its whole table as its id, whatever id was stored. An old staff table goes into `old_staff`,
// which has room for its records.
DB_ENTRY_RESULT db_read_entry(DB_LOCATION& location, const DB_INDEX& index, int slot,
                              STAFF_V1_DISK* old_staff);

// Loads the database of the location as stored: reads index.dat into the globals above (and into
// `index_out`), sizes every table to the records its files hold, reads and links them, and turns
// an old staff table into staff and preferences records. False when index.dat or a table file is
// missing, short or damaged, or memory runs out.
bool db_load_tables(DB_LOCATION& location, DB_INDEX* index_out = nullptr);

// Whether two entry names name one file: equal but for the letter case of A-Z.
bool db_same_file_name(const char* a, const char* b);
// Whether the loaded tables hold the table of the type (a dropped history table does not).
bool db_table_loaded(int32_t type);
// Writes the loaded table of the entry's type at the stream's position and fills in the entry's
// count, offset and version; the nation competitions are followed by the last
// `spare_comp_count` competition records. False when a write fails or the competition table has
// fewer spare records.
bool db_write_entry(DB_STREAM& stream, DB_DIRECTORY_ENTRY& entry, int32_t spare_comp_count);

// Writes the loaded tables and index.dat to the location. The index gives the file name and
// type of each directory entry (entries of one file are written one after another in directory
// order), the spare competition count, the added count, the saved flag, the club remap and the
// name language; each entry's count, offset and version are filled in as written. A type 8 entry
// becomes the preferences entry (type 22) when there is none, any other is kept as it is. False on
// any failure.
bool db_write_tables(DB_LOCATION& location, DB_INDEX& index);
