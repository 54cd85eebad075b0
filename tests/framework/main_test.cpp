// The process entry: wheel and scroll keys, the pump's lock count, typed text and closing the
// window, a failed start, terminating signals, and the single-instance lock.
#include "framework/main.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "framework/game_entry.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/lock_file.h"
#include "platform/system.h"
#include "platform/video.h"
#include "tests/support/graphics_env.h"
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
  // Backspace types its control character as the platform reports it with the key.
  platform::InputEvent backspace = event(platform::InputKind::key_down);
  backspace.virtual_key = platform::vk_back;
  backspace.character = 8;
  main_window_handle_event(backspace);
  EXPECT_EQ(last_key, platform::vk_back);
  EXPECT_EQ(last_char, 8);
  test::take_message_boxes();
  main_window_handle_event(event(platform::InputKind::close));
  EXPECT_EQ(test::take_message_boxes(),
            std::vector<std::string>{"Exit: Please use the 'Exit Game' option on the menubar"});
  // With the window open, closing it posts no quit event beside the close: the game goes on.
  test::ScopedGraphics graphics;
  ASSERT_TRUE(graphics.ok());
  EXPECT_FALSE(platform::video_close_box_quits());
}

int start_program() {
  char name[] = "kz0102";
  char* arguments[] = {name, nullptr};
  return win_main(1, arguments, false);
}

// A start that fails leaves no working folder behind (run in a child: the start takes the lock
// and the working folder of a process).
TEST(StartUp, AFailedStartRemovesTheWorkingFolder) {
  test::TempFolder folder;
  test::ScopedEnv temp("TMPDIR", folder.path().c_str());
  test::ScopedEnv lock("KZ_LOCK_FILE", folder.file("game.lock").c_str());
  test::ScopedEnv settings("KZ_SETTINGS", folder.file("settings.cfg").c_str());
  test::ScopedFolder here(folder.path());
  static std::string working;
  EXPECT_EXIT(
      {
        game_entry_points.init = [](const char*) {
          working = utils_working_folder();  // a start that made its working folder, then failed
          return 0;
        };
        int result = start_program();
        std::fflush(stderr);
        _exit(result == -1 && !working.empty() && !platform::path_exists(working) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "main.cpp 145");
}

// A terminating signal ends the program even while it waits (here: forever, as on an open box),
// with a line on standard error, the clean-up done and exit code 128 + the signal.
TEST(TerminateSignal, EndsAtOnceWithAReportAndCleansUp) {
  test::TempFolder folder;
  static std::string marker;
  marker = folder.file("working");
  test::write_file(marker, "x");
  EXPECT_EXIT(
      {
        platform::end_on_terminate_signals([] { std::remove(marker.c_str()); });
        kill(getpid(), SIGTERM);
        for (;;) platform::sleep_ms(100);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "Ended by signal 15");
  EXPECT_FALSE(platform::path_exists(marker));
}

// A game killed outright leaves its working folder behind; the next start removes it.
TEST(StartUp, AKilledGamesWorkingFolderGoesAtTheNextStart) {
  test::TempFolder folder;
  test::ScopedEnv temp("TMPDIR", folder.path().c_str());
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  pid_t child = fork();
  if (child == 0) {
    const char* working = utils_working_folder();
    (void)!write(pipe_ends[1], working, std::strlen(working));
    close(pipe_ends[1]);
    kill(getpid(), SIGKILL);
  }
  close(pipe_ends[1]);
  char path[4096] = {};
  ASSERT_GT(read(pipe_ends[0], path, sizeof path - 1), 0);
  close(pipe_ends[0]);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(platform::is_folder(path));
  std::string errors;
  EXPECT_EQ(test::run_program(test::game_program("kz0102"), {},
                              {"TMPDIR=" + folder.path(), "KZ_LOCK_FILE=" + folder.file("game.lock"),
                               "KZ_SETTINGS=" + folder.file("settings.cfg")},
                              &errors),
            0)
      << errors;
  EXPECT_FALSE(platform::path_exists(path));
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
