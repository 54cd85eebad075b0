// The fixture calendar tests' world: its places, clubs, competitions and players built into the
// database tables, the competition groups set up, and the date set.
#include "tests/code/comp/fixture_world.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "code/comp/comp_table.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"

namespace test {

namespace {

const char* const nation_names[NATIONS] = {"England", "Wales",  "Holland", "Japan",   "Northern Ireland",
                                           "Greece",  "Norway", "France",  "Scotland"};
const char* const continent_names[] = {"Europe", "Asia"};
int clubs_per_nation = CLUBS_PER_NATION;
int club_total() { return NATIONS * clubs_per_nation; }

template <size_t N>
void set_text(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

void build_places() {
  for (int c = 0; c < 2; ++c) {
    db_continents[c].id = c;
    set_text(db_continents[c].name, continent_names[c]);
    index_set_name(NAMED_CONTINENT, continent_names[c], c);
  }
  for (int n = 0; n < NATIONS; ++n) {
    NATION& nation = db_nations[n];
    nation.id = n;
    set_text(nation.name, nation_names[n]);
    set_text(nation.short_name, nation_names[n]);
    nation.continent = &db_continents[n == JAPAN ? 1 : 0];
    nation.flags = n == SCOTLAND ? 0 : 2;
    index_set_nation(nation_names[n], n);
    db_cities[n].id = n;
    db_cities[n].nation = &nation;
  }
  for (int s = 0; s < db_stadium_count; ++s) {
    db_stadiums[s].id = s;
    db_stadiums[s].city = &db_cities[(s % club_total()) / clubs_per_nation];
  }
}

void build_clubs() {
  for (int c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    club.id = c;
    char name[24];
    std::snprintf(name, sizeof name, "Club %d", c);
    set_text(club.name, name);
    set_text(club.short_name, name);
    club.reputation = 1000;
    club.field_114 = 255;  // no preferred day
    if (c < club_total()) {
      club.nation = &db_nations[c / clubs_per_nation];
      club.division = &db_club_comps[c / clubs_per_nation];
      club.stadium = &db_stadiums[c];
    } else {
      club.nation = &db_nations[(c - club_total()) % NATIONS];
    }
  }
}

void build_comps() {
  const char* names[COMPS - NATIONS] = {"Friendly", "Reserve", "European Cup", "English Cup", "World Cup",
                                        "'B' International", "Qualifier", "Under 21 International"};
  for (int id = 0; id < COMPS; ++id) {
    CLUB_COMP& comp = db_club_comps[id];
    comp.id = id;
    char name[40];
    std::snprintf(name, sizeof name, "%s League", nation_names[id % NATIONS]);
    set_text(comp.name, id < NATIONS ? name : names[id - NATIONS]);
    set_text(comp.short_name, id < NATIONS ? nation_names[id] : names[id - NATIONS]);
    comp.reputation = 10;
    if (id < NATIONS) comp.nation = &db_nations[id];
  }
  db_club_comps[EUROPEAN_CUP].continent = &db_continents[0];
  db_club_comps[ENGLISH_CUP].nation = &db_nations[ENGLAND];
  db_club_comps[EUROPEAN_CUP].reputation = 15;
  db_club_comps[WORLD_CUP].reputation = 20;
  db_club_comps[QUALIFIER].reputation = 16;
  named_index::FRIENDLY = FRIENDLY_COMP;
  named_index::RESERVE = RESERVE_COMP;
  named_index::FIFA_WORLD_CUP = WORLD_CUP;
  named_index::_B__INTERNATIONAL = B_INTERNATIONAL;
  named_index::UNDER_21_INTERNATIONAL = UNDER_21;
}

// Every club's players: first-team players of 25 with playing records.
void build_players(int per_club) {
  for (int c = 0; c < club_total(); ++c)
    for (int i = 0; i < per_club; ++i) {
      const int id = c * per_club + i;
      STAFF& person = db_staff[id];
      person.id = id;
      person.player = &db_players[id];
      db_players[id].id = id;
      person.record_state = RECORD_PLAYER;
      person.club = &db_clubs[c];
      person.club_job = JOB_PLAYER;
      person.squad_flags = SQUAD_FIRST_TEAM;
      person.birth_date = DATE::from_day_month_year(1, 0, 1976);
      person.nation = db_clubs[c].nation;
      db_clubs[c].squad[i] = &person;
    }
}

}  // namespace

WorldComp::WorldComp(CLUB_COMP* record, uint8_t comp_kind) {
  comp_record = record;
  kind = comp_kind;
}

FixtureWorld::FixtureWorld(int players_per_club, int clubs_in_each_nation, int spare_comps) : temp_("KZ3_TEMP", folder_.path().c_str()), saved_date_(current_date) {
  clubs_per_nation = clubs_in_each_nation;
  DB_TABLE_SIZES sizes;
  sizes.continents = 2;
  sizes.nations = NATIONS;
  sizes.cities = NATIONS;
  sizes.stadiums = club_total();
  sizes.clubs = club_total();
  sizes.national_sides = 2 * NATIONS;
  sizes.club_comps = COMPS;
  sizes.nation_comps = 0;
  sizes.spare_comps = spare_comps;
  const int players = club_total() * players_per_club;
  sizes.staff = players + DB_HUMAN_MANAGERS;
  sizes.players = players;
  EXPECT_TRUE(db_tables_allocate(sizes));
  named_indexes_reset();
  build_places();
  build_comps();
  build_clubs();
  build_players(players_per_club);
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) db_staff[players + h].id = players + h;
  club(ENGLAND, 0)->manager = &db_staff[players];
  set_date(1, 0, 2001);
  EXPECT_EQ(key_nation_setup(), 1);
  key_nation_number_categories();
  EXPECT_TRUE(comp_table_create(db_comp_count));
  for (int id = 0; id < COMPS; ++id) {
    const bool cup = id == EUROPEAN_CUP || id == ENGLISH_CUP || id == WORLD_CUP;
    comps_.push_back(std::make_unique<WorldComp>(&db_club_comps[id], cup ? COMP_KIND_CUP : COMP_KIND_LEAGUE));
    comp_table_enter(comps_.back().get());
  }
  fixture_legs_queue.clear();
}

FixtureWorld::~FixtureWorld() {
  fixture_legs_queue.clear();
  comp_table_free();
  comps_.clear();
  key_nation_reset();
  db_tables_free();
  named_indexes_reset();
  current_date = saved_date_;
}

CLUB* FixtureWorld::club(int nation, int k) { return &db_clubs[nation * clubs_per_nation + k]; }
STAFF* FixtureWorld::player(const CLUB* club, int i) { return club->squad[i]; }
CLUB* FixtureWorld::national_side(int nation) { return &db_clubs[db_main_national_side_id(nation)]; }
CLUB_COMP* FixtureWorld::comp(int id) { return &db_club_comps[id]; }

void FixtureWorld::set_date(int day_of_month, int month, int year) {
  current_date = DATE::from_day_month_year(day_of_month, month, year);
}

FIXTURE make_fixture(int comp_id, CLUB* home, CLUB* away, int day_of_month, int month, int year, uint8_t type) {
  FIXTURE fixture;
  fixture.comp_id = comp_id;
  fixture.comp = FixtureWorld::comp(comp_id);
  fixture.home = home;
  fixture.home_id = home->id;
  fixture.away = away;
  fixture.away_id = away->id;
  fixture.stadium = home->stadium;
  fixture.stadium_id = home->stadium ? home->stadium->id : -1;
  const DATE date = DATE::from_day_month_year(day_of_month, month, year);
  fixture.year = date.year;
  fixture.day = date.day;
  fixture.season = static_cast<int16_t>(year);
  fixture.type = type;
  fixture.time_slot = date.weekday() >= 5 ? 1 : 2;
  const DATE season_end = DATE::from_day_month_year(31, 4, 2002);
  fixture.latest_year = season_end.year;
  fixture.latest_day = season_end.day;
  return fixture;
}

}  // namespace test
