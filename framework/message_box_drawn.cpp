// The message box the game draws itself: a raised grey panel with a navy title bar, the message
// wrapped in the middle and an "Ok" button, modal over whatever the screen shows.
#include "framework/message_box_drawn.h"

#include <algorithm>

#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/picture.h"
#include "platform/input.h"

namespace {
constexpr int box_top = 242;
constexpr int box_bottom = 357;
constexpr int button_width = 75;
constexpr int button_top = 318;
constexpr int button_bottom = 342;

struct BOX {
  int x1, x2;
  int button_x1, button_x2;
  bool pressed = false;
};

bool over_button(const BOX& box) {
  return mouse_x >= box.button_x1 && mouse_x <= box.button_x2 && mouse_y >= button_top &&
         mouse_y <= button_bottom;
}

void draw_box(const BOX& box, const char* caption, const char* message) {
  graphics_draw_box(box.x1, box_top, box.x2, box_bottom, 0x30, colour_grey, 0);
  graphics_draw_box(box.x1 + 2, 244, box.x2 - 2, 264, 0x210, colour_navy, 0);
  font_draw_text_in_rect(box.x1 + 10, 244, box.x2 - 10, 264, 9, 1, colour_light_grey, caption, -1);
  font_draw_text_in_rect(box.x1 + 12, 266, box.x2 - 12, 315, 0x10C, 1, colour_light_grey, message,
                         -1);
  int shift = box.pressed ? 2 : 0;
  graphics_draw_box(box.button_x1, button_top, box.button_x2, button_bottom,
                    box.pressed ? 0x70 : 0x30, colour_grey, 0);
  char label[40];
  lang_format(label, "Ok");
  font_draw_text_in_rect(box.button_x1 + shift, button_top + shift, box.button_x2 + shift,
                         button_bottom + shift, 0xC, 1, colour_light_grey, label, -1);
  graphics_update_rect(box.x1, box_top, box.x2, box_bottom);
  screen_updated = 0;
}
}  // namespace

void drawn_message_box_geometry(const char* message, int* x1, int* x2) {
  int width = font_text_width(1, message ? message : "") + 24;
  width = std::clamp(width, 200, 600);
  *x1 = (800 - width) / 2;
  *x2 = *x1 + width - 1;
}

int drawn_message_box(const char* caption, const char* message) {
  if (!caption) caption = "";
  if (!message) message = "";
  BOX box{};
  drawn_message_box_geometry(message, &box.x1, &box.x2);
  box.button_x1 = box.x1 + (box.x2 - box.x1 + 1 - button_width) / 2;
  box.button_x2 = box.button_x1 + button_width - 1;
  PICTURE* under = picture_grab(box.x1, box_top, box.x2, box_bottom);
  int entry_cursor = graphics_cursor_type();
  bool redraw = true;
  for (;;) {
    if (redraw) draw_box(box, caption, message);
    redraw = false;
    pump_messages();
    bool hover = over_button(box);
    graphics_set_cursor_type(hover ? 2 : 0);
    if (!box.pressed && mouse_buttons[0] && hover) {
      box.pressed = redraw = true;
    } else if (box.pressed && !mouse_buttons[0]) {
      if (hover) break;
      box.pressed = false;
      redraw = true;
    }
    // The box has looked at the button: a release that came with its press is taken next time.
    mouse_buttons_seen();
    if (last_key == 13) {
      last_key = 0;
      break;
    }
    if (screen_updated) redraw = true;
    // Nothing to do until the next event: wait for it rather than spin.
    if (!redraw) platform::wait_input(20);
  }
  graphics_set_cursor_type(entry_cursor);
  if (under) picture_put(box.x1, box_top, under);
  graphics_update_rect(box.x1, box_top, box.x2, box_bottom);
  picture_free(under);
  return 1;
}
