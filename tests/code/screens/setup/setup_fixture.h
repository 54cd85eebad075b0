#pragma once
// The start and manager screens' tests: the options and graphics on the sample data, the small
// sample world loaded as the database with its competition groups, a screen harness, and the
// memory the league selection sees set by the test. Screens are drawn by a turn of the loop and
// their handlers called with the index of the object a user would click.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "code/game/config.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

struct NATION;
struct STAFF;

namespace test {

class SetupGame : public ::testing::Test {
 public:
  SetupGame();
  ~SetupGame() override;

  // Draws the current screen (one turn of the loop).
  void draw();
  // The first object of the display with the command code (and the data word, when given); -1.
  int16_t find(int32_t code, intptr_t data = INTPTR_MIN);
  // Whether an object shows the text.
  bool shows(const std::string& text);
  // The current screen's handler for the object (or -1).
  int32_t handle(int16_t event);
  // Draws, then clicks the object with the code (and data): the handler's result.
  int32_t press(int32_t code, intptr_t data = INTPTR_MIN);
  // Draws, then clicks the object through the screen loop, which acts on the handler's result.
  void click(int32_t code, intptr_t data = INTPTR_MIN);
  // A nation of the sample world by name.
  static NATION* nation(const char* name);
  // Human manager h active, named, optionally with a password; not on this PC.
  static STAFF* active_manager(int h, const char* first, const char* second, const char* password = "");
  // The dialog a screen opened closes with the purpose.
  int32_t returned(int32_t purpose, intptr_t answer = 0);
  // Closes the message on top ("Ok") through the screen loop.
  void close_message();
  // The texts of the messages the screens opened, oldest first.
  static std::vector<std::string> messages;

  static int32_t memory_mb;
  TempFolder folder_;
  ScopedEnv data_, fonts_, prefs_, pictures_, history_, settings_, keyboard_;
  ScreenHarness harness_;
  TestScreen base_;  // the screen below the ones under test
  std::unique_ptr<GAME_CONFIG> options_;
};

}  // namespace test
