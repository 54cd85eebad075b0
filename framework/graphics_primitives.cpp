// Drawing primitives into the back buffer: lines, rectangles, circles, darkening, fading, masks,
// the progress panel. Only the fade and the progress panel copy to the window themselves.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/picture.h"

namespace {
void (*progress_dim)() = nullptr;

// The darkening table: one entry per pixel value, for the packing it was built for.
std::vector<uint16_t> darken_table;
bool darken_table_565 = true;

uint16_t* pixel_at(int x, int y) {
  return graphics_back_buffer() + static_cast<size_t>(y) * graphics_pitch() + x;
}

bool on_screen(int x, int y) {
  return x >= 0 && y >= 0 && x < graphics_width() && y < graphics_height();
}

// A dotted line draws 4 pixels and skips 2, counted from its first pixel.
bool dot_drawn(int style, int k) { return style == 2 || k % 6 < 4; }

void straight_line(int x1, int y1, int x2, int y2, int style, uint16_t colour) {
  if (y1 == y2) {
    int left = std::min(x1, x2), right = std::max(x1, x2);
    uint16_t* p = pixel_at(left, y1);
    for (int k = 0; k <= right - left; ++k)
      if (dot_drawn(style, k)) p[k] = colour;
  } else {
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int k = 0; k <= bottom - top; ++k)
      if (dot_drawn(style, k)) *pixel_at(x1, top + k) = colour;
  }
}

// Bresenham, stepping along the longer axis from the lower (or left) end.
void sloped_line(int x1, int y1, int x2, int y2, int style, uint16_t colour) {
  bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
  if (steep ? y1 > y2 : x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  int major = steep ? y2 - y1 : x2 - x1;
  int minor = std::abs(steep ? x2 - x1 : y2 - y1);
  int minor_step = (steep ? x2 > x1 : y2 > y1) ? 1 : -1;
  int d = 2 * minor - major;
  int x = x1, y = y1;
  for (int k = 0; k <= major; ++k) {
    if (dot_drawn(style, k)) *pixel_at(x, y) = colour;
    if (d < 0) {
      d += 2 * minor;
    } else {
      (steep ? x : y) += minor_step;
      d += 2 * (minor - major);
    }
    (steep ? y : x) += 1;
  }
}

void build_darken_table() {
  bool six = graphics_is_565();
  if (!darken_table.empty() && darken_table.back() != 0 && darken_table_565 == six) return;
  darken_table.resize(65536);
  for (uint32_t v = 0; v < 65536; ++v) {
    uint8_t r, g, b;
    graphics_split_colour(static_cast<uint16_t>(v), &r, &g, &b);
    darken_table[v] = rgb_pack(r * 6 / 10, g * 6 / 10, b * 6 / 10, six);
  }
  darken_table_565 = six;
}

// Scales a pixel for the fade: red and green as graphics_scale_colour does, blue computed straight
// into its five bits.
uint16_t fade_scale(uint16_t pixel, int percent) {
  uint8_t r, g, b;
  graphics_split_colour(pixel, &r, &g, &b);
  bool six = graphics_is_565();
  uint16_t packed = rgb_pack(std::min(255, r * percent / 100), std::min(255, g * percent / 100), 0, six);
  return static_cast<uint16_t>(packed | std::min(31, b * percent / 800));
}

// The colour of a box's edges and separators: the given one, or navy for 0.
uint16_t base_colour(uint16_t colour) { return colour ? colour : colour_navy; }

void gradient(int x1, int y1, int x2, int y2, bool across, uint16_t colour) {
  int span = across ? x2 - x1 : y2 - y1;
  for (int k = 0; k <= span; ++k) {
    // A box one pixel across has no room to fade: it keeps the full colour.
    int percent = span > 0 ? 100 - 100 * k / span : 100;
    uint16_t c = graphics_scale_colour(colour, percent);
    if (across)
      graphics_line(x1 + k, y1, x1 + k, y2, 2, c);
    else
      graphics_line(x1, y1 + k, x2, y1 + k, 2, c);
  }
}

void bevel(int x1, int y1, int x2, int y2, uint32_t style, uint16_t colour) {
  int rings = (x2 - x1 >= 50 && y2 - y1 >= 50 && y2 < 100 && (style & 0x10)) ? 4 : 2;
  uint16_t base = base_colour(colour);
  for (int i = 0; i < rings; ++i) {
    int a = 66 * (i + 1) / rings;
    uint16_t light = graphics_scale_colour(base, 100 + a);
    uint16_t dark = graphics_scale_colour(base, 100 - a);
    if (style & 0x40) std::swap(light, dark);
    int left = x1 + rings - 1 - i, top = y1 + rings - 1 - i;
    int right = x2 - rings + 1 + i, bottom = y2 - rings + 1 + i;
    graphics_line(left, top, right, top, 2, light);
    graphics_line(left, top, left, bottom, 2, light);
    graphics_line(right, bottom, left + 1, bottom, 2, dark);
    graphics_line(right, bottom, right, top + 1, 2, dark);
  }
}

void box_interior(int x1, int y1, int x2, int y2, uint32_t style, uint16_t colour) {
  if (style & 0x2)
    graphics_darken_rect(x1, y1, x2, y2);
  else if (style & 0x10)
    (style & 0x10000) ? graphics_circle(x1, y1, x2, y2, 4, colour)
                      : graphics_fill_rect(x1, y1, x2, y2, 0, colour);
  else if (style & 0x4)
    gradient(x1, y1, x2, y2, true, colour);
  else if (style & 0x8)
    gradient(x1, y1, x2, y2, false, colour);
}

void box_border(int x1, int y1, int x2, int y2, uint32_t style, uint16_t colour, uint16_t colour2) {
  int line_style = (style & 0x2000) ? 1 : 2;
  if (style & 0x20) {
    if (style & 0x10000)
      graphics_circle(x1, y1, x2, y2, line_style, colour2);
    else if (style & 0x200)
      graphics_fill_rect(x1, y1, x2, y2, line_style, colour);
    else
      bevel(x1, y1, x2, y2, style, colour);
  } else if (style & 0x80) {
    graphics_line(x1 + 2, y2, x2 - 2, y2, 1, graphics_scale_colour(base_colour(colour), 90));
  } else if (style & 0x400) {
    if (style & 0x4000) {
      int y = (style & 0x8000) ? y1 : y1 + (y2 - y1) / 2;
      graphics_line(x1, y, x2, y, line_style, colour);
    } else {
      graphics_line(x1, y1, x2, y2, line_style, colour);
    }
  }
}
}  // namespace

void graphics_line(int x1, int y1, int x2, int y2, int style, uint16_t colour) {
  int r[4];
  if (!graphics_ready() || !graphics_clip_rect(x1, y1, x2, y2, r)) return;
  if (x1 == x2 || y1 == y2)
    straight_line(x1, y1, x2, y2, style, colour);
  else
    sloped_line(x1, y1, x2, y2, style, colour);
}

void graphics_fill_rect(int x1, int y1, int x2, int y2, int style, uint16_t colour) {
  if (!graphics_ready()) return;
  if (style & 3) {
    int line_style = (style & 1) ? 1 : 2;
    graphics_line(x1, y1, x2, y1, line_style, colour);
    graphics_line(x2, y1, x2, y2, line_style, colour);
    graphics_line(x2, y2, x1, y2, line_style, colour);
    graphics_line(x1, y2, x1, y1, line_style, colour);
    return;
  }
  int r[4];
  if (!graphics_clip_rect(x1, y1, x2, y2, r)) return;
  for (int y = r[1]; y <= r[3]; ++y) std::fill(pixel_at(r[0], y), pixel_at(r[2], y) + 1, colour);
}

void graphics_draw_box(int x1, int y1, int x2, int y2, uint32_t style, uint16_t colour,
                       uint16_t colour2) {
  if (!graphics_ready()) return;
  if (style & 0x20000) x2 -= 2, y2 -= 2;
  if (style & 0x40000) x1 += 2, y1 += 2;
  if (style & 0x1000) colour = graphics_read_pixel(x1, y1);
  box_interior(x1, y1, x2, y2, style, colour);
  box_border(x1, y1, x2, y2, style, colour, colour2);
  if (style & 0x1000000) {
    int middle = y1 + (y2 - y1) / 2;
    uint16_t base = base_colour(colour);
    graphics_line(x1 + 2, middle, x2 - 2, middle, 2, graphics_scale_colour(base, 66));
    graphics_line(x1 + 2, middle + 1, x2 - 2, middle + 1, 2, graphics_scale_colour(base, 133));
  }
  if (style & 0x800) graphics_fill_rect(x1 - 1, y1 - 1, x2 + 1, y2 + 1, 2, colour_yellow);
}

void graphics_circle(int x1, int y1, int x2, int y2, int style, uint16_t colour) {
  if (!graphics_ready()) return;
  int cx = x1 + 1 + (x2 - x1 - 1) / 2;
  int cy = y1 + 1 + (y2 - y1 - 1) / 2;
  int radius = (y2 - y1 - 1) / 2;
  bool filled = style & 4;
  bool solid = filled || (style & 2);
  int rows = y2 - y1 + 1;
  std::vector<int> row_left(static_cast<size_t>(std::max(rows, 0)), x2 + 1);
  std::vector<int> row_right(static_cast<size_t>(std::max(rows, 0)), x1 - 1);
  auto plot = [&](int x, int y) {
    if (x < x1 || x > x2 || y < y1 || y > y2 || !on_screen(x, y)) return;
    if (filled) {
      int row = y - y1;
      row_left[row] = std::min(row_left[row], x);
      row_right[row] = std::max(row_right[row], x);
    } else {
      *pixel_at(x, y) = colour;
    }
  };
  auto plot_eight = [&](int x, int y) {
    plot(cx + x, cy + y), plot(cx - x, cy + y), plot(cx + x, cy - y), plot(cx - x, cy - y);
    plot(cx + y, cy + x), plot(cx - y, cy + x), plot(cx + y, cy - x), plot(cx - y, cy - x);
  };
  int x = 0, y = radius, d = 3 - 2 * radius, step = 0;
  while (x < y) {
    if (solid || step % 6 < 4) plot_eight(x, y);
    ++step;
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  if (y != 0 && (solid || step % 6 < 4)) {
    plot(cx + y, cy + y), plot(cx - y, cy + y), plot(cx + y, cy - y), plot(cx - y, cy - y);
  }
  if (!filled) return;
  for (int row = 0; row < rows; ++row)
    if (row_left[row] <= row_right[row])
      graphics_line(row_left[row], y1 + row, row_right[row], y1 + row, 2, colour);
}

void graphics_darken_rect(int x1, int y1, int x2, int y2) {
  int r[4];
  if (!graphics_ready() || !graphics_clip_rect(x1, y1, x2, y2, r)) return;
  build_darken_table();
  for (int y = r[1]; y <= r[3]; ++y)
    for (uint16_t* p = pixel_at(r[0], y); p <= pixel_at(r[2], y); ++p) *p = darken_table[*p];
}

void graphics_fade_rect(int x1, int y1, int x2, int y2, int steps, void (*between_frames)()) {
  int r[4];
  if (!graphics_ready() || steps == 0 || !graphics_clip_rect(x1, y1, x2, y2, r)) return;
  PICTURE* grabbed = picture_grab(r[0], r[1], r[2], r[3]);
  if (!grabbed) return;
  int n = std::abs(steps);
  // One ramp of n + 1 pixels for each distinct pixel value of the area.
  std::vector<int32_t> ramp_of(65536, -1);
  std::vector<uint16_t> ramps;
  size_t count = static_cast<size_t>(grabbed->width) * grabbed->height;
  for (size_t i = 0; i < count; ++i) {
    uint16_t value = grabbed->pixels[i];
    if (ramp_of[value] >= 0) continue;
    ramp_of[value] = static_cast<int32_t>(ramps.size());
    for (int k = 0; k <= n; ++k) {
      int percent = steps > 0 ? 100 * k / n : 100 * (n - k) / n;
      ramps.push_back(fade_scale(value, percent));
    }
  }
  for (int k = 0; k <= n; ++k) {
    const uint16_t* source = grabbed->pixels;
    for (int y = r[1]; y <= r[3]; ++y)
      for (uint16_t* p = pixel_at(r[0], y); p <= pixel_at(r[2], y); ++p, ++source)
        *p = ramps[static_cast<size_t>(ramp_of[*source]) + static_cast<size_t>(k)];
    graphics_update_rect(r[0], r[1], r[2], r[3]);
    if (between_frames) between_frames();
  }
  picture_free(grabbed);
}

void graphics_draw_mask(int x, int y, uint16_t colour, const uint8_t* mask) {
  int r[4];
  if (!graphics_ready() || !mask || mask[0] == 0 || mask[1] == 0) return;
  int width = mask[0], height = mask[1];
  if (!graphics_clip_rect(x, y, x + width - 1, y + height - 1, r)) return;
  const uint8_t* bits = mask + 2;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      if (bits[row * width + column]) *pixel_at(x + column, y + row) = colour;
}

void graphics_set_progress_dim(void (*dim)()) { progress_dim = dim; }

int graphics_show_progress(const char* text, int count, int total) {
  if (!graphics_ready()) return 0;
  pump_messages();
  if (!text) return 0;
  if (count == 0 && progress_dim) progress_dim();
  graphics_draw_box(100, 555, 790, 590, 0x30, colour_grey, 0);
  if (total >= 1 && count <= total) {
    font_draw_text_in_rect(120, 565, 250, 580, 0xC, 1, colour_light_grey, text, -1);
    graphics_draw_box(270, 565, 770, 580, 0x60, colour_grey, 0);
    graphics_fill_rect(272, 567, 272 + static_cast<int>(int64_t{count} * 496 / total), 578, 0,
                       colour_navy);
  } else {
    font_draw_text_in_rect(120, 565, 770, 580, 0xC, 1, colour_light_grey, text, -1);
  }
  graphics_update_rect(100, 555, 790, 590);
  return 1;
}

int rect_overlap_area(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                      int bottom2) {
  int w = std::min(right1, right2) - std::max(left1, left2);
  int h = std::min(bottom1, bottom2) - std::max(top1, top2);
  return (w > 0 && h > 0) ? w * h : 0;
}
