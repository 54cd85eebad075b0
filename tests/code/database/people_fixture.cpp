// The hand-made people tables: staff linked to their playing and non-playing records by id, freed
// at the end, and a player's attributes filled with one value.
#include "tests/code/database/people_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test {

ScopedPeople::ScopedPeople(const DB_TABLE_SIZES& sizes) {
  EXPECT_TRUE(db_tables_allocate(sizes));
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& person = db_staff[i];
    person.id = i;
    if (i < db_player_count) {
      db_players[i].id = i;
      person.player = &db_players[i];
    }
    if (i < db_non_player_count) {
      db_non_players[i].id = i;
      person.non_player = &db_non_players[i];
    }
  }
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].id = i;
}

ScopedPeople::~ScopedPeople() { db_tables_free(); }

void fill_player(PLAYER& player, uint8_t value) {
  auto* bytes = reinterpret_cast<uint8_t*>(&player);
  std::memset(bytes + 15, value, 69 - 15);  // every byte from the goalkeeper rating to work rate
}

}  // namespace test
