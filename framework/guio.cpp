// GUI objects: setting one up from its attributes, drawing it with its markers and arrows,
// pressing, retexting and moving it, and the cache of the pictures objects show.
#include "framework/guio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/area.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/scrman.h"

PICTURE_CACHE picture_cache;

namespace {
// A mask for graphics_draw_mask from rows of '#' (set) and '.' (clear).
std::vector<uint8_t> make_mask(std::initializer_list<const char*> rows) {
  size_t width = std::strlen(*rows.begin());
  std::vector<uint8_t> mask = {static_cast<uint8_t>(width), static_cast<uint8_t>(rows.size())};
  for (const char* row : rows)
    for (size_t x = 0; x < width; ++x) mask.push_back(row[x] == '#' ? 1 : 0);
  return mask;
}

const std::vector<uint8_t>& left_triangle() {
  static const auto mask = make_mask({"...#", "..##", ".###", "####", ".###", "..##", "...#"});
  return mask;
}
const std::vector<uint8_t>& right_triangle() {
  static const auto mask = make_mask({"#...", "##..", "###.", "####", "###.", "##..", "#..."});
  return mask;
}
const std::vector<uint8_t>& up_triangle() {
  static const auto mask = make_mask({"...#...", "..###..", ".#####.", "#######"});
  return mask;
}
const std::vector<uint8_t>& down_triangle() {
  static const auto mask = make_mask({"#######", ".#####.", "..###..", "...#..."});
  return mask;
}
const std::vector<uint8_t>& tick_mask() {
  static const auto mask = make_mask(
      {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."});
  return mask;
}
const std::vector<uint8_t>& outline_triangle() {
  static const auto mask = make_mask({"#.....", "##....", "#.#...", "#..#..", "#...#.", "#....#",
                                      "#...#.", "#..#..", "#.#...", "##....", "#....."});
  return mask;
}
const std::vector<uint8_t>& up_arrow() {
  static const auto mask = make_mask({"...#...", "..###..", ".#####.", "#######", "..###..",
                                      "..###..", "..###..", "..###..", "..###..", "..###.."});
  return mask;
}
const std::vector<uint8_t>& down_arrow() {
  static const auto mask = make_mask({"..###..", "..###..", "..###..", "..###..", "..###..",
                                      "#######", ".#####.", "..###..", "..###..", "...#..."});
  return mask;
}

void copy_text(char* out, const char* text) {
  std::snprintf(out, 256, "%s", text ? text : "");
}

bool is_popup_item(const GUIO& o) {
  return o.area != -1 && o.areas && area_is_popup(o.areas[o.area]);
}

// Lets go of the object's picture: the cache's use count drops when it is the cached one,
// otherwise the object's own copy is freed.
void release_picture(GUIO& o) {
  if (!o.picture) return;
  if (o.picture == picture_cache.picture)
    --picture_cache.use_count;
  else
    picture_free(o.picture);
  o.picture = nullptr;
}

void load_picture(GUIO& o) {
  if (picture_cache.picture && std::strcmp(o.text, picture_cache.name) == 0) {
    o.picture = picture_cache.picture;
    ++picture_cache.use_count;
    return;
  }
  PICTURE* loaded = picture_load(o.text);
  if (!loaded) return;
  o.picture = loaded;
  if (picture_cache.use_count <= 0) {
    picture_free(picture_cache.picture);
    picture_cache.picture = loaded;
    std::snprintf(picture_cache.name, sizeof(picture_cache.name), "%s", o.text);
    picture_cache.use_count = 1;
  }
}

// Where a mask of the given size sits, vertically centred in the object (and 2 pixels lower and
// further right when drawn pressed).
int centred_top(const GUIO& o, int height, int d) { return o.y1 + (o.y2 - height - o.y1 + 1) / 2 + d; }

void draw_popup_arrow(const GUIO& o, uint16_t arrow_colour, int d) {
  const AREA& popup = o.areas[o.popup_area];
  int32_t px = 0, py = 0;
  if (!area_popup_position(popup, px, py)) return;
  int32_t w = popup.x2 - popup.x1, h = popup.y2 - popup.y1;
  const std::vector<uint8_t>* mask = nullptr;
  if (py + h < o.y1)
    mask = &up_triangle();
  else if (py > o.y2)
    mask = &down_triangle();
  else if (px + w < o.x1)
    mask = &left_triangle();
  else if (px > o.x2)
    mask = &right_triangle();
  if (!mask) return;
  int mw = (*mask)[0], mh = (*mask)[1];
  int left;
  if (o.text[0] == 0)
    left = o.x1 + (o.x2 - mw - o.x1 + 1) / 2 + d;
  else if (mask == &left_triangle())
    left = o.x1 + d + 4;
  else
    left = o.x2 - mw + d - 4;
  graphics_draw_mask(left, centred_top(o, mh, d), arrow_colour, mask->data());
}

void draw_markers(const GUIO& o, uint16_t arrow_colour, int d) {
  if (o.flags & guio_tick) {
    const auto& tick = tick_mask();
    graphics_draw_mask(o.x1 + d + 4, centred_top(o, tick[1], d), arrow_colour, tick.data());
  }
  struct MARKER {
    int32_t flag;
    const std::vector<uint8_t>& mask;
    uint16_t colour;
    const char* character;
  };
  const MARKER markers[] = {{guio_outline_triangle, outline_triangle(), colour_orange, "+"},
                            {guio_up_arrow, up_arrow(), colour_orange, ","},
                            {guio_down_arrow, down_arrow(), colour_red, "-"}};
  for (const MARKER& m : markers) {
    if (!(o.flags & m.flag)) continue;
    if (fonts_use_bitmaps()) {
      int mw = m.mask[0], mh = m.mask[1];
      graphics_draw_mask(o.x2 - mw + d - 4, centred_top(o, mh, d), m.colour, m.mask.data());
    } else {
      font_draw_text_in_rect(o.x1 + d, o.y1 + d, o.x2 + d - 4, o.y2 + d, 0x48, 0, o.text_colour,
                             m.character, -1);
    }
  }
}
}  // namespace

const uint8_t* guio_up_triangle_mask() { return up_triangle().data(); }
const uint8_t* guio_down_triangle_mask() { return down_triangle().data(); }

void guio_setup(GUIO& o, AREA* areas, GUIO* objects, int16_t index, const GUIO_ATTRIBUTES& a) {
  o.areas = areas;
  o.objects = objects;
  o.stripe = 0;
  int32_t x1 = a.x1, y1 = a.y1, x2 = a.x2, y2 = a.y2;
  bool diagonal = (a.box_style & 0x400) && !(a.box_style & 0x4000);
  if (!diagonal) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
  }
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, 799);
  y2 = std::min(y2, 599);
  o.column = a.column;
  o.row = a.row;
  o.area = a.area;
  if (is_popup_item(o)) {
    // A pop-up menu item: five blanks before the text, one row more for its menu.
    AREA& menu = areas[a.area];
    std::snprintf(o.text, sizeof(o.text), "     %s", a.text ? a.text : "");
    int32_t width = std::max(font_text_width(a.font, o.text) + 15, 125);
    if (menu.x2 < menu.x1 + width) menu.x2 = menu.x1 + width;
    o.column = 0;
    o.row = menu.rows;
    menu.y2 += font_line_height(a.font) + 6;
    if (menu.rows < 255) ++menu.rows;
    if (o.row % 2 == 1) o.stripe = 1;
  } else {
    copy_text(o.text, a.text);
  }
  o.index = index;
  o.flags = a.flags;
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
  o.fixed_x1 = x1;
  o.fixed_x2 = x2;
  o.fixed_y1 = y1;
  o.fixed_y2 = y2;
  o.box_style = a.box_style;
  o.back_colour = a.back_colour;
  o.press_colour = a.press_colour;
  o.text_colour = a.text_colour;
  o.text_format = a.text_format;
  o.font = a.font;
  o.edit_max = a.edit_max;
  o.code = a.code;
  o.data = a.data;
  o.edit_cursor = -1;
  o.changed = 0;
  o.pressed = 0;
  o.popup_area = -1;
  o.drop_target = -1;
  o.saved_background = nullptr;
  o.picture = nullptr;
  o.time = pump_time;
  o.edit_target = nullptr;
  o.edit_target_size = 0;
  if ((a.flags & guio_edit) && a.text) {
    // The caller's buffer receives every change; it holds at least the longer of its text and
    // the field's limit, and nothing longer is ever written to it.
    o.edit_target = const_cast<char*>(a.text);
    size_t limit = static_cast<size_t>(a.edit_max < 0 ? -static_cast<int64_t>(a.edit_max) : a.edit_max);
    o.edit_target_size = std::min(std::max(std::strlen(a.text), limit), sizeof(o.text) - 1) + 1;
  }
  if ((a.flags & guio_edit) && (a.flags & guio_edit_active))
    o.edit_cursor = static_cast<int32_t>(std::strlen(o.text));
}

GUIO_ATTRIBUTES guio_get_attributes(const GUIO& o) {
  GUIO_ATTRIBUTES a;
  a.flags = o.flags;
  a.x1 = o.x1;
  a.y1 = o.y1;
  a.x2 = o.x2;
  a.y2 = o.y2;
  a.column = o.column;
  a.row = o.row;
  a.box_style = o.box_style;
  a.back_colour = o.back_colour;
  a.press_colour = o.press_colour;
  a.text_format = o.text_format;
  a.font = o.font;
  a.text_colour = o.text_colour;
  a.text = o.text;
  if (is_popup_item(o) && std::strncmp(o.text, "     ", guio_popup_prefix) == 0)
    a.text = o.text + guio_popup_prefix;
  a.edit_max = o.edit_max;
  a.code = o.code;
  a.data = o.data;
  a.area = o.area;
  a.edit_target = o.edit_target;
  return a;
}

namespace {
// One line of text that is not edited, wrapped or masked.
bool is_label(const GUIO& o) {
  return !(o.flags & guio_edit) && !(o.text_format & 0x180) && !std::strchr(o.text, '\n');
}
}  // namespace

void guio_draw(GUIO& o, bool refresh) {
  if (o.stripe) {
    o.stripe = 0;
    o.back_colour = graphics_scale_colour(o.back_colour, 110);
  }
  if (refresh && o.saved_background) {
    picture_free(o.saved_background);
    o.saved_background = nullptr;
  }
  if (!(o.box_style & 0x10) && !o.saved_background)
    o.saved_background = picture_grab(o.x1, o.y1, o.x2, o.y2);
  bool is_picture = (o.flags & guio_picture) != 0;
  if (is_picture && !o.picture) load_picture(o);
  if (o.picture) picture_put(o.x1, o.y1, o.picture);
  uint16_t colour = o.pressed ? o.press_colour : o.back_colour;
  int32_t style = o.box_style;
  if (o.pressed && (style & 0x20) && !(o.flags & guio_no_pressed_look)) style |= 0x40;
  int d = (style & 0x40) ? 2 : 0;
  graphics_draw_box(o.x1, o.y1, o.x2, o.y2, static_cast<uint32_t>(style), colour, o.text_colour);
  uint16_t arrow_colour = o.back_colour == colour_black ? colour_light_grey : colour_black;
  if (o.popup_area != -1 && !(o.flags & guio_no_popup_arrow)) draw_popup_arrow(o, arrow_colour, d);
  draw_markers(o, arrow_colour, d);
  if (is_picture) return;
  char* cut = (o.flags & guio_alternating) ? std::strchr(o.text, 1) : nullptr;
  if (cut) *cut = 0;
  if (o.flags & guio_edit_masked) {
    // A password field: as many stars as characters, never the characters.
    char stars[sizeof(o.text)];
    const size_t n = std::strlen(o.text);
    std::memset(stars, '*', n);
    stars[n] = 0;
    font_draw_text_in_rect(o.x1 + d, o.y1 + d, o.x2 + d, o.y2 + d, o.text_format, o.font,
                           o.text_colour, stars, o.edit_cursor);
  } else if (is_label(o)) {
    // A label that does not fit is drawn narrower or shortened, never cut inside a word.
    char fitted[sizeof(o.text)];
    const int font = font_fit_label(o.font, o.text, o.x2 - o.x1 + 1, fitted, sizeof fitted);
    font_draw_text_in_rect(o.x1 + d, o.y1 + d, o.x2 + d, o.y2 + d, o.text_format, font, o.text_colour,
                           fitted, -1);
  } else {
    font_draw_text_in_rect(o.x1 + d, o.y1 + d, o.x2 + d, o.y2 + d, o.text_format, o.font,
                           o.text_colour, o.text, o.edit_cursor);
  }
  if (cut) *cut = 1;
}

namespace {
// Draws the object again over its saved background and copies it to the screen.
void redraw_in_place(GUIO& o) {
  if (o.saved_background) picture_put(o.x1, o.y1, o.saved_background);
  guio_draw(o, false);
  graphics_update_rect(o.x1, o.y1, o.x2, o.y2);
}

void set_pressed(GUIO& o, int pressed) {
  o.pressed = pressed;
  o.time = pump_time;
  if ((o.box_style & 0x30) && (!(o.flags & guio_no_pressed_look) || o.back_colour != o.press_colour))
    redraw_in_place(o);
  if (o.area == -1 || !o.areas) return;
  AREA& area = o.areas[o.area];
  if (pressed)
    area.pressed_item = o.index;
  else if (area.pressed_item == o.index)
    area.pressed_item = -1;
}
}  // namespace

void guio_press(GUIO& o) { set_pressed(o, 1); }

void guio_release(GUIO& o) { set_pressed(o, 0); }

void guio_set_text(GUIO& o, const char* text, bool redraw) {
  if (!text) {
    error_report("Guio.cpp", __LINE__);
    return;
  }
  if (o.flags & guio_picture) release_picture(o);
  if (text != o.text) copy_text(o.text, text);
  guio_sync_edit_target(o);
  if (redraw && screen_manager.display().drawn) {
    if (o.saved_background) {
      picture_put(o.x1, o.y1, o.saved_background);
      picture_free(o.saved_background);
      o.saved_background = nullptr;
    }
    guio_draw(o, false);
    graphics_update_rect(o.x1, o.y1, o.x2, o.y2);
  }
}

void guio_set_rect(GUIO& o, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
}

void guio_set_fixed_rect(GUIO& o, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  o.fixed_x1 = x1;
  o.fixed_x2 = x2;
  o.fixed_y1 = y1;
  o.fixed_y2 = y2;
}

void guio_sync_edit_target(GUIO& o) {
  if (!(o.flags & guio_edit) || !o.edit_target || o.edit_target_size == 0) return;
  std::snprintf(o.edit_target, o.edit_target_size, "%s", o.text);
}

uint16_t convert_sender_colour(uint16_t pixel, bool sender_is_565) {
  uint32_t red_mask = sender_is_565 ? 0xF800 : 0x7C00;
  uint32_t green_mask = sender_is_565 ? 0x07E0 : 0x03E0;
  uint32_t red = (pixel & red_mask) * 256 / (red_mask + 1);
  uint32_t green = (pixel & green_mask) * 256 / (green_mask + 1);
  uint32_t blue = (pixel & 0x1Fu) * 256 / 0x20;
  return rgb_pack(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue),
                  graphics_is_565());
}

void guio_convert_colours(GUIO& o, bool sender_is_565, int which) {
  if (which & 1) o.back_colour = convert_sender_colour(o.back_colour, sender_is_565);
  if (which & 2) o.press_colour = convert_sender_colour(o.press_colour, sender_is_565);
  if (which & 4) o.text_colour = convert_sender_colour(o.text_colour, sender_is_565);
}

void guio_free_pictures(GUIO& o) {
  picture_free(o.saved_background);
  o.saved_background = nullptr;
  release_picture(o);
}

bool guio_contains(const GUIO& o, int32_t x, int32_t y) {
  return x >= o.x1 && x <= o.x2 && y >= o.y1 && y <= o.y2;
}

void picture_cache_release_unused() {
  if (picture_cache.use_count > 0) return;
  picture_free(picture_cache.picture);
  picture_cache.picture = nullptr;
  picture_cache.name[0] = 0;
  picture_cache.use_count = 0;
}
