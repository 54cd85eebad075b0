// Local input: turns what the window's events left in the input state into one event for the
// screen loop, the index of the object clicked, chosen, edited or dropped, or -1.
#include <algorithm>
#include <cstring>
#include <string>

#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/picture.h"
#include "framework/utils.h"

int32_t cursor_choice = 0;
int32_t animate_second_time = 0;
int32_t animate_tenth_time = 0;

namespace {
void report(int line) { error_report("display.cpp", line); }

constexpr int key_tab = 9;
constexpr int key_return = 13;
constexpr int key_backspace = 8;
constexpr int key_left = 37;
constexpr int key_right = 39;
constexpr int key_delete = 46;
// Menus open and close this long after their item is pressed or released.
constexpr int32_t submenu_delay_ms = 300;

bool mouse_inside(const GUIO& o) { return guio_contains(o, mouse_x, mouse_y); }

int button_of(const GUIO& o) { return (o.flags & guio_right_button) ? 1 : 0; }

bool is_scanned_area(const AREA& a) { return a.shown && !area_is_popup(a); }


// Puts the edited copy into the object and shows it; the keys that made the change are used up.
void show_edit(GUIO& o, const char* copy, bool clear_keys = true) {
  guio_set_text(o, copy, true);
  if (clear_keys) {
    last_key = 0;
    last_char = 0;
  }
}

void draw_and_copy(GUIO& o) {
  guio_draw(o, false);
  graphics_update_rect(o.x1, o.y1, o.x2, o.y2);
}

// A one-line field takes text up to its width less 10 pixels; a field whose text wraps (text
// format 0x100) takes it while its lines fit the field's height.
bool edit_text_fits(const GUIO& o, const char* text) {
  if (!(o.text_format & 0x100)) return font_text_width(o.font, text) <= o.x2 - o.x1 - 10;
  int lines = font_text_lines(o.font, text, o.x2 - o.x1 + 1, 1);
  return lines * font_line_height(o.font) <= o.y2 - o.y1 + 1;
}

void start_editing(GUIO& o) {
  o.edit_cursor = static_cast<int32_t>(std::strlen(o.text));
  o.changed = 0;
}
}  // namespace

bool display_edit_refuses(unsigned char c, int32_t flags) {
  if (c < 32 || std::strchr("\"*/<>[]{|}~", c)) return true;
  if ((c == ':' || c == '\\') && !(flags & guio_edit_path_chars)) return true;
  if (c == '?' && !(flags & guio_edit_question)) return true;
  return false;
}

int16_t DISPLAY::get_input() {
  // Whichever way the poll ends, the buttons it saw count as seen.
  struct BUTTONS_SEEN {
    ~BUTTONS_SEEN() { mouse_buttons_seen(); }
  } buttons_seen;
  cursor_choice = 0;
  if (hot_key_object != -1 && hot_key != 0 && last_char == hot_key) {
    graphics_set_cursor_type(0);
    last_char = 0;
    return hot_key_object;
  }
  int16_t* click_objects[2] = {&left_click_object, &right_click_object};
  for (int button = 0; button < 2; ++button) {
    if (!click_latches[button]) continue;
    click_latches[button] = 0;
    if (*click_objects[button] == -1) continue;
    graphics_set_cursor_type(0);
    int16_t result = *click_objects[button];
    *click_objects[button] = -1;
    return result;
  }
  animate();
  int16_t result = 0;
  switch (input_mode) {
    case input_normal: result = hit_test(); break;
    case input_menus: result = menu_input(); break;
    case input_thumb_drag: result = thumb_drag(); break;
    case input_object_drag: result = object_drag(); break;
    default: report(__LINE__); result = 0; break;
  }
  graphics_set_cursor_type(cursor_choice);
  return result;
}

void DISPLAY::animate() {
  int32_t now = static_cast<int32_t>(utils_clock());
  auto due = [now](int32_t& last, int32_t interval) {
    if (now < last || static_cast<int64_t>(now) - last >= interval) {
      last = now;
      return true;
    }
    return false;
  };
  bool second = due(animate_second_time, 1000);
  bool tenth = due(animate_tenth_time, 100);
  if (!second && !tenth) return;
  for (int i = 0; i < object_count; ++i) {
    GUIO& o = object_table[i];
    if ((o.flags & guio_alternating) && second) {
      const char* separator = std::strchr(o.text, 1);
      std::string shown(o.text, separator ? separator - o.text : std::strlen(o.text));
      std::string hidden = separator ? std::string(separator + 1) : std::string();
      if (shown != hidden) {
        std::string swapped = hidden + '\1' + shown;
        guio_set_text(o, swapped.c_str(), false);
        redraw(o.x1, o.y1, o.x2, o.y2);
      }
    }
    if ((o.flags & guio_flashing) && tenth) {
      std::swap(o.back_colour, o.text_colour);
      if (drawn) redraw(o.x1, o.y1, o.x2, o.y2);
    }
  }
}

// ---- mode 0: the hit test ----

int16_t DISPLAY::hit_test() {
  int16_t result = -1;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 0; i < object_draw_count; ++i) {
      int16_t index = object_draw_list[i];
      if (hit_object(index, pass, result)) return index;
    }
    for (int i = 0; i < area_draw_count; ++i) {
      AREA& a = area_table[area_draw_list[i]];
      if (!is_scanned_area(a)) continue;
      for (int p = a.first_shown; area_item_is_shown(a, p); ++p) {
        a.cursor = static_cast<int16_t>(p);
        if (hit_object(a.items[p], pass, result)) return a.items[p];
      }
      if (pass == 1 && a.has_scroll_bar) scroll_bar_click(a.index);
    }
  }
  if (result == -1) return -1;
  GUIO& o = object_table[result];
  if (o.popup_area != -1) {
    area_show(area_table[o.popup_area]);
    input_mode = input_menus;
    open_popup = o.popup_area;
    mouse_buttons[0] = 0;
    return o.code ? result : -1;
  }
  if (o.flags & guio_draggable) {
    input_mode = input_object_drag;
    drag_mouse_x = mouse_x;
    drag_mouse_y = mouse_y;
    drag_object = result;
    drag_x1 = o.x1;
    drag_y1 = o.y1;
    drag_x2 = o.x2;
    drag_y2 = o.y2;
    return -1;
  }
  return result;
}

// One object of the hit test's scan. True when an edit field finished a change: it is the event.
bool DISPLAY::hit_object(int16_t index, int pass, int16_t& result) {
  GUIO& o = object_table[index];
  if ((o.flags & guio_clickable) && pass == 1) {
    bool inside = mouse_inside(o);
    if (inside && mouse_buttons[button_of(o)]) {
      if (!o.pressed) guio_press(o);
      result = index;
    } else if (o.pressed) {
      guio_release(o);
    }
    if (inside && (o.code || o.popup_area != -1)) cursor_choice = 2;
  }
  if (!(o.flags & guio_edit)) return false;
  if (!edit_step(index)) return false;
  hand_on_editing(index, pass == 1);
  return true;
}

// After a finished change, the edit fields after this one get their step at once, so that editing
// moves on (Tab or Return) within the same poll.
void DISPLAY::hand_on_editing(int16_t index, bool pass_one) {
  GUIO& o = object_table[index];
  auto step_if_edit = [this](int16_t i) {
    if (object_table[i].flags & guio_edit) edit_step(i);
  };
  if (o.area == -1) {
    int start = 0;
    while (start < object_draw_count && object_draw_list[start] != index) ++start;
    for (int i = start; i < object_draw_count; ++i) step_if_edit(object_draw_list[i]);
    if (pass_one)
      for (int i = 0; i < object_draw_count; ++i) step_if_edit(object_draw_list[i]);
    return;
  }
  bool reached = false;
  for (int i = 0; i < area_draw_count; ++i) {
    AREA& a = area_table[area_draw_list[i]];
    if (a.index == o.area) reached = true;
    if (!reached || !is_scanned_area(a)) continue;
    for (int p = a.first_shown; area_item_is_shown(a, p); ++p) step_if_edit(a.items[p]);
  }
}

// ---- editing ----

int DISPLAY::edit_step(int16_t index) {
  GUIO& o = object_table[index];
  if (!(o.flags & guio_edit)) {
    report(__LINE__);
    return 0;
  }
  char copy[256];
  std::snprintf(copy, sizeof(copy), "%s", o.text);
  bool inside = mouse_inside(o);
  bool editing = o.edit_cursor != -1;
  if (inside) cursor_choice = 2;
  if (mouse_buttons[0]) {
    if (inside && !editing) {
      start_editing(o);
      show_edit(o, copy);
      return 0;
    }
    if (!inside && editing) {
      o.edit_cursor = -1;
      show_edit(o, copy);
      return o.changed;
    }
  }
  if ((last_key == key_tab || last_key == key_return) && editing) {
    o.edit_cursor = -1;
    draw_and_copy(o);
    if (!(o.flags & guio_edit_stays)) edit_focus = index;
    show_edit(o, copy);
    return o.changed;
  }
  if (edit_focus != -1 && edit_focus != index && !editing) {
    start_editing(o);
    show_edit(o, copy);
    edit_focus = -1;
    return 0;
  }
  if (!editing) return 0;
  if ((last_key || last_char) && o.edit_max < 0) {
    // The first key replaces the old text; the key itself stays pending and is typed next.
    guio_set_text(o, "", false);
    o.edit_cursor = 0;
    o.changed = 1;
    o.edit_max = -o.edit_max;
    draw_and_copy(o);
    return 0;
  }
  int length = static_cast<int>(std::strlen(copy));
  int& caret = o.edit_cursor;
  if (last_key == key_left && caret > 0) {
    --caret;
  } else if (last_key == key_right && caret < length) {
    ++caret;
  } else if (last_key == key_backspace && caret > 0) {
    std::memmove(copy + caret - 1, copy + caret, length - caret + 1);
    --caret;
    o.changed = 1;
  } else if (last_key == key_delete && caret < length) {
    std::memmove(copy + caret, copy + caret + 1, length - caret);
    o.changed = 1;
  } else {
    type_character(o, copy, length);
    return 0;
  }
  show_edit(o, copy);
  return 0;
}

void DISPLAY::type_character(GUIO& o, char* copy, int length) {
  unsigned char c = last_char;
  if (c == 0) return;
  // A field that is full keeps the character pending.
  int limit = std::min<int>(o.edit_max, static_cast<int>(sizeof(o.text)) - 1);
  if (o.edit_target_size > 0) limit = std::min<int>(limit, static_cast<int>(o.edit_target_size) - 1);
  if (length >= limit) return;
  std::string appended = std::string(copy) + static_cast<char>(c);
  if (display_edit_refuses(c, o.flags) || !edit_text_fits(o, appended.c_str())) {
    last_key = 0;
    last_char = 0;
    return;
  }
  int& caret = o.edit_cursor;
  caret = std::clamp(caret, 0, length);
  std::memmove(copy + caret + 1, copy + caret, length - caret + 1);
  copy[caret] = static_cast<char>(c);
  ++caret;
  o.changed = 1;
  show_edit(o, copy);
}

// ---- scroll bars ----

void DISPLAY::redraw_scroll_bar(AREA& a) {
  SCROLL_BAR& b = a.scroll_bar;
  if (b.saved_background) {
    picture_put(b.x1, b.y1, b.saved_background);
    picture_free(b.saved_background);
    b.saved_background = nullptr;
  }
  area_draw_scroll_bar(a);
  graphics_update_rect(b.x1, b.y1, b.x2, b.y2);
}

namespace {
// The first row the thumb's place stands for; a track no longer than the thumb shows the top.
int32_t thumb_position(const SCROLL_BAR& b) {
  int32_t span = b.track_bottom - b.thumb_length - b.track_top + 1;
  if (span <= 0 || b.range <= 0) return 0;
  return std::clamp((b.thumb_top - b.track_top) * b.range / span, 0, b.range);
}

void place_thumb(SCROLL_BAR& b) {
  b.thumb_top = b.track_top;
  if (b.range > 0)
    b.thumb_top += (b.track_bottom - b.thumb_length - b.track_top + 1) * b.position / b.range;
  b.thumb_bottom = b.thumb_top + b.thumb_length - 1;
}
}  // namespace

int DISPLAY::scroll_bar_click(int16_t area_index) {
  AREA& a = area_table[area_index];
  SCROLL_BAR& b = a.scroll_bar;
  int32_t old_position = b.position;
  uint8_t old_part = b.pressed_part;
  b.pressed_part = 0;
  if (mouse_buttons[0] && mouse_x >= b.x1 && mouse_x <= b.x2) {
    int32_t y = mouse_y;
    if (y >= b.y1 && y <= b.track_top - 1) {
      b.pressed_part = 1;
      b.position = std::max(b.position - 1, 0);
    } else if (y >= b.track_bottom + 1 && y <= b.y2) {
      b.pressed_part = 2;
      b.position = std::min(b.position + 1, b.range);
    } else if (y >= b.track_top && y <= b.thumb_top - 1) {
      b.position = std::max(b.position - a.rows, 0);
    } else if (y >= b.thumb_bottom + 1 && y <= b.track_bottom) {
      b.position = std::min(b.position + a.rows, b.range);
    } else if (y >= b.thumb_top && y <= b.thumb_bottom) {
      input_mode = input_thumb_drag;
      scroll_drag_area = area_index;
      drag_mouse_y = mouse_y;
    }
  }
  if (b.position == old_position) {
    if (b.pressed_part != old_part) redraw_scroll_bar(a);
    return 0;
  }
  place_thumb(b);
  redraw_scroll_bar(a);
  area_scroll_by(a, b.position - old_position);
  return 1;
}

// ---- mode 2: dragging a thumb ----

int16_t DISPLAY::thumb_drag() {
  if (!mouse_buttons[0]) {
    input_mode = input_normal;
    return -1;
  }
  AREA* a = area(scroll_drag_area);
  if (a && mouse_y != drag_mouse_y) {
    SCROLL_BAR& b = a->scroll_bar;
    int32_t offset = mouse_y - drag_mouse_y;
    if (b.thumb_top + offset < b.track_top) offset = b.track_top - b.thumb_top;
    if (b.thumb_bottom + offset > b.track_bottom) offset = b.track_bottom - b.thumb_bottom;
    if (offset != 0) {
      b.thumb_top += offset;
      b.thumb_bottom += offset;
      redraw_scroll_bar(*a);
      int32_t position = thumb_position(b);
      if (position != b.position) {
        int32_t delta = position - b.position;
        b.position = position;
        area_scroll_by(*a, delta);
      }
    }
    drag_mouse_y = mouse_y;
  }
  return -1;
}

// ---- mode 3: dragging an object ----

void DISPLAY::erase_drag_box() {
  if (!drag_background) return;
  picture_put(drag_x1, drag_y1, drag_background);
  graphics_update_rect(drag_x1, drag_y1, drag_x2, drag_y2);
  picture_free(drag_background);
  drag_background = nullptr;
}

int16_t DISPLAY::drop_target_under_mouse() {
  for (int i = 0; i < object_draw_count; ++i) {
    const GUIO& o = object_table[object_draw_list[i]];
    if ((o.flags & guio_clickable) && !(o.flags & guio_not_drop_target) && mouse_inside(o))
      return o.index;
  }
  for (int i = 0; i < area_draw_count; ++i) {
    const AREA& a = area_table[area_draw_list[i]];
    if (!is_scanned_area(a)) continue;
    for (int p = a.first_shown; area_item_is_shown(a, p); ++p) {
      const GUIO& o = object_table[a.items[p]];
      if ((o.flags & guio_clickable) && !(o.flags & guio_not_drop_target) && mouse_inside(o))
        return o.index;
    }
  }
  return -1;
}

int16_t DISPLAY::object_drag() {
  GUIO* dragged = object(drag_object);
  if (!dragged) {
    input_mode = input_normal;
    return -1;
  }
  GUIO& o = *dragged;
  if (mouse_buttons[button_of(o)]) {
    int32_t dx = mouse_x - drag_mouse_x, dy = mouse_y - drag_mouse_y;
    dx = std::clamp(dx, -drag_x1, 799 - drag_x2);
    dy = std::clamp(dy, -drag_y1, 599 - drag_y2);
    if (dx == 0 && dy == 0 && drag_background) return -1;
    erase_drag_box();
    drag_x1 += dx;
    drag_x2 += dx;
    drag_y1 += dy;
    drag_y2 += dy;
    drag_background = picture_grab(drag_x1, drag_y1, drag_x2, drag_y2);
    if (o.box_style & 0x10000)
      graphics_circle(drag_x1, drag_y1, drag_x2, drag_y2, 1, colour_red);
    else
      graphics_fill_rect(drag_x1, drag_y1, drag_x2, drag_y2, 1, colour_red);
    graphics_update_rect(drag_x1, drag_y1, drag_x2, drag_y2);
    drag_mouse_x = mouse_x;
    drag_mouse_y = mouse_y;
    return -1;
  }
  erase_drag_box();
  o.drop_target = drop_target_under_mouse();
  o.drop_x1 = drag_x1;
  o.drop_y1 = drag_y1;
  o.drop_x2 = drag_x2;
  o.drop_y2 = drag_y2;
  input_mode = input_normal;
  return drag_object;
}

// ---- mode 1: pop-up menus ----

void DISPLAY::light_menu_item(AREA& menu, GUIO& item) {
  if (menu.pressed_item != -1) guio_release(object_table[menu.pressed_item]);
  guio_press(item);
  // The chain of open menus stays lit: the item that opened this menu is pressed too.
  GUIO& parent = object_table[menu.parent];
  if (parent.pressed) return;
  if (parent.area != -1) {
    AREA& holder = area_table[parent.area];
    if (holder.pressed_item != -1) guio_release(object_table[holder.pressed_item]);
  }
  guio_press(parent);
}

int16_t DISPLAY::menu_input() {
  bool button_down = mouse_buttons[0] != 0;
  int16_t result = -1;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int i = 0; i < area_draw_count; ++i) {
      AREA& menu = area_table[area_draw_list[i]];
      if (!area_is_popup(menu) || !menu.shown) continue;
      for (int p = menu.first_shown; area_item_is_shown(menu, p); ++p) {
        GUIO& item = object_table[menu.items[p]];
        if (!(item.flags & guio_clickable)) continue;
        if (mouse_inside(item)) {
          if (!item.pressed) light_menu_item(menu, item);
          if (button_down) result = item.index;
          if (item.code || item.popup_area != -1) cursor_choice = 2;
        } else if (item.pressed && item.popup_area == -1) {
          guio_release(item);
        }
        if (item.popup_area == -1) continue;
        AREA& sub = area_table[item.popup_area];
        int64_t waited = static_cast<int64_t>(pump_time) - item.time;
        if (pass == 1 && !item.pressed && sub.shown && waited >= submenu_delay_ms) area_hide(sub);
        if (pass == 2 && item.pressed && !sub.shown && waited >= submenu_delay_ms) area_show(sub);
      }
    }
  }
  bool chosen = result != -1 && object_table[result].popup_area == -1;
  if (chosen || button_down) {
    if (AREA* opened = area(open_popup)) area_hide(*opened);
    input_mode = input_normal;
    mouse_buttons[0] = 0;
  }
  return result;
}

// ---- scroll keys and the wheel ----

void DISPLAY::scroll_key(int kind, int count) {
  SCROLL_BAR* b = current_scroll_bar;
  // A step count below one (a wheel movement smaller than a notch) scrolls nothing.
  if (!b || count < 1) return;
  if (kind < 0 || kind > 3) {
    mouse_buttons[0] = 0;
    input_lock = 0;
    return;
  }
  // A simulated press on the bar, held for `count` pump passes: one step per poll.
  mouse_buttons[0] = 1;
  input_lock = count;
  mouse_x = b->x1 + 1;
  switch (kind) {
    case 0: mouse_y = b->track_bottom + 2; break;
    case 1: mouse_y = b->y1 + 1; break;
    case 2: mouse_y = b->thumb_bottom + 2; break;
    default: mouse_y = b->track_top + 1; break;
  }
}
