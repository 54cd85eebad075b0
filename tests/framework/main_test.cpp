#include "framework/main.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/lock_file.h"
#include "tests/support/test_env.h"

namespace {

std::vector<std::pair<int, int>> scrolls;

struct WindowFixture : ::testing::Test {
  void SetUp() override {
    scrolls.clear();
    window_callbacks = WINDOW_CALLBACKS{};
    window_callbacks.scroll_key = [](int code, int count) { scrolls.emplace_back(code, count); };
    input_lock = 0;
    mouse_buttons[0] = mouse_buttons[1] = 0;
    click_latches[0] = click_latches[1] = 0;
  }
  void TearDown() override { window_callbacks = WINDOW_CALLBACKS{}; }

  static platform::InputEvent event(platform::InputKind kind) {
    platform::InputEvent e;
    e.kind = kind;
    return e;
  }
  static void wheel(int delta) {
    platform::InputEvent e = event(platform::InputKind::wheel);
    e.wheel_delta = delta;
    main_window_handle_event(e);
  }
  static void key(int virtual_key) {
    platform::InputEvent e = event(platform::InputKind::key_down);
    e.virtual_key = virtual_key;
    main_window_handle_event(e);
  }
};

TEST_F(WindowFixture, WheelScrollsByWholeNotchesAndKeepsTheRest) {
  wheel(240);
  wheel(-360);
  EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{1, 2}, {0, 3}}));
  scrolls.clear();
  wheel(60);  // half a notch: nothing yet, never "down by 0"
  EXPECT_TRUE(scrolls.empty());
  wheel(60);
  EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(WindowFixture, ScrollKeysActEvenWhileInputIsLocked) {
  input_lock = 3;
  key(platform::vk_prior);
  key(platform::vk_next);
  key(platform::vk_end);
  key(platform::vk_home);
  key(platform::vk_up);
  key(platform::vk_down);
  key(platform::vk_left);
  EXPECT_EQ(last_key, platform::vk_left);
  EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{{3, 1}, {2, 1}, {4, 1}, {5, 1}, {1, 1}, {0, 1}}));
  // Mouse events are swallowed until the lock has counted down.
  platform::InputEvent down = event(platform::InputKind::button_down);
  main_window_handle_event(down);
  EXPECT_EQ(mouse_buttons[0], 0);
  input_lock = 0;
  main_window_handle_event(down);
  EXPECT_EQ(mouse_buttons[0], 1);
  EXPECT_EQ(click_latches[0], 1);
}

TEST_F(WindowFixture, PumpCountsTheLockDownAndReleasesTheSimulatedPress) {
  input_lock = 2;
  mouse_buttons[0] = 1;
  pump_messages();
  EXPECT_EQ(mouse_buttons[0], 1);
  pump_messages();
  EXPECT_EQ(input_lock, 0);
  EXPECT_EQ(mouse_buttons[0], 0);
}

TEST_F(WindowFixture, TypedTextAndClosingTheWindow) {
  platform::InputEvent text = event(platform::InputKind::text);
  text.text = "\xE9";
  main_window_handle_event(text);
  EXPECT_EQ(last_char, 0xE9);
  key(platform::vk_back);
  test::take_message_boxes();
  main_window_handle_event(event(platform::InputKind::close));
  EXPECT_EQ(test::take_message_boxes(),
            std::vector<std::string>{"Exit: Please use the 'Exit Game' option on the menubar"});
}

TEST(SingleInstance, SecondInstanceIsRefused) {
  test::TempFolder folder;
  std::string lock_path = folder.file("game.lock");
  std::vector<std::string> environment = {"KZ_LOCK_FILE=" + lock_path,
                                          "KZ_SETTINGS=" + folder.file("settings.cfg")};
  platform::LockFile running;
  ASSERT_TRUE(running.acquire(lock_path));
  std::string errors;
  EXPECT_EQ(test::run_program(test::game_program("kz0102"), {}, environment, &errors), 255);
  EXPECT_NE(errors.find("[Already Running] Tarvello 2001/02 is already running on this machine."),
            std::string::npos);
  running.release();
  EXPECT_EQ(test::run_program(test::game_program("kz0102"), {}, environment, &errors), 0) << errors;
  EXPECT_EQ(test::run_program(test::game_program("kz0102_GDI"), {}, environment, &errors), 0);
}

}  // namespace
