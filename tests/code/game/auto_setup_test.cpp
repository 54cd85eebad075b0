// Games built from auto set-up files on the small world: the lists of nations by code and region,
// the default nation, the switches, a quick-start game stored and loaded back, and a game handed to
// the user with one human manager.
#include <gtest/gtest.h>

#include <string>

#include "code/game/auto_setup.h"
#include "code/database/club_staff.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/match/match_services.h"
#include "code/screens/setup/network_lobby.h"
#include "framework/network.h"
#include "framework/scrman.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class AutoSetupTest : public test::WholeGameTest {
 protected:
  AutoSetupTest() : quick_start_("KZ3_QSTART", folder_.path().c_str()) {}
  ~AutoSetupTest() override {
    screen_manager.entry().manager = 0;
    match_engine_enabled = 1;
    new_manager_on_holiday = 0;
    auto_game_flag = 0;
  }

  int run(const std::string& lines, const char* quick_start_name = nullptr) {
    const std::string path = folder_.file("setup.cfg");
    test::write_file(path, lines);
    return auto_setup_game(path.c_str(), quick_start_name);
  }

  static NATION* nation(const char* name) {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (std::strcmp(db_nations[n].name, name) == 0) return &db_nations[n];
    return nullptr;
  }

  test::TempFolder folder_;
  test::ScopedEnv quick_start_;
};

// Lists that select no foreground default nation build nothing and leave their selections.
TEST_F(AutoSetupTest, ListsByCodeAndRegion) {
  struct CASE {
    const char* lines;
    const char* nation;
    uint8_t flags;
    int32_t foreground;
  } const cases[] = {
      // A region names every nation of its list: 1 plus 4 at the Normal size.
      {"BACKGROUND_LEAGUES=SCANDINAVIA\n", "Sweden", 5, 0},
      {"background_leagues = scandinavia\n", "Sweden", 0, 0},  // values are matched in upper case
      {"BACKGROUND_LEAGUES=EUROPE\n", "Scotland", 5, 0},
      {"BACKGROUND_LEAGUES=XX,EUROPE\n", "Wales", 5, 0},
      {"BACKGROUND_LEAGUES=EASTERN_EUROPE\n", "Scotland", 0, 0},  // only one region counts
      {"BACKGROUND_LEAGUES=ASIA\n", "Japan", 5, 0},
      // A foreground nation stays so under a later background list (it is no longer exactly 2).
      {"FOREGROUND_LEAGUES=ENG\nBACKGROUND_LEAGUES=EUROPE\nFOREGROUND_LEAGUES=\n", "England", 6, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    default_nation = nullptr;
    const int built = run(c.lines);
    if (c.foreground) {
      EXPECT_EQ(built, 1);
    } else {
      EXPECT_EQ(built, 0);
    }
    ASSERT_NE(nation(c.nation), nullptr);
    EXPECT_EQ(nation(c.nation)->flags, c.flags);
    EXPECT_EQ(foreground_leagues, c.foreground);
    free_game(1);
  }
  EXPECT_EQ(run("ENABLE_COMPUTER_BIDS=NO\n"), 0);  // no league line: no game
  EXPECT_EQ(database_name_language(), -1);
  computer_transfers_enabled = 1;
}

TEST_F(AutoSetupTest, TheFirstNationOfTheForegroundListIsTheDefault) {
  for (const char* value : {"FRA, ENG", "ENG,FRA"}) {
    SCOPED_TRACE(value);
    ASSERT_EQ(run(std::string("FOREGROUND_LEAGUES=") + value + "\n"), 1);
    EXPECT_EQ(default_nation, nation(value[0] == 'F' ? "France" : "England"));
    EXPECT_EQ(nation("France")->flags, 6);
    EXPECT_EQ(nation("England")->flags, 6);
    EXPECT_EQ(foreground_leagues, 2);
    free_game(1);
    screen_manager.entry().manager = 0;
  }
}

// A region makes the first of its nations in competition-group order the default.
TEST_F(AutoSetupTest, ARegionMakesItsFirstGroupTheDefault) {
  ASSERT_EQ(run("FOREGROUND_LEAGUES=SCANDINAVIA\n"), 1);
  const NATION* first = nullptr;
  for (const KEY_NATION& entry : key_nation_table)
    for (const char* name : {"Sweden", "Norway", "Finland", "Denmark"})
      if (!first && entry.nation && std::strcmp(entry.nation->name, name) == 0) first = entry.nation;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(default_nation, first);
  int selected = 0;
  for (const char* name : {"Sweden", "Norway", "Finland", "Denmark"}) selected += nation(name)->flags == 6;
  EXPECT_EQ(selected, foreground_leagues);
  EXPECT_GE(selected, 1);
}

TEST_F(AutoSetupTest, AQuickStartGameIsStoredAndLoadsBack) {
  ASSERT_EQ(run("ON_HOLIDAY=NO\nFOREGROUND_LEAGUES=ENG\nENABLE_MATCH_ENGINE=NO\n", "England"), 1);
  const std::string stored = folder_.file("England.qst");
  EXPECT_EQ(zipdir_archive_type(stored.c_str()), ZIP_TYPE_QUICK_START);
  EXPECT_EQ(database_name_language(), -1);  // freed once stored
  EXPECT_EQ(match_engine_enabled, 0);
  EXPECT_FALSE(match_services.match_engine_enabled());
  ASSERT_EQ(load_game_data(stored.c_str()), 1);
  EXPECT_EQ(current_date, game_start_date);
  free_game(1);

  // A name that is not a plain file name stores nothing anywhere.
  EXPECT_EQ(run("FOREGROUND_LEAGUES=ENG\n", "../England"), 0);
  EXPECT_FALSE(platform::path_exists(folder_.path() + "/../England.qst"));
  EXPECT_EQ(database_name_language(), -1);
  test::take_message_boxes();
}

NETWORK* no_network(NETWORK_PLAYER_CALLBACK, NETWORK_PLAYER_CALLBACK) { return nullptr; }

// A quick-start game loaded for a network game whose session cannot be joined is freed again.
TEST_F(AutoSetupTest, AFailedNetworkJoinFreesTheGameLoadedForIt) {
  ASSERT_EQ(run("FOREGROUND_LEAGUES=ENG\n", "Network"), 1);
  ASSERT_EQ(load_game_data(folder_.file("Network.qst").c_str()), 1);
  ASSERT_GT(comp_table_count(), 0);
  const NETWORK_FACTORY saved = network_factory;
  network_factory = no_network;
  EXPECT_EQ(network_host_or_join(1, "Network"), screen_redraw);
  network_factory = saved;
  EXPECT_EQ(comp_table_count(), 0);
  EXPECT_EQ(database_name_language(), -1);
}

TEST_F(AutoSetupTest, PlayNowHandsTheGameToOneManager) {
  ASSERT_EQ(run("FOREGROUND_LEAGUES=ENG\nON_HOLIDAY=YES\n"), 1);
  auto* manager = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->record_state, 1);
  ASSERT_NE(manager->club, nullptr);
  EXPECT_EQ(manager->club->nation, nation("England"));
  EXPECT_EQ(manager->nation, nation("England"));
  EXPECT_TRUE(human_manager_table->is_on_holiday(manager));
  EXPECT_EQ(game_has_save_name, 1);
  EXPECT_EQ(last_save_date, current_date);
  // Freeing the game frees its manager's slot: the next play-now game hands itself over again.
  free_game(1);
  EXPECT_EQ(screen_manager.entry().manager, MANAGER_KEY{0});
  EXPECT_EQ(run("FOREGROUND_LEAGUES=ENG\n"), 1);
  EXPECT_NE(screen_manager.entry().manager, MANAGER_KEY{0});
  free_game(1);

  // Without a free manager record nothing is written.
  const auto saved = game_hooks.find_free_human_manager;
  game_hooks.find_free_human_manager = []() -> STAFF* { return nullptr; };
  EXPECT_EQ(run("FOREGROUND_LEAGUES=ENG\n"), 0);
  game_hooks.find_free_human_manager = saved;
  EXPECT_EQ(screen_manager.entry().manager, 0);
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) EXPECT_EQ(human_manager_record(h)->record_state, 0);
}

}  // namespace
