#pragma once
// Driving screens headless: push test screens on the screen manager, feed scripted mouse and key
// input to the screen loop one turn at a time, with a clock the test moves by hand.
//
//   test::ScreenHarness h;                  // fresh screen manager, fake clock, no graphics
//   test::TestScreen menu;
//   menu.draw = [] { screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "Go", 7, 0); };
//   menu.handle = [](int16_t event) { return event == -1 ? 0 : screen_finish; };
//   h.push(menu);
//   h.begin();                              // SCREEN_MANAGER::monitor_begin
//   h.click(50, 20);                        // one turn: the press reaches the handler
//   EXPECT_TRUE(h.ended());                 // the run's end test held
//   h.end();                                // SCREEN_MANAGER::monitor_end
//
// Input calls without a turn (move, press, release, key_down, text, wheel) queue window events;
// the next turn's message pump applies all of them. The helpers click, press_key and type run
// turns themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scrman.h"

namespace test {

class ScopedGraphics;

// A screen made of test callbacks. Each TestScreen has callbacks of its own (distinct function
// pointers), so the screen manager tells two test screens apart as it tells two screens apart.
// It records what the loop did with it.
class TestScreen {
 public:
  TestScreen();
  ~TestScreen();
  TestScreen(const TestScreen&) = delete;
  TestScreen& operator=(const TestScreen&) = delete;

  std::function<void()> draw;                // builds the objects (may be empty)
  std::function<int32_t(int16_t)> handle;   // the handler; empty: 0 for every event
  std::function<void()> leave;
  std::function<void()> close;

  int draws = 0;
  int leaves = 0;
  int closes = 0;
  std::vector<int16_t> events;              // every event the handler received
  std::vector<int32_t> returning_flags;     // screen_manager.returning at each call

  SCREEN_CALLBACK draw_callback() const;
  SCREEN_HANDLER handle_callback() const;
  SCREEN_CALLBACK leave_callback() const;
  SCREEN_CALLBACK close_callback() const;

  // Called through the callbacks.
  void on_draw();
  int32_t on_handle(int16_t event);
  void on_leave();
  void on_close();

 private:
  int slot_;
};

class ScreenHarness {
 public:
  // Resets the screen manager and the input state and installs the fake clock. With graphics they
  // are set up for the harness's life (SDL's dummy driver, the fonts of the build's data folder),
  // so texts have their real widths and screens can be compared by pixels
  // (tests/support/graphics_env.h has pixel helpers and screenshots).
  explicit ScreenHarness(bool with_graphics = false);
  ~ScreenHarness();
  ScreenHarness(const ScreenHarness&) = delete;
  ScreenHarness& operator=(const ScreenHarness&) = delete;

  // ---- the clock ----
  uint32_t now() const;
  void advance(uint32_t ms);

  // ---- screens (for the current player) ----
  // SCREEN_MANAGER::add_screen with the test screen's callbacks (leave and close as asked).
  int push(TestScreen& screen, bool must_see = false, bool with_close = false);

  // ---- the loop ----
  void begin();
  // Applies the queued input in the turn's message pump and runs one turn; true when the run's
  // end test held.
  bool turn();
  // Runs turns until the run ends or `limit` turns have passed; true when it ended.
  bool run(int limit = 100);
  bool ended() const { return ended_; }
  // Ends the run (SCREEN_MANAGER::monitor_end); its result.
  bool end();
  // The event the last turn took (an object index or -1).
  int16_t last_event() const;

  // ---- input (queued for the next turn) ----
  void move(int x, int y);
  void press(int button = 0);
  void release(int button = 0);
  void key_down(int virtual_key);
  void text(const std::string& characters);
  void wheel(int delta);
  // Moves to (x, y), presses and runs a turn; the release is queued for the next turn. Returns the
  // turn's event.
  int16_t click(int x, int y, int button = 0);
  // Presses the button at (x1, y1), moves to (x2, y2) with it held and lets go there: three turns
  // (a drag and drop). Returns the last turn's event.
  int16_t drag(int x1, int y1, int x2, int y2, int button = 0);
  // The first object of the local display with the command code (and the data word, unless -1).
  int16_t find_code(int32_t code, intptr_t data = -1);
  // Clicks the middle of object n of the local display.
  int16_t click_object(int16_t object, int button = 0);
  // A key press (with the control character of Tab, Return and Backspace) and one turn.
  void press_key(int virtual_key);
  // Types the characters, one turn each.
  void type(const std::string& characters);

  // ---- the screen ----
  DISPLAY& display();
  // The first object of the local display whose text equals `text` (pop-up items without their
  // blanks); -1 for none.
  int16_t find_object(const std::string& text);
  GUIO& object(int16_t index);
  // The texts of column c of the area, row by row ("" for a row without one).
  std::vector<std::string> area_column(int16_t area, int c);
  // The back-buffer pixel (0 without graphics).
  uint16_t pixel(int x, int y) const;

 private:
  void flush_input();
  std::unique_ptr<ScopedGraphics> graphics_;
  bool ended_ = false;
  bool running_ = false;
};

}  // namespace test
