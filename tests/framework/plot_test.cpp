// Plots: axis labels and their steps, either direction of an axis, series as doubled line
// objects, and a full series table.
#include "framework/plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

class Plots : public ::testing::Test {
 protected:
  Plots() : h_(true) { h_.push(screen_); }
  DISPLAY& display() { return screen_manager.display(); }
  // The texts of the objects in a band of rows (the labels under or left of the box).
  std::vector<std::string> texts_where(bool (*where)(const GUIO&)) {
    std::vector<std::string> out;
    for (int i = 0; i < display().object_count; ++i)
      if (where(display().object_table[i]) && display().object_table[i].text[0]) out.push_back(display().object_table[i].text);
    return out;
  }
  std::vector<GUIO*> lines_of_colour(uint16_t colour) {
    std::vector<GUIO*> out;
    for (int i = 0; i < display().object_count; ++i) {
      GUIO& o = display().object_table[i];
      if (o.box_style == 0x400 && o.back_colour == colour) out.push_back(&o);
    }
    return out;
  }
  test::ScreenHarness h_;
  test::TestScreen screen_;
};

TEST_F(Plots, LabelsEverySecondValueWhenOneStepIsTooNarrow) {
  // Box 400 wide (left = 100 + 20): values 1 to 38, one step 10 pixels, two 21.
  PLOT plot(1, 1, 38, 20, 1);
  plot.draw(100, 100, 520, 450, "Matches", "Position");
  std::vector<std::string> x_labels = texts_where([](const GUIO& o) { return o.y1 == 420 && o.x2 - o.x1 == 20; });
  ASSERT_FALSE(x_labels.empty());
  EXPECT_EQ(x_labels.front(), "1");
  EXPECT_EQ(x_labels[1], "3");
  EXPECT_EQ(x_labels.back(), "37");
  EXPECT_EQ(x_labels.size(), 19u);
  // y from 1 at the top to 20 at the bottom.
  EXPECT_EQ(plot.y_position(1), 120);
  EXPECT_EQ(plot.y_position(20), 420);
  EXPECT_EQ(plot.x_position(1), 120);
  EXPECT_EQ(plot.x_position(38), 520);
  // The frame: four blue and four black lines; the captions.
  EXPECT_EQ(lines_of_colour(colour_blue).size(), 4u);
  EXPECT_EQ(lines_of_colour(colour_black).size(), 4u);
  EXPECT_EQ(display().area_table[0].columns, 37);
  EXPECT_EQ(display().area_table[0].rows, 19);
}

TEST_F(Plots, AxesRunEitherWay) {
  // x_from above x_to: measured from the right edge, no x labels.
  PLOT plot(10, 0, 0, 100, 1);
  plot.draw(0, 0, 420, 330, "", "");
  EXPECT_EQ(plot.x_position(10), 420);
  EXPECT_EQ(plot.x_position(0), 20);
  EXPECT_EQ(plot.y_position(0), 20);
  EXPECT_EQ(plot.y_position(100), 300);
  EXPECT_TRUE(texts_where([](const GUIO& o) { return o.y1 == 300 && o.x2 - o.x1 == 20; }).empty());
  // y_from above y_to: measured from the bottom edge.
  PLOT upward(0, 100, 10, 0, 1);
  upward.draw(0, 0, 420, 330, "", "");
  EXPECT_EQ(upward.y_position(100), 300);
  EXPECT_EQ(upward.y_position(0), 20);
  // An axis without a range puts every value at its start.
  PLOT flat(5, 5, 5, 5, 1);
  flat.draw(0, 0, 420, 330, "", "");
  EXPECT_EQ(flat.x_position(5), 420);
  EXPECT_EQ(flat.y_position(9), 300);
}

TEST_F(Plots, SeriesAreDoubledLinesAndTheTableIsBounded) {
  const uint16_t red = colour_red, green = colour_green;
  PLOT plot(1, 1, 10, 10, 2);
  plot.add_series(3, red, "Hull");
  plot.add_series(1, green, "Leeds");
  plot.add_point(0, 1, 1);
  plot.add_point(0, 2, 5);
  plot.add_point(1, 4, 4);
  test::take_message_boxes();
  plot.add_series(1, colour_blue, "one too many");
  plot.add_point(1, 5, 5);  // the series is full
  plot.add_point(7, 5, 5);  // no such series
  EXPECT_EQ(test::take_message_boxes().size(), 3u);
  EXPECT_EQ(plot.series_count(), 2);
  plot.draw(100, 100, 460, 430, "", "");
  std::vector<GUIO*> hull = lines_of_colour(red);
  ASSERT_EQ(hull.size(), 4u);
  // The first point is its own predecessor: two lines of no length, the lower one a pixel up.
  EXPECT_EQ((std::vector<int32_t>{hull[0]->x1, hull[0]->y1, hull[0]->x2, hull[0]->y2}),
            (std::vector<int32_t>{plot.x_position(1), plot.y_position(1), plot.x_position(1), plot.y_position(1)}));
  EXPECT_EQ(hull[1]->y1, plot.y_position(1) - 1);
  EXPECT_EQ((std::vector<int32_t>{hull[2]->x1, hull[2]->y1, hull[2]->x2, hull[2]->y2}),
            (std::vector<int32_t>{plot.x_position(1), plot.y_position(1), plot.x_position(2), plot.y_position(5)}));
  EXPECT_EQ(lines_of_colour(green).size(), 2u);
  // With no table nothing can be added.
  PLOT empty(1, 1, 2, 2, 0);
  empty.add_series(1, red, "x");
  EXPECT_EQ(empty.series_count(), 0);
}

}  // namespace
