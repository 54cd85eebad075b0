// The record tables start as value initialisation makes them, even when their memory held a freed
// table's records before, on the heap or in a block of huge pages.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

namespace {

template <typename RECORD>
bool all_fresh(const RECORD* table, int32_t count) {
  static const RECORD fresh{};  // static: its padding is zero too
  for (int32_t i = 0; i < count; ++i)
    if (std::memcmp(&table[i], &fresh, sizeof fresh) != 0) return false;
  return true;
}

// Small tables lie on the heap, large ones in blocks of huge pages: the staff (records with member
// initialisers) and the players (records without) both ways.
TEST(TableZeroing, TablesMadeAgainStartFresh) {
  for (int32_t staff : {2000, 40000}) {
    const int32_t players = staff == 2000 ? 3 : staff;
    DB_TABLE_SIZES s;
    s.staff = staff;
    s.staff_reserve = 10;
    s.players = players;
    s.nations = 5;
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(db_tables_allocate(s));
      EXPECT_TRUE(all_fresh(db_staff, staff + 10)) << staff << " " << round;
      EXPECT_TRUE(all_fresh(db_players, players)) << players << " " << round;
      EXPECT_TRUE(all_fresh(db_nations, 5)) << round;
      std::memset(static_cast<void*>(db_staff), 0xA5, sizeof(STAFF) * static_cast<size_t>(staff + 10));
      std::memset(static_cast<void*>(db_players), 0xA5, sizeof(PLAYER) * static_cast<size_t>(players));
      std::memset(static_cast<void*>(db_nations), 0xA5, sizeof(NATION) * 5);
    }
  }
  db_tables_free();
}

}  // namespace
