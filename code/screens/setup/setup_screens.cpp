// The parts the start and manager screens share: their frame, the message they open and notice
// closing, list areas that keep their first row, drop-down menus, buttons and edit fields.
#include "code/screens/setup/setup_screens.h"

#include "code/screens/background.h"
#include "code/game/hooks.h"
#include "code/managers/password.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
constexpr int32_t list_area_flags = 1;
constexpr int32_t dropdown_style = 48;
}  // namespace

void setup_frame(const char* subtitle, const char* title) {
  SCREEN_MANAGER& s = sm();
  background_picture();
  menubar_build(4, 0);
  s.add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1),
              title ? title : game_hooks.game_title_text());
  s.add_subtitle(subtitle);
}

void setup_message(const char* subtitle, const char* text) {
  char title[100];
  lang_format(title, "Tarvello 2001/02");
  game_hooks.file_screens_open_message(title, subtitle, text, 0, colour_navy, colour_white, SETUP_MESSAGE_CLOSED);
}

bool setup_message_closed() {
  SCREEN_MANAGER& s = sm();
  if (s.dialog_purpose != SETUP_MESSAGE_CLOSED) return false;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  return true;
}

int32_t setup_pass_on(int16_t event) {
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

int32_t setup_event_code(int16_t event) { return sm().object_command(event); }

intptr_t setup_event_data(int16_t event) { return event < 0 ? 0 : sm().display().object_data(event); }

int16_t setup_list_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns, int rows, int row_cell) {
  SCREEN_MANAGER& s = sm();
  int16_t area = s.display().add_area(x1, y1, x2, y2, columns, nullptr, rows, nullptr, list_area_flags, 0, -1);
  if (area >= 0) s.set_area_scroll(area, static_cast<int32_t>(s.get_value(row_cell)));
  return area;
}

void setup_keep_first_row(int area_cell, int row_cell) {
  SCREEN_MANAGER& s = sm();
  if (!s.current_screen()) return;
  const auto area = static_cast<int16_t>(s.get_value(area_cell));
  if (area > 0) s.set_value(row_cell, s.area_selection(area));
}

int16_t setup_menu(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text) {
  DISPLAY& d = sm().display();
  // Open, the button turns navy: its light text stays readable.
  int16_t header = d.add_object(guio_clickable, x1, y1, x2, y2, 0, 0, 0x30, colour_grey, colour_navy, 12, 1,
                                colour_light_grey, text, 0, 0, 0, -1);
  return d.add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, dropdown_style, colour_green, header);
}

void setup_menu_item(int16_t menu, const char* text, int32_t code, intptr_t data, bool marked, bool disabled) {
  if (marked) {
    sm().display().add_object(guio_plain_text, 0, 0, 0, 0, 0, 0, 16, colour_yellow, colour_yellow, 1, 1,
                              colour_black, text, 0, 0, 0, menu);
    return;
  }
  menubar_add_item(menu, text, code, data, disabled);
}

int16_t setup_submenu(int16_t menu, const char* text) { return menubar_add_submenu(menu, text); }

int16_t setup_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, int32_t code, bool enabled,
                     intptr_t data) {
  SCREEN_MANAGER& s = sm();
  if (!enabled) return s.add_text(x1, y1, x2, y2, 0x30, colour_grey, 0x2C, SETUP_FONT, colour_light_grey, text);
  return s.add_button(x1, y1, x2, y2, 0x30, colour_grey, 0xC, SETUP_FONT, colour_light_grey, text, code, data);
}

int16_t setup_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, uint16_t colour) {
  return sm().add_text(x1, y1, x2, y2, 0, 0, 0x8, SETUP_FONT, colour ? colour : colour_light_grey, text);
}

int16_t setup_edit(int32_t x1, int32_t y1, int32_t x2, int32_t y2, char* buffer, int32_t limit, int32_t code,
                   bool focused, bool masked) {
  // Tab and Return hand the editing on to the next field; the field is solid black, so that its
  // text reads on any picture.
  int32_t flags = guio_edit | (focused ? guio_edit_active : 0) | (masked ? guio_edit_masked : 0);
  return sm().display().add_object(flags, x1, y1, x2, y2, 0, 0, 0x10, colour_black, colour_black, 0x8, SETUP_FONT,
                                   colour_light_cyan, buffer, limit, code, 0, -1);
}

void setup_wipe_field(char* buffer, int length) {
  if (!buffer) return;
  for (DISPLAY* d : {sm().local_display.get(), sm().mirror_display.get()}) {
    if (!d) continue;
    for (int16_t i = 0; i < display_max_objects; ++i) {
      GUIO* o = d->object(i);
      if (o && o->edit_target == buffer) secure_wipe(o->text, sizeof o->text);
    }
  }
  secure_wipe(buffer, static_cast<size_t>(length));
}
