#pragma once
// The record tables of the loaded football world: one table per kind of record, each a global
// pointer with a global count of the records in use. A record's id is its index in its table.
//
// Combined tables: the club table holds the clubs, then the national sides (the main side of nation
// n is club K - 2N + n, its second side K - N + n, with K clubs and N nations in all); the
// competition table holds the club competitions, the nation competitions, then the spare
// competition records; the competition history holds the club competitions' history, then the
// nation competitions'. The db_nation_* pointers point at the second part of these tables.
#include <cstddef>
#include <cstdint>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"

extern CONTINENT* db_continents;
extern int32_t db_continent_count;
extern NATION* db_nations;
extern int32_t db_nation_count;
extern CITY* db_cities;
extern int32_t db_city_count;
extern STADIUM* db_stadiums;
extern int32_t db_stadium_count;
extern COLOUR* db_colours;
extern int32_t db_colour_count;
extern CLUB* db_clubs;  // the clubs, then the national sides
extern int32_t db_club_count;  // includes the national sides
extern CLUB* db_nation_clubs;  // the first national side inside db_clubs
extern int32_t db_nation_club_count;  // 2 x nation count
extern CLUB_COMP* db_club_comps;  // club, then nation competitions, then the spare records
extern int32_t db_comp_count;  // counts all three
extern CLUB_COMP* db_nation_comps;  // the first nation competition inside db_club_comps
extern int32_t db_nation_comp_count;
extern STAFF_COMP* db_staff_comps;  // the awards
extern int32_t db_staff_comp_count;
extern COMP_HISTORY* db_club_comp_history;  // club, then nation competition history
extern int32_t db_club_comp_history_count;  // counts both
extern COMP_HISTORY* db_nation_comp_history;  // the first nation competition history record
extern int32_t db_nation_comp_history_count;
extern STAFF_COMP_HISTORY* db_staff_comp_history;
extern int32_t db_staff_comp_history_count;
extern STAFF_HISTORY* db_staff_history;
extern int32_t db_staff_history_count;
extern STAFF* db_staff;  // the last 16 records are the human managers
extern int32_t db_staff_count;
extern PLAYER* db_players;
extern int32_t db_player_count;
extern NON_PLAYER* db_non_players;
extern int32_t db_non_player_count;
extern STAFF_PREFERENCES* db_staff_preferences;
extern int32_t db_staff_preferences_count;
extern OFFICIAL* db_officials;
extern int32_t db_official_count;
extern NAME_ENTRY* db_first_names;
extern int32_t db_first_name_count;
extern NAME_ENTRY* db_second_names;
extern int32_t db_second_name_count;
extern NAME_ENTRY* db_common_names;
extern int32_t db_common_name_count;

// Records allocated beyond the staff and player counts for the records the game adds later.
constexpr int32_t DB_RESERVE_RECORDS = 1325;
// Spare competition records at the end of the competition table, used by the friendlies.
constexpr int32_t DB_SPARE_COMPS = 127;
// Human managers: the last staff records, with their own name, non-player and preferences records.
constexpr int32_t DB_HUMAN_MANAGERS = 16;

// Ids of the national sides of nation n (valid while the tables are loaded).
inline int32_t db_main_national_side_id(int32_t nation) {
  return db_club_count - 2 * db_nation_count + nation;
}
inline int32_t db_second_national_side_id(int32_t nation) {
  return db_club_count - db_nation_count + nation;
}

// The target tables of links, and the tables as a whole.
enum DB_TABLE : uint8_t {
  DB_CONTINENTS,
  DB_NATIONS,
  DB_CITIES,
  DB_STADIUMS,
  DB_COLOURS,
  DB_CLUBS,  // the whole club table, national sides included
  DB_COMPS,  // the whole competition table, spare records included
  DB_STAFF_COMPS,
  DB_COMP_HISTORY,
  DB_STAFF_COMP_HISTORY,
  DB_STAFF_HISTORY,
  DB_STAFF,
  DB_PLAYERS,
  DB_NON_PLAYERS,
  DB_PREFERENCES,
  DB_OFFICIALS,
  DB_FIRST_NAMES,
  DB_SECOND_NAMES,
  DB_COMMON_NAMES,
  DB_TABLE_KINDS
};

// A table seen as bytes: where it starts, how many records are in use, the size of one record in
// memory and where each record keeps its id.
struct DB_TABLE_VIEW {
  void* records;
  int32_t count;
  size_t record_size;
  size_t id_offset;
};
namespace db_tables_detail {
template <class RECORD>
DB_TABLE_VIEW view_of(RECORD* records, int32_t count, size_t id_offset = 0) {
  return {records, count, sizeof(RECORD), id_offset};
}
}  // namespace db_tables_detail
// The view of a table; inline, so that the view of a table known when compiled reads its pointer
// and count alone.
inline DB_TABLE_VIEW db_table_view(DB_TABLE table) {
  using db_tables_detail::view_of;
  switch (table) {
    case DB_CONTINENTS: return view_of(db_continents, db_continent_count);
    case DB_NATIONS: return view_of(db_nations, db_nation_count);
    case DB_CITIES: return view_of(db_cities, db_city_count);
    case DB_STADIUMS: return view_of(db_stadiums, db_stadium_count);
    case DB_COLOURS: return view_of(db_colours, db_colour_count);
    case DB_CLUBS: return view_of(db_clubs, db_club_count);
    case DB_COMPS: return view_of(db_club_comps, db_comp_count);
    case DB_STAFF_COMPS: return view_of(db_staff_comps, db_staff_comp_count);
    case DB_COMP_HISTORY: return view_of(db_club_comp_history, db_club_comp_history_count);
    case DB_STAFF_COMP_HISTORY: return view_of(db_staff_comp_history, db_staff_comp_history_count);
    case DB_STAFF_HISTORY: return view_of(db_staff_history, db_staff_history_count);
    case DB_STAFF: return view_of(db_staff, db_staff_count);
    case DB_PLAYERS: return view_of(db_players, db_player_count);
    case DB_NON_PLAYERS: return view_of(db_non_players, db_non_player_count);
    case DB_PREFERENCES: return view_of(db_staff_preferences, db_staff_preferences_count);
    case DB_OFFICIALS: return view_of(db_officials, db_official_count);
    case DB_FIRST_NAMES:
      return view_of(db_first_names, db_first_name_count, offsetof(NAME_ENTRY, id));
    case DB_SECOND_NAMES:
      return view_of(db_second_names, db_second_name_count, offsetof(NAME_ENTRY, id));
    case DB_COMMON_NAMES:
      return view_of(db_common_names, db_common_name_count, offsetof(NAME_ENTRY, id));
    case DB_TABLE_KINDS: break;
  }
  return {nullptr, 0, 0, 0};
}

// How many records each table gets. -1: the table does not exist (a table of count 0 exists).
// The parts of the combined tables are given apart; a combined table exists when one of its parts
// does. `*_reserve` records are allocated beyond the count.
struct DB_TABLE_SIZES {
  int32_t continents = -1;
  int32_t nations = -1;
  int32_t cities = -1;
  int32_t stadiums = -1;
  int32_t colours = -1;
  int32_t clubs = -1;
  int32_t national_sides = -1;
  int32_t club_comps = -1;
  int32_t nation_comps = -1;
  int32_t spare_comps = -1;
  int32_t staff_comps = -1;
  int32_t club_comp_history = -1;
  int32_t nation_comp_history = -1;
  int32_t staff_comp_history = -1;
  int32_t staff_history = -1;
  int32_t staff = -1;
  int32_t staff_reserve = 0;
  int32_t players = -1;
  int32_t player_reserve = 0;
  int32_t non_players = -1;
  int32_t preferences = -1;
  int32_t officials = -1;
  int32_t first_names = -1;
  int32_t second_names = -1;
  int32_t common_names = -1;
};

// Frees any loaded tables, then allocates every table of the sizes and sets the table pointers and
// counts. Records start zeroed (null links; dates at the default date). False when memory runs
// out (the tables are then freed).
bool db_tables_allocate(const DB_TABLE_SIZES& sizes);
// How many times db_tables_allocate ran: a table kept beside the records read at one count holds
// for the same records while the count stays the same (the tables may come back at the same
// addresses after a load).
uint64_t db_tables_allocations();
// Adds n free competition history records at the end of the table (each its index as id, no
// competition, season 0, no clubs); the nations' part is taken as the last records of the grown
// table. 1 when done; 0 when memory runs out or n is not positive (the table unchanged). The table
// moves: no pointer into it outlives a growth.
int database_grow_comp_history(int32_t n);
// The two history tables other modules take over at a new game (the player statistics the career
// table, the awards the award history): released, pointer null and count 0. Harmless when the
// table was never loaded or is already released.
void database_free_staff_history();
void database_free_staff_comp_history();
// Allocates one table alone (an existing one is freed first): the preferences table of an old
// staff table is made after the others. False when memory runs out.
bool db_preferences_allocate(int32_t count);
// Frees one table and sets its pointer to null and its count to 0 (a dropped history table).
void db_table_drop(DB_TABLE table);
// Frees every table and zeroes every pointer and count.
void db_tables_free();
