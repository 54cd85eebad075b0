// The must-see dialog screen for a plain message or a No/Yes question, which leaves its purpose and
// answer in the screen manager's dialog fields.
#include "code/screens/confirm_dialog.h"

#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
// Parameter cells of the dialog screen.
enum DIALOG_CELL { cell_title, cell_subtitle, cell_text, cell_mode, cell_colour1, cell_colour2, cell_purpose };

// Answer codes of its buttons.
constexpr int32_t answer_no = 1, answer_yes = 2, answer_ok = 3;

void dialog_draw() {
  SCREEN_MANAGER& s = screen_manager;
  s.set_screen_name(":");
  s.add_title(static_cast<uint16_t>(s.get_value(cell_colour2)),
              static_cast<uint16_t>(s.get_value(cell_colour1)), s.get_text(cell_title));
  s.add_subtitle(s.get_text(cell_subtitle));
  gui_text_panel(150, 200, 750, 420, 0x30, colour_navy, 5, 3, colour_light_grey,
                 s.get_text(cell_text), nullptr);
  char text[50];
  if (s.get_value(cell_mode) == 1) {
    s.add_button(250, 460, 390, 500, 0x30, colour_navy, 12, 3, colour_light_grey,
                 lang_format(text, "No"), answer_no, 0);
    s.add_button(510, 460, 650, 500, 0x30, colour_navy, 12, 3, colour_light_grey,
                 lang_format(text, "Yes"), answer_yes, 0);
  } else {
    s.add_button(380, 460, 520, 500, 0x30, colour_navy, 12, 3, colour_light_grey,
                 lang_format(text, "Ok"), answer_ok, 0);
  }
}

int32_t dialog_handle(int16_t event) {
  int32_t code = screen_manager.object_command(event);
  if (event == -1 || (code != answer_no && code != answer_yes && code != answer_ok)) return 0;
  screen_manager.dialog_purpose = static_cast<int32_t>(screen_manager.get_value(cell_purpose));
  screen_manager.dialog_answer = code;
  return screen_close_dialog;
}
}  // namespace

void confirm_dialog_open(const char* title, const char* subtitle, const char* text, int mode,
                         uint16_t colour1, uint16_t colour2, int32_t purpose) {
  SCREEN_MANAGER& s = screen_manager;
  if (!s.add_screen(dialog_draw, dialog_handle, 1)) return;
  s.set_value(cell_title, reinterpret_cast<intptr_t>(title ? title : ""), 1);
  s.set_value(cell_subtitle, reinterpret_cast<intptr_t>(subtitle ? subtitle : ""), 1);
  s.set_value(cell_text, reinterpret_cast<intptr_t>(text ? text : ""), 1);
  s.set_value(cell_mode, mode);
  s.set_value(cell_colour1, colour1);
  s.set_value(cell_colour2, colour2);
  s.set_value(cell_purpose, purpose);
}
