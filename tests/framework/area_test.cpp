// Areas: grids, scrolling, pop-up placement, and the bounds of the grid.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/area.h"
#include "framework/display.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

// A display of its own for geometry checks (no screen loop needed).
struct Board {
  test::ScreenHarness harness;
  DISPLAY& d = *screen_manager.local_display;
  int16_t area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns, const uint8_t* cw,
               int rows, int32_t flags = 0x1, int16_t parent = -1) {
    return d.add_area(x1, y1, x2, y2, columns, cw, rows, nullptr, flags, 0, parent);
  }
  int16_t item(int16_t area, int32_t row, int32_t column = 0) {
    return d.add_object(guio_clickable, 0, 0, 0, 0, column, row, 0x10, 0, 0, 1, 1, 0, "item", 0,
                        0, 0, area);
  }
  AREA& operator[](int16_t i) { return d.area_table[i]; }
  std::vector<int32_t> rows_in_order(int16_t a) {
    std::vector<int32_t> rows;
    for (int p = 0; p < d.area_table[a].item_count; ++p)
      rows.push_back(d.object_table[d.area_table[a].items[p]].row);
    return rows;
  }
};

TEST(Areas, ColumnsShareTheWidthByWeight) {
  Board b;
  const uint8_t weights[] = {1, 2, 1};
  int16_t a = b.area(0, 0, 403, 99, 3, weights, 1);
  area_layout(b[a]);
  EXPECT_EQ(b[a].column_left[0], 0);
  EXPECT_EQ(b[a].column_right[0], 100);
  EXPECT_EQ(b[a].column_left[1], 102);
  EXPECT_EQ(b[a].column_right[1], 302);
  EXPECT_EQ(b[a].column_left[2], 304);
  EXPECT_EQ(b[a].column_right[2], 403);
  // Weights that add up to nothing share the width equally instead of dividing by zero.
  const uint8_t zeros[] = {0, 0};
  int16_t z = b.area(0, 0, 399, 99, 2, zeros, 1);
  area_layout(b[z]);
  EXPECT_EQ(b[z].column_right[0], 199);
  EXPECT_EQ(b[z].column_right[1], 399);
}

TEST(Areas, ItemsAreKeptInRowOrder) {
  Board b;
  int16_t a = b.area(0, 0, 400, 300, 1, nullptr, 5);
  int16_t first_two = b.item(a, 2);
  b.item(a, 0);
  int16_t second_two = b.item(a, 2);
  b.item(a, 1);
  EXPECT_EQ(b.rows_in_order(a), (std::vector<int32_t>{0, 1, 2, 2}));
  EXPECT_EQ(b[a].items[2], first_two);
  EXPECT_EQ(b[a].items[3], second_two);
}

TEST(Areas, AListWithMoreRowsThanFitGetsAScrollBar) {
  Board b;
  int16_t a = b.area(100, 100, 500, 300, 1, nullptr, 5, 0x30);
  for (int r = 0; r < 10; ++r) b.item(a, r);
  area_set_first_row(b[a], 8);
  EXPECT_EQ(b[a].requested_first_row, 5);  // the last page stays full
  area_layout(b[a]);
  const SCROLL_BAR& bar = b[a].scroll_bar;
  EXPECT_EQ(b[a].has_scroll_bar, 1);
  EXPECT_EQ(bar.range, 5);
  EXPECT_EQ(area_first_shown_row(b[a]), 5);
  EXPECT_EQ(bar.thumb_bottom, bar.track_bottom);
  EXPECT_EQ(bar.x2 - bar.x1 + 1, 20);
  EXPECT_EQ(current_scroll_bar, &b[a].scroll_bar);
  // However many rows, the thumb keeps 10 pixels.
  int16_t long_list = b.area(100, 100, 500, 300, 1, nullptr, 5, 0x30);
  for (int r = 0; r < 1000; ++r) b.item(long_list, r);
  area_layout(b[long_list]);
  EXPECT_EQ(b[long_list].scroll_bar.thumb_length, 10);
}

TEST(Areas, ScrollingBackNeverCutsARow) {
  Board b;
  int16_t a = b.area(0, 0, 400, 300, 1, nullptr, 2, 0x30);
  for (int32_t row : {0, 1, 1, 1, 2, 3, 4}) b.item(a, row);
  area_layout(b[a]);
  b[a].first_shown = 4;  // row 2
  area_scroll_by(b[a], -1);
  EXPECT_EQ(b[a].first_shown, 1);  // the first of the three items of row 1
  area_scroll_by(b[a], 2);
  EXPECT_EQ(area_first_shown_row(b[a]), 3);
  area_scroll_by(b[a], 50);
  EXPECT_EQ(b[a].first_shown, 6);
}

TEST(Areas, CellsOutsideTheGridAreNotShown) {
  Board b;
  // Items in rows 3-7 of a 5-row list: the first shown row is 3, so rows 5-7 would fall in slots
  // 5-7 of a grid of 5.
  int16_t a = b.area(0, 0, 400, 300, 3, nullptr, 5, 0x30);
  std::vector<int16_t> items;
  for (int r = 3; r <= 7; ++r) items.push_back(b.item(a, r));
  int16_t wide = b.item(a, 3, 40);
  area_layout(b[a]);
  std::vector<bool> shown;
  for (int p = 0; p < b[a].item_count; ++p) shown.push_back(area_item_is_shown(b[a], p));
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false, false}));
  EXPECT_EQ(b[a].items[1], wide);
  // More than 30 columns: the weights stay inside their 30 places and the layout refuses.
  int16_t many = b.area(0, 0, 400, 300, 40, nullptr, 2);
  b.item(many, 0);
  test::take_message_boxes();
  area_layout(b[many]);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_FALSE(area_item_is_shown(b[many], 0));
  area_draw(b[many], true);  // draws nothing out of bounds
}

// A pop-up opens beside its parent on the side its flags choose; one that would leave the screen
// there opens on the other side, and what fits on neither side lies against the edge.
TEST(Areas, PopupMenusOpenOnTheSideThatFits) {
  struct CASE {
    int32_t parent_x1, parent_x2;
    int32_t flags;
    int32_t x;
  };
  for (CASE c : {CASE{100, 180, 0, 183}, CASE{500, 580, 0, 372}, CASE{500, 580, 0x200000, 583},
                 CASE{300, 380, 0x100000, 172}, CASE{100, 180, 0x100000, 183}, CASE{390, 730, 0, 262},
                 CASE{5, 790, 0, 674}}) {
    Board b;
    int16_t parent = b.d.add_object(guio_clickable, c.parent_x1, 200, c.parent_x2, 230, 0, 0,
                                    0x30, 0, 0, 1, 1, 0, "Open", 0, 0, 0, -1);
    int16_t menu = b.area(0, 0, 0, 0, 0, nullptr, 0, c.flags, parent);
    b.item(menu, 0);
    b.item(menu, 0);
    const AREA& m = b[menu];
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.x2 - m.x1, 125);  // items are at least 125 pixels wide
    int32_t x = 0, y = 0;
    ASSERT_TRUE(area_popup_position(m, x, y));
    EXPECT_EQ(x, c.x) << c.parent_x1 << " " << c.flags;
    EXPECT_EQ(y, 200);
  }
}

// A menu taller than the room below its parent, held to its parent's top by its flag, lies
// against the bottom of the screen instead of being moved off it.
TEST(Areas, APopupHeldToItsParentsTopStaysOnTheScreen) {
  Board b;
  int16_t parent = b.d.add_object(guio_clickable, 100, 500, 180, 530, 0, 0, 0x30, 0, 0, 1, 1, 0, "Open", 0, 0,
                                  0, -1);
  int16_t menu = b.area(0, 0, 0, 0, 0, nullptr, 0, 0x800000, parent);
  for (int i = 0; i < 8; ++i) b.item(menu, 0);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(area_popup_position(b[menu], x, y));
  EXPECT_EQ(y, 599 - (b[menu].y2 - b[menu].y1));
  EXPECT_EQ(x, 183);
}

TEST(Areas, ASubMenuThatWouldRunPastTheBottomAlignsWithItsItem) {
  Board b;
  int16_t parent = b.d.add_object(guio_clickable, 100, 500, 180, 530, 0, 0, 0x30, 0, 0, 1, 1, 0,
                                  "Open", 0, 0, 0, -1);
  int16_t menu = b.area(0, 0, 0, 0, 0, nullptr, 0, 0, parent);
  int16_t item = b.item(menu, 0);
  int16_t sub = b.area(0, 0, 0, 0, 0, nullptr, 0, 0, item);
  for (int i = 0; i < 8; ++i) b.item(sub, 0);
  b[sub].y2 = 200;  // a tall sub-menu
  area_layout(b[menu]);
  guio_set_rect(b.d.object_table[item], 300, 520, 425, 545);
  b[menu].x1 = 300;  // the menu opened to the right of its button
  int32_t x = 0, y = 0;
  ASSERT_TRUE(area_popup_position(b[sub], x, y));
  EXPECT_EQ(y, 545 - 200);
  EXPECT_EQ(x, 425 + 3);
  // An ordinary area has no place to pop up: the error box and no position.
  int16_t plain = b.area(0, 0, 10, 10, 1, nullptr, 1);
  test::take_message_boxes();
  EXPECT_FALSE(area_popup_position(b[plain], x, y));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
