// The competition groups' test world: the groups' nations, continents, competitions and grounds
// built into the database tables, and lookups of them by name.
#include "tests/code/comp/key_nation_world.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"

namespace test {

const char* const group_nations[26] = {
    "Argentina", "Australia", "Belgium", "Brazil", "Croatia", "Denmark", "England", "Finland", "France",
    "Germany", "Greece", "Holland", "Republic Of Ireland", "Italy", "Japan", "Northern Ireland", "Norway",
    "Poland", "Portugal", "Russia", "Scotland", "Spain", "Sweden", "Turkey", "United States", "Wales"};

namespace {

constexpr int NATIONS = 28;
const char* const continents[6] = {"Africa", "Asia", "Europe", "North America", "Oceania", "South America"};

const char* continent_of(const std::string& nation) {
  if (nation == "Argentina" || nation == "Brazil" || nation == "Chile") return "South America";
  if (nation == "Australia") return "Oceania";
  if (nation == "Japan") return "Asia";
  if (nation == "United States") return "North America";
  return "Europe";
}

std::string nation_name(int n) { return n < 26 ? group_nations[n] : n == 26 ? "Austria" : "Chile"; }

void build_comps() {
  struct {
    const char* name;
    const char* nation;
    const char* continent;
  } const comps[] = {{"English Premier", "England", nullptr}, {"Austrian League", "Austria", nullptr},
                     {"World Cup", nullptr, nullptr},         {"'B' International", nullptr, nullptr},
                     {"World Club Cup", nullptr, nullptr},    {"Asian Club Cup", nullptr, "Asia"},
                     {"English FA Cup", "England", nullptr},  {"English League Cup", "England", nullptr},
                     {"Friendly", nullptr, nullptr},          {"Reserve", nullptr, nullptr}};
  for (int i = 0; i < 10; ++i) {
    CLUB_COMP& comp = db_club_comps[i];
    comp.id = i;
    std::snprintf(comp.name, sizeof comp.name, "%s", comps[i].name);
    std::snprintf(comp.short_name, sizeof comp.short_name, "%s", comps[i].name);
    comp.nation = comps[i].nation ? KeyNationWorld::nation(comps[i].nation) : nullptr;
    comp.continent = comps[i].continent ? KeyNationWorld::continent(comps[i].continent) : nullptr;
  }
  named_index::FIFA_WORLD_CUP = 2;
  named_index::_B__INTERNATIONAL = 3;
  named_index::WORLD_CLUB_CUP = 4;
  named_index::ENGLISH_FA_CUP = 6;
  named_index::ENGLISH_LEAGUE_CUP = 7;
  named_index::FRIENDLY = 8;
  named_index::RESERVE = 9;
}

// Every competition key still without a record gets the next one.
void build_named_comps() {
  int32_t next = 10;
  auto add = [&next](int32_t& index, const char* key) {
    if (index >= 0) return;
    CLUB_COMP& comp = db_club_comps[next];
    comp.id = next;
    std::snprintf(comp.name, sizeof comp.name, "%.50s", key);
    std::snprintf(comp.short_name, sizeof comp.short_name, "%.25s", key);
    index = next++;
  };
#define KZ_ADD_COMP(KEY, ...) add(named_index::KEY, #KEY);
  KZ_COMP_INDEXES(KZ_ADD_COMP)
#undef KZ_ADD_COMP
}

int named_comp_count() {
  int count = 0;
#define KZ_COUNT_COMP(KEY, ...) ++count;
  KZ_COMP_INDEXES(KZ_COUNT_COMP)
#undef KZ_COUNT_COMP
  return count;
}

void build_grounds() {
  const char* nations[] = {"England", "France"};
  for (int c = 0; c < 2; ++c) {
    db_cities[c].id = c;
    db_cities[c].nation = KeyNationWorld::nation(nations[c]);
  }
  for (int s = 0; s < 3; ++s) {
    db_stadiums[s].id = s;
    db_stadiums[s].city = s < 2 ? &db_cities[s] : nullptr;
  }
}

}  // namespace

KeyNationWorld::KeyNationWorld(bool every_named_comp) : saved_date_(current_date) {
  DB_TABLE_SIZES sizes;
  sizes.continents = 6;
  sizes.nations = NATIONS;
  sizes.clubs = NATIONS;
  sizes.national_sides = 2 * NATIONS;
  sizes.club_comps = 10 + (every_named_comp ? named_comp_count() : 0);
  sizes.cities = 2;
  sizes.stadiums = 3;
  sizes.nation_comps = 0;
  EXPECT_TRUE(db_tables_allocate(sizes));
  named_indexes_reset();
  for (int c = 0; c < 6; ++c) {
    db_continents[c].id = c;
    std::snprintf(db_continents[c].name, sizeof db_continents[c].name, "%s", continents[c]);
    index_set_name(NAMED_CONTINENT, continents[c], c);
  }
  for (int n = 0; n < NATIONS; ++n) {
    NATION& nation = db_nations[n];
    nation.id = n;
    std::snprintf(nation.name, sizeof nation.name, "%s", nation_name(n).c_str());
    std::snprintf(nation.short_name, sizeof nation.short_name, "%s", nation_name(n).c_str());
    nation.continent = continent(continent_of(nation.name));
    index_set_nation(nation.name, n);
  }
  for (int c = 0; c < db_club_count; ++c) {
    db_clubs[c].id = c;
    db_clubs[c].nation = &db_nations[c < NATIONS ? c : (c - NATIONS) % NATIONS];
  }
  build_comps();
  if (every_named_comp) build_named_comps();
  build_grounds();
  set_date(1, 0, 2001);
}

KeyNationWorld::~KeyNationWorld() {
  key_nation_reset();
  for (int e = 0; e < KEY_NATION_COUNT; ++e) key_nation_set_creator(e, nullptr);
  default_nation = nullptr;
  db_tables_free();
  named_indexes_reset();
  current_date = saved_date_;
}

NATION* KeyNationWorld::nation(const std::string& name) {
  for (int n = 0; n < db_nation_count; ++n)
    if (name == db_nations[n].name) return &db_nations[n];
  return nullptr;
}

CONTINENT* KeyNationWorld::continent(const std::string& name) {
  for (int c = 0; c < db_continent_count; ++c)
    if (name == db_continents[c].name) return &db_continents[c];
  return nullptr;
}

CLUB* KeyNationWorld::club_of(const std::string& nation_name) { return &db_clubs[nation(nation_name)->id]; }
CLUB* KeyNationWorld::national_side(const std::string& nation_name) {
  return &db_clubs[db_main_national_side_id(nation(nation_name)->id)];
}
CLUB_COMP* KeyNationWorld::comp(int c) { return &db_club_comps[c]; }
STADIUM* KeyNationWorld::stadium(int s) { return &db_stadiums[s]; }

void KeyNationWorld::select(std::initializer_list<const char*> names, uint8_t flags) {
  for (const char* name : names) nation(name)->flags = flags;
}

void KeyNationWorld::set_date(int day_of_month, int month, int year) {
  current_date = DATE::from_day_month_year(day_of_month, month, year);
}

}  // namespace test
