// A screen to try the screen manager by hand: buttons, a scrolling list, an edit field, a pop-up
// menu with a sub-menu, a draggable token, a dialog and a second screen, run by the screen loop
// in a window. The last event is shown at the bottom; Quit ends the run.
// Usage: screen_demo [<data folder with the fonts>]   (default: the build's game/data)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/scrman.h"
#include "platform/system.h"

namespace {

enum DEMO_CODE : int32_t { code_quit = 1, code_next, code_dialog, code_ok, code_row, code_menu };

char edit_text[41] = "Edit me";
int16_t status_object = -1;
std::string status = "Click, type, scroll or drag";

int16_t add_button(int x1, int y1, int x2, int y2, const char* text, int32_t code, intptr_t data = 0) {
  return screen_manager.add_button(x1, y1, x2, y2, 0x30, colour_navy, 12, 2, colour_white, text,
                                   code, data);
}

void set_status(const std::string& text) {
  status = text;
  screen_manager.set_object_text(status_object, status.c_str());
}

void draw_dialog() {
  screen_manager.set_screen_name("");
  screen_manager.add_text(250, 200, 550, 380, 0x30, colour_dark_grey, 12, 3, colour_yellow,
                          "A dialog: it must be answered");
  add_button(350, 320, 450, 360, "OK", code_ok);
}

int32_t handle_dialog(int16_t event) {
  return screen_manager.object_command(event) == code_ok ? screen_close_dialog : 0;
}

void draw_second() {
  screen_manager.add_title(colour_dark_green, colour_white, "Second screen");
  screen_manager.add_subtitle("Back returns to the first");
  add_button(20, 540, 120, 580, "Back", -1);
}

int32_t handle_second(int16_t event) {
  return screen_manager.object_command(event) == -1 && event != -1 ? screen_back : 0;
}

void draw_main() {
  screen_manager.add_title(colour_navy, colour_white, "Screen manager");
  screen_manager.add_subtitle("Every element here runs through the screen loop");
  DISPLAY& d = screen_manager.display();
  const uint8_t weights[] = {1, 3};
  int16_t list = d.add_area(20, 140, 380, 440, 2, weights, 10, nullptr, 0x30, colour_grey, -1);
  for (int row = 0; row < 40; ++row) {
    char number[8], name[32];
    std::snprintf(number, sizeof(number), "%d", row + 1);
    std::snprintf(name, sizeof(name), "Player %d", row + 1);
    screen_manager.add_area_text(list, 0, row, 0, 0, 12, 1, colour_white, number);
    screen_manager.add_area_button(list, 1, row, 0x10, colour_grey, 1, 1, colour_white, name,
                                   code_row, row + 1);
  }
  d.add_object(guio_edit, 420, 150, 760, 180, 0, 0, 0x60, colour_white, colour_white, 1, 2,
               colour_black, edit_text, 40, 0, 0, -1);
  int16_t menu_button = add_button(420, 200, 560, 235, "Menu", 0);
  int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, colour_grey, menu_button);
  screen_manager.add_area_button(menu, 0, 0, 0x10, colour_grey, 1, 2, colour_white, "First",
                                 code_menu, 1);
  screen_manager.add_area_button(menu, 0, 0, 0x10, colour_grey, 1, 2, colour_white, "Second",
                                 code_menu, 2);
  int16_t more = screen_manager.add_area_button(menu, 0, 0, 0x10, colour_grey, 1, 2, colour_white,
                                                "More", 0, 0);
  int16_t sub = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, colour_grey, more);
  screen_manager.add_area_button(sub, 0, 0, 0x10, colour_grey, 1, 2, colour_white, "Deeper",
                                 code_menu, 3);
  d.add_object(guio_clickable | guio_draggable, 420, 260, 500, 300, 0, 0, 0x30, colour_red,
               colour_red, 12, 2, colour_white, "Drag", 0, 0, 0, -1);
  add_button(600, 260, 760, 300, "Drop here", 0);
  add_button(420, 330, 560, 370, "Dialog", code_dialog);
  add_button(600, 330, 760, 370, "Next screen", code_next);
  add_button(660, 540, 780, 580, "Quit", code_quit);
  status_object = screen_manager.add_text(20, 470, 640, 500, 0x60, colour_dark_grey, 1, 2,
                                          colour_light_yellow, status.c_str());
}

int32_t handle_main(int16_t event) {
  if (event == -1) return 0;
  DISPLAY& d = screen_manager.display();
  const GUIO& o = d.object_table[event];
  char text[300];
  switch (screen_manager.object_command(event)) {
    case code_quit:
      return screen_finish;
    case code_next:
      screen_manager.add_screen(draw_second, handle_second, 0);
      return screen_redraw;
    case code_dialog:
      screen_manager.add_screen(draw_dialog, handle_dialog, 1);
      return screen_redraw;
    case code_row:
    case code_menu:
      std::snprintf(text, sizeof(text), "Chose %s (data %ld)", o.text, static_cast<long>(o.data));
      break;
    default:
      if (o.flags & guio_edit)
        std::snprintf(text, sizeof(text), "Edited: %s", edit_text);
      else if (o.flags & guio_draggable)
        std::snprintf(text, sizeof(text), "Dropped on object %d", o.drop_target);
      else
        std::snprintf(text, sizeof(text), "Clicked object %d", event);
  }
  set_status(text);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = argc > 1 ? argv[1] : platform::program_folder() + "/../game/data";
  setenv("VQ_DATA", data.c_str(), 1);
  if (!graphics_init(800, 600, 2, -2, 0, "Screen manager")) return 1;
  program_initialised = 1;
  screen_manager.add_screen(draw_main, handle_main, 0);
  screen_manager.monitor();
  program_initialised = 0;
  graphics_shutdown();
  return 0;
}
