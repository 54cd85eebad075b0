// A new game of the small world's England with the screens drawn headless (graphics on the
// sample data's fonts): the screen under test is pushed over a blank base screen, drawn by a turn
// of the loop and clicked by handing its handler the index of the object a user would click.
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "code/game/config.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"

namespace test {

class GameScreenTest : public WholeGameTest {
 protected:
  GameScreenTest()
      : fonts_("VQ_DATA", sample_data_folder().c_str()), prefs_("KZ3_PREFS", prefs_folder_.path().c_str()), harness_(true) {
    command_line = "-nosound";
    {
      ScopedEnv language("KZ3_DATA", sample_data_folder().c_str());
      options_ = std::make_unique<GAME_CONFIG>();
    }
    current_game_config = options_.get();
    select("England");
    EXPECT_EQ(new_game(0), 1);
    base_.draw = [] {};
    harness_.push(base_);
    harness_.begin();
  }
  ~GameScreenTest() override {
    harness_.end();
    current_game_config = nullptr;
    options_.reset();
    command_line.clear();
    game_hooks_reset();
  }

  void draw() {
    screen_manager.entry().dirty = 1;
    harness_.turn();
  }
  DISPLAY& display() { return screen_manager.display(); }
  // The first object with the command code (and the data word, when given); -1 for none.
  int16_t find(int32_t code, intptr_t data = INTPTR_MIN) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO* o = d.object(i);
      if (o && o->code == code && (data == INTPTR_MIN || d.object_data(i) == data)) return i;
    }
    return -1;
  }
  // Hands the object's click to the screen and draws again; the handler's loop code.
  int32_t press(int32_t code, intptr_t data = INTPTR_MIN) {
    const int16_t index = find(code, data);
    EXPECT_GE(index, 0) << "no object with code " << code;
    if (index < 0) return INT32_MIN;
    const int32_t result = screen_manager.current_screen()->handle(index);
    draw();
    return result;
  }
  intptr_t cell(int c) { return screen_manager.get_value(c); }
  // The texts of column c of the area, row by row.
  std::vector<std::string> area_column(int16_t area, int c) {
    return harness_.area_column(area, c);
  }

  TempFolder prefs_folder_;
  ScopedEnv fonts_, prefs_;
  ScreenHarness harness_;
  TestScreen base_;
  std::unique_ptr<GAME_CONFIG> options_;
};

}  // namespace test
