// The note editor dialog: the note's text, the reminder wanted and the reason, written into the
// manager's notes only on Confirm.
#include "code/news/note_editor.h"

#include <cstring>
#include <iterator>

#include "code/screens/background.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "code/news/news_managers.h"
#include "code/news/notes.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

enum EDITOR_CELL : int {
  cell_person = 0,
  cell_date = 1,
  cell_reminder = 2,
  cell_reason = 3,
  cell_editing = 4,
  cell_text = 5,
  cell_reminder_date = 6,
  cell_created_date = 7,
  cell_first_reminder = 8,
};
enum EDITOR_CODE : int32_t {
  code_reason = 3,
  code_cancel = 4,
  code_confirm = 5,
  code_delete = 6,
  code_reminder = 7,
  code_text = 8,
};
constexpr int KEEP_DATES = -1;
constexpr int EDITOR_FONT = 3;
constexpr int NAME_SIZE = 500;
constexpr int INTRO_SIZE = 800;
constexpr int LABEL_SIZE = 100;
constexpr int NAME_GRAMMAR = 100;
constexpr int32_t LINK_PROFILE = 2007;
// A reminder date in a year after this one is a real reminder (the no-reminder date is in 1971).
constexpr int LAST_YEAR_WITHOUT_REMINDER = 1980;

SCREEN_MANAGER& sm() { return screen_manager; }

STAFF* editor_person() {
  const intptr_t id = sm().get_value(cell_person);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

// The dates of cells 6 and 7 are owned copies; null for none.
const DATE* cell_date_of(int cell) { return reinterpret_cast<const DATE*>(sm().get_value(cell)); }
void set_cell_date(int cell, const DATE* date) {
  if (!date) {
    sm().set_value(cell, 0);
    return;
  }
  if (char* copy = sm().set_buffer(cell, sizeof(DATE))) std::memcpy(copy, date, sizeof(DATE));
}

// A note whose reminder lies a week or four weeks after its writing keeps its dates unless the
// manager picks another reminder.
int first_reminder_choice(const NOTE& note) {
  const int32_t days = note.reminder.days_since(note.created);
  return days == 7 || days == 28 ? KEEP_DATES : NOTE_NO_REMINDER;
}

uint16_t choice_colour(bool chosen) { return chosen ? colour_yellow : colour_light_grey; }

// The person's home kit; without a club, that of the named fallback club; without that club, the
// game's own title colours.
void title_colours(const STAFF* person, uint16_t* fore, uint16_t* back) {
  const CLUB* club = person->club;
  const int32_t fallback = named_index::BRIGHTON_AND_HOVE_ALBION;
  if (!club && fallback >= 0 && fallback < db_club_count) club = &db_clubs[fallback];
  *back = game_hooks.setup_text_colour(0);
  *fore = game_hooks.setup_text_colour(1);
  if (club) club_kit_colours(club, 1, fore, back);
}

void draw_title(STAFF* person, uint16_t fore, uint16_t back) {
  background_for_staff(person, 0, 0);
  background_picture();
  menubar_build(4, 0);
  char name[NAME_SIZE] = "";
  staff_name(person, name, sizeof name, 1);
  sm().add_title(back, fore, name);
  char text[LABEL_SIZE];
  sm().add_subtitle(sm().get_value(cell_editing) == 1 ? lang_format(text, "Edit Staff Note")
                                                      : lang_format(text, "Create Staff Note"));
}

void add_label(int16_t area, int32_t row, const char* english) {
  char text[LABEL_SIZE];
  sm().add_area_text(area, 0, row, 1, colour_black, 0, EDITOR_FONT, colour_light_grey, lang_format(text, english));
}

void add_option(int16_t area, int32_t row, const char* text, int32_t code, intptr_t value, bool chosen) {
  sm().add_area_button(area, 0, row, 1, colour_black, 0, EDITOR_FONT, choice_colour(chosen), text, code, value);
}

void draw_intro(int16_t area, STAFF* person, int32_t& row, int rows) {
  char name[NAME_SIZE] = "";
  staff_name(person, name, sizeof name, 1);
  char text[INTRO_SIZE];
  lang_format(text, "  Specify the details of the manager note for <%s - Player name>{}", NAME_GRAMMAR, name);
  COMP_TEXT intro(text);
  if (name[0]) intro.add_link(name, LINK_PROFILE, person);
  intro.draw(area, 120, 770, &row, EDITOR_FONT, colour_light_grey, 0, rows);
  row += 2;
}

// The typed words are the manager's own: the field takes any character and at most 254.
void draw_text_field(int16_t area, int32_t& row) {
  add_label(area, row, "Note :");
  auto* text = reinterpret_cast<char*>(sm().get_value(cell_text));
  if (text) {
    sm().display().add_object(guio_edit | guio_edit_question, 200, 0, 770, 0, 0, row, 0x30, colour_black,
                              colour_black, 0, EDITOR_FONT, colour_light_cyan, text, NOTE_TEXT_SIZE - 1, code_text, 0,
                              area);
  }
  row += 2;
}

void draw_reminders(int16_t area, int32_t& row) {
  add_label(area, row, "Reminder Required ?");
  row += 2;
  const intptr_t chosen = sm().get_value(cell_reminder);
  char text[LABEL_SIZE];
  for (int kind = NOTE_NO_REMINDER; kind <= NOTE_REMIND_MONTH; ++kind) {
    notes_reminder_name(text, sizeof text, kind);
    add_option(area, row++, text, code_reminder, kind, chosen == kind);
  }
  const DATE* reminder = cell_date_of(cell_reminder_date);
  if (sm().get_value(cell_editing) == 1 && reminder && reminder->year > LAST_YEAR_WITHOUT_REMINDER) {
    reminder->format_long_with_weekday(text, sizeof text, 255);
    add_option(area, row++, text, code_reminder, KEEP_DATES,
               chosen == KEEP_DATES && sm().get_value(cell_first_reminder) != 0);
  }
  ++row;
}

// Reasons that do not suit the person are shown dimmed and do nothing.
void draw_reasons(int16_t area, int32_t& row, const STAFF* manager, const STAFF* person) {
  add_label(area, row, "Reason for note:");
  row += 2;
  const intptr_t chosen = sm().get_value(cell_reason);
  char text[LABEL_SIZE];
  for (int reason = 0; reason < NOTE_REASONS; ++reason) {
    notes_reason_name(text, sizeof text, reason, NOTE_REASON_FULL);
    if (NOTES::reason_allowed(manager, person, reason)) {
      add_option(area, row++, text, code_reason, reason, chosen == reason);
    } else {
      sm().add_area_text(area, 0, row++, 1, colour_black, 0, EDITOR_FONT, colour_dark_grey, text);
    }
  }
}

// Delete is offered only for a note that exists.
void draw_buttons(uint16_t fore, uint16_t back) {
  struct BUTTON {
    const char* english;
    int32_t code;
  };
  static constexpr BUTTON buttons[] = {{"Delete", code_delete}, {"Cancel", code_cancel}, {"Confirm", code_confirm}};
  constexpr int count = static_cast<int>(std::size(buttons));
  const int first = sm().get_value(cell_editing) == 1 ? 0 : 1;
  const int16_t area = sm().display().add_area(100, 555, 790, 590, count - first, nullptr, 1, nullptr, 1, 0, -1);
  char text[LABEL_SIZE];
  for (int i = first; i < count; ++i) {
    sm().add_area_button(area, i - first, 0, 0x30, back, 12, 3, fore, lang_format(text, buttons[i].english),
                         buttons[i].code, 0);
  }
}

// Confirm writes the note: a new one dated today, an edited one with its dates kept when the
// manager kept them, else dated today with the reminder chosen.
void confirm(STAFF* manager, STAFF* person) {
  if (!notes_store || !person) return;
  const char* text = notes_store->edit_text(manager);
  const auto reason = static_cast<uint8_t>(sm().get_value(cell_reason));
  const auto choice = static_cast<int>(sm().get_value(cell_reminder));
  const DATE* reminder = cell_date_of(cell_reminder_date);
  const DATE* created = cell_date_of(cell_created_date);
  if (sm().get_value(cell_editing) != 1) {
    notes_store->add_note(manager, person, text, choice, reason);
  } else if (choice == KEEP_DATES && reminder && created) {
    notes_store->replace_note_dated(manager, person, text, *reminder, *created, reason);
  } else {
    notes_store->replace_note(manager, person, text, choice, reason);
  }
}

}  // namespace

void notes_edit_screen_open(STAFF* person) {
  STAFF* manager = news_current_manager();
  if (!person || !notes_store || !notes_store->edit_text(manager)) return;
  if (!sm().add_screen(notes_edit_screen_draw, notes_edit_screen_event, 1)) return;
  const NOTE* note = notes_store->find_note(manager, person);
  int choice = NOTE_NO_REMINDER;
  if (note) {
    notes_store->set_edit_text(manager, note->text);
    choice = first_reminder_choice(*note);
    const DATE reminder = note->reminder, created = note->created;
    set_cell_date(cell_reminder_date, &reminder);
    set_cell_date(cell_created_date, &created);
  } else {
    notes_store->clear_edit_text(manager);
    set_cell_date(cell_reminder_date, nullptr);
    set_cell_date(cell_created_date, nullptr);
  }
  sm().set_value(cell_person, person->id);
  sm().set_value(cell_date, (current_date.day & 0xFFFF) | (static_cast<intptr_t>(current_date.year) << 16));
  sm().set_value(cell_reminder, choice);
  sm().set_value(cell_reason, note ? note->reason : 0);
  sm().set_value(cell_editing, note ? 1 : 0);
  sm().set_value(cell_text, reinterpret_cast<intptr_t>(notes_store->edit_text(manager)));
  sm().set_value(cell_first_reminder, choice);
}

void notes_edit_screen_draw() {
  STAFF* person = editor_person();
  STAFF* manager = news_current_manager();
  if (!person) return;
  uint16_t fore = colour_white, back = colour_navy;
  title_colours(person, &fore, &back);
  draw_title(person, fore, back);
  const int line = font_line_height(EDITOR_FONT) > 0 ? font_line_height(EDITOR_FONT) : 1;
  const int rows = 405 / line > 1 ? 405 / line : 1;
  const int16_t area = sm().display().add_area(110, 140, 780, 545, 1, nullptr, rows, nullptr, 1, colour_black, -1);
  int32_t row = 0;
  draw_intro(area, person, row, rows);
  draw_text_field(area, row);
  draw_reminders(area, row);
  draw_reasons(area, row, manager, person);
  draw_buttons(fore, back);
}

int32_t notes_edit_screen_event(int16_t object) {
  STAFF* manager = news_current_manager();
  switch (sm().object_command(object)) {
    case code_reminder:
      sm().set_value(cell_reminder, sm().display().object_data(object));
      return screen_redraw_again;
    case code_reason:
      sm().set_value(cell_reason, sm().display().object_data(object));
      return screen_redraw_again;
    case code_text:
      return 0;
    case code_confirm:
      confirm(manager, editor_person());
      return screen_close_dialog;
    case code_delete:
      if (notes_store && sm().get_value(cell_editing) == 1) notes_store->delete_note(manager, editor_person());
      return screen_close_dialog;
    case code_cancel:
      return screen_close_dialog;
    default:
      break;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}
