#pragma once
// A running game for the menu bar's tests: the options, a small world whose last 16 people are
// the human managers, the graphics on the sample data, a screen harness with the fake clock, and
// the entry points of the modules above the bar replaced by recorders (every call is written to
// `calls` as a line such as "news_screen_open").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "code/game/config.h"
#include "code/screens/menubar/menubar.h"
#include "tests/code/database/small_world.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace test {

class MenuBarGame : public ::testing::Test {
 public:
  MenuBarGame();
  ~MenuBarGame() override;

  // Makes human manager h active (state 1) with a name, and the current player's manager.
  STAFF& play_as(int h, const std::string& first = "Anna", const std::string& second = "Berg");
  // Human manager 0, playing, runs club 0, whose squad place 5 holds the player Tom Reed (person 5,
  // ability 100, reputation 3000): the staff screens' dialogs act on him.
  void run_club_with_player(STAFF*& manager, STAFF*& player);
  // Adds human manager h as a further manager of this PC (an active record, done or not).
  STAFF& add_manager_to_pc(int h, bool done);
  // The screen under test: it builds the bar and hands every event to the bar's handlers.
  void push_screen(bool must_see = false);
  // One turn of the screen loop (the first one draws).
  void turn() { harness_.turn(); }
  // Builds the current screen again in the next turn.
  void rebuild();
  // Clicks the object with the text (pop-up items without their blanks) and runs the turn.
  int32_t click(const std::string& text);
  // The handler's result for an object (or -1), called directly.
  int32_t handle(int16_t event);
  // The first object with the text, -1 for none.
  int16_t find(const std::string& text) { return harness_.find_object(text); }
  GUIO& object(int16_t index) { return harness_.object(index); }
  MENUBAR_STATE& state();
  // Answers the dialog the bar opened: the screen manager returns to the bar's screen with the
  // purpose and answer.
  int32_t answer(int32_t purpose, intptr_t answer);
  std::string last_call() const { return calls.empty() ? "" : calls.back(); }

  static std::vector<std::string> calls;
  // What the recorders answer.
  static int unread_news;
  static bool on_holiday;
  static int32_t activity_clock;
  static int save_result;

  TempFolder folder_;
  ScopedEnv data_, fonts_, prefs_, pictures_, history_, keyboard_;
  ScreenHarness harness_;
  std::unique_ptr<GAME_CONFIG> options_;
  SmallWorld world_;
  TestScreen screen_;
  int32_t last_result_ = 0;
  int32_t hold_ = 0;  // what the screen passes to menubar_build
};

}  // namespace test
