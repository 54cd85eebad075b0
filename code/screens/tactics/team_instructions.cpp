// The team instructions dialog over the tactics screen: the side's seven team instructions, the
// free-kick and corner takers on each side with their alternatives and the playmaker, edited on a
// copy of the screen's data that Ok puts in place of it.
#include "code/screens/tactics/instruction_dialogs.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

#include "code/database/club_staff.h"
#include "code/database/people_names.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/tactics/screen_data.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
constexpr int32_t DARKENED = 0x2;  // an area's style that darkens what lies beneath it

enum CELL : int { CELL_COPY = 0, CELL_TARGET = 1 };
enum COMMAND : int32_t {
  CANCEL = 1,
  OK = 2,
  INSTRUCTION = 3,
  FIRST_TAKER = 4,  // 4-11: (kind, choice) = ((command - 4) / 2, (command - 4) % 2)
  PLAYMAKER = 14,
  ALTERNATIVE_PLAYMAKER = 15,
};
constexpr int HEIGHT = 490, VIEW_ONLY_HEIGHT = 325;
constexpr int INSTRUCTION_ROWS = 7, ROWS = 12;
constexpr int STYLE_INITIAL_AND_SURNAME = 2;

struct OPTION {
  uint32_t bit;
  const char* text;
};
struct INSTRUCTION_ROW {
  const char* label;
  int count;
  OPTION options[4];
};
const INSTRUCTION_ROW INSTRUCTIONS[INSTRUCTION_ROWS] = {
    {" Mentality",
     3,
     {{TEAM_MENTALITY_NORMAL, "Normal<%s - COMMENT - playing style>"},
      {TEAM_MENTALITY_DEFENSIVE, "Defensive<%s - COMMENT - playing style>"},
      {TEAM_MENTALITY_ATTACKING, "Attacking<%s - COMMENT - playing style>"}}},
    {" Passing",
     4,
     {{TEAM_PASSING_MIXED, "Mixed<%s - COMMENT - passing instruction>"},
      {TEAM_PASSING_SHORT, "Short<%s - COMMENT - passing instruction>"},
      {TEAM_PASSING_DIRECT, "Direct<%s - COMMENT - passing instruction>"},
      {TEAM_PASSING_LONG, "Long<%s - COMMENT - passing instruction>"}}},
    {" Tackling",
     3,
     {{TEAM_TACKLING_NORMAL, "Normal<%s - COMMENT - tackling>"},
      {TEAM_TACKLING_EASY, "Easy<%s - COMMENT - tackling>"},
      {TEAM_TACKLING_HARD, "Hard<%s - COMMENT - tackling>"}}},
    {" Pressing", 2, {{TEAM_PRESSING_NO, "No"}, {TEAM_PRESSING_YES, "Yes"}}},
    {" Offside Trap", 2, {{TEAM_OFFSIDE_TRAP_NO, "No"}, {TEAM_OFFSIDE_TRAP_YES, "Yes"}}},
    {" Counter Attack", 2, {{TEAM_COUNTER_ATTACK_NO, "No"}, {TEAM_COUNTER_ATTACK_YES, "Yes"}}},
    {" Men Behind Ball", 2, {{TEAM_MEN_BEHIND_BALL_NO, "No"}, {TEAM_MEN_BEHIND_BALL_YES, "Yes"}}},
};

// The rows of takers: free kicks and corners on each side (kinds 0-3), then the playmaker.
constexpr int TAKER_KINDS = 4;
const char* const TAKER_LABELS[] = {" Free Kicks (L)", " Free Kicks (R)", " Corners (L)", " Corners (R)", " Playmaker"};
constexpr int TAKER_ROWS = static_cast<int>(std::size(TAKER_LABELS));

TACTICS_SCREEN_DATA* copy_cell() { return reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(CELL_COPY)); }

// The choice of a row of takers (kinds 0-3, or the playmaker as row 4): its reference.
STAFF*& choice_of(TACTICS_SCREEN_DATA& d, int row, int choice) {
  return row < TAKER_KINDS ? d.current.set_piece_takers[row * 2 + choice] : d.current.key_roles[choice];
}

int32_t command_of(int row, int choice) {
  return row < TAKER_KINDS ? FIRST_TAKER + row * 2 + choice : PLAYMAKER + choice;
}

void instruction_rows(const TACTICS_SCREEN_DATA& d, int top, int bottom) {
  static const uint8_t weights[] = {2, 1, 1, 1, 1};
  const int16_t area = sm().display().add_area(195, top, 694, bottom, 5, weights, d.view_only ? INSTRUCTION_ROWS : ROWS,
                                               nullptr, 0, 0, -1);
  const uint16_t grey = graphics_rgb(192, 192, 192), green = graphics_rgb(0, 192, 0);
  const uint32_t word = d.current.formation.team_instructions;
  char text[100];
  for (int r = 0; r < INSTRUCTION_ROWS; ++r) {
    const INSTRUCTION_ROW& row = INSTRUCTIONS[r];
    sm().add_area_text(area, 0, r, 0, 0, 1, 1, grey, lang_format(text, row.label));
    for (int k = 0; k < row.count; ++k) {
      const OPTION& o = row.options[k];
      lang_format(text, o.text, "");
      if (word & o.bit)
        sm().add_area_text(area, k + 1, r, 0x20, colour_yellow, 12, 1, colour_yellow, text);
      else if (!d.view_only)
        sm().add_area_button(area, k + 1, r, 0, 0, 12, 1, green, text, INSTRUCTION, o.bit);
      else
        sm().add_area_text(area, k + 1, r, 0, 0, 12, 1, green, text);
    }
  }
}

// One choice of a row of takers: the list of the players on the pitch (the other choice left out)
// and the chosen player, embossed when he is no longer among them.
void taker_choice(TACTICS_SCREEN_DATA& d, int16_t area, int row, int choice) {
  STAFF* chosen = choice_of(d, row, choice);
  const STAFF* other = choice_of(d, row, 1 - choice);
  const int grid_row = INSTRUCTION_ROWS + row;
  const int column = choice == 0 ? 1 : 3;
  const int32_t code = command_of(row, choice);
  bool found = false, listed = false;
  if (choice == 0 || other) {
    int16_t list = -1;
    for (int r = 0; r < TACTICS_ROWS; ++r) {
      STAFF* person = tactics_screens_row_player(d, r, 0);
      if (!person || person == other || !tactics_screens_row_on_pitch(d, r, nullptr, 0)) continue;
      if (list < 0) {
        const int16_t button = sm().add_area_button(area, column + 1, grid_row, 0x30, colour_black, 12, 1, colour_white,
                                                    "", 0, 0);
        list = sm().add_drop_down(button, colour_green);
      }
      char label[20], name[NAME_BUFFER_MINIMUM], text[NAME_BUFFER_MINIMUM + 30];
      tactics_screens_row_label(d, r, label, sizeof(label), 0, 0);
      staff_name(person, name, sizeof(name), STYLE_INITIAL_AND_SURNAME);
      std::snprintf(text, sizeof(text), "%s %s", label, name);
      menubar_add_item(list, text, code, reinterpret_cast<intptr_t>(person), false);
      found = found || person == chosen;
    }
    if (list >= 0) menubar_add_item(list, "", code, 0, false);
    listed = list >= 0;
  }
  if (!chosen) return;
  char name[NAME_BUFFER_MINIMUM], text[NAME_BUFFER_MINIMUM + 30];
  staff_name(chosen, name, sizeof(name), STYLE_INITIAL_AND_SURNAME);
  if (choice == 0)
    std::snprintf(text, sizeof(text), "  %s", name);
  else
    lang_format(text, "  or <%s - player name>", name);
  const int32_t link = club_is_national_side(d.club) ? 2012 : 2007;
  const int32_t format = found && listed ? 1 : 33;  // embossed: no longer on the pitch
  sm().add_area_button(area, column, grid_row, 0, 0, format, 1, colour_yellow, text, link,
                       reinterpret_cast<intptr_t>(chosen));
}

void taker_rows(TACTICS_SCREEN_DATA& d, int top, int bottom) {
  static const uint8_t weights[] = {8, 7, 1, 7, 1};
  const int16_t area = sm().display().add_area(195, top, 694, bottom, 5, weights, ROWS, nullptr, 0, 0, -1);
  const uint16_t grey = graphics_rgb(192, 192, 192);
  char text[100];
  for (int row = 0; row < TAKER_ROWS; ++row) {
    sm().add_area_text(area, 0, INSTRUCTION_ROWS + row, 0, 0, 1, 1, grey, lang_format(text, TAKER_LABELS[row]));
    for (int choice = 0; choice < 2; ++choice) taker_choice(d, area, row, choice);
  }
}

// What the dialog's Ok or Cancel does with the copy: it is destroyed and its cell freed.
void drop_copy() { sm().set_value(CELL_COPY, 0); }

int32_t set_instruction(TACTICS_SCREEN_DATA& d, intptr_t bit) {
  if (d.view_only) return screen_redraw_again;
  d.begin_change();
  if (d.current.formation.set_team_instruction(static_cast<uint32_t>(bit)))
    d.current.changed = 1;
  else
    d.undo_change();
  return screen_redraw_again;
}
}  // namespace

// The darkened screen beneath, the panel, its title and buttons, the pitch and the two grids.
void tactics_screens_draw_team_instructions() {
  TACTICS_SCREEN_DATA* d = copy_cell();
  if (!d) {
    ERROR_REPORT();
    return;
  }
  DISPLAY& display = sm().display();
  const int h = d->view_only ? VIEW_ONLY_HEIGHT : HEIGHT, t = (600 - h) / 2;
  // The screen beneath (kept by the display as this screen's background) shown darkened.
  display.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, DARKENED, 0, -1);
  display.add_area(170, t, 719, t + h - 1, 1, nullptr, 1, nullptr, 0x30 | 0x10, graphics_rgb(0, 56, 0), -1);
  char text[100];
  sm().add_text(180, t + 10, 709, t + 55, 0x30 | 0x10, colour_black, 12, 3, colour_white,
                lang_format(text, "Team Instructions"));
  static const uint8_t bar_weights[] = {3, 1};
  const int16_t bar = display.add_area(180, t + h - 41, 709, t + h - 11, d->view_only ? 1 : 2,
                                       d->view_only ? nullptr : bar_weights, 1, nullptr, 0, 0, -1);
  if (!d->view_only)
    sm().add_area_button(bar, 0, 0, 0x30, colour_light_grey, 12, 1, colour_black, lang_format(text, "Cancel"), CANCEL, 0);
  sm().add_area_button(bar, d->view_only ? 0 : 1, 0, 0x30, colour_light_grey, 12, 1, colour_black,
                       lang_format(text, "Ok"), OK, 0);
  int l = 0, tp = 0, r = 0, b = 0;
  tactics_screens_draw_pitch(190, t + 75, 699, t + h - 61, &l, &tp, &r, &b, 1, bar, 2.0f);
  instruction_rows(*d, t + 80, t + h - 66);
  if (!d->view_only) taker_rows(*d, t + 80, t + h - 66);
}

void tactics_screens_draw_team_instructions_view() { tactics_screens_draw_team_instructions(); }

int32_t tactics_screens_handle_team_instructions(int16_t event) {
  TACTICS_SCREEN_DATA* d = copy_cell();
  if (!d) {
    ERROR_REPORT();
    return screen_close_dialog;
  }
  const int32_t command = sm().object_command(event);
  const intptr_t value = event >= 0 ? sm().display().object_data(event) : 0;
  if (command == CANCEL) {
    drop_copy();
    return screen_close_dialog;
  }
  if (command == OK) {
    auto* target = reinterpret_cast<TACTICS_SCREEN_DATA*>(sm().get_value(CELL_TARGET));
    if (target && !d->view_only) TACTICS_SCREEN_DATA::copy(target, d);
    drop_copy();
    return screen_close_dialog;
  }
  if (command == INSTRUCTION) return set_instruction(*d, value);
  auto* person = reinterpret_cast<STAFF*>(value);
  if (command >= FIRST_TAKER && command < FIRST_TAKER + 8) {
    const int n = command - FIRST_TAKER;
    tactics_screens_set_set_piece_taker(*d, n / 2, n % 2, person);
    return screen_redraw_again;
  }
  if (command == PLAYMAKER || command == ALTERNATIVE_PLAYMAKER) {
    tactics_screens_set_key_role_player(*d, command - PLAYMAKER, person);
    return screen_redraw_again;
  }
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

int tactics_screens_open_team_instructions(TACTICS_SCREEN_DATA& d) {
  // The copy is taken first: a read-only screen frees its data when the dialog covers it.
  auto copy = std::make_unique<TACTICS_SCREEN_DATA>(d);
  TACTICS_SCREEN_DATA::copy(copy.get(), &d);
  const intptr_t target = d.view_only ? 0 : reinterpret_cast<intptr_t>(&d);
  const SCREEN_CALLBACK draw =
      copy->view_only ? tactics_screens_draw_team_instructions_view : tactics_screens_draw_team_instructions;
  if (!sm().add_screen(draw, tactics_screens_handle_team_instructions, 1)) return 0;
  char* block = sm().set_buffer(CELL_COPY, sizeof(TACTICS_SCREEN_DATA));
  if (!block) {
    ERROR_REPORT();
    return 0;
  }
  TACTICS_SCREEN_DATA::copy(new (block) TACTICS_SCREEN_DATA(*copy), copy.get());
  sm().set_value(CELL_TARGET, target);
  return 1;
}

namespace {
// One of a pair of choices (a first and an alternative) under the edit guard: clearing the first
// moves the alternative up.
int set_choice(TACTICS_SCREEN_DATA& d, STAFF** pair, int choice, STAFF* person) {
  if (!d.begin_change()) return 0;
  pair[choice] = person;
  if (!person && choice == 0) {
    pair[0] = pair[1];
    pair[1] = nullptr;
  }
  d.current.changed = 1;
  return 1;
}
}  // namespace

int tactics_screens_set_set_piece_taker(TACTICS_SCREEN_DATA& d, int kind, int choice, STAFF* person) {
  if (kind < 0 || kind >= TACTICS_SET_PIECE_KINDS || choice < 0 || choice > 1) {
    ERROR_REPORT();
    return 0;
  }
  return set_choice(d, &d.current.set_piece_takers[kind * 2], choice, person);
}

int tactics_screens_set_key_role_player(TACTICS_SCREEN_DATA& d, int index, STAFF* person) {
  if (index < 0 || index > 1) {
    ERROR_REPORT();
    return 0;
  }
  return set_choice(d, d.current.key_roles, index, person);
}
