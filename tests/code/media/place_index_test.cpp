// The outlet file's place and nation names found through the name index answer as a walk through
// the tables in order would: the first city, then the first club with a stadium in a city, the
// first nation by name or short name, every name compared on its first 26 characters.
#include "code/media/place_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

namespace {

bool matches(const char* field, const char* name) { return std::strncmp(field, name, PLACE_INDEX::PLACE_CHARS) == 0; }

// The walk through the tables the index stands in for.
int32_t walked_city(const char* place) {
  for (int32_t i = 0; i < db_city_count; ++i)
    if (matches(place, db_cities[i].name)) return i;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    if (!matches(place, club.name) && !matches(place, club.short_name)) continue;
    if (club.stadium && club.stadium->city) return club.stadium->city->id;
  }
  return -1;
}

int32_t walked_nation(const char* name) {
  for (int32_t i = 0; i < db_nation_count; ++i)
    if (matches(name, db_nations[i].name) || matches(name, db_nations[i].short_name)) return i;
  return -1;
}

template <size_t N>
void set(char (&to)[N], const char* text) {
  std::strncpy(to, text, N - 1);
  to[N - 1] = '\0';
}

class PlaceIndexTest : public ::testing::Test {
 protected:
  PlaceIndexTest() {
    DB_TABLE_SIZES sizes;
    sizes.nations = 3, sizes.cities = 3, sizes.stadiums = 3, sizes.clubs = 4;
    db_tables_allocate(sizes);
    const char* cities[] = {"Twin", "Twin", "Harbour"};
    for (int i = 0; i < 3; ++i) {
      db_cities[i].id = i;
      set(db_cities[i].name, cities[i]);
      db_stadiums[i].city = &db_cities[i];
    }
    db_stadiums[1].city = nullptr;
    // Club 0 shares its name with club 2 but plays at a ground without a city.
    const char* clubs[][2] = {{"Rovers", "Rov"}, {"Harbour Town", "Twin"}, {"Rovers", "Rovers B"},
                              {"A Club Whose Long Name Goes On And On", "Long"}};
    const int grounds[] = {1, 2, 0, 2};
    for (int i = 0; i < 4; ++i) {
      set(db_clubs[i].name, clubs[i][0]);
      set(db_clubs[i].short_name, clubs[i][1]);
      db_clubs[i].stadium = &db_stadiums[grounds[i]];
    }
    db_clubs[3].stadium = &db_stadiums[2];
    const char* nations[][2] = {{"Ardania", "Ard"}, {"Belmar", "Ardania"}, {"Ard", "Cor"}};
    for (int i = 0; i < 3; ++i) {
      set(db_nations[i].name, nations[i][0]);
      set(db_nations[i].short_name, nations[i][1]);
    }
  }
  ~PlaceIndexTest() override { db_tables_free(); }
};

TEST_F(PlaceIndexTest, NamesAnswerAsAWalkThroughTheTablesInOrder) {
  const PLACE_INDEX places;
  const char* const asked[] = {
      "Twin",         // two cities, and a club's short name: the first city
      "Harbour",      // a city
      "Harbour Town", // a club in that city
      "Rovers",       // the first club of the name has a ground without a city: the next one
      "Rov",          // a short name whose club has no city
      "Rovers B",     // a short name
      "A Club Whose Long Name Goes Somewhere Else",  // the same first 26 characters
      "A Club Whose Long Name",   // shorter: no match
      "Nowhere", "",
  };
  for (const char* place : asked) {
    SCOPED_TRACE(place);
    EXPECT_EQ(places.city_of_place(place), walked_city(place));
  }
  EXPECT_EQ(places.city_of_place("Rovers"), 0);
  EXPECT_EQ(places.city_of_place("A Club Whose Long Name Goes Somewhere Else"), 2);
  for (const char* nation : {"Ardania", "Ard", "Belmar", "Cor", "Nowhere", ""}) {
    SCOPED_TRACE(nation);
    EXPECT_EQ(places.nation_named(nation), walked_nation(nation));
  }
  EXPECT_EQ(places.nation_named("Ard"), 0) << "a short name before a later nation's name";
  EXPECT_EQ(places.nation_named("Cor"), 2);
}

}  // namespace
