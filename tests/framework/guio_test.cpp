// GUI objects: set-up, pop-up items, drawing states and the shared picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/picture.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

int16_t add(DISPLAY& d, int32_t flags, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
            int32_t box_style, const char* text, int16_t area = -1) {
  return d.add_object(flags, x1, y1, x2, y2, 0, 0, box_style, colour_grey, colour_navy, 12, 1,
                      colour_white, text, 0, 0, 0, area);
}

// The pixels of a rectangle of the back buffer.
std::vector<uint16_t> pixels(int x1, int y1, int x2, int y2) {
  std::vector<uint16_t> out;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) out.push_back(graphics_read_pixel(x, y));
  return out;
}

TEST(GuiObjects, RectanglesArePutInOrderExceptDiagonalLines) {
  struct CASE {
    int32_t box_style;
    int32_t x1, y1, x2, y2;
    int32_t out[4];
  };
  const CASE cases[] = {
      {0, 700, 500, 100, 50, {100, 50, 700, 500}},
      {0x400, 700, 500, 100, 50, {700, 500, 100, 50}},
      {0x4400, 700, 500, 100, 50, {100, 50, 700, 500}},
      {0, -5, -5, 900, 700, {0, 0, 799, 599}},
  };
  for (const CASE& c : cases) {
    test::ScreenHarness h;
    int16_t i = add(h.display(), guio_plain_text, c.x1, c.y1, c.x2, c.y2, c.box_style, "t");
    const GUIO& o = h.object(i);
    EXPECT_EQ((std::vector<int32_t>{o.x1, o.y1, o.x2, o.y2}),
              (std::vector<int32_t>(c.out, c.out + 4)))
        << c.box_style;
    EXPECT_EQ(o.fixed_x1, o.x1);
  }
}

TEST(GuiObjects, PopupItemsGetTheirPrefixRowAndStripe) {
  test::ScreenHarness h(true);
  DISPLAY& d = h.display();
  int16_t parent = add(d, guio_clickable, 10, 10, 100, 40, 0x30, "Menu");
  int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, colour_grey, parent);
  int16_t first = add(d, guio_clickable, 0, 0, 0, 0, 0x10, "", menu);
  int16_t second = add(d, guio_clickable, 0, 0, 0, 0, 0x10, "Second", menu);
  EXPECT_EQ(h.object(first).row, 0);
  EXPECT_EQ(h.object(first).stripe, 0);
  EXPECT_EQ(h.object(second).row, 1);
  EXPECT_EQ(h.object(second).stripe, 1);
  EXPECT_STREQ(h.object(second).text, "     Second");
  EXPECT_STREQ(guio_get_attributes(h.object(second)).text, "Second");
  EXPECT_EQ(d.area(menu)->x2, 125);
  EXPECT_EQ(d.area(menu)->y2, 2 * (font_line_height(1) + 6));
  guio_draw(h.object(second), true);
  EXPECT_EQ(h.object(second).back_colour, graphics_scale_colour(colour_grey, 110));
  EXPECT_EQ(h.object(second).stripe, 0);  // applied once
}

TEST(GuiObjects, APressedButtonIsDrawnSunkenUnlessItHasNoPressedLook) {
  test::ScreenHarness h(true);
  DISPLAY& d = h.display();
  struct CASE {
    int32_t flags;
    bool looks_pressed;
  };
  for (CASE c : {CASE{guio_clickable, true}, CASE{guio_clickable | guio_no_pressed_look, false}}) {
    int16_t i = d.add_object(c.flags, 100, 100, 200, 140, 0, 0, 0x30, colour_grey, colour_grey, 12,
                             1, colour_white, "OK", 0, 0, 0, -1);
    GUIO& o = d.object_table[i];
    graphics_fill_rect(0, 0, 799, 599, 0, colour_black);
    guio_draw(o, true);
    auto released = pixels(100, 100, 200, 140);
    o.pressed = 1;
    guio_draw(o, false);
    auto pressed = pixels(100, 100, 200, 140);
    EXPECT_EQ(released != pressed, c.looks_pressed) << c.flags;
    o.pressed = 0;
  }
}

TEST(GuiObjects, AlternatingTextsDrawTheirFirstPart) {
  test::ScreenHarness h(true);
  DISPLAY& d = h.display();
  std::vector<uint16_t> drawn[2];
  const char* texts[2] = {"Home\001Away", "Home"};
  for (int i = 0; i < 2; ++i) {
    int16_t o = add(d, guio_plain_text | guio_alternating, 100, 100, 300, 140, 0x10, texts[i]);
    guio_draw(d.object_table[o], true);
    drawn[i] = pixels(100, 100, 300, 140);
    EXPECT_STREQ(d.object_table[o].text, texts[i]);  // the text is whole again afterwards
  }
  EXPECT_EQ(drawn[0], drawn[1]);
}

TEST(GuiObjects, ObjectsShowingOneFileShareOnePicture) {
  test::ScreenHarness h(true);
  test::TempFolder folder;
  std::vector<uint16_t> red(20 * 10, colour_red), blue(20 * 10, colour_blue);
  std::string badge = folder.file("badge.rgn"), flag = folder.file("flag.rgn");
  ASSERT_TRUE(picture_save_rgn(badge.c_str(), 20, 10, red.data(), graphics_pixel_format()));
  ASSERT_TRUE(picture_save_rgn(flag.c_str(), 20, 10, blue.data(), graphics_pixel_format()));
  DISPLAY& d = h.display();
  auto picture_object = [&](const std::string& file) {
    int16_t i = add(d, guio_picture, 10, 10, 29, 19, 0, file.c_str());
    guio_draw(d.object_table[i], true);
    return &d.object_table[i];
  };
  picture_cache_release_unused();
  GUIO* a = picture_object(badge);
  GUIO* b = picture_object(badge);
  EXPECT_EQ(a->picture, b->picture);
  EXPECT_EQ(picture_cache.use_count, 2);
  EXPECT_EQ(graphics_read_pixel(15, 15), colour_red);
  // A file loaded while the cache is busy belongs to its object alone.
  GUIO* c = picture_object(flag);
  EXPECT_NE(c->picture, picture_cache.picture);
  guio_free_pictures(*c);
  guio_free_pictures(*a);
  guio_free_pictures(*b);
  EXPECT_EQ(picture_cache.use_count, 0);
  // The picture stays cached: a later object takes it without the file.
  std::remove(badge.c_str());
  GUIO* later = picture_object(badge);
  EXPECT_NE(later->picture, nullptr);
  EXPECT_EQ(later->picture, picture_cache.picture);
  guio_free_pictures(*later);
}

TEST(GuiObjects, SettingTextKeepsTheEditTargetAndRefusesNull) {
  test::ScreenHarness h;
  char buffer[8] = "abc";
  int16_t i = h.display().add_object(guio_edit, 10, 10, 100, 40, 0, 0, 0x10, 0, 0, 1, 1, 0, buffer,
                                     5, 0, 0, -1);
  GUIO& o = h.object(i);
  guio_set_text(o, "a much longer text", false);
  EXPECT_STREQ(buffer, "a muc");  // the target takes no more than its field allows
  guio_set_text(o, nullptr, false);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_STREQ(o.text, "a much longer text");
}

}  // namespace
