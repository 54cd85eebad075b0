// Graphics before set-up and after: clipping, colours in both packings, lines, rectangles, bevels,
// gradients, circles, masks, the progress panel, cursors and screenshots.
#include "framework/graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/main.h"
#include "framework/screenshot.h"
#include "tests/support/graphics_env.h"

namespace {

struct Graphics : ::testing::Test {
  test::ScopedGraphics graphics;
  void SetUp() override {
    ASSERT_TRUE(graphics.ok());
    graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
  }
};

TEST(GraphicsBeforeSetUp, EveryOperationDoesNothing) {
  ASSERT_FALSE(graphics_ready());
  EXPECT_EQ(graphics_rgb(255, 255, 255), 0);
  EXPECT_EQ(graphics_back_buffer(), nullptr);
  graphics_fill_rect(0, 0, 10, 10, 0, 0xFFFF);  // must not crash
  graphics_line(0, 0, 10, 10, 2, 0xFFFF);
  EXPECT_EQ(graphics_show_progress("x", 0, 1), 0);
  int out[4];
  EXPECT_FALSE(graphics_clip_rect(0, 0, 10, 10, out));  // no screen yet
}

// A screen that cannot be opened names what this build needs: a display SDL can open a window on.
TEST(GraphicsBeforeSetUp, AFailedStartNamesTheDisplayAndSdlsVideoDriver) {
  test::take_message_boxes();
  for (int full : {1, 0}) {
    EXPECT_EQ(graphics_init(0, 600, 2, -2, full, "test"), 0);
    std::vector<std::string> boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find(full ? "Error: Unable to initialise the graphics in full screen mode"
                                 : "Error: Unable to initialise the graphics in windowed mode"),
              0u)
        << boxes[0];
    EXPECT_NE(boxes[0].find("SDL's video driver"), std::string::npos);
    EXPECT_EQ(boxes[0].find("DirectX"), std::string::npos);
  }
}

TEST_F(Graphics, ClipRuleOrdersCornersAndRefusesAnythingOffScreen) {
  struct Case {
    int x1, y1, x2, y2;
    bool inside;
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {0, 0, 799, 599, true, 0, 0, 799, 599},
      {799, 599, 0, 0, true, 0, 0, 799, 599},
      {10, 20, 10, 20, true, 10, 20, 10, 20},
      {0, 0, 800, 599, false, 0, 0, 799, 599},
      {-1, 5, 30, 40, false, 0, 5, 30, 40},
      {5, 600, 6, -3, false, 5, 0, 6, 599},
  };
  for (const Case& c : cases) {
    int out[4];
    EXPECT_EQ(graphics_clip_rect(c.x1, c.y1, c.x2, c.y2, out), c.inside) << c.x1 << "," << c.y1;
    EXPECT_EQ(std::vector<int>(out, out + 4), (std::vector<int>{c.left, c.top, c.right, c.bottom}));
  }
  // A fill one pixel past the edge draws nothing at all.
  graphics_fill_rect(700, 500, 800, 599, 0, colour_white);
  EXPECT_EQ(test::count_not(0, 0, 799, 599, colour_black), 0);
  screen_updated = 0;
  graphics_update_rect(0, 0, 800, 599);
  EXPECT_EQ(screen_updated, 0);
  graphics_update_rect(799, 599, 0, 0);
  EXPECT_EQ(screen_updated, 1);
}

// Named colours and packing in both formats, and the conversion between them.
TEST(GraphicsColours, NamedColoursAndPackingInBothFormats) {
  struct Case {
    uint16_t* colour;
    uint16_t rgb565, rgb555;
  };
  const Case cases[] = {
      {&colour_black, 0x0000, 0x0000},      {&colour_white, 0xFFFF, 0x7FFF},
      {&colour_light_grey, 0xE71C, 0x739C}, {&colour_red, 0xF800, 0x7C00},
      {&colour_dark_red, 0x8000, 0x4000},   {&colour_orange, 0xFC00, 0x7E00},
      {&colour_brown, 0x8200, 0x4100},      {&colour_yellow, 0xFFE0, 0x7FE0},
      {&colour_light_yellow, 0xFFF0, 0x7FF0}, {&colour_green, 0x0400, 0x0200},
      {&colour_navy, 0x0010, 0x0010},       {&colour_sky_blue, 0x041F, 0x021F},
      {&colour_pale_grey, 0xE71C, 0x739C},  {&colour_teal, 0x0410, 0x0210},
  };
  for (bool rgb555 : {false, true}) {
    test::ScopedGraphics graphics(-2, rgb555);
    ASSERT_TRUE(graphics.ok());
    EXPECT_EQ(graphics_is_565(), !rgb555);
    for (const Case& c : cases) EXPECT_EQ(*c.colour, rgb555 ? c.rgb555 : c.rgb565);
    // Unpacking computes (pixel AND mask) x 256 / (mask + 1): red and green reach 255, blue 248.
    uint8_t r, g, b;
    graphics_split_colour(colour_light_grey, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), rgb555 ? std::vector<int>({231, 230, 224})
                                                   : std::vector<int>({231, 227, 224}));
    graphics_split_colour(colour_white, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 248}));
    // Scaling can brighten; channels stop at 255.
    EXPECT_EQ(graphics_scale_colour(colour_navy, 200), graphics_rgb(0, 0, 255));
    EXPECT_EQ(graphics_scale_colour(colour_white, 255), colour_white);
    EXPECT_EQ(graphics_scale_colour(colour_white, 0), colour_black);
    // A colour for another packing than the screen's.
    EXPECT_EQ(graphics_rgb(255, 255, 255, &pixel_format_555), 0x7FFF);
    EXPECT_EQ(graphics_rgb(255, 255, 255, &pixel_format_565), 0xFFFF);
  }
}

TEST_F(Graphics, LinesSolidDottedAndSloped) {
  // A horizontal dotted line of 12 pixels draws pixels 0-3 and 6-9.
  graphics_line(100, 10, 111, 10, 1, colour_white);
  std::vector<int> drawn;
  for (int x = 100; x <= 111; ++x) drawn.push_back(test::pixel(x, 10) == colour_white);
  EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0}));
  // Either end may come first: the same pixels.
  graphics_line(111, 20, 100, 20, 1, colour_white);
  for (int x = 100; x <= 111; ++x) EXPECT_EQ(test::pixel(x, 20), test::pixel(x, 10));
  // A vertical solid line, and a sloped one whose ends are both drawn.
  graphics_line(50, 30, 50, 40, 2, colour_red);
  EXPECT_EQ(test::count_not(50, 30, 50, 40, colour_red), 0);
  graphics_line(200, 100, 210, 130, 2, colour_yellow);
  EXPECT_EQ(test::pixel(200, 100), colour_yellow);
  EXPECT_EQ(test::pixel(210, 130), colour_yellow);
  int on_line = 0;
  for (int y = 100; y <= 130; ++y)
    for (int x = 200; x <= 210; ++x) on_line += test::pixel(x, y) == colour_yellow;
  EXPECT_EQ(on_line, 31);  // one pixel per row of the steep line
  // A line reaching off the screen draws nothing.
  graphics_line(700, 300, 800, 350, 2, colour_green);
  EXPECT_EQ(test::count_not(600, 300, 799, 350, colour_black), 0);
}

TEST_F(Graphics, RectanglesFilledAndOutlined) {
  graphics_fill_rect(30, 20, 10, 40, 0, colour_red);  // corners in any order
  EXPECT_EQ(test::count_not(10, 20, 30, 40, colour_red), 0);
  EXPECT_EQ(test::count_not(0, 0, 799, 599, colour_black), 21 * 21);
  graphics_fill_rect(100, 100, 120, 110, 2, colour_white);
  EXPECT_EQ(test::count_not(100, 100, 120, 110, colour_black), 2 * 21 + 2 * 9);
  EXPECT_EQ(test::pixel(110, 105), colour_black);
}

TEST_F(Graphics, BoxBevelRingsFollowSizeFillAndPosition) {
  // Ring count shows in how far in the light top edge reaches: 2 rings vs 4 rings.
  struct Case {
    int x1, y1, x2, y2;
    uint32_t style;
    int rings;
  };
  const Case cases[] = {
      {300, 242, 499, 341, 0x30, 2},  // 200 x 100 low on the screen
      {50, 30, 749, 89, 0x30, 4},     // 700 x 60 ending above y = 100
      {50, 30, 749, 89, 0x20, 2},     // no fill: always 2
  };
  for (const Case& c : cases) {
    graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
    graphics_draw_box(c.x1, c.y1, c.x2, c.y2, c.style, colour_grey, 0);
    int mid = (c.x1 + c.x2) / 2;
    int lit_rows = 0;
    while (test::pixel(mid, c.y1 + lit_rows) != ((c.style & 0x10) ? colour_grey : colour_black))
      ++lit_rows;
    EXPECT_EQ(lit_rows, c.rings) << c.x1 << "," << c.y1;
    // The outermost ring is the brightest, the bottom edge the darkest.
    EXPECT_EQ(test::pixel(mid, c.y1), graphics_scale_colour(colour_grey, 166));
    EXPECT_EQ(test::pixel(mid, c.y2), graphics_scale_colour(colour_grey, 34));
  }
  // Colour 0 bevels on navy; sunken swaps light and dark.
  graphics_draw_box(10, 400, 109, 449, 0x60, 0, 0);
  EXPECT_EQ(test::pixel(50, 400), graphics_scale_colour(colour_navy, 34));
  EXPECT_EQ(test::pixel(50, 449), graphics_scale_colour(colour_navy, 166));
}

TEST_F(Graphics, GradientsCopiedColourAndOutlines) {
  graphics_draw_box(100, 100, 200, 110, 0x4, colour_white, 0);
  EXPECT_EQ(test::pixel(100, 105), colour_white);
  EXPECT_EQ(test::pixel(150, 105), graphics_scale_colour(colour_white, 50));
  EXPECT_EQ(test::pixel(200, 105), colour_black);
  graphics_draw_box(300, 100, 310, 200, 0x8, colour_white, 0);
  EXPECT_EQ(test::pixel(305, 150), graphics_scale_colour(colour_white, 50));
  // One pixel across or down: no division by zero, the full colour.
  graphics_draw_box(400, 100, 400, 120, 0x4, colour_red, 0);
  graphics_draw_box(410, 100, 430, 100, 0x8, colour_red, 0);
  EXPECT_EQ(test::count_not(400, 100, 400, 120, colour_red), 0);
  EXPECT_EQ(test::count_not(410, 100, 430, 100, colour_red), 0);
  // 0x1000 takes the colour from the corner pixel; 0x800 adds a yellow outline outside.
  graphics_fill_rect(500, 300, 520, 320, 0, colour_teal);
  graphics_draw_box(500, 300, 520, 320, 0x1000 | 0x210 | 0x800, colour_red, 0);
  EXPECT_EQ(test::pixel(510, 310), colour_teal);
  EXPECT_EQ(test::pixel(499, 310), colour_yellow);
  EXPECT_EQ(test::pixel(521, 321), colour_yellow);
}

TEST_F(Graphics, CircleIsRoundAndCentredInItsBox) {
  // A box 100 wide with y2 - y1 = 22: radius 10, centre (x1 + 50, y1 + 11); only 21 columns touched.
  graphics_circle(100, 100, 199, 122, 4, colour_white);
  int first = 800, last = -1;
  for (int x = 100; x <= 199; ++x)
    if (test::count_not(x, 100, x, 122, colour_black) > 0) first = std::min(first, x), last = x;
  EXPECT_EQ(first, 140);
  EXPECT_EQ(last, 160);
  EXPECT_EQ(test::pixel(150, 111), colour_white);
  EXPECT_EQ(test::pixel(150, 101), colour_white);
  EXPECT_EQ(test::pixel(141, 102), colour_black);  // corner of the square stays empty
  // An outline leaves the middle empty.
  graphics_circle(300, 100, 399, 122, 2, colour_white);
  EXPECT_EQ(test::pixel(350, 111), colour_black);
  EXPECT_EQ(test::pixel(340, 111), colour_white);
}

TEST_F(Graphics, DarkenFadeMaskAndOverlap) {
  graphics_fill_rect(0, 0, 99, 99, 0, colour_white);
  graphics_darken_rect(0, 0, 49, 99);
  EXPECT_EQ(test::pixel(10, 10), graphics_rgb(153, 153, 148));  // 255 x 0.6, 248 x 0.6
  EXPECT_EQ(test::pixel(60, 10), colour_white);
  // A fade in ends showing the grabbed picture, a fade out ends black; a one-step fade of one
  // pixel works too.
  graphics_fill_rect(200, 200, 209, 209, 0, colour_orange);
  uint64_t before = test::hash_rect(200, 200, 209, 209);
  graphics_fade_rect(200, 200, 209, 209, 20);
  EXPECT_EQ(test::hash_rect(200, 200, 209, 209), before);
  graphics_fade_rect(200, 200, 209, 209, -5);
  EXPECT_EQ(test::count_not(200, 200, 209, 209, colour_black), 0);
  graphics_fill_rect(300, 300, 300, 300, 0, colour_white);
  graphics_fade_rect(300, 300, 300, 300, 1);
  EXPECT_EQ(test::pixel(300, 300), colour_white);
  const uint8_t mask[] = {3, 2, 1, 0, 1, 0, 1, 0};
  graphics_draw_mask(400, 400, colour_red, mask);
  EXPECT_EQ(test::pixel(400, 400), colour_red);
  EXPECT_EQ(test::pixel(401, 400), colour_black);
  EXPECT_EQ(test::pixel(401, 401), colour_red);
  graphics_draw_mask(798, 400, colour_red, mask);  // reaches past the edge: nothing
  EXPECT_EQ(test::count_not(798, 400, 799, 401, colour_black), 0);
  EXPECT_EQ(rect_overlap_area(0, 0, 10, 10, 10, 0, 20, 10), 0);
  EXPECT_EQ(rect_overlap_area(0, 0, 10, 10, 5, 5, 20, 20), 25);
}

TEST_F(Graphics, ProgressPanelDimsOnceAtTheStartAndShowsTheBar) {
  static int dims = 0;
  dims = 0;
  graphics_set_progress_dim([] { ++dims; });
  EXPECT_EQ(graphics_show_progress("Loading", 0, 4), 1);
  EXPECT_EQ(graphics_show_progress("Loading", 2, 4), 1);
  graphics_set_progress_dim(nullptr);
  EXPECT_EQ(dims, 1);
  EXPECT_EQ(test::pixel(272 + 248, 572), colour_navy);
  EXPECT_NE(test::pixel(272 + 250, 572), colour_navy);
  EXPECT_EQ(graphics_show_progress(nullptr, 1, 4), 0);
}

TEST_F(Graphics, CursorTypesAndTheHidingBox) {
  EXPECT_EQ(graphics_cursor_type(), 1);  // busy from the first set-up
  graphics_set_cursor_type(2);
  EXPECT_EQ(graphics_cursor_type(), 2);
  graphics_set_cursor_hiding(1);
  mouse_x = 100, mouse_y = 100;
  EXPECT_TRUE(graphics_copy_hides_cursor(0, 0, 96, 96));
  EXPECT_FALSE(graphics_copy_hides_cursor(0, 0, 95, 200));  // ends at the box's left edge
  EXPECT_FALSE(graphics_copy_hides_cursor(115, 0, 300, 300));
  graphics_set_cursor_hiding(0);
  EXPECT_FALSE(graphics_copy_hides_cursor(0, 0, 799, 599));
  mouse_x = mouse_y = 0;
}

TEST_F(Graphics, ScreenshotIsAReadablePng) {
  test::TempFolder folder;
  graphics_fill_rect(0, 0, 9, 9, 0, colour_red);
  std::string path = folder.file("shot.png");
  ASSERT_TRUE(screenshot_write_png(path.c_str()));
  std::string png = test::read_file(path);
  ASSERT_GT(png.size(), 800u * 600 * 3);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // The first pixel of the first row: filter byte 0, then red.
  size_t data = png.find("IDAT") + 4 + 2 + 5;
  EXPECT_EQ(static_cast<uint8_t>(png[data]), 0);
  EXPECT_EQ(static_cast<uint8_t>(png[data + 1]), 255);
  EXPECT_EQ(static_cast<uint8_t>(png[data + 2]), 0);
}

}  // namespace
