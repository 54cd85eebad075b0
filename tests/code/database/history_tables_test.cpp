// The history tables: handed-over tables released once, and growth adding free records at the end.
#include <gtest/gtest.h>

#include <cstdint>

#include "code/database/db_tables.h"

namespace {

DB_TABLE_SIZES history_sizes() {
  DB_TABLE_SIZES s;
  s.club_comps = 3;
  s.club_comp_history = 4;
  s.nation_comp_history = 2;
  s.staff_history = 5;
  s.staff_comp_history = 6;
  return s;
}

TEST(HistoryTables, HandedOverTablesAreReleasedOnceAndForAll) {
  ASSERT_TRUE(db_tables_allocate(history_sizes()));
  database_free_staff_history();
  EXPECT_EQ(db_staff_history, nullptr);
  EXPECT_EQ(db_staff_history_count, 0);
  EXPECT_NE(db_staff_comp_history, nullptr);  // the other table stays
  database_free_staff_comp_history();
  EXPECT_EQ(db_staff_comp_history, nullptr);
  EXPECT_EQ(db_staff_comp_history_count, 0);
  // Freeing again, or a table never loaded, is harmless.
  database_free_staff_history();
  database_free_staff_comp_history();
  db_tables_free();
  database_free_staff_history();
  EXPECT_EQ(db_staff_history_count, 0);
}

TEST(HistoryTables, GrowthAddsFreeRecordsAfterTheOldLast) {
  ASSERT_TRUE(db_tables_allocate(history_sizes()));
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    db_club_comp_history[i].id = i;
    db_club_comp_history[i].comp = &db_club_comps[i % 3];
    db_club_comp_history[i].season = static_cast<int16_t>(1990 + i);
  }
  ASSERT_EQ(database_grow_comp_history(20), 1);
  ASSERT_EQ(db_club_comp_history_count, 26);
  EXPECT_EQ(db_club_comp_history[5].season, 1995);  // the old records moved with the table
  EXPECT_EQ(db_club_comp_history[5].comp, &db_club_comps[2]);
  for (int32_t i = 6; i < 26; ++i) {
    const COMP_HISTORY& free = db_club_comp_history[i];
    EXPECT_EQ(free.id, i);
    EXPECT_EQ(free.comp, nullptr);
    EXPECT_EQ(free.season, 0);
    EXPECT_EQ(free.first_placed, nullptr);
    EXPECT_EQ(free.fourth_placed, nullptr);
  }
  EXPECT_EQ(db_nation_comp_history, db_club_comp_history + 24);
  EXPECT_EQ(db_nation_comp_history_count, 2);
  // A growth that cannot be made leaves the table whole.
  COMP_HISTORY* before = db_club_comp_history;
  EXPECT_EQ(database_grow_comp_history(0), 0);
  EXPECT_EQ(database_grow_comp_history(INT32_MAX), 0);
  EXPECT_EQ(db_club_comp_history, before);
  EXPECT_EQ(db_club_comp_history_count, 26);
  db_tables_free();
}

}  // namespace
