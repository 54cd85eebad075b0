#pragma once
// A whole game on the small world: the folder keys pointed at the world and a private working
// folder, plenty of disk and memory, and everything freed again at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/fog_of_war.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/managers/human_manager.h"
#include "code/news/news.h"
#include "code/news/notes.h"
#include "code/screens/setup/start_menu.h"
#include "code/database/staff_runtime.h"
#include "code/tactics/tactics.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace test {

inline int32_t plenty() { return 1000; }
constexpr int32_t WHOLE_GAME_SEED = 2001;

class WholeGameTest : public ::testing::Test {
 protected:
  WholeGameTest()
      : data_("KZ3_DATA", test::small_world_folder().c_str()),
        tactics_("KZ3_TACTICS", test::small_world_folder().c_str()),
        temp_("KZ3_TEMP", working_.path().c_str()) {
    saved_queries_ = game_space_queries;
    game_space_queries = {plenty, plenty};
    disk_full_flag = no_memory_flag = 0;
    current_date = DATE::from_day_month_year(1, 0, 2001);
    // A new game draws from the game's sequence: every test starts it from the same seed, whatever
    // an earlier test drew. The game's id seeds its own draws (the wages, the league fixtures) and
    // stays set after a game that went through the start menus: it is put back to the value a
    // program starts with.
    utils_seed_random(WHOLE_GAME_SEED);
    game_seed_value = 0;
    test::take_message_boxes();
  }
  ~WholeGameTest() override {
    free_game(1);
    for (int e = 0; e < KEY_NATION_COUNT; ++e) key_nation_set_creator(e, nullptr);
    default_nation = nullptr;
    game_space_queries = saved_queries_;
    disk_full_flag = no_memory_flag = 0;
    test::take_message_boxes();
  }

  // Loads the small world and plays the nation in the foreground as the default nation.
  static void select(const char* nation_name) {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (std::strcmp(db_nations[n].name, nation_name) == 0) {
        db_nations[n].flags = 2;
        default_nation = &db_nations[n];
      }
    ASSERT_NE(default_nation, nullptr);
  }

  // The first unplayed league fixture of the calendar from `first_day` days after today to the
  // day before `last_day` (none: an empty fixture).
  static FIXTURE next_league_fixture(int first_day = 0, int last_day = 60) {
    for (int d = first_day; d < last_day; ++d) {
      const DATE date = current_date.add_days(static_cast<int16_t>(d));
      for (int slot = 0; slot < 3; ++slot) {
        BYTE_LIST copies;
        fixture_calendar->list_fixtures(date.year, date.day, slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
        for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
          const FIXTURE& f = *reinterpret_cast<FIXTURE*>(node->data);
          if (league_cast(comp_table_get(f.comp_id)) && f.home_goals == FIXTURE_NOT_PLAYED) return f;
        }
      }
    }
    return FIXTURE{};
  }

  // A working file of an earlier game, and one beside the working folder that is not the game's.
  std::string leave_working_file() const {
    test::write_file(working_.file("old.tmp"), "x");
    return working_.file("old.tmp");
  }

  static void expect_nothing_left(const std::string& working_file) {
    EXPECT_EQ(news_store, nullptr);
    EXPECT_EQ(notes_store, nullptr);
    EXPECT_EQ(tactics_data, nullptr);
    EXPECT_EQ(human_manager_table, nullptr);
    EXPECT_EQ(fog_of_war_table, nullptr);
    EXPECT_EQ(fixture_calendar, nullptr);
    EXPECT_EQ(friendly_comps, nullptr);
    EXPECT_EQ(comp_table_count(), 0);
    for (const KEY_NATION& group : key_nation_table) EXPECT_EQ(group.comps, nullptr);
    EXPECT_EQ(db_staff_runtime, nullptr);
    EXPECT_EQ(db_club_runtime, nullptr);
    EXPECT_EQ(db_clubs, nullptr);
    EXPECT_EQ(database_name_language(), -1);
    EXPECT_FALSE(platform::path_exists(working_file));
    EXPECT_EQ(current_date, DATE::from_day_month_year(1, 0, 2001));
    EXPECT_EQ(default_nation, nullptr);
    EXPECT_EQ(transfer_system_change_in_force, 0);
    EXPECT_EQ(contract_years_limit, CONTRACT_YEARS_BEFORE_CHANGE);
    EXPECT_EQ(game_running, 0);
  }

  test::TempFolder working_;
  test::ScopedEnv data_;
  test::ScopedEnv tactics_;
  test::ScopedEnv temp_;
  GAME_SPACE_QUERIES saved_queries_;
};

}  // namespace test
