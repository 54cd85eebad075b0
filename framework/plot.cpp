// The line graph's bodies: its series and points, positions and label steps along each axis, and
// the grid, frame, captions and polylines drawn as GUI objects.
#include "framework/plot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
void report(int line) { error_report("plot.cpp", line); }

void add_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint16_t colour) {
  screen_manager.display().add_object(guio_plain_text, x1, y1, x2, y2, 0, 0, 0x400, colour, 0, 0, 0,
                                      0, "", 0, 0, 0, -1);
}

// The distance of a value from the axis start in pixels: |length x offset / range|, products
// taken before the division. An axis without a range puts every value at its start.
int32_t axis_offset(int32_t length, int32_t offset, int32_t range) {
  if (range == 0) return 0;
  return static_cast<int32_t>(std::llabs(static_cast<int64_t>(length) * offset / range));
}

// The label step: the smallest whole number below the range whose pixels exceed the threshold.
int32_t label_step(int32_t length, int32_t range, int32_t threshold) {
  if (range <= 1) return 1;
  for (int32_t step = 1; step < range; ++step)
    if (static_cast<int64_t>(step) * length / range > threshold) return step;
  return range;
}
}  // namespace

PLOT::PLOT(int32_t x_from, int32_t y_from, int32_t x_to, int32_t y_to, int32_t series_capacity)
    : x_from_(x_from), y_from_(y_from), x_to_(x_to), y_to_(y_to),
      series_capacity_(std::max(series_capacity, 0)) {}

void PLOT::add_series(int32_t point_capacity, uint16_t colour, const char* name) {
  if (static_cast<int32_t>(series_.size()) >= series_capacity_ || point_capacity < 0) {
    report(__LINE__);
    return;
  }
  series_.push_back(SERIES{{}, point_capacity, colour, name ? name : ""});
}

void PLOT::add_point(int32_t series, int32_t x, int32_t y) {
  if (series < 0 || series >= static_cast<int32_t>(series_.size()) ||
      static_cast<int32_t>(series_[series].points.size()) >= series_[series].capacity) {
    report(__LINE__);
    return;
  }
  series_[series].points.push_back({x, y});
}

int32_t PLOT::x_position(int32_t value) const {
  int32_t offset = axis_offset(right_ - left_, value - x_from_, std::abs(x_to_ - x_from_));
  return x_from_ < x_to_ ? left_ + offset : right_ - offset;
}

int32_t PLOT::y_position(int32_t value) const {
  int32_t offset = axis_offset(bottom_ - top_, value - y_from_, std::abs(y_to_ - y_from_));
  return y_from_ < y_to_ ? top_ + offset : bottom_ - offset;
}

void PLOT::add_labels(bool x_axis) {
  int32_t from = x_axis ? x_from_ : std::min(y_from_, y_to_);
  int32_t to = x_axis ? x_to_ : std::max(y_from_, y_to_);
  int32_t length = x_axis ? right_ - left_ : bottom_ - top_;
  int32_t step = label_step(length, to - from, x_axis ? 15 : 10);
  for (int64_t v = from; v <= to; v += step) {
    char text[20];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(v));
    int32_t value = static_cast<int32_t>(v);
    if (x_axis) {
      int32_t p = x_position(value);
      screen_manager.add_text(p - 10, bottom_, p + 10, bottom_ + 20, 0, 0, 0xC, 1, colour_light_grey, text);
    } else {
      int32_t q = y_position(value);
      screen_manager.add_text(left_ - 20, q - 10, left_, q + 10, 0, 0, 0xC, 1, colour_light_grey, text);
    }
  }
}

void PLOT::draw_axes(const char* x_caption, const char* y_caption) {
  screen_manager.display().add_area(left_, top_, right_, bottom_, std::abs(x_to_ - x_from_), nullptr,
                                    std::abs(y_to_ - y_from_), nullptr, 0x80000, 0, -1);
  add_line(left_, top_, left_, bottom_, colour_blue);
  add_line(left_ - 1, top_ - 1, left_ - 1, bottom_ + 1, colour_blue);
  add_line(left_, top_, right_, top_, colour_blue);
  add_line(left_ - 1, top_ - 1, right_ + 1, top_ - 1, colour_blue);
  add_line(left_, bottom_, right_, bottom_, colour_black);
  add_line(left_ - 1, bottom_ + 1, right_ + 1, bottom_ + 1, colour_black);
  add_line(right_, top_, right_, bottom_, colour_black);
  add_line(right_ + 1, top_ - 1, right_ + 1, bottom_ + 1, colour_black);
  screen_manager.add_text(left_, bottom_ + 20, right_, bottom_ + 30, 0, 0, 0xC, 1, colour_light_grey,
                          x_caption ? x_caption : "");
  screen_manager.add_text(left_, top_ - 20, right_, top_, 0, 0, 1, 1, colour_light_grey,
                          y_caption ? y_caption : "");
  if (x_from_ <= x_to_) add_labels(true);
  add_labels(false);
}

void PLOT::draw(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* x_caption,
                const char* y_caption) {
  left_ = std::min(x1, x2) + 20;
  right_ = std::max(x1, x2);
  top_ = std::min(y1, y2) + 20;
  bottom_ = std::max(y1, y2) - 30;
  draw_axes(x_caption, y_caption);
  for (const SERIES& s : series_) {
    if (s.points.empty()) continue;
    int32_t px = x_position(s.points[0].x), py = y_position(s.points[0].y);
    for (const POINT& point : s.points) {
      int32_t x = x_position(point.x), y = y_position(point.y);
      add_line(px, py, x, y, s.colour);
      add_line(px, py - 1, x, y - 1, s.colour);
      px = x;
      py = y;
    }
  }
}
