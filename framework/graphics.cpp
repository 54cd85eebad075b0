// The graphics back end: the window, the back buffer in memory, the pixel format and the named
// colours, the clip rule, the copy to the window and the cursors.
#include "framework/graphics.h"

#include <algorithm>
#include <vector>

#include "framework/font.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/message_box_drawn.h"
#include "framework/screenshot.h"
#include "platform/system.h"
#include "platform/video.h"

const PIXEL_FORMAT pixel_format_565{32, 0x40, 0, 16, 0xF800, 0x07E0, 0x001F, 0};
const PIXEL_FORMAT pixel_format_555{32, 0x40, 0, 16, 0x7C00, 0x03E0, 0x001F, 0};

uint16_t colour_black, colour_white, colour_light_grey, colour_red, colour_dark_red, colour_orange,
    colour_brown, colour_yellow, colour_light_yellow, colour_green, colour_dark_green, colour_cyan,
    colour_light_cyan, colour_blue, colour_sky_blue, colour_navy, colour_dark_navy, colour_purple,
    colour_dark_purple, colour_rose, colour_grey, colour_pale_grey, colour_silver, colour_dark_grey,
    colour_teal;

int32_t screen_updated = 0;

namespace {
bool ready = false;
bool first_setup = true;
bool want_rgb555 = false;
std::vector<uint16_t> back_buffer;
int screen_width = 0;
int screen_height = 0;
int init_flags = 0;
PIXEL_FORMAT screen_format = pixel_format_565;
int full_screen = 0;
int cursor_type = -1;
int cursor_hiding = 0;

const char* const full_screen_failure =
    "Unable to initialise the graphics in full screen mode - please ensure that a display is "
    "running and that SDL's video driver can open a window on it (SDL_VIDEODRIVER names the "
    "driver)";
const char* const windowed_failure =
    "Unable to initialise the graphics in windowed mode - please ensure that a display is running "
    "and that SDL's video driver can open a window of 800 x 600 pixels on it (SDL_VIDEODRIVER "
    "names the driver)";

// One 8-bit channel of a pixel: (pixel AND mask) x 256 / (mask + 1).
uint8_t channel(uint16_t pixel, uint32_t mask) {
  return static_cast<uint8_t>((static_cast<uint32_t>(pixel & mask) * 256u) / (mask + 1u));
}

int clamp_channel(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

void install_window_callbacks() {
  window_callbacks.restore_surfaces = graphics_restore_surfaces;
  window_callbacks.apply_cursor = graphics_apply_cursor;
}

// The window and the back buffer for the requested mode; false when the system refuses.
bool open_screen(int width, int height, bool full, const char* title) {
  platform::FrameFormat format =
      want_rgb555 ? platform::FrameFormat::rgb555 : platform::FrameFormat::rgb565;
  if (!platform::video_open(width, height, full, format, title)) return false;
  back_buffer.assign(static_cast<size_t>(width) * height, 0);
  screen_width = width;
  screen_height = height;
  screen_format = want_rgb555 ? pixel_format_555 : pixel_format_565;
  return true;
}
}  // namespace

int graphics_init(int width, int height, int flags, int font_set, int full, const char* title) {
  ready = false;
  if (first_setup) {
    first_setup = false;
    if (cursor_type != 1) graphics_set_cursor_type(1);
  }
  if (width <= 0 || height <= 0 || !open_screen(width, height, full != 0, title)) {
    char text[300];
    gui_message_box("Error", lang_format(text, full ? full_screen_failure : windowed_failure));
    return 0;
  }
  init_flags = flags;
  install_window_callbacks();
  // The cursor shapes exist only now that the window does.
  platform::video_set_cursor(cursor_type);
  ready = true;
  graphics_init_colours();
  if (!fonts_load_all(font_set)) {
    gui_message_box("Error", "Unable to load the fonts");
    return 0;
  }
  graphics_fill_rect(0, 0, width - 1, height - 1, 0, colour_black);
  graphics_update_rect(0, 0, width - 1, height - 1);
  full_screen = full;
  message_box_set_drawn(drawn_message_box);
  return 1;
}

void graphics_shutdown() {
  if (ready) screenshot_at_exit();
  message_box_set_drawn(nullptr);
  if (window_callbacks.restore_surfaces == graphics_restore_surfaces)
    window_callbacks.restore_surfaces = nullptr;
  if (window_callbacks.apply_cursor == graphics_apply_cursor) window_callbacks.apply_cursor = nullptr;
  platform::video_close();
  back_buffer.clear();
  back_buffer.shrink_to_fit();
  screen_width = screen_height = 0;
  ready = false;
  first_setup = true;
  cursor_type = -1;
  fonts_free_bitmaps();
}

void graphics_restore_surfaces() {
  if (ready) platform::video_present(back_buffer.data(), screen_width, 0, 0, screen_width, screen_height);
}

int graphics_is_full_screen() { return full_screen; }
bool graphics_ready() { return ready; }
void graphics_use_rgb555(bool on) { want_rgb555 = on; }

bool graphics_clip_rect(int x1, int y1, int x2, int y2, int out[4]) {
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int right = std::max(x1, x2), bottom = std::max(y1, y2);
  bool inside = true;
  if (left < 0) left = 0, inside = false;
  if (top < 0) top = 0, inside = false;
  if (right > screen_width - 1) right = screen_width - 1, inside = false;
  if (bottom > screen_height - 1) bottom = screen_height - 1, inside = false;
  out[0] = left;
  out[1] = top;
  out[2] = right;
  out[3] = bottom;
  return inside;
}

bool graphics_copy_hides_cursor(int x1, int y1, int x2, int y2) {
  if (!cursor_hiding) return false;
  int overlap_width = std::min(x2, mouse_x + 15) - std::max(x1, mouse_x - 5);
  int overlap_height = std::min(y2, mouse_y + 15) - std::max(y1, mouse_y - 5);
  return overlap_width > 0 && overlap_height > 0;
}

void graphics_update_rect(int x1, int y1, int x2, int y2) {
  int r[4];
  if (!ready || !graphics_clip_rect(x1, y1, x2, y2, r)) return;
  // The system draws the cursor over the window, so a copy never has to hide it.
  platform::video_present(back_buffer.data(), screen_width, r[0], r[1], r[2] - r[0] + 1,
                          r[3] - r[1] + 1);
  screen_updated = 1;
}

uint16_t* graphics_back_buffer() { return ready ? back_buffer.data() : nullptr; }
int graphics_width() { return screen_width; }
int graphics_height() { return screen_height; }
int graphics_pitch() { return screen_width; }

uint16_t graphics_read_pixel(int x, int y) {
  if (!ready || x < 0 || y < 0 || x >= screen_width || y >= screen_height) return 0;
  return back_buffer[static_cast<size_t>(y) * screen_width + x];
}

const PIXEL_FORMAT& graphics_pixel_format() { return screen_format; }

bool graphics_is_565(const PIXEL_FORMAT* format) {
  return (format ? format : &screen_format)->green_mask == 0x7E0;
}

uint16_t rgb_pack(int red, int green, int blue, bool rgb565) {
  unsigned r = static_cast<unsigned>(clamp_channel(red)), g = static_cast<unsigned>(clamp_channel(green)),
           b = static_cast<unsigned>(clamp_channel(blue));
  if (rgb565) return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

uint16_t graphics_rgb(int red, int green, int blue, const PIXEL_FORMAT* format) {
  if (!ready) return 0;
  return rgb_pack(red, green, blue, graphics_is_565(format));
}

void graphics_split_colour(uint16_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue,
                           const PIXEL_FORMAT* format) {
  const PIXEL_FORMAT& f = format ? *format : screen_format;
  if (red) *red = channel(pixel, f.red_mask);
  if (green) *green = channel(pixel, f.green_mask);
  if (blue) *blue = channel(pixel, f.blue_mask);
}

uint16_t graphics_scale_colour(uint16_t pixel, int percent, const PIXEL_FORMAT* format) {
  uint8_t r, g, b;
  graphics_split_colour(pixel, &r, &g, &b, format);
  auto scale = [percent](int c) { return std::min(255, c * percent / 100); };
  return rgb_pack(scale(r), scale(g), scale(b), graphics_is_565(format));
}

void graphics_init_colours() {
  bool six = graphics_is_565();
  colour_black = 0x0000;
  colour_white = six ? 0xFFFF : 0x7FFF;
  colour_light_grey = six ? 0xE71C : 0x739C;
  colour_red = six ? 0xF800 : 0x7C00;
  colour_dark_red = six ? 0x8000 : 0x4000;
  colour_orange = six ? 0xFC00 : 0x7E00;
  colour_brown = six ? 0x8200 : 0x4100;
  colour_yellow = six ? 0xFFE0 : 0x7FE0;
  colour_light_yellow = six ? 0xFFF0 : 0x7FF0;
  colour_green = graphics_rgb(0, 128, 0);
  colour_dark_green = graphics_rgb(0, 64, 0);
  colour_cyan = graphics_rgb(0, 255, 255);
  colour_light_cyan = graphics_rgb(128, 255, 255);
  colour_blue = graphics_rgb(0, 0, 255);
  colour_sky_blue = graphics_rgb(0, 128, 255);
  colour_navy = graphics_rgb(0, 0, 128);
  colour_dark_navy = graphics_rgb(0, 0, 96);
  colour_purple = graphics_rgb(128, 0, 128);
  colour_dark_purple = graphics_rgb(64, 0, 64);
  colour_rose = graphics_rgb(128, 64, 64);
  colour_grey = graphics_rgb(128, 128, 128);
  colour_pale_grey = graphics_rgb(224, 224, 224);
  colour_silver = graphics_rgb(192, 192, 192);
  colour_dark_grey = graphics_rgb(64, 64, 64);
  colour_teal = graphics_rgb(0, 128, 128);
}

int graphics_cursor_type() { return cursor_type; }

void graphics_set_cursor_type(int type) {
  if (type == cursor_type) return;
  cursor_type = type;
  platform::video_set_cursor(type);
}

void graphics_apply_cursor() {
  if (cursor_type >= 0 && cursor_type <= 2 && platform::video_cursor() != cursor_type)
    platform::video_set_cursor(cursor_type);
}

void graphics_set_cursor_hiding(int on) { cursor_hiding = on; }
