// The coaches dialog: a dialog over the training screen in which the manager decides which of his
// assistant manager and coaches take which training categories, on a copy of the edit copy's
// coaching table; Ok puts the copy into the edit copy.
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_edit_session.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum COACHES_CELL : int { COACHES_SESSION = 0, COACHES_COPY = 1, COACHES_CLUB = 2 };

constexpr int32_t DARKENED = 0x2;  // an area's style that darkens what lies beneath it
constexpr int16_t FONT = 1;
constexpr int32_t LINK_PERSON = 2007;

COACH_SLOT* table() { return reinterpret_cast<COACH_SLOT*>(sm().get_value(COACHES_COPY)); }
TRAINING_EDIT_SESSION* session() { return reinterpret_cast<TRAINING_EDIT_SESSION*>(sm().get_value(COACHES_SESSION)); }
CLUB* club() { return reinterpret_cast<CLUB*>(sm().get_value(COACHES_CLUB)); }

void free_copy() { sm().set_value(COACHES_COPY, 0); }

// Entries of people who no longer coach at the club are emptied.
void drop_departed(COACH_SLOT* slots) {
  COACHING_TABLE kept;
  std::memcpy(kept, slots, sizeof kept);
  training_drop_departed_coaches(club(), kept);
  std::memcpy(slots, kept, sizeof kept);
}

void coach_row(int16_t grid, int row, const COACH_SLOT& slot) {
  const int32_t id = slot.staff_id;
  STAFF* coach = id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
  char text[NAME_BUFFER_MINIMUM];
  if (coach) {
    staff_name(coach, text, sizeof text, 1);
    sm().add_area_button(grid, 0, row, 0, 0, 0x9, FONT, colour_white, text, LINK_PERSON,
                         reinterpret_cast<intptr_t>(coach));
  }
  for (int c = 0; c < TRAINING_CATEGORIES; ++c) {
    training_schedule_category_name(c, text, sizeof text);
    if (!coach) {
      sm().add_area_text(grid, 1 + c, row, 0x30, colour_grey, 0x2C, FONT, colour_light_grey, text);
      continue;
    }
    const bool takes = slot.level[c] != 0;
    sm().add_area_button(grid, 1 + c, row, 0x30, takes ? colour_dark_green : colour_grey, 0xC, FONT,
                         takes ? colour_yellow : colour_light_grey, text, TRAINING_COACHES_TOGGLE + row, c);
  }
}
}  // namespace

void training_screens_open_coaches(TRAINING_EDIT_SESSION* s) {
  if (!s) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(training_screens_draw_coaches, training_screens_coaches_events, 1, nullptr,
                       training_screens_close_coaches))
    return;
  sm().set_value(COACHES_SESSION, reinterpret_cast<intptr_t>(s));
  sm().set_value(COACHES_CLUB, reinterpret_cast<intptr_t>(s->club()));
  char* block = sm().set_buffer(COACHES_COPY, sizeof(COACHING_TABLE));
  if (!block) {
    ERROR_REPORT();
    return;
  }
  std::memcpy(block, s->coaching(), sizeof(COACHING_TABLE));
}

void training_screens_draw_coaches() {
  COACH_SLOT* slots = table();
  if (!slots || !session()) {
    ERROR_REPORT();
    return;
  }
  drop_departed(slots);
  DISPLAY& display = sm().display();
  display.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, DARKENED, 0, -1);
  display.add_area(120, 140, 769, 459, 1, nullptr, 1, nullptr, 0x30 | 0x10, graphics_rgb(0, 56, 0), -1);
  char text[40];
  sm().add_text(130, 150, 759, 195, 0x30 | 0x10, colour_black, 12, 3, colour_white, lang_format(text, "Coaches"));
  // The pitch lies in an area of its own, so that the grid's area is drawn over it.
  const int16_t field = display.add_area(140, 215, 749, 399, 1, nullptr, 1, nullptr, 0, 0, -1);
  int l = 0, t = 0, r = 0, b = 0;
  tactics_screens_draw_pitch(140, 215, 749, 399, &l, &t, &r, &b, 1, field, 2.0f);
  const int16_t grid = display.add_area(145, 220, 744, 394, 6, nullptr, TRAINING_COACH_SLOTS, nullptr, 0, 0, -1);
  for (int row = 0; row < TRAINING_COACH_SLOTS; ++row) coach_row(grid, row, slots[row]);
  training_screens_ok_cancel(130, 419, 759, 449, TRAINING_COACHES_CANCEL, TRAINING_COACHES_OK, true);
}

int32_t training_screens_coaches_events(int16_t event) {
  COACH_SLOT* slots = table();
  TRAINING_EDIT_SESSION* s = session();
  if (!slots || !s) {
    ERROR_REPORT();
    return screen_close_dialog;
  }
  const int32_t command = sm().object_command(event);
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  if (command >= TRAINING_COACHES_TOGGLE && command < TRAINING_COACHES_TOGGLE + TRAINING_COACH_SLOTS) {
    COACH_SLOT& slot = slots[command - TRAINING_COACHES_TOGGLE];
    if (slot.staff_id < 0 || data < 0 || data >= TRAINING_CATEGORIES) return 0;
    // The level is worked out from the coach when the table reaches the game.
    slot.level[data] = slot.level[data] ? 0 : 1;
    return screen_redraw_again;
  }
  if (command == TRAINING_COACHES_CANCEL) {
    free_copy();
    return screen_close_dialog;
  }
  if (command == TRAINING_COACHES_OK) {
    drop_departed(slots);
    COACHING_TABLE chosen;
    std::memcpy(chosen, slots, sizeof chosen);
    s->set_coaching(chosen);
    free_copy();
    return screen_close_dialog;
  }
  return menubar_handle_common(event);
}

void training_screens_close_coaches() { free_copy(); }
