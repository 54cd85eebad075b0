// A new game on the small world: game.cfg is written after the run's first database load (and not
// when a database was loaded already), the command-line checks run, each switch whose check does
// not exist yet saying so, and a German player set-up in force generates the players.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "code/careers/careers_services.h"
#include "code/database/db_people_records.h"
#include "code/game/config.h"
#include "code/game/new_game_checks.h"
#include "framework/game_entry.h"
#include "platform/files.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

using LIST = std::vector<std::string>;

// The options brought up on the sample data's language and fonts, with their own preferences and
// a pictures folder whose pics.cfg names a club the world does not have.
class NewGameOptions : public test::WholeGameTest {
 protected:
  NewGameOptions()
      : prefs_("KZ3_PREFS", folder_.path().c_str()),
        pictures_("KZ3_PICTURES", folder_.path().c_str()),
        fonts_("VQ_DATA", test::sample_data_folder().c_str()) {
    test::write_file(folder_.file("a.rgn"), "");
    test::write_file(folder_.file("pics.cfg"), "[clubs]\nNo Such Club: a.rgn\n");
    command_line = "-nosound";
    // The language database is the sample data's; the world stays the small one.
    test::ScopedEnv language("KZ3_DATA", test::sample_data_folder().c_str());
    options_ = std::make_unique<GAME_CONFIG>();
    current_game_config = options_.get();
    test::take_message_boxes();
  }
  ~NewGameOptions() override {
    free_game(1);
    current_game_config = nullptr;
    options_.reset();
    command_line.clear();
  }
  std::string cfg() const { return folder_.file("game.cfg"); }

  test::TempFolder folder_;
  test::ScopedEnv prefs_, pictures_, fonts_;
  std::unique_ptr<GAME_CONFIG> options_;
};

TEST_F(NewGameOptions, GameCfgIsWrittenAfterTheFirstDatabaseLoadOnly) {
  // The league selection loaded the database: the new game writes nothing.
  select("England");
  ASSERT_EQ(new_game(0), 1);
  EXPECT_FALSE(platform::path_exists(cfg()));
  // A new game that loads the database itself writes the options once it has.
  default_nation = nullptr;
  free_game(1);
  ASSERT_FALSE(platform::path_exists(cfg()));
  ASSERT_EQ(new_game(0), 1);
  EXPECT_TRUE(platform::path_exists(cfg()));
  EXPECT_EQ(options_->cfg_loaded, 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(NewGameOptions, TheCommandLineChecksRunOrSayTheyAreNotAvailable) {
  command_line = "-nosound -verifypics -verifyhist -verifyplcfg -verifyeurocfg";
  ASSERT_EQ(new_game(0), 1);
  const std::string missing = " is not available in this version.";
  // The player set-up check finds every line of the sample world's file sound.
  EXPECT_EQ(test::take_message_boxes(),
            (LIST{"Error: verify_background_config() : clubs \"No Such Club\" not found",
                  "Verify: The check asked for by -verifyhist" + missing,
                  "Verify: The check asked for by -verifyeurocfg" + missing}));
  // A module's own check runs in place of the words.
  static int history_checks = 0;
  new_game_checks.verify_history_files = [] { ++history_checks; };
  free_game(1);
  command_line = "-nosound -verifyhist";
  ASSERT_EQ(new_game(0), 1);
  new_game_checks.verify_history_files = nullptr;
  EXPECT_EQ(history_checks, 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A German player set-up in force generates the players, as "Use Real Players" set to No does.
using NewGamePlayers = test::WholeGameTest;

TEST_F(NewGamePlayers, TheGermanPlayerSetUpGeneratesThem) {
  auto names = [] {
    std::vector<std::string> out;
    for (int32_t i = 0; i < db_staff_count; ++i)
      out.push_back(db_staff[i].second_name ? db_staff[i].second_name->text : "");
    return out;
  };
  select("England");
  ASSERT_EQ(new_game(0), 1);
  const std::vector<std::string> real = names();
  free_game(1);
  utils_seed_random(test::WHOLE_GAME_SEED);
  current_date = DATE::from_day_month_year(1, 0, 2001);
  careers_services.german_player_setup = [] { return true; };
  select("England");
  const bool built = new_game(0) == 1;
  careers_services_reset();
  ASSERT_TRUE(built);
  const std::vector<std::string> generated = names();
  ASSERT_EQ(generated.size(), real.size());
  size_t moved = 0;
  for (size_t i = 0; i < real.size(); ++i) moved += generated[i] != real[i];
  EXPECT_GT(moved, real.size() / 2);
}

}  // namespace
