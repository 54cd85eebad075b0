// The display: table limits, the background picture and the order things are drawn in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

TEST(Display, TheTablesHoldAtMost1199ObjectsAnd249Areas) {
  test::ScreenHarness h;
  DISPLAY& d = h.display();
  for (int i = 0; i < 1199; ++i)
    ASSERT_EQ(d.add_object(guio_plain_text, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 0, "x", 0, 0, 0, -1), i);
  EXPECT_EQ(d.add_object(guio_plain_text, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 0, "x", 0, 0, 0, -1), -1);
  EXPECT_EQ(d.object_count, 1199);
  EXPECT_EQ(d.object_draw_count, 1199);
  for (int i = 0; i < 249; ++i)
    ASSERT_EQ(d.add_area(0, 0, 10, 10, 1, nullptr, 1, nullptr, 0, 0, -1), i);
  EXPECT_EQ(d.add_area(0, 0, 10, 10, 1, nullptr, 1, nullptr, 0, 0, -1), -1);
  EXPECT_EQ(d.area_count, 249);
  EXPECT_EQ(d.object_code(-1), 0);
  EXPECT_EQ(d.object_data(5000), 0);
  // An object naming an area the screen does not have is a free object.
  d.reset(1);
  int16_t o = d.add_object(guio_plain_text, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 0, "x", 0, 0, 0, 7);
  EXPECT_EQ(h.object(o).area, -1);
  EXPECT_EQ(d.object_draw_count, 1);
}

TEST(Display, TheBackgroundPictureFollowsTheScreenName) {
  test::ScreenHarness h(true);
  test::TempFolder folder;
  test::ScopedEnv data("VQ_DATA", folder.path().c_str());
  std::vector<uint16_t> blue(800 * 600, colour_blue), red(800 * 600, colour_red);
  const auto& format = graphics_pixel_format();
  ASSERT_TRUE(picture_save_rgn(folder.file("DEFAULT_PIC.RGN").c_str(), 800, 600, blue.data(), format));
  std::string red_file = folder.file("red.rgn");
  ASSERT_TRUE(picture_save_rgn(red_file.c_str(), 800, 600, red.data(), format));

  struct STEP {
    const char* name;      // the screen's background name
    bool background_off;
    bool remove_red_file;  // before the screen is shown
    bool button;           // the screen draws a green button at (650, 450)-(750, 550)
    int x, y;              // the pixel looked at
    uint16_t* expected;
  };
  const STEP steps[] = {
      // The first screen always loads a background: a lone backslash names no file, so the default.
      {"\\", false, false, true, 10, 10, &colour_blue},
      {red_file.c_str(), false, false, true, 10, 10, &colour_red},
      // The same name is not loaded again (the file is gone, yet the picture stays).
      {red_file.c_str(), false, true, true, 10, 10, &colour_red},
      // No name: the screen is drawn over what the previous one left, its button included.
      {"", false, false, false, 700, 500, &colour_green},
      // Backgrounds switched off: a named screen shows the default.
      {red_file.c_str(), true, false, true, 10, 10, &colour_blue},
  };
  std::vector<std::unique_ptr<test::TestScreen>> screens;
  for (size_t n = 0; n < std::size(steps); ++n) {
    const STEP& step = steps[n];
    screens.push_back(std::make_unique<test::TestScreen>());
    std::string name = step.name;
    bool button = step.button;
    screens.back()->draw = [name, button] {
      screen_manager.set_screen_name(name.c_str());
      if (button) screen_manager.add_button(650, 450, 750, 550, 0x10, colour_green, 12, 1, 0, "", 0, 0);
    };
    h.push(*screens.back());
    if (step.remove_red_file) std::remove(red_file.c_str());
    screen_manager.background_off = step.background_off;
    if (n == 0) h.begin();
    h.turn();
    EXPECT_EQ(h.pixel(step.x, step.y), *step.expected) << "screen " << n;
  }
}

TEST(Display, PopupMenusAreDrawnOverFreeObjectsAndAreasUnderThem) {
  test::ScreenHarness h(true);
  test::TestScreen s;
  int16_t button = -1, item = -1;
  s.draw = [&] {
    DISPLAY& d = screen_manager.display();
    d.add_area(0, 300, 400, 400, 1, nullptr, 1, nullptr, 0x10, colour_blue, -1);
    screen_manager.add_text(300, 350, 500, 450, 0x10, colour_red, 12, 1, 0, "");
    button = screen_manager.add_button(100, 100, 200, 130, 0x10, colour_grey, 12, 1, 0, "", 0, 0);
    int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x10, colour_green, button);
    item = screen_manager.add_area_button(menu, 0, 0, 0x10, colour_yellow, 12, 1, 0, "", 1, 0);
    screen_manager.add_text(203, 90, 400, 200, 0x10, colour_red, 12, 1, 0, "");
  };
  h.push(s);
  h.begin();
  h.turn();
  EXPECT_EQ(h.pixel(350, 380), colour_red);  // the free object over the area
  h.click_object(button);
  const GUIO& i = h.object(item);
  EXPECT_EQ(h.pixel((i.x1 + i.x2) / 2, (i.y1 + i.y2) / 2), colour_yellow);
  screen_manager.redraw(0, 0);  // drawn again whole: the open menu stays on top
  EXPECT_EQ(h.pixel((i.x1 + i.x2) / 2, (i.y1 + i.y2) / 2), colour_yellow);
}

}  // namespace
