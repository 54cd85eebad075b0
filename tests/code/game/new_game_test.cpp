// A whole new game built on the small world and freed again: the start date, the run-time
// records, the club figures, the competitions, the resource checks between the steps, and a
// free that leaves nothing behind however far the game got.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/managers/fog_of_war.h"
#include "code/game/game.h"
#include "code/game/modules.h"
#include "code/managers/human_manager.h"
#include "code/news/news.h"
#include "code/database/staff_runtime.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "platform/files.h"
#include "tests/support/test_env.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/world_fixture.h"

namespace {

using test::plenty;
using test::WholeGameTest;

// Answers `good` to the first `good_calls` memory questions, then 10 MB.
int memory_calls = 0;
int memory_good_calls = 0;
int32_t memory_running_out() { return ++memory_calls <= memory_good_calls ? 1000 : 10; }
int32_t disk_of_31_mb() { return 31; }

CLUB* club_named(const char* prefix) {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (std::strncmp(db_clubs[c].name, prefix, std::strlen(prefix)) == 0) return &db_clubs[c];
  return nullptr;
}

TEST_F(WholeGameTest, EnglandInTheForegroundFromDatabaseToNothing) {
  select("England");
  const std::string old_file = leave_working_file();
  ASSERT_EQ(new_game(0), 1);
  EXPECT_EQ(game_running, 1);
  EXPECT_FALSE(platform::path_exists(old_file));
  // England's season starts on Saturday 11 August 2001; the game four weeks before, and the run-in
  // has brought the date there.
  EXPECT_EQ(game_start_date, DATE::from_day_month_year(14, 6, 2001));
  EXPECT_EQ(current_date, game_start_date);

  EXPECT_EQ(db_staff_runtime_count, db_staff_count);
  EXPECT_EQ(db_club_runtime_count, db_club_count);
  // The runtime record of the first person without a club or national side: no contract, no
  // entries, no links.
  int32_t unattached = 0;
  while (unattached + 1 < db_staff_count && (db_staff[unattached].club || db_staff[unattached].national_side))
    ++unattached;
  const STAFF_RUNTIME& first = db_staff_runtime[unattached];
  EXPECT_EQ(test::copy_of(first.main_contract), -1);
  EXPECT_EQ(test::copy_of(first.entries[4].id), -1);
  EXPECT_EQ(test::copy_of(first.links[1][4]), -1);

  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    EXPECT_GT(club.reputation, 0) << club.name;
    EXPECT_GT(club.attendance, 0) << club.name;
    EXPECT_GT(club.minimum_attendance, 0) << club.name;
    EXPECT_GT(club.maximum_attendance, 0) << club.name;
    EXPECT_GE(club.training_facilities, 1) << club.name;
    EXPECT_LE(club.training_facilities, 20) << club.name;
  }
  ASSERT_NE(club_named("Brightwell"), nullptr);
  ASSERT_NE(club_named("Wimbleford"), nullptr);
  EXPECT_EQ(club_named("Brightwell")->owns_stadium, 0);
  EXPECT_EQ(club_named("Wimbleford")->owns_stadium, 0);
  EXPECT_EQ(db_clubs[0].owns_stadium, std::strncmp(db_clubs[0].name, "Bright", 6) ? 1 : 0);

  // England's group and the international groups run; every object stands at its id.
  const KEY_NATION& england = key_nation_table[14];
  EXPECT_EQ(england.comp_count, 8);
  for (int c = 0; c < england.comp_count; ++c) {
    ASSERT_NE(england.comps[c], nullptr) << c;
    EXPECT_EQ(comp_table_get(england.comps[c]->comp_id()), england.comps[c]);
  }
  EXPECT_EQ(key_nation_table[16].comp_count, 0);  // France does not run
  EXPECT_EQ(comp_table_get(named_index::FRIENDLY), friendly_comps);
  EXPECT_NE(news_store, nullptr);
  EXPECT_NE(fog_of_war_table, nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());

  // The transfer rules changed during this game: the next game starts without the change.
  transfer_system_change_in_force = 1;
  contract_years_limit = 5;
  free_game(1);
  expect_nothing_left(old_file);
  free_game(1);  // again: nothing more than the date and flags
  expect_nothing_left(old_file);
}

TEST_F(WholeGameTest, AEuropeanDefaultNationStartingAfterSeptemberStartsFromTheFirst) {
  select("Spain");  // its season starts on Sunday 2 September 2001
  ASSERT_EQ(new_game(0), 1);
  EXPECT_EQ(game_start_date, DATE::from_day_month_year(4, 7, 2001));
}

TEST_F(WholeGameTest, StoppedByLowMemoryPartWayAndFreed) {
  select("England");
  memory_calls = 0;
  memory_good_calls = 8;  // the start and the seven steps up to the friendlies
  game_space_queries.available_memory_mb = memory_running_out;
  const std::string old_file = leave_working_file();
  EXPECT_EQ(new_game(0), 0);
  EXPECT_EQ(no_memory_flag, 1);
  EXPECT_EQ(disk_full_flag, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_NE(friendly_comps, nullptr);   // step 7 was made
  EXPECT_EQ(fixture_calendar, nullptr);  // step 26 was not
  test::write_file(working_.file("half.tmp"), "x");
  free_game(1);
  expect_nothing_left(working_.file("half.tmp"));
}

TEST_F(WholeGameTest, TheMatchStoreAsksForItsRoomBeforeItsStep) {
  select("England");
  // 31 MB passes every 25 MB check but not the 32 MB of 10,000 stored matches.
  game_space_queries.free_disk_mb = disk_of_31_mb;
  EXPECT_EQ(new_game(0), 0);
  EXPECT_EQ(disk_full_flag, 1);
  EXPECT_NE(friendly_comps, nullptr);
  EXPECT_EQ(fixture_calendar, nullptr);
}

TEST_F(WholeGameTest, NotEnoughRoomToStart) {
  struct CASE {
    int32_t (*disk)();
    int32_t (*memory)();
    int32_t disk_flag, memory_flag;
  } const cases[] = {{[] { return 24; }, plenty, 1, 0}, {plenty, [] { return 49; }, 0, 1}};
  for (const CASE& c : cases) {
    disk_full_flag = no_memory_flag = 0;
    game_space_queries = {c.disk, c.memory};
    EXPECT_EQ(new_game(0), 0);
    EXPECT_EQ(disk_full_flag, c.disk_flag);
    EXPECT_EQ(no_memory_flag, c.memory_flag);
    EXPECT_EQ(db_clubs, nullptr);  // nothing was loaded
  }
  memory_check_enabled = 0;  // "nomemcheck": memory is not asked
  EXPECT_FALSE(game_space_low(25, 50));
  memory_check_enabled = 1;
}

}  // namespace
