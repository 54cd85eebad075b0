// The pitch drawing and the formation slots' points on it.
#include "code/screens/tactics/pitch.h"

#include <utility>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "framework/message_box.h"

namespace {

constexpr int32_t PANEL_RAISED = 0x30, PANEL_SUNKEN = 0x70, FILLED = 0x10, OUTLINE = 0x220, LINE = 0x400,
                  CIRCLE = 0x10020;

// The grass colours are fixed for the run once the first pitch is drawn.
struct PITCH_COLOURS {
  uint16_t grass = 0, stripe = 0;
  bool made = false;
};
PITCH_COLOURS colours;

struct PITCH_PAINTER {
  int16_t area;
  void add(int32_t style, int x1, int y1, int x2, int y2, uint16_t colour) const {
    screen_manager.display().add_object(0x1, x1, y1, x2, y2, 0, 0, style, colour, colour, 0, 0, colour, nullptr, 0,
                                        0, 0, area);
  }
};

// Truncated toward zero, as a pixel.
int px(double value) { return static_cast<int>(value); }

// One end of the pitch along the axis: `goal` the goal line, `dir` +1 into the pitch from it.
// `across` gives the rectangle with the cross-axis extent (a1, a2) for the along-axis extent
// (b1, b2); it swaps the axes on a vertical pitch.
template <typename RECT>
void add_end(const PITCH_PAINTER& p, RECT rect, int goal, int dir, int middle, int stripe_a, int stripe_b, double s,
             uint16_t lines) {
  auto span = [&](double from, double to) {
    const int a = px(goal + dir * from), b = px(goal + dir * to);
    return dir > 0 ? std::pair{a, b} : std::pair{b, a};
  };
  const auto arc = span(2 * s, 22 * s);
  rect(p, CIRCLE, px(middle - 10 * s), px(middle + 10 * s), arc.first, arc.second, lines);
  // The masks keep only the arc outside the penalty area; the middle stripe is restored over them.
  const int inner = dir > 0 ? px(goal + 18 * s) - 1 : px(goal - 18 * s) + 1;
  const int near = px(goal + dir * 2 * s);
  const int m1 = dir > 0 ? near : inner, m2 = dir > 0 ? inner : near;
  rect(p, FILLED, px(middle - 10 * s), px(middle + 10 * s), m1, m2, colours.grass);
  rect(p, FILLED, stripe_a, stripe_b, m1, m2, colours.stripe);
  const int mark = px(goal + dir * 12 * s);
  rect(p, LINE, middle, middle, mark, mark, lines);
  const auto goal_area = span(0, 6 * s);
  rect(p, OUTLINE, px(middle - 10 * s), px(middle + 10 * s), dir > 0 ? goal : goal_area.first,
       dir > 0 ? goal_area.second : goal, lines);
  const auto box = span(0, 18 * s);
  rect(p, OUTLINE, px(middle - 22 * s), px(middle + 22 * s), dir > 0 ? goal : box.first, dir > 0 ? box.second : goal,
       lines);
}

}  // namespace

int tactics_screens_draw_pitch(int left, int top, int right, int bottom, int* play_left, int* play_top,
                               int* play_right, int* play_bottom, int horizontal, int16_t area, float scale) {
  if (!colours.made) {
    colours.grass = graphics_rgb(0, 64, 0);
    colours.stripe = graphics_rgb(0, 56, 0);
    colours.made = true;
  }
  const uint16_t lines = area == -1 ? graphics_rgb(0, 128, 0) : graphics_rgb(0, 80, 0);
  const double s = scale;
  const int pl = px(left + 2 * s), pt = px(top + 2 * s), pr = px(right - 2 * s), pb = px(bottom - 2 * s);
  if (play_left) *play_left = pl;
  if (play_top) *play_top = pt;
  if (play_right) *play_right = pr;
  if (play_bottom) *play_bottom = pb;
  const int mx = pl + (pr - pl + 1) / 2, my = pt + (pb - pt + 1) / 2;
  const PITCH_PAINTER p{area};
  p.add(area == -1 ? PANEL_RAISED : PANEL_SUNKEN, left, top, right, bottom, colours.grass);
  // Along-axis coordinates (b) run between the goals, cross-axis ones (a) between the touch lines.
  struct AXES {
    int low, high, play_low, play_high, middle;
  };
  const AXES x{left, right, pl, pr, mx}, y{top, bottom, pt, pb, my};
  const AXES& along = horizontal ? x : y;
  const AXES& across = horizontal ? y : x;
  auto rect = horizontal ? +[](const PITCH_PAINTER& q, int32_t style, int a1, int a2, int b1, int b2, uint16_t c) {
    q.add(style, b1, a1, b2, a2, c);
  }
                         : +[](const PITCH_PAINTER& q, int32_t style, int a1, int a2, int b1, int b2, uint16_t c) {
                             q.add(style, a1, b1, a2, b2, c);
                           };
  const int span = across.high - across.low;
  auto band = [&](int k) { return across.low + k * span / 7; };
  for (int k : {1, 3, 5}) rect(p, FILLED, band(k), band(k + 1), along.low + 1, along.high - 1, colours.stripe);
  rect(p, OUTLINE, across.play_low, across.play_high, along.play_low, along.play_high, lines);
  rect(p, LINE, across.play_low, across.play_high, along.middle, along.middle, lines);
  p.add(CIRCLE, px(mx - 10 * s), px(my - 10 * s), px(mx + 10 * s), px(my + 10 * s), lines);
  add_end(p, rect, along.play_low, 1, across.middle, band(3), band(4), s, lines);
  add_end(p, rect, along.play_high, -1, across.middle, band(3), band(4), s, lines);
  return 1;
}

int tactics_screens_position_point(int32_t flags, int left, int top, int right, int bottom, int* x, int* y,
                                   int centre_in_line) {
  if (!x || !y) {
    ERROR_REPORT();
    return 0;
  }
  const int w = right - left, h = bottom - top;
  if (flags & 0x01) {
    *x = left + w / 2;
    *y = bottom - 10;
    return 1;
  }
  struct LINE_Y {
    int32_t bit;
    int y;
  };
  const LINE_Y rows[] = {{0x02, bottom - h / 12 - 15}, {0x04, bottom - h / 6 - 20}, {0x08, bottom - 2 * h / 6 - 10},
                         {0x10, bottom - 3 * h / 6}, {0x20, bottom - 4 * h / 6},     {0x40, bottom - 5 * h / 6}};
  const LINE_Y* row = nullptr;
  for (const LINE_Y& r : rows)
    if (!row && (flags & r.bit)) row = &r;
  if (!row) {
    ERROR_REPORT();
    return 0;
  }
  *y = row->y;
  struct LANE {
    int32_t bit;
    int four, five;  // eighths without a centre player, tenths with one
  };
  const LANE lanes[] = {{0x080, 1, 1}, {0x100, 3, 3}, {0x200, 0, 5}, {0x400, 5, 7}, {0x800, 7, 9}};
  for (const LANE& lane : lanes) {
    if (!(flags & lane.bit)) continue;
    if (lane.bit == 0x200) *x = left + 5 * w / 10;
    else *x = centre_in_line ? left + lane.five * w / 10 : left + lane.four * w / 8;
    return 1;
  }
  ERROR_REPORT();
  return 0;
}
