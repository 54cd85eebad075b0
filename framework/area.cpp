// Areas of a player's screen: setting one up, laying its items out in weighted cells, scrolling
// with its bar, showing and hiding it, and placing a pop-up menu on the screen.
#include "framework/area.h"

#include <algorithm>
#include <cstdint>

#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/scrman.h"

SCROLL_BAR* current_scroll_bar = nullptr;

namespace {
void report(int line) { error_report("Area.cpp", line); }

void set_weights(uint8_t* weights, int count, const uint8_t* given) {
  // A list is taken only for fewer than 30 cells; otherwise every cell weighs 1, and never more
  // cells than the record holds.
  bool copy = given && count > 0 && count < area_max_cells;
  int n = std::min(count, area_max_cells);
  for (int i = 0; i < n; ++i) weights[i] = copy ? given[i] : 1;
}

// Splits `size` pixels among the cells by weight, from `margin` on.
void split_cells(const uint8_t* weights, int count, int32_t size, int32_t margin, int32_t* first,
                 int32_t* last) {
  int64_t total = 0;
  for (int c = 0; c < count; ++c) total += weights[c];
  int64_t running = 0;
  for (int c = 0; c < count; ++c) {
    // Weights that add up to nothing share the space equally.
    running += total > 0 ? weights[c] : 1;
    int64_t sum = total > 0 ? total : count;
    first[c] = c == 0 ? margin : last[c - 1] + 2;
    last[c] = c == count - 1 ? size + margin - 1 : static_cast<int32_t>(running * size / sum + margin - 1);
  }
}

GUIO& item_at(const AREA& area, int position) { return area.objects[area.items[position]]; }

int32_t first_shown_item_row(const AREA& area) { return item_at(area, area.first_shown).row; }

void put_back(PICTURE*& picture, int32_t x, int32_t y, bool free_it) {
  if (!picture) return;
  picture_put(x, y, picture);
  if (free_it) {
    picture_free(picture);
    picture = nullptr;
  }
}
}  // namespace

void area_setup(AREA& a, AREA* areas, GUIO* objects, int16_t index, int32_t x1, int32_t y1,
                int32_t x2, int32_t y2, int columns, const uint8_t* column_weights, int rows,
                const uint8_t* row_weights, int32_t flags, uint16_t colour, int16_t parent) {
  if (parent != -1) {
    x1 = y1 = x2 = y2 = 0;
    columns = 1;
    rows = 0;
    std::fill(std::begin(a.column_weights), std::end(a.column_weights), 1);
    std::fill(std::begin(a.row_weights), std::end(a.row_weights), 1);
  } else {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
  }
  a.x1 = std::max(x1, 0);
  a.y1 = std::max(y1, 0);
  a.x2 = std::min(x2, 799);
  a.y2 = std::min(y2, 599);
  a.columns = static_cast<uint8_t>(std::clamp(columns, 0, 255));
  a.rows = static_cast<uint8_t>(std::clamp(rows, 0, 255));
  a.flags = flags;
  a.colour = colour;
  a.parent = parent;
  a.index = index;
  a.areas = areas;
  a.objects = objects;
  a.lowest_row = 2147483647;
  a.highest_row = 0;
  a.scroll_bar = SCROLL_BAR{};
  a.requested_first_row = -1;
  a.first_shown = -1;
  a.pressed_item = -1;
  a.shown = 1;
  a.has_scroll_bar = 0;
  a.saved_background = nullptr;
  a.item_count = 0;
  if (!(flags & area_grid_lines)) {
    set_weights(a.column_weights, a.columns, parent == -1 ? column_weights : nullptr);
    set_weights(a.row_weights, a.rows, parent == -1 ? row_weights : nullptr);
  }
}

void area_add_item(AREA& a, int16_t object) {
  if (object == -1 || a.item_count >= area_max_items || (a.flags & area_grid_lines)) return;
  int32_t row = a.objects[object].row;
  a.lowest_row = std::min(a.lowest_row, row);
  a.highest_row = std::max(a.highest_row, row);
  int position = a.item_count;
  while (position > 0 && item_at(a, position - 1).row > row) {
    a.items[position] = a.items[position - 1];
    --position;
  }
  a.items[position] = object;
  ++a.item_count;
}

void area_layout(AREA& a) {
  if (area_is_popup(a)) {
    a.shown = 0;
    if (a.parent >= 0 && a.parent < area_max_items) a.objects[a.parent].popup_area = a.index;
  }
  a.first_shown = 0;
  if ((a.flags & area_grid_lines) || a.columns == 0) return;
  if (a.columns > area_max_cells || a.rows > area_max_cells) {
    report(__LINE__);
    return;
  }
  if (a.rows == 0) return;
  int32_t mx = 2, my = 8;
  if (a.flags & area_no_margins)
    mx = my = 0;
  else if ((a.flags & area_small_margin) || a.rows == 1)
    my = 2;
  int32_t width = a.x2 - a.x1 + 1 - 2 * mx;
  int32_t height = a.y2 - a.y1 + 1 - 2 * my;
  if (a.highest_row + 1 > a.rows) {
    area_add_scroll_bar(a, mx, my);
    width -= 22;
  }
  split_cells(a.column_weights, a.columns, width, mx, a.column_left, a.column_right);
  split_cells(a.row_weights, a.rows, height, my, a.row_top, a.row_bottom);
}

void area_add_scroll_bar(AREA& a, int32_t mx, int32_t my) {
  SCROLL_BAR& b = a.scroll_bar;
  b.x2 = a.x2 - mx;
  b.x1 = b.x2 - 19;
  b.y1 = a.y1 + my;
  b.y2 = a.y2 - my;
  b.track_top = b.y1 + 20;
  b.track_bottom = b.y2 - 20;
  b.position = 0;
  if (a.requested_first_row != -1) {
    int32_t row = std::clamp(a.requested_first_row, 0, a.highest_row);
    for (int p = 0; p < a.item_count; ++p)
      if (item_at(a, p).row >= row) {
        a.first_shown = static_cast<int16_t>(p);
        break;
      }
    b.position = row;
  }
  b.range = a.highest_row - a.rows + 1;
  b.thumb_length = std::max((b.track_bottom - b.track_top + 1) * a.rows / std::max(b.range + a.rows, 1), 10);
  b.thumb_top = b.track_top;
  if (b.range > 0)
    b.thumb_top += (b.track_bottom - b.track_top - b.thumb_length + 1) * b.position / b.range;
  b.thumb_bottom = b.thumb_top + b.thumb_length - 1;
  b.saved_background = nullptr;
  b.pressed_part = 0;
  a.has_scroll_bar = 1;
  current_scroll_bar = &b;
}

bool area_item_is_shown(const AREA& a, int position) {
  if (a.first_shown < 0 || position < a.first_shown || position >= a.item_count) return false;
  // An area with more columns or rows than the grid holds has no cells (its layout refused).
  if (a.columns > area_max_cells || a.rows > area_max_cells) return false;
  const GUIO& o = item_at(a, position);
  int64_t offset = static_cast<int64_t>(o.row) - first_shown_item_row(a);
  if (offset >= a.rows) return false;
  // Items whose cell lies outside the grid are not shown (neither drawn nor hit).
  if (o.fixed_x1 == 0 && (o.column < 0 || o.column >= a.columns)) return false;
  int64_t slot = static_cast<int64_t>(a.lowest_row) + offset;
  if (o.fixed_y1 == 0 && (slot < 0 || slot >= a.rows)) return false;
  return true;
}

void area_place_item(AREA& a, int position) {
  GUIO& o = item_at(a, position);
  int32_t x1 = o.fixed_x1, x2 = o.fixed_x2, y1 = o.fixed_y1, y2 = o.fixed_y2;
  if (o.fixed_x1 == 0) {
    x1 = a.x1 + a.column_left[o.column];
    x2 = a.x1 + a.column_right[o.column];
  }
  if (o.fixed_y1 == 0) {
    int slot = static_cast<int>(a.lowest_row + o.row - first_shown_item_row(a));
    y1 = a.y1 + a.row_top[slot];
    y2 = a.y1 + a.row_bottom[slot];
  }
  guio_set_rect(o, x1, y1, x2, y2);
}

void area_draw(AREA& a, bool refresh) {
  if (a.first_shown == -1) {
    report(__LINE__);
    area_layout(a);
  }
  if (refresh && a.saved_background) {
    picture_free(a.saved_background);
    a.saved_background = nullptr;
  }
  if (area_is_popup(a) && !a.saved_background)
    a.saved_background = picture_grab(a.x1, a.y1, a.x2, a.y2);
  graphics_draw_box(a.x1, a.y1, a.x2, a.y2, static_cast<uint32_t>(a.flags), a.colour, 0);
  if (a.flags & area_grid_lines) {
    for (int i = 1; i < a.rows; ++i) {
      int32_t y = a.y1 + (a.y2 - a.y1 + 1) * i / a.rows;
      graphics_line(a.x1, y, a.x2, y, 2, colour_grey);
    }
    for (int i = 1; i < a.columns; ++i) {
      int32_t x = a.x1 + (a.x2 - a.x1 + 1) * i / a.columns;
      graphics_line(x, a.y1, x, a.y2, 2, colour_grey);
    }
    return;
  }
  if (a.has_scroll_bar && !a.saved_background)
    a.saved_background = picture_grab(a.x1, a.y1, a.x2 - 22, a.y2);
  for (int p = a.first_shown; area_item_is_shown(a, p); ++p) {
    area_place_item(a, p);
    guio_draw(item_at(a, p), refresh);
  }
  if (a.has_scroll_bar) area_draw_scroll_bar(a);
}

void area_draw_scroll_bar(AREA& a) {
  if (!a.has_scroll_bar) {
    report(__LINE__);
    return;
  }
  SCROLL_BAR& b = a.scroll_bar;
  if (!b.saved_background) b.saved_background = picture_grab(b.x1, b.y1, b.x2, b.y2);
  int up = b.pressed_part == 1 ? 2 : 0;
  int down = b.pressed_part == 2 ? 2 : 0;
  graphics_draw_box(b.x1, b.y1, b.x2, b.track_top - 1, up ? 0x70 : 0x30, colour_grey, 0);
  graphics_draw_mask(b.x1 + (20 - 7) / 2 + up, b.y1 + (20 - 4) / 2 + up, colour_black,
                     guio_up_triangle_mask());
  graphics_draw_box(b.x1, b.track_top, b.x2, b.track_bottom, 2, colour_black, 0);
  graphics_draw_box(b.x1, b.thumb_top, b.x2, b.thumb_bottom, 0x30, colour_grey, 0);
  graphics_draw_box(b.x1, b.track_bottom + 1, b.x2, b.y2, down ? 0x70 : 0x30, colour_grey, 0);
  graphics_draw_mask(b.x1 + (20 - 7) / 2 + down, b.track_bottom + 1 + (20 - 4) / 2 + down,
                     colour_black, guio_down_triangle_mask());
}

void area_scroll_by(AREA& a, int32_t delta) {
  if (a.rows == 0 || a.item_count == 0 || a.first_shown < 0) return;
  put_back(a.saved_background, a.x1, a.y1, false);
  int32_t row = first_shown_item_row(a) + delta;
  int position;
  if (delta > 0) {
    position = a.item_count - 1;
    for (int p = a.first_shown + 1; p < a.item_count; ++p)
      if (item_at(a, p).row >= row) {
        position = p;
        break;
      }
  } else {
    position = 0;
    for (int p = a.first_shown; p >= 0; --p)
      if (item_at(a, p).row <= row) {
        position = p;
        break;
      }
    // The first shown row is never cut.
    while (position > 0 && item_at(a, position - 1).row == item_at(a, position).row) --position;
  }
  a.first_shown = static_cast<int16_t>(position);
  for (int p = a.first_shown; area_item_is_shown(a, p); ++p) {
    area_place_item(a, p);
    guio_draw(item_at(a, p), false);
  }
  graphics_update_rect(a.x1, a.y1, a.x2 - 22, a.y2);
  screen_manager.set_area_scroll(a.index, first_shown_item_row(a));
}

void area_show(AREA& a) {
  int32_t x = 0, y = 0;
  if (area_popup_position(a, x, y) && (x != a.x1 || y != a.y1)) area_move_to(a, x, y);
  a.shown = 1;
  area_draw(a, false);
  graphics_update_rect(a.x1, a.y1, a.x2, a.y2);
}

void area_hide(AREA& a) {
  if (!a.shown) return;
  for (int p = std::max<int>(a.first_shown, 0); p < a.item_count; ++p) {
    GUIO& item = item_at(a, p);
    item.pressed = 0;
    if (item.popup_area != -1 && item.popup_area != a.index) area_hide(a.areas[item.popup_area]);
  }
  a.shown = 0;
  put_back(a.saved_background, a.x1, a.y1, true);
  graphics_update_rect(a.x1, a.y1, a.x2, a.y2);
}

namespace {
// A pop-up beside its parent P that would leave the screen on its side opens on the other side of
// P when it fits there.
int32_t beside_on_screen(const GUIO& p, int32_t w, bool right) {
  const int32_t to_right = p.x2 + 3, to_left = p.x1 - w - 3;
  if (right) return to_right + w > 799 && to_left >= 0 ? to_left : to_right;
  return to_left < 0 && to_right + w <= 799 ? to_right : to_left;
}

// What still does not fit lies against the screen's edge, so that it is never moved off it.
int32_t inside(int32_t position, int32_t size, int32_t limit) {
  return std::max(0, std::min(position, limit - size));
}
}  // namespace

bool area_popup_position(const AREA& a, int32_t& x, int32_t& y) {
  if (!area_is_popup(a)) {
    report(__LINE__);
    return false;
  }
  const GUIO& p = a.objects[a.parent];
  int32_t h = a.y2 - a.y1, w = a.x2 - a.x1;
  const AREA* holder = p.area != -1 ? &a.areas[p.area] : nullptr;
  if (holder && area_is_popup(*holder) && !(holder->flags & area_popup_below)) {
    // Cascading menus open beside the item, on the side the holding menu opened to.
    y = h + p.y1 < 600 ? p.y1 : std::max(0, p.y2 - h);
    const GUIO& holder_parent = a.objects[holder->parent];
    x = beside_on_screen(p, w, holder_parent.x2 < holder->x1);
  } else if (a.flags & area_popup_below) {
    y = p.y2 + h + 3 < 600 ? p.y2 + 3 : p.y1 - h - 3;
    x = p.x1 <= 400 ? p.x1 : p.x2 - w;
  } else {
    y = p.y1;
    if ((a.flags & area_popup_align_bottom) ||
        (h + p.y1 >= 600 && !(a.flags & area_popup_align_top)))
      y = std::max(0, p.y2 - h);
    bool right = (p.x1 <= 400 || (a.flags & area_popup_right)) && !(a.flags & area_popup_left);
    x = beside_on_screen(p, w, right);
  }
  x = inside(x, w, 799);
  y = inside(y, h, 599);
  return true;
}

namespace {
// The offset that keeps [low, high] inside [0, limit]; cut (after the error report) when needed.
int32_t offset_on_screen(int32_t offset, int32_t low, int32_t high, int32_t limit) {
  if (low + offset < 0) {
    report(__LINE__);
    return -low;
  }
  if (high + offset > limit) {
    report(__LINE__);
    return limit - high;
  }
  return offset;
}
}  // namespace

void area_move_to(AREA& a, int32_t x, int32_t y) {
  int32_t dx = offset_on_screen(x - a.x1, a.x1, a.x2, 799);
  int32_t dy = offset_on_screen(y - a.y1, a.y1, a.y2, 599);
  a.x1 += dx;
  a.x2 += dx;
  a.y1 += dy;
  a.y2 += dy;
}

void area_set_first_row(AREA& a, int32_t row) {
  a.requested_first_row = std::clamp(row, 0, std::max(a.highest_row - a.rows + 1, 0));
}

int32_t area_first_shown_row(const AREA& a) {
  if (!a.has_scroll_bar || a.first_shown < 0 || a.first_shown >= a.item_count) return 0;
  return first_shown_item_row(a);
}

void area_convert_colour(AREA& a, bool sender_is_565) {
  a.colour = convert_sender_colour(a.colour, sender_is_565);
}

void area_free_pictures(AREA& a) {
  picture_free(a.saved_background);
  a.saved_background = nullptr;
  picture_free(a.scroll_bar.saved_background);
  a.scroll_bar.saved_background = nullptr;
  if (current_scroll_bar == &a.scroll_bar) current_scroll_bar = nullptr;
}
