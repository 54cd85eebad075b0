// The drawn message box: its width, and closing it by a click on Ok or by Return.
#include "framework/message_box_drawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/input.h"
#include "tests/support/graphics_env.h"

namespace {

// What a test looks at while the box is open: a paint event pushed into the scripted input runs it.
std::function<void()> on_paint;

struct DrawnBox : ::testing::Test {
  test::ScopedGraphics graphics;
  void SetUp() override {
    ASSERT_TRUE(graphics.ok());
    program_initialised = 1;
    message_box_set_headless(false);
    window_callbacks.redraw_local_display = [] {
      if (on_paint) on_paint();
    };
    mouse_x = mouse_y = 0;
    mouse_buttons[0] = mouse_buttons[1] = 0;
    last_key = 0;
    graphics_fill_rect(0, 0, 799, 599, 0, colour_dark_green);
  }
  void TearDown() override {
    program_initialised = 0;
    message_box_set_headless(true);
    window_callbacks = WINDOW_CALLBACKS{};
    on_paint = nullptr;
    platform::InputEvent event;
    while (platform::poll_input(event)) {
    }
  }
  static void push(platform::InputKind kind, int x = 0, int y = 0) {
    platform::InputEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    platform::push_input(event);
    platform::push_input(platform::InputEvent{});  // the next event comes in a later pass
  }
  static void key(int virtual_key) {
    platform::InputEvent event;
    event.kind = platform::InputKind::key_down;
    event.virtual_key = virtual_key;
    platform::push_input(event);
  }
};

TEST(DrawnBoxGeometry, WidthFollowsTheMessageWithinLimits) {
  test::ScopedGraphics graphics;
  ASSERT_TRUE(graphics.ok());
  struct Case {
    std::string message;
    int x1, x2;
  };
  const Case cases[] = {
      {"Short", 300, 499},
      {std::string(200, 'W'), 100, 699},
  };
  for (const Case& c : cases) {
    int x1, x2;
    drawn_message_box_geometry(c.message.c_str(), &x1, &x2);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
  }
  int x1, x2;
  std::string medium = "A message of some length for the box";
  drawn_message_box_geometry(medium.c_str(), &x1, &x2);
  EXPECT_EQ(x2 - x1 + 1, font_text_width(1, medium.c_str()) + 24);
}

TEST_F(DrawnBox, ClickOnOkClosesAndPutsBackTheScreen) {
  uint64_t before = test::hash_rect(0, 0, 799, 599);
  uint16_t title = 0, panel_edge = 0;
  int nested = -1;
  on_paint = [&] {
    title = test::pixel(310, 250);
    panel_edge = test::pixel(400, 242);
    nested = gui_message_box("Again", "A box inside the box");
    test::save_screenshot("message_box");
  };
  push(platform::InputKind::paint);
  push(platform::InputKind::mouse_move, 400, 330);  // over "Ok" (362-436, 318-342)
  push(platform::InputKind::button_down, 400, 330);
  push(platform::InputKind::button_up, 400, 330);
  EXPECT_EQ(gui_message_box("Caption", "Hello"), 1);
  EXPECT_EQ(title, colour_navy);
  EXPECT_EQ(panel_edge, graphics_scale_colour(colour_grey, 166));
  EXPECT_EQ(nested, 0);  // refused at once while the box is open
  EXPECT_EQ(test::hash_rect(0, 0, 799, 599), before);
  EXPECT_EQ(graphics_cursor_type(), 1);  // the cursor found on entry is set again
}

TEST_F(DrawnBox, PressMovedOffOkLeavesItOpenUntilReturn) {
  uint16_t button_top = 0;
  on_paint = [&] { button_top = test::pixel(400, 318); };
  push(platform::InputKind::mouse_move, 400, 330);
  push(platform::InputKind::button_down, 400, 330);
  push(platform::InputKind::mouse_move, 10, 10);
  push(platform::InputKind::button_up, 10, 10);
  push(platform::InputKind::paint);
  key(platform::vk_return);
  EXPECT_EQ(gui_message_box("Caption", "Hello"), 1);
  // Still open after the release off the button, with "Ok" drawn raised again.
  EXPECT_EQ(button_top, graphics_scale_colour(colour_grey, 166));
  EXPECT_EQ(last_key, 0);
}

TEST_F(DrawnBox, PendingReturnClosesAtOnce) {
  last_key = 13;
  uint64_t before = test::hash_rect(0, 0, 799, 599);
  EXPECT_EQ(gui_message_box("Caption", "Closed by the key pressed before"), 1);
  EXPECT_EQ(last_key, 0);
  EXPECT_EQ(test::hash_rect(0, 0, 799, 599), before);
}

}  // namespace
