// The pitch every screen draws: its objects' rectangles and colours on a horizontal and a
// vertical pitch, on the display and in an area; and the points of formation slots on it.
#include <gtest/gtest.h>

#include <array>

#include "code/screens/tactics/pitch.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"
#include "tests/support/test_env.h"

namespace {

using RECT = std::array<int, 4>;

RECT rect_of(int16_t index) {
  const GUIO* o = screen_manager.display().object(index);
  return o ? RECT{o->x1, o->y1, o->x2, o->y2} : RECT{-1, -1, -1, -1};
}

struct DRAWN {
  int16_t first = 0;
  int count = 0;
  RECT play{};
};

DRAWN draw(RECT r, int horizontal, int16_t area, float scale) {
  DRAWN d;
  d.first = screen_manager.display().object_count;
  EXPECT_EQ(tactics_screens_draw_pitch(r[0], r[1], r[2], r[3], &d.play[0], &d.play[1], &d.play[2], &d.play[3],
                                       horizontal, area, scale),
            1);
  d.count = screen_manager.display().object_count - d.first;
  return d;
}

TEST(Pitch, AHorizontalPitchLaysItsMarkingsOutInYards) {
  test::ScreenHarness harness;
  const DRAWN d = draw({165, 130, 724, 484}, 1, -1, 4.0f);
  ASSERT_EQ(d.count, 19);
  EXPECT_EQ(d.play, (RECT{173, 138, 716, 476}));
  // Objects by their place in the drawing order (0 the background).
  const std::pair<int, RECT> expected[] = {
      {0, {165, 130, 724, 484}},  {1, {166, 180, 723, 231}},  {2, {166, 281, 723, 332}},
      {3, {166, 382, 723, 433}},  {4, {173, 138, 716, 476}},  {5, {445, 138, 445, 476}},
      {6, {405, 267, 485, 347}},  {10, {221, 307, 221, 307}}, {11, {173, 267, 197, 347}},
      {12, {173, 219, 245, 395}}, {18, {644, 219, 716, 395}},
  };
  for (const auto& [n, r] : expected) EXPECT_EQ(rect_of(static_cast<int16_t>(d.first + n)), r) << n;
  // The masks leave the arcs outside the penalty areas: each ends one pixel short of its area.
  EXPECT_EQ(rect_of(d.first + 7), (RECT{181, 267, 261, 347}));
  EXPECT_EQ(rect_of(d.first + 8), (RECT{181, 267, 244, 347}));
  EXPECT_EQ(rect_of(d.first + 14), (RECT{645, 267, 708, 347}));
}

TEST(Pitch, NothingIsClippedWhenThePenaltyAreasAreTallerThanThePitch) {
  test::ScreenHarness harness;
  const DRAWN d = draw({190, 212, 699, 401}, 1, -1, 4.0f);
  EXPECT_EQ(d.play[1], 220);
  EXPECT_EQ(d.play[3], 393);
  EXPECT_EQ(rect_of(d.first + 12), (RECT{198, 219, 270, 395}));
}

TEST(Pitch, OnTheDisplayItIsRaisedWithBrightLinesAndInAnAreaSunkenWithDarkOnes) {
  test::ScreenHarness harness;
  const uint16_t grass = graphics_rgb(0, 64, 0), stripe = graphics_rgb(0, 56, 0);
  struct Case {
    bool in_area;
    int32_t background_style;
    uint16_t lines;
  };
  for (const Case& c : {Case{false, 0x30, graphics_rgb(0, 128, 0)}, Case{true, 0x70, graphics_rgb(0, 80, 0)}}) {
    SCOPED_TRACE(c.in_area);
    const int16_t area = c.in_area ? screen_manager.display().add_area(160, 120, 730, 490, 1, nullptr, 1, nullptr, 0, 0, -1)
                                   : int16_t{-1};
    const DRAWN d = draw({165, 130, 724, 484}, 1, area, 4.0f);
    const GUIO* first = screen_manager.display().object(d.first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->box_style, c.background_style);
    EXPECT_EQ(first->back_colour, grass);
    EXPECT_EQ(screen_manager.display().object(d.first + 1)->back_colour, stripe);
    EXPECT_EQ(screen_manager.display().object(d.first + 8)->back_colour, grass);  // a mask
    EXPECT_EQ(screen_manager.display().object(d.first + 9)->back_colour, stripe);
    for (int n : {4, 5, 6, 7, 10, 11, 12, 13, 16, 17, 18})
      EXPECT_EQ(screen_manager.display().object(static_cast<int16_t>(d.first + n))->back_colour, c.lines) << n;
    for (int n = 0; n < d.count; ++n) {
      const GUIO* o = screen_manager.display().object(static_cast<int16_t>(d.first + n));
      EXPECT_EQ(o->area, area) << n;
      EXPECT_EQ(o->code, 0) << n;
    }
  }
}

TEST(Pitch, AVerticalPitchHasUprightStripesAFlatHalfwayLineAndItsGoalsAtTopAndBottom) {
  test::ScreenHarness harness;
  // Playing area (458, 153)-(772, 537) at scale 3: middle (615, 345).
  const DRAWN d = draw({452, 147, 778, 543}, 0, -1, 3.0f);
  ASSERT_EQ(d.count, 19);
  EXPECT_EQ(d.play, (RECT{458, 153, 772, 537}));
  const std::pair<int, RECT> expected[] = {
      {1, {498, 148, 545, 542}},  {2, {591, 148, 638, 542}},  {3, {684, 148, 731, 542}},
      {5, {458, 345, 772, 345}},  {6, {585, 315, 645, 375}},  {7, {585, 159, 645, 219}},
      {8, {585, 159, 645, 206}},  {9, {591, 159, 638, 206}},  {10, {615, 189, 615, 189}},
      {11, {585, 153, 645, 171}}, {12, {549, 153, 681, 207}}, {13, {585, 471, 645, 531}},
      {14, {585, 484, 645, 531}}, {16, {615, 501, 615, 501}}, {17, {585, 519, 645, 537}},
      {18, {549, 483, 681, 537}},
  };
  for (const auto& [n, r] : expected) EXPECT_EQ(rect_of(static_cast<int16_t>(d.first + n)), r) << n;
}

TEST(PositionPoint, SlotsStandOnTheirLineInFourLanesOrFiveWithACentrePlayer) {
  struct Case {
    int32_t flags;
    int centre_in_line;
    int x, y;
  };
  const Case cases[] = {
      {0x0A01, 1, 615, 527},  // a goalkeeper ignores his side bits
      {0x204, 0, 615, 453},   {0x084, 0, 497, 453}, {0x084, 1, 489, 453}, {0x840, 0, 732, 217},
      {0x110, 0, 575, 345},   {0x110, 1, 552, 345}, {0x102, 0, 575, 490}, {0x408, 1, 677, 399},
      {0x220, 0, 615, 281},   {0x814, 0, 732, 453},  // the lowest position bit wins
      {0x0C10, 0, 654, 345},                         // and the lowest side bit
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(tactics_screens_position_point(c.flags, 458, 153, 772, 537, &x, &y, c.centre_in_line), 1) << c.flags;
    EXPECT_EQ(x, c.x) << std::hex << c.flags;
    EXPECT_EQ(y, c.y) << std::hex << c.flags;
  }
}

TEST(PositionPoint, FlagsWithoutAPositionOrASideAreRefusedWithTheErrorBox) {
  struct Case {
    int32_t flags;
    int y;  // -1 not written
  };
  for (const Case& c : {Case{0x0200, -1}, Case{0x0010, 345}}) {
    test::take_message_boxes();
    int x = -1, y = -1;
    EXPECT_EQ(tactics_screens_position_point(c.flags, 458, 153, 772, 537, &x, &y, 0), 0);
    // Taken, so that no later test of the process finds the boxes.
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, c.y);
  }
}

}  // namespace
