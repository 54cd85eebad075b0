// The schedule editor: a dialog over the training screen that edits a copy of the current
// schedule (its name, the intensity of each category and the position and side it teaches); Ok
// puts the copy into the screen's edit copy.
#include <cstdio>
#include <new>
#include <type_traits>

#include "code/database/position_flags.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/tactics/formation.h"
#include "code/training/training_edit_session.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// The copy lives in a cell's block, freed as a text cell is.
static_assert(std::is_trivially_copyable_v<TRAINING_SCHEDULE> && std::is_trivially_destructible_v<TRAINING_SCHEDULE>,
              "a schedule copy is kept in a plain block");

enum EDITOR_CELL : int { EDITOR_SESSION = 0, EDITOR_COPY = 1, EDITOR_OPENING_NAME = 2 };
constexpr int32_t DARKENED = 0x2;  // an area's style that darkens what lies beneath it
constexpr int16_t FONT = 1;
constexpr int NAME_LIMIT = TRAINING_NAME_BYTES - 1;
constexpr uint8_t INTENSITIES[] = {TRAINING_NONE, TRAINING_LIGHT, TRAINING_MEDIUM, TRAINING_INTENSIVE};
constexpr uint16_t POSITIONS[] = {POSITION_GOALKEEPER, POSITION_SWEEPER, POSITION_DEFENDER,
                                  POSITION_DEFENSIVE_MIDFIELDER, POSITION_MIDFIELDER, POSITION_ATTACKING_MIDFIELDER,
                                  POSITION_FORWARD};
constexpr uint16_t SIDES[] = {POSITION_LEFT, POSITION_CENTRE, POSITION_RIGHT};
constexpr uint16_t NO_POSITION_NAME = 0x2000, NO_SIDE_NAME = 0x4000;
// The grid over the pitch: a label column and four choices, eight rows.
constexpr int32_t GRID_LEFT = 185, LABEL_RIGHT = 325, CHOICE_WIDTH = 95, GRID_TOP = 205, ROW_HEIGHT = 25;

TRAINING_SCHEDULE* copy() { return reinterpret_cast<TRAINING_SCHEDULE*>(sm().get_value(EDITOR_COPY)); }
TRAINING_EDIT_SESSION* session() { return reinterpret_cast<TRAINING_EDIT_SESSION*>(sm().get_value(EDITOR_SESSION)); }

void free_copy() {
  sm().set_value(EDITOR_COPY, 0);
  sm().set_value(EDITOR_OPENING_NAME, 0);
}

int32_t row_top(int row) { return GRID_TOP + row * ROW_HEIGHT; }
int32_t choice_left(int column) { return LABEL_RIGHT + (column - 1) * CHOICE_WIDTH; }

void label(int row, const char* text) {
  sm().add_text(GRID_LEFT, row_top(row), LABEL_RIGHT, row_top(row) + ROW_HEIGHT - 3, 0, 0, 0x9, FONT, colour_white, text);
}

// A choice: the current one as selected text, the others as buttons.
void choice(int row, int column, const char* text, bool current, int32_t code, intptr_t data) {
  const int32_t x = choice_left(column), y = row_top(row);
  if (current)
    sm().add_text(x, y, x + CHOICE_WIDTH - 4, y + ROW_HEIGHT - 3, 0x30, colour_dark_green, 0xC, FONT, colour_yellow, text);
  else
    sm().add_button(x, y, x + CHOICE_WIDTH - 4, y + ROW_HEIGHT - 3, 0x30, colour_grey, 0xC, FONT, colour_light_grey, text,
                    code, data);
}

void name_row(TRAINING_SCHEDULE& c) {
  char text[40];
  label(0, lang_format(text, " Name"));
  // The field has the editing from the start: typing renames the schedule.
  sm().display().add_object(guio_edit | guio_edit_active, LABEL_RIGHT, row_top(0), choice_left(5) - 4, row_top(0) + ROW_HEIGHT - 3, 0, 0,
                            0x10, colour_black, colour_black, 0x8, FONT, colour_light_cyan, c.name, NAME_LIMIT,
                            TRAINING_EDITOR_NAME, 0, -1);
}

void intensity_rows(const TRAINING_SCHEDULE& c) {
  for (int category = 0; category < TRAINING_CATEGORIES; ++category) {
    char text[100];
    training_schedule_category_name(category, text, sizeof text);
    label(1 + category, text);
    for (int k = 0; k < 4; ++k) {
      training_schedule_intensity_name(INTENSITIES[k], text, sizeof text);
      choice(1 + category, 1 + k, text, c.intensity[category] == INTENSITIES[k], TRAINING_EDITOR_INTENSITY + k, category);
    }
  }
}

// The first of the bits that is set, 0 for none.
uint16_t first_set(uint16_t flags, const uint16_t* bits, int count) {
  for (int i = 0; i < count; ++i)
    if (flags & bits[i]) return bits[i];
  return 0;
}

// Row 6 or 7: None, Specific, the set bit's name and the drop-down of the choices.
void part_row(int row, const char* heading, const char* none, const char* specific, uint16_t flags, uint16_t part,
              uint16_t hidden, const uint16_t* bits, int count, int32_t code) {
  char text[100];
  label(row, lang_format(text, heading));
  const bool set = (flags & part) != 0;
  choice(row, 1, lang_format(text, none, ""), !set, code, 0);
  choice(row, 2, lang_format(text, specific, ""), set, code, bits[0]);
  if (!set) return;
  const uint16_t chosen = first_set(flags, bits, count);
  if (chosen && !(flags & hidden)) {
    char name[100], shown[110];
    formation_flag_name(chosen, name, sizeof name);
    std::snprintf(shown, sizeof shown, "  %s", name);
    sm().add_text(choice_left(3), row_top(row), choice_left(4) - 4, row_top(row) + ROW_HEIGHT - 3, 0, 0, 0x9, FONT,
                  colour_white, shown);
  }
  const int16_t menu = setup_menu(choice_left(4), row_top(row), choice_left(5) - 4, row_top(row) + ROW_HEIGHT - 3, "...");
  for (int i = 0; i < count; ++i) {
    char name[100];
    formation_flag_name(bits[i], name, sizeof name);
    setup_menu_item(menu, name, code, bits[i], bits[i] == chosen, false);
  }
}

// A name other than the one at opening makes the schedule the manager's own.
void note_name(TRAINING_SCHEDULE& c) {
  if (utils_compare_text(c.name, sm().get_text(EDITOR_OPENING_NAME), 1, 0) == 0) return;
  c.type = TRAINING_TYPE_OWN;
  c.unchanged = 0;
}
}  // namespace

void training_screens_open_schedule_editor(TRAINING_EDIT_SESSION* s) {
  if (!s) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(training_screens_draw_schedule_editor, training_screens_schedule_editor_events, 1, nullptr,
                       training_screens_close_schedule_editor))
    return;
  sm().set_value(EDITOR_SESSION, reinterpret_cast<intptr_t>(s));
  char* block = sm().set_buffer(EDITOR_COPY, sizeof(TRAINING_SCHEDULE));
  if (!block) return;
  auto* c = new (block) TRAINING_SCHEDULE(s->current());
  sm().set_value(EDITOR_OPENING_NAME, reinterpret_cast<intptr_t>(c->name), 1);
  // An unused schedule is named afresh.
  if (c->type == TRAINING_TYPE_UNUSED) c->name[0] = 0;
}

void training_screens_draw_schedule_editor() {
  TRAINING_SCHEDULE* c = copy();
  TRAINING_EDIT_SESSION* s = session();
  if (!c || !s) {
    ERROR_REPORT();
    return;
  }
  DISPLAY& display = sm().display();
  display.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, DARKENED, 0, -1);
  display.add_area(160, 125, 729, 474, 1, nullptr, 1, nullptr, 0x30 | 0x10, graphics_rgb(0, 56, 0), -1);
  sm().add_text(170, 135, 719, 180, 0x30 | 0x10, colour_black, 12, 3, colour_white, s->current().name);
  int l = 0, t = 0, r = 0, b = 0;
  tactics_screens_draw_pitch(180, 200, 709, 414, &l, &t, &r, &b, 1, -1, 3.0f);
  name_row(*c);
  intensity_rows(*c);
  part_row(6, " New Position", "None<%s - COMMENT - new training position>",
           "Specific<%s - COMMENT - new training position>", c->position_flags, TRAINING_POSITION_BITS, NO_POSITION_NAME,
           POSITIONS, 7, TRAINING_EDITOR_POSITION);
  part_row(7, " New Side", "None<%s - COMMENT - new training side>", "Specific<%s - COMMENT - new training side>",
           c->position_flags, TRAINING_SIDE_BITS, NO_SIDE_NAME, SIDES, 3, TRAINING_EDITOR_SIDE);
  training_screens_ok_cancel(170, 434, 719, 464, TRAINING_EDITOR_CANCEL, TRAINING_EDITOR_OK, c->name[0] != 0);
}

int32_t training_screens_schedule_editor_events(int16_t event) {
  TRAINING_SCHEDULE* c = copy();
  TRAINING_EDIT_SESSION* s = session();
  if (!c || !s) {
    ERROR_REPORT();
    return screen_close_dialog;
  }
  const int32_t command = sm().object_command(event);
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  switch (command) {
    case TRAINING_EDITOR_INTENSITY:
    case TRAINING_EDITOR_INTENSITY + 1:
    case TRAINING_EDITOR_INTENSITY + 2:
    case TRAINING_EDITOR_INTENSITY + 3:
      if (data < 0 || data >= TRAINING_CATEGORIES) return 0;
      c->set_intensity(static_cast<int>(data), INTENSITIES[command - TRAINING_EDITOR_INTENSITY]);
      return screen_redraw_again;
    case TRAINING_EDITOR_NAME:
      note_name(*c);
      return screen_redraw_again;
    case TRAINING_EDITOR_POSITION:
      if (data & ~static_cast<intptr_t>(TRAINING_POSITION_BITS & ~NO_POSITION_NAME)) return 0;
      c->set_position(static_cast<uint16_t>(data));
      return screen_redraw_again;
    case TRAINING_EDITOR_SIDE:
      if (data & ~static_cast<intptr_t>(TRAINING_SIDE_BITS & ~NO_SIDE_NAME)) return 0;
      c->set_side(static_cast<uint16_t>(data));
      return screen_redraw_again;
    case TRAINING_EDITOR_OK:
      if (!c->name[0]) return 0;
      note_name(*c);
      s->replace_schedule(*c);
      free_copy();
      return screen_close_dialog;
    case TRAINING_EDITOR_CANCEL:
      free_copy();
      return screen_close_dialog;
    default:
      return menubar_handle_common(event);
  }
}

void training_screens_close_schedule_editor() { free_copy(); }
