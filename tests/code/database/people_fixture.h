#pragma once
// Small hand-made tables of people for the tests of positions, attributes, names and rebalancing.
#include <cstdint>

#include "code/database/db_tables.h"

namespace test {

// Allocates zeroed tables of the sizes, gives staff record i player record i and non-player
// record i where those exist, sets every id, and frees the tables at the end.
class ScopedPeople {
 public:
  explicit ScopedPeople(const DB_TABLE_SIZES& sizes);
  ~ScopedPeople();
  ScopedPeople(const ScopedPeople&) = delete;
  ScopedPeople& operator=(const ScopedPeople&) = delete;
};

// Sets every attribute byte of the player (positions, sides, stored and intrinsic values) to v.
void fill_player(PLAYER& player, uint8_t value);

}  // namespace test
