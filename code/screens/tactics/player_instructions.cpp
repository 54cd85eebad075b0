// The player instructions dialog over the tactics screen: one player's passing, tackling and
// pressing, where he passes to, his place at set pieces, his six yes-or-no instructions and his
// marking with the opponent he marks; changes go straight into the screen's data, and Cancel puts
// back the copy taken at the opening.
#include <cstdio>
#include <new>

#include "code/database/club_staff.h"
#include "code/database/people_names.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/tactics/instruction_dialogs.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/tactics/screen_data.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
constexpr int32_t DARKENED = 0x2;  // an area's style that darkens what lies beneath it

enum CELL : int { CELL_DATA = 0, CELL_ROW = 1, CELL_COPY = 2 };
enum COMMAND : int32_t { PICK = 1, CANCEL = 2, OK = 3, LOW_BIT = 4, MARKING = 5, MARKED = 6, HIGH_BIT = 7 };
constexpr int ROWS = 14, INSTRUCTION_ROWS = 13, MARKING_ROW = 13;
constexpr int STYLE_FULL_NAME = 1, STYLE_INITIALS = 2;

struct OPTION {
  uint32_t bit;
  const char* text;
};
struct ROW {
  const char* label;
  bool high;
  int count;
  OPTION options[5];
};
const ROW INSTRUCTIONS[INSTRUCTION_ROWS] = {
    {" Passing",
     false,
     5,
     {{0x1, "Team<%s - COMMENT - passing instruction>"},
      {0x2, "Mixed<%s - COMMENT - passing instruction>"},
      {0x4, "Short<%s - COMMENT - passing instruction>"},
      {0x8, "Direct<%s - COMMENT - passing instruction>"},
      {0x10, "Long<%s - COMMENT - passing instruction>"}}},
    {" Tackling",
     false,
     4,
     {{0x200, "Team<%s - COMMENT - tackling>"},
      {0x400, "Normal<%s - COMMENT - tackling>"},
      {0x800, "Easy<%s - COMMENT - tackling>"},
      {0x1000, "Hard<%s - COMMENT - tackling>"}}},
    {" Pressing",
     false,
     3,
     {{0x2000, "Team<%s - COMMENT - pressing>"}, {0x4000, "No<%s - COMMENT - pressing>"}, {0x8000, "Yes<%s - COMMENT - pressing>"}}},
    {" Pass To",
     false,
     4,
     {{0x20, "R/L/C<%s - COMMENT - pass to>"},
      {0x40, "Left<%s - COMMENT - pass to>"},
      {0x80, "Centre<%s - COMMENT - pass to>"},
      {0x100, "Right<%s - COMMENT - pass to>"}}},
    {" Set Pieces (A)",
     false,
     3,
     {{0x10000, "Normal<%s - COMMENT - normal position for attacking set pieces>"},
      {0x40000000, "Back<%s - COMMENT - drop back for attacking set pieces>"},
      {0x20000, "Forward<%s - COMMENT - push forward for attacking set pieces>"}}},
    {" Set Pieces (D)",
     false,
     3,
     {{0x40000, "Normal<%s - COMMENT - normal position for defensive set pieces>"},
      {0x80000, "Back<%s - COMMENT - drop back for defensive set pieces>"},
      {0x80000000, "Forward<%s - COMMENT - push forward for defensive set pieces>"}}},
    {" Free Role", false, 2, {{0x100000, "No"}, {0x200000, "Yes"}}},
    {" Forward Runs", false, 2, {{0x400000, "No"}, {0x800000, "Yes"}}},
    {" Run With Ball", false, 2, {{0x1000000, "No"}, {0x2000000, "Yes"}}},
    {" Hold Up Ball", false, 2, {{0x4000000, "No"}, {0x8000000, "Yes"}}},
    {" Long Shots", false, 2, {{0x10000000, "No"}, {0x20000000, "Yes"}}},
    {" Try Through Balls", true, 2, {{0x2, "No"}, {0x1, "Yes"}}},
    {" Cross Ball", true, 2, {{0x8, "No"}, {0x4, "Yes"}}},
};
const OPTION MARKINGS[] = {{MARKING_ZONAL, "Zonal<%s - COMMENT - zonal marking>"},
                           {MARKING_NONE, "None<%s - COMMENT - no marking>"},
                           {MARKING_MAN, "Man<%s - COMMENT - man to man marking>"}};

TACTICS_SCREEN_DATA* data_cell() { return reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(CELL_DATA)); }
TACTICS_SCREEN_DATA* copy_cell() { return reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(CELL_COPY)); }
int shown_row() { return static_cast<int>(sm().get_value(CELL_ROW)); }

uint16_t grey() { return graphics_rgb(192, 192, 192); }
uint16_t green() { return graphics_rgb(0, 192, 0); }

// One option of a grid: the current one marked and not clickable, any other a button.
void option(int16_t area, int column, int row, const char* text_template, bool current, int32_t code, intptr_t data) {
  char text[100];
  lang_format(text, text_template, "");
  if (current)
    sm().add_area_text(area, column, row, 0x20, colour_yellow, 12, 1, colour_yellow, text);
  else
    sm().add_area_button(area, column, row, 0, 0, 12, 1, green(), text, code, data);
}

void picker(TACTICS_SCREEN_DATA& d, int row) {
  int16_t list = -1;
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    if (r == row || !tactics_screens_row_on_pitch(d, r, nullptr, 0)) continue;
    if (list < 0) {
      const int16_t button = sm().add_button(160, 70, 172, 86, 0x30, colour_black, 12, 1, colour_white, "", 0, 0);
      list = sm().add_drop_down(button, colour_green);
    }
    char text[200];
    tactics_screens_row_text(d, r, text, sizeof(text), STYLE_FULL_NAME, 0);
    menubar_add_item(list, text, PICK, r, false);
  }
}

void instruction_grid(TACTICS_SCREEN_DATA& d, int slot) {
  static const uint8_t weights[] = {5, 2, 2, 2, 2, 2};
  const int16_t area = sm().display().add_area(170, 135, 719, 479, 6, weights, ROWS, nullptr, 0, 0, -1);
  const uint64_t word = d.current.formation.get_player_instructions(slot);
  char text[100];
  for (int r = 0; r < INSTRUCTION_ROWS; ++r) {
    const ROW& row = INSTRUCTIONS[r];
    sm().add_area_text(area, 0, r, 0, 0, 1, 1, grey(), lang_format(text, row.label));
    const uint32_t half = static_cast<uint32_t>(row.high ? word >> 32 : word);
    for (int k = 0; k < row.count; ++k)
      option(area, k + 1, r, row.options[k].text, (half & row.options[k].bit) != 0, row.high ? HIGH_BIT : LOW_BIT,
             row.options[k].bit);
  }
}

// The opposing rows a man marker may be given: named for the fixture, still playing in a match.
bool candidate(TACTICS_SCREEN_DATA& d, int j) {
  if (d.have_fixture && j >= TACTICS_STARTERS + (d.fixture.match_word & 0xF)) return false;
  if (d.engine && !tactics_screens_row_on_pitch(d, j, nullptr, 1)) return false;
  return tactics_screens_row_player(d, j, 1) != nullptr;
}

void marking_grid(TACTICS_SCREEN_DATA& d, int row, int slot) {
  static const uint8_t weights[] = {40, 16, 16, 16, 27, 5};
  const int16_t area = sm().display().add_area(170, 135, 719, 479, 6, weights, ROWS, nullptr, 0, 0, -1);
  const uint8_t marking = d.current.formation.get_marking(slot);
  char text[200];
  sm().add_area_text(area, 0, MARKING_ROW, 0, 0, 1, 1, grey(),
                     lang_format(text, " Marking<%s - COMMENT - marking type>", ""));
  for (int k = 0; k < 3; ++k)
    option(area, k + 1, MARKING_ROW, MARKINGS[k].text, (marking & MARKINGS[k].bit) != 0, MARKING, MARKINGS[k].bit);
  if (!(marking & MARKING_MAN)) return;
  const int16_t button = sm().add_area_button(area, 5, MARKING_ROW, 0x30, colour_black, 12, 1, colour_white, "", 0, 0);
  const int16_t list = sm().add_drop_down(button, colour_green);
  const STAFF* marked = d.current.formation.get_slot_player(slot);
  const int32_t link = club_is_national_side(d.club) ? 2012 : 2007;
  for (int j = 0; j < TACTICS_ROWS; ++j) {
    if (!candidate(d, j)) continue;
    STAFF* person = tactics_screens_row_player(d, j, 1);
    tactics_screens_row_text(d, j, text, sizeof(text), STYLE_FULL_NAME, 1);
    menubar_add_item(list, text, MARKED, reinterpret_cast<intptr_t>(person), false);
    if (!(marking & MARKING_NAMED_OPPONENT) || person != marked) continue;
    char name[NAME_BUFFER_MINIMUM], shown[NAME_BUFFER_MINIMUM + 4];
    staff_name(person, name, sizeof(name), STYLE_INITIALS);
    std::snprintf(shown, sizeof(shown), "  %s", name);
    sm().add_area_button(area, 4, MARKING_ROW, 0, 0, 1, 1, colour_yellow, shown, link, reinterpret_cast<intptr_t>(person));
  }
  const int opponent = tactics_screens_row_direct_opponent(d, row, 0);
  if (opponent != TACTICS_NO_OPPONENT && tactics_screens_row_player(d, opponent, 1)) {
    char initials[200];
    tactics_screens_row_text(d, opponent, initials, sizeof(initials), STYLE_INITIALS, 1);
    lang_format(text, "  Opp (<%s - player shirt and initials>)", initials);
  } else {
    lang_format(text, "  Opposition");
  }
  if (marking & MARKING_OPPONENT_BY_POSITION) sm().add_area_text(area, 4, MARKING_ROW, 0, 0, 1, 1, colour_yellow, text);
  menubar_add_item(list, text + 2, MARKED, 0, false);
}

bool slot_of_row(TACTICS_SCREEN_DATA& d, int row, int* slot) {
  if (row >= 0 && row < TACTICS_ROWS && tactics_screens_row_on_pitch(d, row, slot, 0)) return true;
  ERROR_REPORT();
  return false;
}

// Ok and Cancel end the dialog: its copy is destroyed and its cell freed.
int32_t close_dialog() {
  sm().set_value(CELL_COPY, 0);
  return screen_close_dialog;
}
}  // namespace

void tactics_screens_draw_player_instructions() {
  TACTICS_SCREEN_DATA* d = data_cell();
  int slot = -1;
  if (!d || !slot_of_row(*d, shown_row(), &slot)) return;
  const int row = shown_row();
  DISPLAY& display = sm().display();
  display.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, DARKENED, 0, -1);
  display.add_area(145, 55, 744, 544, 1, nullptr, 1, nullptr, 0x30 | 0x10, graphics_rgb(0, 56, 0), -1);
  char text[200];
  tactics_screens_row_text(*d, row, text, sizeof(text), STYLE_FULL_NAME, 0);
  sm().add_text(155, 65, 734, 110, 0x30 | 0x10, colour_black, 12, 3, colour_white, text);
  picker(*d, row);
  static const uint8_t bar_weights[] = {3, 1};
  const int16_t bar = display.add_area(155, 504, 734, 534, 2, bar_weights, 1, nullptr, 0, 0, -1);
  sm().add_area_button(bar, 0, 0, 0x30, colour_light_grey, 12, 1, colour_black, lang_format(text, "Cancel"), CANCEL, 0);
  sm().add_area_button(bar, 1, 0, 0x30, colour_light_grey, 12, 1, colour_black, lang_format(text, "Ok"), OK, 0);
  int l = 0, t = 0, r = 0, b = 0;
  tactics_screens_draw_pitch(165, 130, 724, 484, &l, &t, &r, &b, 1, bar, 4.0f);
  instruction_grid(*d, slot);
  marking_grid(*d, row, slot);
}

int32_t tactics_screens_handle_player_instructions(int16_t event) {
  TACTICS_SCREEN_DATA* d = data_cell();
  int slot = -1;
  if (!d || !slot_of_row(*d, shown_row(), &slot)) return close_dialog();
  const int32_t command = sm().object_command(event);
  const intptr_t value = event >= 0 ? sm().display().object_data(event) : 0;
  switch (command) {
    case PICK:
      if (value >= 0 && value < TACTICS_ROWS && tactics_screens_row_on_pitch(*d, static_cast<int>(value), nullptr, 0))
        sm().set_value(CELL_ROW, value);
      return screen_redraw_again;
    case CANCEL:
      if (const TACTICS_SCREEN_DATA* copy = copy_cell()) TACTICS_SCREEN_DATA::copy(d, copy);
      return close_dialog();
    case OK:
      d->undo_available = 0;
      return close_dialog();
    case LOW_BIT:
      tactics_screens_set_player_instruction(*d, slot, static_cast<uint32_t>(value), 0);
      return screen_redraw_again;
    case HIGH_BIT:
      tactics_screens_set_player_instruction(*d, slot, 0, static_cast<uint32_t>(value));
      return screen_redraw_again;
    case MARKING:
      tactics_screens_set_marking(*d, slot, static_cast<uint8_t>(value));
      return screen_redraw_again;
    case MARKED:
      tactics_screens_set_marking(*d, slot, value ? MARKING_NAMED_OPPONENT : MARKING_OPPONENT_BY_POSITION);
      tactics_screens_set_marked_player(*d, slot, reinterpret_cast<const STAFF*>(value));
      return screen_redraw_again;
    default:
      break;
  }
  return menubar_handle_common(event);
}

int tactics_screens_open_player_instructions(TACTICS_SCREEN_DATA& d, int row) {
  if (row < 0 || row >= TACTICS_ROWS || !tactics_screens_row_on_pitch(d, row, nullptr, 0)) return 0;
  if (!sm().add_screen(tactics_screens_draw_player_instructions, tactics_screens_handle_player_instructions, 1)) return 0;
  char* block = sm().set_buffer(CELL_COPY, sizeof(TACTICS_SCREEN_DATA));
  if (!block) {
    ERROR_REPORT();
    return 0;
  }
  TACTICS_SCREEN_DATA::copy(new (block) TACTICS_SCREEN_DATA(d), &d);
  sm().set_value(CELL_DATA, reinterpret_cast<intptr_t>(&d));
  sm().set_value(CELL_ROW, row);
  return 1;
}
