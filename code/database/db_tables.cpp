// The global record tables of the loaded world with their counts: allocating, growing and freeing
// them, and a plain view of any one table.
#include "code/database/db_tables.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/memory.h"

CONTINENT* db_continents = nullptr;
int32_t db_continent_count = 0;
NATION* db_nations = nullptr;
int32_t db_nation_count = 0;
CITY* db_cities = nullptr;
int32_t db_city_count = 0;
STADIUM* db_stadiums = nullptr;
int32_t db_stadium_count = 0;
COLOUR* db_colours = nullptr;
int32_t db_colour_count = 0;
CLUB* db_clubs = nullptr;
int32_t db_club_count = 0;
CLUB* db_nation_clubs = nullptr;
int32_t db_nation_club_count = 0;
CLUB_COMP* db_club_comps = nullptr;
int32_t db_comp_count = 0;
CLUB_COMP* db_nation_comps = nullptr;
int32_t db_nation_comp_count = 0;
STAFF_COMP* db_staff_comps = nullptr;
int32_t db_staff_comp_count = 0;
COMP_HISTORY* db_club_comp_history = nullptr;
int32_t db_club_comp_history_count = 0;
COMP_HISTORY* db_nation_comp_history = nullptr;
int32_t db_nation_comp_history_count = 0;
STAFF_COMP_HISTORY* db_staff_comp_history = nullptr;
int32_t db_staff_comp_history_count = 0;
STAFF_HISTORY* db_staff_history = nullptr;
int32_t db_staff_history_count = 0;
STAFF* db_staff = nullptr;
int32_t db_staff_count = 0;
PLAYER* db_players = nullptr;
int32_t db_player_count = 0;
NON_PLAYER* db_non_players = nullptr;
int32_t db_non_player_count = 0;
STAFF_PREFERENCES* db_staff_preferences = nullptr;
int32_t db_staff_preferences_count = 0;
OFFICIAL* db_officials = nullptr;
int32_t db_official_count = 0;
NAME_ENTRY* db_first_names = nullptr;
int32_t db_first_name_count = 0;
NAME_ENTRY* db_second_names = nullptr;
int32_t db_second_name_count = 0;
NAME_ENTRY* db_common_names = nullptr;
int32_t db_common_name_count = 0;

namespace {

uint64_t allocations = 0;

// Frees a table of either kind of block (a table grown or replaced elsewhere is an ordinary array).
template <class RECORD>
void release(RECORD*& table, int32_t& count_global) {
  if (!platform::unmap_huge_block(table)) delete[] table;
  table = nullptr;
  count_global = 0;
}

// Allocates `count + reserve` zeroed records; a count of -1 leaves the table absent. False only
// when memory runs out.
template <class RECORD>
bool allocate(RECORD*& table, int32_t& count_global, int32_t count, int32_t reserve = 0) {
  release(table, count_global);
  if (count < 0) return true;
  // The game reads the large tables' records at random: they lie in blocks of huge pages.
  const size_t records = static_cast<size_t>(count) + static_cast<size_t>(reserve);
  void* block = std::is_trivially_destructible_v<RECORD> ? platform::map_huge_block(records * sizeof(RECORD)) : nullptr;
  if (block) {
    table = static_cast<RECORD*>(block);
    // A fresh block reads as zero, which is already the value of a record without member
    // initialisers: only records with them are written (writing the others would touch every
    // page before the load does).
    if constexpr (!std::is_trivially_default_constructible_v<RECORD>) std::uninitialized_value_construct_n(table, records);
  } else {
    table = new (std::nothrow) RECORD[records]();
  }
  if (!table) return false;
  count_global = count;
  return true;
}

// The size of a combined table: -1 when neither part exists.
int32_t combined(int32_t first, int32_t second, int32_t third = -1) {
  if (first < 0 && second < 0 && third < 0) return -1;
  return (first > 0 ? first : 0) + (second > 0 ? second : 0) + (third > 0 ? third : 0);
}

int32_t at_least_zero(int32_t value) { return value > 0 ? value : 0; }

}  // namespace

uint64_t db_tables_allocations() { return allocations; }

bool db_tables_allocate(const DB_TABLE_SIZES& s) {
  db_tables_free();
  ++allocations;
  bool ok = allocate(db_continents, db_continent_count, s.continents) &&
            allocate(db_nations, db_nation_count, s.nations) &&
            allocate(db_cities, db_city_count, s.cities) &&
            allocate(db_stadiums, db_stadium_count, s.stadiums) &&
            allocate(db_colours, db_colour_count, s.colours) &&
            allocate(db_clubs, db_club_count, combined(s.clubs, s.national_sides)) &&
            allocate(db_club_comps, db_comp_count,
                     combined(s.club_comps, s.nation_comps, s.spare_comps)) &&
            allocate(db_staff_comps, db_staff_comp_count, s.staff_comps) &&
            allocate(db_club_comp_history, db_club_comp_history_count,
                     combined(s.club_comp_history, s.nation_comp_history)) &&
            allocate(db_staff_comp_history, db_staff_comp_history_count, s.staff_comp_history) &&
            allocate(db_staff_history, db_staff_history_count, s.staff_history) &&
            allocate(db_staff, db_staff_count, s.staff, s.staff_reserve) &&
            allocate(db_players, db_player_count, s.players, s.player_reserve) &&
            allocate(db_non_players, db_non_player_count, s.non_players) &&
            allocate(db_staff_preferences, db_staff_preferences_count, s.preferences) &&
            allocate(db_officials, db_official_count, s.officials) &&
            allocate(db_first_names, db_first_name_count, s.first_names) &&
            allocate(db_second_names, db_second_name_count, s.second_names) &&
            allocate(db_common_names, db_common_name_count, s.common_names);
  if (!ok) {
    db_tables_free();
    return false;
  }
  if (db_clubs) {
    db_nation_club_count = at_least_zero(s.national_sides);
    db_nation_clubs = db_clubs + at_least_zero(s.clubs);
  }
  if (db_club_comps) {
    db_nation_comp_count = at_least_zero(s.nation_comps);
    db_nation_comps = db_club_comps + at_least_zero(s.club_comps);
  }
  if (db_club_comp_history) {
    db_nation_comp_history_count = at_least_zero(s.nation_comp_history);
    db_nation_comp_history = db_club_comp_history + at_least_zero(s.club_comp_history);
  }
  return true;
}

int database_grow_comp_history(int32_t n) {
  if (n <= 0 || n > INT32_MAX - db_club_comp_history_count) return 0;
  const int32_t count = db_club_comp_history_count + n;
  COMP_HISTORY* grown = new (std::nothrow) COMP_HISTORY[static_cast<size_t>(count)]();
  if (!grown) return 0;
  for (int32_t i = 0; i < count; ++i) {
    if (i < db_club_comp_history_count) {
      grown[i] = db_club_comp_history[i];
    } else {
      grown[i].id = i;
    }
  }
  delete[] db_club_comp_history;
  db_club_comp_history = grown;
  db_club_comp_history_count = count;
  db_nation_comp_history = grown + count - db_nation_comp_history_count;
  return 1;
}

void database_free_staff_history() { db_table_drop(DB_STAFF_HISTORY); }

void database_free_staff_comp_history() { db_table_drop(DB_STAFF_COMP_HISTORY); }

bool db_preferences_allocate(int32_t count) {
  return allocate(db_staff_preferences, db_staff_preferences_count, count);
}

void db_table_drop(DB_TABLE table) {
  switch (table) {
    case DB_STAFF_HISTORY: release(db_staff_history, db_staff_history_count); break;
    case DB_STAFF_COMP_HISTORY:
      release(db_staff_comp_history, db_staff_comp_history_count);
      break;
    default: break;  // only the two history tables are ever dropped alone
  }
}

void db_tables_free() {
  release(db_continents, db_continent_count);
  release(db_nations, db_nation_count);
  release(db_cities, db_city_count);
  release(db_stadiums, db_stadium_count);
  release(db_colours, db_colour_count);
  release(db_clubs, db_club_count);
  db_nation_clubs = nullptr;
  db_nation_club_count = 0;
  release(db_club_comps, db_comp_count);
  db_nation_comps = nullptr;
  db_nation_comp_count = 0;
  release(db_staff_comps, db_staff_comp_count);
  release(db_club_comp_history, db_club_comp_history_count);
  db_nation_comp_history = nullptr;
  db_nation_comp_history_count = 0;
  release(db_staff_comp_history, db_staff_comp_history_count);
  release(db_staff_history, db_staff_history_count);
  release(db_staff, db_staff_count);
  release(db_players, db_player_count);
  release(db_non_players, db_non_player_count);
  release(db_staff_preferences, db_staff_preferences_count);
  release(db_officials, db_official_count);
  release(db_first_names, db_first_name_count);
  release(db_second_names, db_second_name_count);
  release(db_common_names, db_common_name_count);
}
