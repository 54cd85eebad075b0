// The GUI helpers: text panels, button grids, choice lists, Back and Next and the page control.
#include "framework/gui_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

class GuiHelpers : public ::testing::Test {
 protected:
  GuiHelpers() : h_(true) { h_.push(screen_); }
  DISPLAY& display() { return screen_manager.display(); }
  GUIO& object(int i) { return display().object_table[i]; }
  std::vector<GUI_ITEM> items(const std::vector<std::string>& labels) {
    std::vector<GUI_ITEM> out(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      std::strcpy(out[i].text, labels[i].c_str());
      out[i].code = 100 + static_cast<int32_t>(i);
      out[i].data = static_cast<intptr_t>(i);
    }
    return out;
  }
  test::ScreenHarness h_;
  test::TestScreen screen_;
};

TEST_F(GuiHelpers, TextPanels) {
  // A text that fits is centred on the middle row; one with a line feed starts at row 0.
  int club = 0;
  ASSERT_EQ(gui_text_panel(100, 100, 700, 300, 0x30, colour_navy, 5, 2, colour_white, "Hull win",
                           "Hull", 2005, &club, nullptr),
            1);
  EXPECT_EQ(display().area_count, 1);
  EXPECT_EQ(object(0).row, 2);
  EXPECT_EQ(object(0).text_format, 1);
  EXPECT_EQ(object(1).code, 2005);
  EXPECT_EQ(object(1).data, reinterpret_cast<intptr_t>(&club));
  gui_text_panel(100, 320, 700, 500, 0x30, colour_navy, 5, 2, colour_white, "Hull\nwin", nullptr);
  EXPECT_EQ(object(2).row, 0);
  EXPECT_EQ(object(3).row, 1);
  // Without a text only the area is added.
  gui_text_panel_plain(100, 510, 700, 540, 0x30, colour_navy, 1, 2, colour_white, nullptr);
  EXPECT_EQ(display().area_count, 3);
  EXPECT_EQ(display().object_count, 4);
}

TEST_F(GuiHelpers, AButtonGridCentresItsLastRow) {
  std::vector<GUI_ITEM> list = items({"e", "d", "c", "b", "a"});
  ASSERT_EQ(gui_popup_list(100, 100, 399, 200, 3, 2, 1, 5, list.data(), 0x11, 0), 1);
  const int m = (399 - 6 - 100 + 3) / 3;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(object(i).fixed_x1, 0) << i;  // placed by the grid
    EXPECT_EQ(object(i).row, 0);
    EXPECT_EQ(object(i).column, i);
  }
  const int first = 100 + (399 - (m + 2) * 2 - 100 + 3) / 2;
  EXPECT_EQ(object(3).fixed_x1, first);
  EXPECT_EQ(object(3).fixed_x2, first + m - 1);
  EXPECT_EQ(object(4).fixed_x1, first + m + 2);
  EXPECT_EQ(object(3).row, 1);
  // Selected: bits 0 and 4.
  EXPECT_EQ(object(0).box_style, 0x822);
  EXPECT_EQ(object(0).text_colour, colour_yellow);
  EXPECT_EQ(object(1).box_style, 0x22);
  EXPECT_EQ(object(1).text_colour, colour_light_grey);
  EXPECT_EQ(object(4).box_style, 0x822);
  // Sorted, the marks follow their items: "e" (bit 0) and "a" (bit 4) change places.
  display().reset(1);
  gui_popup_list(100, 100, 399, 200, 3, 2, 1, 5, list.data(), 0x11, 1);
  const char* order[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(object(i).text, order[i]);
  EXPECT_EQ(object(0).box_style, 0x822);
  EXPECT_EQ(object(4).box_style, 0x822);
  EXPECT_EQ(object(2).box_style, 0x22);
  EXPECT_EQ(object(0).code, 104);
  // Nothing to place is refused.
  test::take_message_boxes();
  EXPECT_EQ(gui_popup_list(100, 100, 399, 200, 3, 2, 1, 0, list.data(), 0, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(GuiHelpers, ChoiceListsSplitIntoTwoRows) {
  struct CASE {
    int count;
    int odd_first;
    int top_group;
  } cases[] = {{7, 1, 4}, {7, 0, 3}, {5, 1, 5}, {12, 0, 6}, {1, 0, 1}};
  for (const CASE& c : cases) {
    display().reset(1);
    std::vector<GUI_ITEM> list = items(std::vector<std::string>(c.count, "x"));
    int32_t top = 150, bottom = 540;
    ASSERT_EQ(gui_choice_list(list.data(), c.count, 1, &top, &bottom, c.odd_first), 1);
    bool two = c.top_group < c.count;
    EXPECT_EQ(top, 195);
    EXPECT_EQ(bottom, two ? 495 : 540);
    EXPECT_EQ(display().area_count, two ? 4 : 2);
    EXPECT_EQ(display().area_table[1].columns, c.top_group);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(object(i).area, i < c.top_group ? 1 : 3) << c.count << " " << i;
    // Item 1 is selected (its data is 1): highlighted, without the marker of the others.
    EXPECT_EQ(object(c.count > 1 ? 1 : 0).box_style, c.count > 1 ? 0x830 : 0x30);
  }
  display().reset(1);
  std::vector<GUI_ITEM> list = items({"a", "b", "c"});
  list[2].code = list[1].code;  // shares the selected code
  int32_t top = 0, bottom = 0;
  gui_choice_list(list.data(), 3, 1, &top, &bottom, 0);
  EXPECT_EQ(object(0).flags, guio_clickable | guio_outline_triangle);
  EXPECT_EQ(object(0).text_colour, colour_light_cyan);
  EXPECT_EQ(object(1).flags, guio_clickable);
  EXPECT_EQ(object(1).text_colour, colour_yellow);
  EXPECT_EQ(object(2).flags, guio_clickable);
  EXPECT_EQ(object(2).text_colour, colour_light_grey);
  // Refused: 13 items, no items, no positions.
  test::take_message_boxes();
  std::vector<GUI_ITEM> many = items(std::vector<std::string>(13, "x"));
  EXPECT_EQ(gui_choice_list(many.data(), 13, 0, &top, &bottom, 0), 0);
  EXPECT_EQ(gui_choice_list(nullptr, 3, 0, &top, &bottom, 0), 0);
  EXPECT_EQ(gui_choice_list(list.data(), 3, 0, nullptr, &bottom, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 3u);
}

TEST_F(GuiHelpers, BackAndNext) {
  gui_back_next_buttons(1, 0);
  EXPECT_EQ(object(0).code, screen_back);
  EXPECT_EQ(object(0).flags, guio_clickable);
  EXPECT_STREQ(object(0).text, "Back");
  EXPECT_EQ(object(1).code, 0);
  EXPECT_EQ(object(1).flags, guio_plain_text);
  EXPECT_EQ(object(1).text_format, 0x2C);
  EXPECT_EQ(display().area_table[0].column_weights[0], 3);
  EXPECT_EQ(display().area_table[0].column_weights[1], 1);
}

TEST_F(GuiHelpers, PageControl) {
  struct CASE {
    int page, last;
    std::vector<int32_t> codes;  // last, next, previous, first
  } cases[] = {{1, 1, {0, 0, 0, 0}}, {2, 3, {4, 3, 2, 1}}, {1, 3, {4, 3, 0, 0}}, {3, 3, {0, 0, 2, 1}}};
  for (const CASE& c : cases) {
    display().reset(1);
    int32_t left = gui_page_control(700, 100, c.page, c.last, 1, 2, 3, 4);
    ASSERT_EQ(display().object_count, 5);
    EXPECT_EQ((std::vector<int32_t>{object(0).code, object(1).code, object(3).code, object(4).code}), c.codes);
    EXPECT_EQ(object(0).x2, 700);
    EXPECT_EQ(object(1).x2, 678);
    EXPECT_EQ(left, object(4).x1);
    EXPECT_EQ(object(2).text_colour, colour_yellow);
  }
  // Without first and last codes those buttons are left out; the left edge stays the same.
  display().reset(1);
  int32_t left = gui_page_control(700, 100, 1, 2, 0, 2, 3, 0);
  EXPECT_EQ(display().object_count, 3);
  EXPECT_EQ(object(0).x2, 700);
  EXPECT_EQ(left, object(2).x1 - 22);
}

}  // namespace
