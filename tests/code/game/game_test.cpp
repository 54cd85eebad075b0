// The game's loop as the program runs it: once the start menus end with a game, the game proper
// runs (a headless run playing days here), and freeing the game ends it again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/game/game.h"
#include "code/game/start_arguments.h"
#include "code/game/steps.h"
#include "code/screens/setup/start_menu.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

std::vector<int32_t> started_at_play;
int (*real_match_day_play)(const DATE&, int, int) = nullptr;

int watching_match_day_play(const DATE& date, int slot, int show) {
  started_at_play.push_back(game_started);
  return real_match_day_play(date, slot, show);
}

class GameLoopTest : public test::WholeGameTest {
 protected:
  GameLoopTest() : quick_start_("KZ3_QSTART", folder_.file("qstart").c_str()) {
    message_box_set_headless(true);
    started_at_play.clear();
    real_match_day_play = game_day_steps.match_day_play;
    game_day_steps.match_day_play = watching_match_day_play;
  }
  ~GameLoopTest() override {
    game_day_steps.match_day_play = real_match_day_play;
    command_line.clear();
    start_arguments_set("");
  }

  test::TempFolder folder_;
  test::ScopedEnv quick_start_;
  test::ScreenHarness harness_;
};

// The run-in of a new game plays before the game proper; the days the headless run plays are the
// game proper's, and freeing the game ends it.
TEST_F(GameLoopTest, TheGameProperStartsWhenTheStartMenusEnd) {
  const std::string setup = folder_.file("setup.cfg");
  test::write_file(setup, "FOREGROUND_LEAGUES=ENG\n");
  const std::string arguments = "-nosound -seed 7 -autosetup " + setup + " -autoplay 1";
  start_arguments_set(arguments.c_str());
  command_line = arguments;
  ASSERT_EQ(game_started, 0);
  game_loop();
  ASSERT_EQ(game_created, 1);
  ASSERT_GT(started_at_play.size(), 3u);
  // The new game's run-in, then the three slots of the day played.
  const std::vector<int32_t> played(started_at_play.end() - 3, started_at_play.end());
  EXPECT_EQ(played, std::vector<int32_t>({1, 1, 1}));
  EXPECT_EQ(started_at_play.front(), 0);
  free_game(1);
  EXPECT_EQ(game_started, 0);
}

// The start menus gave the game above the id of its seed, which seeds the wages and the league
// fixtures; the next test's game starts from the id a program starts with, as when run alone (a
// club screen test found other clubs' calendars free after this suite).
TEST_F(GameLoopTest, TheNextTestsGameStartsFromTheIdOfAFreshProgram) { EXPECT_EQ(game_seed_value, 0); }

}  // namespace
