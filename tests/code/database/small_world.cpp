// The record operations' small test world built into the database tables, its lookups, and
// people made into players or non-players.
#include "tests/code/database/small_world.h"

#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"

namespace test {

namespace {

template <class RECORD>
void number(RECORD* records, int32_t count) {
  for (int32_t i = 0; i < count; ++i) records[i].id = i;
}

NAME_ENTRY* name_entry(NAME_ENTRY* table, int index, const std::string& text) {
  if (text.empty()) return nullptr;
  NAME_ENTRY& entry = table[index];
  std::strncpy(entry.text, text.c_str(), sizeof(entry.text) - 1);
  return &entry;
}

}  // namespace

SmallWorld::SmallWorld(const Sizes& sizes) {
  DB_TABLE_SIZES s;
  s.continents = sizes.continents;
  s.nations = sizes.nations;
  s.colours = sizes.colours;
  s.clubs = sizes.clubs;
  if (sizes.comps > 0) s.club_comps = sizes.comps;
  if (sizes.cities > 0) s.cities = sizes.cities;
  if (sizes.stadiums > 0) s.stadiums = sizes.stadiums;
  if (sizes.staff_history > 0) s.staff_history = sizes.staff_history;
  s.national_sides = 2 * sizes.nations;
  s.staff = sizes.staff;
  s.players = sizes.staff;
  s.non_players = sizes.staff;
  s.first_names = sizes.names;
  s.second_names = sizes.names;
  s.common_names = sizes.names;
  db_tables_allocate(s);
  named_indexes_reset();
  number(db_continents, db_continent_count);
  number(db_nations, db_nation_count);
  number(db_colours, db_colour_count);
  number(db_clubs, db_club_count);
  number(db_club_comps, db_comp_count);
  number(db_cities, db_city_count);
  number(db_stadiums, db_stadium_count);
  number(db_staff, db_staff_count);
  number(db_players, db_player_count);
  number(db_non_players, db_non_player_count);
  for (NAME_ENTRY* table : {db_first_names, db_second_names, db_common_names}) {
    for (int i = 0; i < sizes.names; ++i) table[i].id = i;
  }
  for (int n = 0; n < db_nation_count; ++n) {
    db_nations[n].continent = &db_continents[n % db_continent_count];
    national_side(n).nation = &db_nations[n];
    second_side(n).nation = &db_nations[n];
  }
  for (int c = 0; c < sizes.clubs; ++c) {
    db_clubs[c].nation = &db_nations[c % db_nation_count];
    db_clubs[c].reputation = 1000;
  }
  for (int p = 0; p < db_staff_count; ++p) db_staff[p].nation = &db_nations[0];
}

SmallWorld::~SmallWorld() {
  db_tables_free();
  named_indexes_reset();
}

NATION& SmallWorld::nation(int n) { return db_nations[n]; }
CLUB& SmallWorld::club(int n) { return db_clubs[n]; }
CLUB& SmallWorld::national_side(int nation) { return db_clubs[db_main_national_side_id(nation)]; }
CLUB& SmallWorld::second_side(int nation) { return db_clubs[db_second_national_side_id(nation)]; }
STAFF& SmallWorld::person(int n) { return db_staff[n]; }
STAFF& SmallWorld::human_manager(int h) {
  return db_staff[db_staff_count - DB_HUMAN_MANAGERS + h];
}
STAFF& SmallWorld::human_manager_at(int h, int club) {
  STAFF& m = human_manager(h);
  m.record_state = 1;
  m.club = &db_clubs[club];
  m.club_job = JOB_MANAGER;
  m.nation = db_clubs[club].nation;
  db_clubs[club].manager = &m;
  return m;
}
COLOUR& SmallWorld::colour(int n) { return db_colours[n]; }

STAFF& SmallWorld::make_player(STAFF& person, int ability, int reputation) {
  PLAYER& player = db_players[person.id];
  player.current_ability = static_cast<int16_t>(ability);
  player.current_reputation = static_cast<int16_t>(reputation);
  person.player = &player;
  return person;
}

STAFF& SmallWorld::make_non_player(STAFF& person) {
  person.non_player = &db_non_players[person.id];
  return person;
}

void SmallWorld::set_names(STAFF& person, const std::string& first, const std::string& second,
                           const std::string& common) {
  int index = next_name_++;
  person.first_name = name_entry(db_first_names, index, first);
  person.second_name = name_entry(db_second_names, index, second);
  person.common_name = name_entry(db_common_names, index, common);
}

}  // namespace test
