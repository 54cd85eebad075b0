// The tactics screen's layout: title, menus (editable) or the Team Instructions button (read only),
// the formation's name, the page tabs, the 20 squad rows with the chosen view, the pitch with its
// markers, arrows, zones and runs, and Cancel/Ok or Back/Next.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/fitness/injury_manager.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/player_setup/player_setup.h"
#include "code/screens/background.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/pitch.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/screens/tactics/tactics_texts.h"
#include "code/tactics/formation_lock.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
DISPLAY& display() { return sm().display(); }

constexpr int LIST_FONT = 1;
constexpr int32_t LEFT = 1;
constexpr int32_t GREYED = 33;
constexpr int32_t LINK_PERSON = 2007;
constexpr int32_t LINK_NATIONAL_PERSON = 2012;
constexpr int32_t LINK_CLUB = 2005;
constexpr int MARKER_RADIUS = 11;
constexpr double ARROW_HEAD_ANGLE = 0.4487989505;
constexpr int ARROW_HEAD = 8;

using PITCH = TACTICS_PITCH;

int view() { return static_cast<int>(sm().get_value(TACTICS_CELL_VIEW)); }

void title(const TACTICS_SCREEN_DATA& d) {
  const CLUB* c = d.club;
  const char* name_template = d.shoot_out ? "{}<%s - club name>{} Penalty Takers"
                              : d.second_team && !club_is_national_side(c) ? "{}<%s - club name>{} Reserve Tactics"
                                                                           : "{}<%s - club name>{} Tactics";
  char text[200];
  lang_format(text, name_template, c->short_name_gender, c->short_name_gender, c->short_name);
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(c, d.kit, &fore, &back);
  sm().add_title(back, fore, text);
  display().add_object(guio_clickable | guio_no_pressed_look, 100, 10, 790, 70, 0, 0, 0, 0, 0, 0, 1, 0, "", 0,
                       LINK_CLUB, reinterpret_cast<intptr_t>(d.club), -1);
}

// A menu header in its own one-cell area; returns the drop-down.
int16_t menu(int x1, int x2, const char* text_template) {
  char text[60];
  const int16_t bar = display().add_area(x1, 80, x2, 100, 1, nullptr, 1, nullptr, 0, 0, -1);
  return menubar_add_header(bar, 0, lang_format(text, text_template), colour_white);
}

void item(int16_t dropdown, const char* text_template, int32_t code, intptr_t data, bool greyed) {
  char text[200];
  menubar_add_item(dropdown, lang_format(text, text_template), code, data, greyed);
}

void save_for_items(int16_t dropdown) {
  if (!human_manager_table || game_hooks.count_human_managers(0) <= 1) return;
  char text[60];
  const int16_t sub = menubar_add_submenu(dropdown, lang_format(text, "Save For"));
  auto* me = reinterpret_cast<STAFF*>(sm().entry().manager);
  for (int32_t id = db_staff_count - 1; id >= db_staff_count - HUMAN_MANAGER_RECORDS && id >= 0; --id) {
    STAFF* m = &db_staff[id];
    if (m == me || m->record_state != 1) continue;  // active managers only
    char name[NAME_BUFFER_MINIMUM];
    if (!staff_name(m, name, sizeof(name), 1)) continue;
    menubar_add_item(sub, name, TACTICS_SAVE_FOR, reinterpret_cast<intptr_t>(m), !human_manager_table->has_password(m));
  }
}

void tactics_menu(const TACTICS_SCREEN_DATA& d) {
  const int16_t m = menu(110, 235, "Tactics");
  item(m, "Team Instructions", TACTICS_TEAM_INSTRUCTIONS, 0, false);
  item(m, "Penalty Takers", TACTICS_PENALTY_LIST, 0, false);
  char text[200];
  const int16_t presets = menubar_add_submenu(m, lang_format(text, "Set To Default"));
  const int defaults = tactics_data ? std::min(tactics_data->formation_count(), TACTICS_DEFAULTS) : 0;
  for (int i = 0; i < defaults; ++i) {
    const FORMATION* f = tactics_data->get_formation(i);
    if (!f) continue;
    tactics_screens_formation_name(f->name, text, sizeof(text));
    menubar_add_item(presets, text, TACTICS_SET_TO_DEFAULT, i, false);
  }
  menubar_add_separator(m);
  const FORMATION& f = d.current.formation;
  item(m, "Load", TACTICS_LOAD, 0, false);
  if (player_setup_preset_tactics) item(m, "Load Preset", TACTICS_LOAD_PRESET, 0, false);
  item(m, "Save", TACTICS_SAVE, 0, f.saved_flag || !f.file_flag);
  item(m, "Save As", TACTICS_SAVE_AS, 0, false);
  save_for_items(m);
  item(m, "Delete", TACTICS_DELETE, 0, false);
  if (formation_lock_present(f.password))
    item(m, "Unlock", TACTICS_UNLOCK, 0, false);
  else if (human_manager_table && human_manager_table->has_password())
    item(m, "Lock", TACTICS_LOCK, 0, false);
  bool separated = false;
  for (int n = 0; n < HUMAN_RECENT_FILES; ++n) {
    char path[HUMAN_PATH];
    char text[HUMAN_PATH + 10];
    if (!tactics_screens_recent_file(n, path, sizeof(path))) continue;
    if (!separated) menubar_add_separator(m);
    separated = true;
    std::snprintf(text, sizeof(text), "%d. %s", n + 1, path);
    menubar_add_item(m, text, TACTICS_RECENT_FILE, n, false);
  }
}

void view_item(int16_t dropdown, int n) {
  char text[100];
  lang_format(text, tactics_screens_view_caption(n), "");
  if (n == view())
    display().add_object(guio_clickable | guio_tick, 0, 0, 0, 0, 0, 0, 16, colour_green, colour_yellow, 1, 1,
                         colour_black, text, 0, 0, 0, dropdown);
  else
    menubar_add_item(dropdown, text, TACTICS_VIEW, n, false);
}

void view_menu(const TACTICS_SCREEN_DATA& d) {
  const int16_t m = menu(235, 360, "View");
  const bool engine = d.engine != nullptr;
  view_item(m, 1);
  view_item(m, TACTICS_VIEW_CONDITION);
  if (!engine) {
    for (int n : {TACTICS_VIEW_GOALS, TACTICS_VIEW_FORM, TACTICS_VIEW_AVERAGE_RATING}) view_item(m, n);
  } else {
    view_item(m, TACTICS_VIEW_MATCH_RATING);
  }
  menubar_add_separator(m);
  for (int n = TACTICS_VIEW_PASSING; n <= TACTICS_VIEW_MARKING; ++n) view_item(m, n);
  if (engine) {
    menubar_add_separator(m);
    view_item(m, TACTICS_VIEW_MARKER);
  }
}

void edit_menu(const TACTICS_SCREEN_DATA& d) {
  char text[60];
  sm().add_button(530, 80, 655, 100, 0x30, colour_navy, 12, 1, colour_white, lang_format(text, "Last Match"),
                  TACTICS_LAST_MATCH, 0);
  const int16_t m = menu(655, 780, "Edit");
  const bool overview = d.current.page == TACTICS_PAGE_OVERVIEW;
  item(m, "Undo", TACTICS_UNDO, 0, !d.undo_available);
  item(m, "Copy", TACTICS_COPY, 0, overview);
  item(m, "Copy All", TACTICS_COPY_ALL, 0, overview);
  item(m, "Paste", TACTICS_PASTE, 0, overview || !d.clipboard_kind);
  item(m, "Reflect", TACTICS_REFLECT, 0, overview);
  item(m, d.current.show_runs ? "Hide Runs" : "Show Runs", TACTICS_RUNS, 0, overview);
}

void formation_line(const TACTICS_SCREEN_DATA& d) {
  const FORMATION& f = d.current.formation;
  char name[100];
  tactics_screens_formation_name(f.name, name, sizeof(name));
  if (!f.saved_flag) std::strncat(name, "*", sizeof(name) - std::strlen(name) - 1);
  sm().add_text(110, 105, 440, 140, 0, 0, LEFT, 3, colour_white, name);
  char text[40];
  if (formation_lock_present(f.password))
    sm().add_text(340, 105, 440, 125, 0, 0, 0x40, 1, colour_yellow, lang_format(text, "LOCKED  "));
}

void page_tabs(const TACTICS_SCREEN_DATA& d) {
  const char* const names[] = {"Overview", "With Ball", "Without Ball"};
  for (int n = 1; n <= 3; ++n) {
    const int x1 = 450 + (n - 1) * 110;
    const bool current = d.current.page == n;
    char text[40];
    lang_format(text, names[n - 1]);
    const int32_t code = d.view_only ? 0 : TACTICS_PAGE;
    sm().add_button(x1, 105, x1 + 110, 140, current ? 0x70 : 0x30, current ? colour_blue : colour_navy, 12, 1,
                    current ? colour_yellow : colour_white, text, code, n);
  }
}

// ---- the player list ----

// The row's tag: its penalty place in a shoot-out (command 24, the place), else "capt" for the
// captain's row, or for row 0 in the warning colour when no row holds the captain (command 23).
void tag_text(TACTICS_SCREEN_DATA& d, int row, char* out, size_t size, uint16_t* colour, int32_t* code,
              intptr_t* data) {
  out[0] = 0;
  if (d.shoot_out) {
    for (int k = 0; k < TACTICS_PENALTY_TAKERS; ++k) {
      if (d.current.penalty_order[k] != row) continue;
      lang_format(out, size, "pen <%d - number>", k + 1);
      *colour = k < 5 ? colour_yellow : colour_light_cyan;
      *code = TACTICS_PENALTY_TAG;
      *data = k;
    }
    return;
  }
  const STAFF* person = tactics_screens_row_player(d, row, 0);
  bool captain_shown = false;
  for (int r = 0; r < TACTICS_ROWS && !captain_shown; ++r) {
    const STAFF* p = tactics_screens_row_player(d, r, 0);
    captain_shown = p && p->id == d.current.captain;
  }
  *code = TACTICS_CAPTAIN_TAG;
  *data = row;
  if (person && person->id == d.current.captain) {
    lang_format(out, size, "capt");
    *colour = colour_yellow;
  } else if (!captain_shown && row == 0) {
    lang_format(out, size, "capt");
    *colour = colour_red;
  }
}

// A clickable text of the list that can be dragged onto another row.
void draggable(int16_t area, int column, int32_t grid_row, uint16_t colour, const char* text, int32_t code,
               intptr_t data) {
  const int16_t object = sm().add_area_button(area, column, grid_row, 0, 0, LEFT, LIST_FONT, colour, text, code, data);
  if (GUIO* o = display().object(object)) o->flags |= guio_draggable;
}

// The statistics scope of the side: international for a national side, else senior club.
int stat_scope(const TACTICS_SCREEN_DATA& d) { return club_is_national_side(d.club) ? 5 : 6; }
constexpr int STAT_APPEARANCES = 1, STAT_GOALS = 2, STAT_AVERAGE_RATING = 17;
constexpr int STYLE_INITIALS = 2;

// The event tag of the row (in a running match) before the value.
void with_event_tag(const TACTICS_SCREEN_DATA& d, int row, const char* value, char* out, size_t size,
                    uint16_t* colour) {
  char tag[40];
  bool warning = false;
  tactics_screens_event_tag(d, row, tag, sizeof(tag), &warning);
  if (tag[0]) *colour = warning ? colour_red : colour_light_cyan;
  std::snprintf(out, size, "%s%s%s", tag, tag[0] && value[0] ? " " : "", value);
}

// The value of the row in the shown view, with the command and data a click on it gives (0: none).
void value_text(TACTICS_SCREEN_DATA& d, int row, char* out, size_t size, uint16_t* colour, int32_t* code,
                intptr_t* data) {
  out[0] = 0;
  *code = 0;
  STAFF* person = tactics_screens_row_player(d, row, 0);
  int slot = -1;
  const bool on = tactics_screens_row_on_pitch(d, row, &slot, 0) != 0;
  const int v = view();
  const int scope = stat_scope(d);
  if (v == 1 && person && person->player) {
    position_name(person->player, out, static_cast<int16_t>(size), POSITION_TEXT_SHORT);
  } else if (v == TACTICS_VIEW_CONDITION && person) {
    const int injured = staff_injury_state_seen(person);
    const int condition = d.engine ? static_cast<int>(d.current.players[row].condition / 100.0f)
                          : injury_manager ? injury_manager->look_condition(person, true)
                                           : 0;
    char value[20] = "";
    if (injured == 2 || (d.engine && d.current.players[row].injured))
      lang_format(value, "Inj");
    else if (condition > 0)
      std::snprintf(value, sizeof(value), "%d%%", condition);
    with_event_tag(d, row, value, out, size, colour);
  } else if ((v == TACTICS_VIEW_GOALS || v == TACTICS_VIEW_AVERAGE_RATING) && person && person->player) {
    if (player_stats_data)
      player_stats_data->stat_text(person->player, scope, v == TACTICS_VIEW_GOALS ? STAT_GOALS : STAT_AVERAGE_RATING,
                                   out, static_cast<int>(size), false, false, true);
    if (v == TACTICS_VIEW_AVERAGE_RATING && staff_stat_value(person->player, scope, STAT_APPEARANCES, 0.0f) <= 0)
      std::snprintf(out, size, "----");
  } else if (v == TACTICS_VIEW_FORM && person && person->player && player_stats_data) {
    player_stats_data->form_text(person->player, out, static_cast<int>(size));
  } else if (v == TACTICS_VIEW_MATCH_RATING && d.engine && person) {
    const TACTICS_MATCH_PLAYER& p = d.current.players[row];
    char goals[20] = "", value[40] = "";
    if (p.goals > 0) std::snprintf(goals, sizeof(goals), " (%d)", p.goals);
    const bool playing = p.formation_slot != TACTICS_SLOT_BENCH && p.formation_slot != TACTICS_SLOT_EMPTY;
    if (p.match_rating > 0 && playing) std::snprintf(value, sizeof(value), "%d%s", p.match_rating, goals);
    with_event_tag(d, row, value, out, size, colour);
  } else if (v >= TACTICS_VIEW_PASSING && v < TACTICS_VIEW_MARKING && on) {
    bool ordinary = true;
    const uint64_t word = d.current.formation.get_player_instructions(slot);
    if (const char* choice = tactics_screens_instruction_choice(v, word, &ordinary)) {
      lang_format(out, size, choice, "");
      if (!ordinary) *colour = colour_yellow;
      *code = TACTICS_INSTRUCTION;
      *data = (slot << 6) | tactics_screens_instruction_next(v, word);
    }
  } else if (v == TACTICS_VIEW_MARKING && on) {
    const uint8_t marking = d.current.formation.get_marking(slot);
    char initials[NAME_BUFFER_MINIMUM] = "";
    const STAFF* marked = marking & MARKING_MAN ? tactics_screens_marked_player(d, row) : nullptr;
    if (marked) staff_name(marked, initials, sizeof(initials), STYLE_INITIALS);
    if (initials[0])
      lang_format(out, size, "Man (<%s - initials>)<%s - COMMENT - man to man marking>", initials, "");
    else
      lang_format(out, size, marking & MARKING_MAN     ? "Man<%s - COMMENT - man to man marking>"
                             : marking & MARKING_ZONAL ? "Zonal<%s - COMMENT - zonal marking>"
                                                       : "None<%s - COMMENT - no marking>",
                  "");
    if (!(marking & MARKING_NONE)) *colour = colour_yellow;
    *code = TACTICS_MARKING;
    *data = slot;
  } else if (v == TACTICS_VIEW_MARKER && d.engine) {
    const STAFF* marker = tactics_screens_marker(d, row);
    if (!marker || !staff_name(marker, out, static_cast<int16_t>(size), STYLE_INITIALS)) std::snprintf(out, size, "--");
  }
}

// Whether the row's label may be dragged: a player on the pitch, or in a running match that allows
// changes a substitute not yet used while substitutions are left.
bool label_draggable(TACTICS_SCREEN_DATA& d, int row) {
  if (d.view_only) return false;
  if (tactics_screens_row_on_pitch(d, row, nullptr, 0)) return true;
  return tactics_screens_is_unused_substitute(d, row) && tactics_screens_substitutions_open(d) > 0;
}

void player_row(TACTICS_SCREEN_DATA& d, int16_t area, int row, int32_t grid_row, int named) {
  const bool substitute = row >= TACTICS_STARTERS;
  const uint16_t colour = substitute ? colour_light_grey : colour_white;
  const bool editable = !d.view_only;
  // The whole row answers a click (the player instructions) and takes dropped tags and labels; it
  // goes first so that the row's own objects lie over it.
  if (editable)
    display().add_object(guio_clickable | guio_no_pressed_look, 112, 0, 438, 0, 0, grid_row, 0, 0, 0, 0, LIST_FONT, 0,
                         "", 0, TACTICS_ROW, row, area);
  char text[200];
  uint16_t tag_colour = colour_yellow;
  const int v = view();
  if (v == TACTICS_VIEW_CONDITION || v == TACTICS_VIEW_MATCH_RATING || d.shoot_out) {
    int32_t code = 0;
    intptr_t data = 0;
    tag_text(d, row, text, sizeof(text), &tag_colour, &code, &data);
    if (editable && text[0])
      draggable(area, 0, grid_row, tag_colour, text, code, data);
    else
      sm().add_area_text(area, 0, grid_row, 0, 0, LEFT, LIST_FONT, tag_colour, text);
  }
  tactics_screens_row_label(d, row, text, sizeof(text), 0, 0);
  const bool greyed = d.have_fixture && row >= TACTICS_STARTERS + named;
  if (label_draggable(d, row))
    draggable(area, 1, grid_row, colour, text, TACTICS_LABEL, row);
  else
    sm().add_area_text(area, 1, grid_row, 0, 0, greyed ? GREYED : LEFT, LIST_FONT, colour, text);
  if (d.engine) {
    const TACTICS_MATCH_PLAYER& p = d.current.players[row];
    // A yellow mark for a caution, a red one for a dismissal, both side by side.
    const int shown = (p.cautions ? 1 : 0) + (p.red_cards ? 1 : 0);
    if (shown == 2)  // red, outlined in yellow
      sm().add_area_text(area, 2, grid_row, 0x10 | 0x800, colour_red, LEFT, LIST_FONT, 0, "");
    else if (shown == 1)
      sm().add_area_text(area, 2, grid_row, 0x10, p.red_cards ? colour_red : colour_yellow, LEFT, LIST_FONT, 0, "");
  }
  STAFF* person = tactics_screens_row_player(d, row, 0);
  tactics_screens_row_name(d, row, text, sizeof(text), 0, 1, 0);
  const bool on = tactics_screens_row_on_pitch(d, row, nullptr, 0) != 0;
  const bool star = person && (d.stored_match >= 0 ? d.record.player_of_the_match == person->id
                                                   : d.engine && d.engine->man_of_the_match == person->id);
  const uint16_t name_colour = star ? colour_yellow : on ? colour : colour_light_grey;
  const int32_t link = club_is_national_side(d.club) ? LINK_NATIONAL_PERSON : LINK_PERSON;
  if (person)
    sm().add_area_button(area, 3, grid_row, 0, 0, LEFT, LIST_FONT, name_colour, text, link,
                         reinterpret_cast<intptr_t>(person));
  else
    sm().add_area_text(area, 3, grid_row, 0, 0, LEFT, LIST_FONT, name_colour, text);
  uint16_t value_colour = colour;
  int32_t code = 0;
  intptr_t data = 0;
  value_text(d, row, text, sizeof(text), &value_colour, &code, &data);
  if (code && editable)
    sm().add_area_button(area, 4, grid_row, 0, 0, LEFT, LIST_FONT, value_colour, text, code, data);
  else
    sm().add_area_text(area, 4, grid_row, 0, 0, LEFT, LIST_FONT, value_colour, text);
}

void player_list(TACTICS_SCREEN_DATA& d) {
  const int v = view();
  const bool heading = v >= TACTICS_VIEW_PASSING;
  static const uint8_t weights[] = {4, 3, 2, 14, 8};
  const int rows = TACTICS_ROWS + (heading ? 1 : 0);
  const int16_t area = heading ? display().add_area(110, 145, 440, 545, 5, weights, rows, nullptr, 0x30, colour_navy, -1)
                               : display().add_area(110, 153, 440, 537, 5, weights, rows, nullptr, 0x30, colour_navy, -1);
  if (area < 0) return;
  if (heading) {
    char caption[100];
    lang_format(caption, tactics_screens_view_caption(v), "");
    sm().add_area_text(area, 4, 0, 0, 0, LEFT, LIST_FONT, colour_yellow, caption);
  }
  const int named = d.have_fixture ? d.fixture.match_word & 0xF : TACTICS_ROWS;
  for (int row = 0; row < TACTICS_ROWS; ++row) player_row(d, area, row, row + (heading ? 1 : 0), named);
}

// ---- the pitch ----

void marker(TACTICS_SCREEN_DATA& d, int row, int slot, int x, int y, bool doubled) {
  // Outfield players in the kit's main colour, the goalkeeper in his own colours, a player marked
  // injured in the warning colours.
  uint16_t shirt = colour_red, second = colour_white;
  club_kit_colours(d.club, d.kit, &shirt, &second);
  uint16_t fore = colour_white, back = shirt;
  if (d.current.formation.get_position(slot, false) == POSITION_GOALKEEPER) {
    fore = colour_black;
    back = colour_green;
  }
  if (d.engine && d.current.players[row].injured) {
    fore = colour_yellow;
    back = colour_red;
  }
  const int r = MARKER_RADIUS;
  if (doubled)
    display().add_object(guio_plain_text, x - r + 3, y - r - 3, x + r + 3, y + r - 3, 0, 0, 0x20 | 0x10000, fore, fore,
                         0, 1, fore, "", 0, 0, 0, -1);
  if (d.current.formation.slot_has_custom_spots(slot))
    display().add_object(guio_plain_text, x - r - 3, y - r - 3, x + r + 3, y + r + 3, 0, 0, 0x20 | 0x10000,
                         colour_yellow, colour_yellow, 0, 1, colour_yellow, "", 0, 0, 0, -1);
  char label[20];
  tactics_screens_row_label(d, row, label, sizeof(label), 0, 0);
  // Editable, the marker is dragged with the left button to a new position or spot, and on the
  // Overview with the right button to set the player's run.
  const int32_t drag = guio_clickable | guio_no_pressed_look | guio_draggable;
  const bool editable = !d.view_only;
  display().add_object(editable ? drag : guio_plain_text, x - r, y - r, x + r, y + r, 0, 0, 0x10 | 0x10000, back, back,
                       0, 1, fore, label, 0, editable ? TACTICS_MARKER : 0, slot, -1);
  if (editable && d.current.page == TACTICS_PAGE_OVERVIEW)
    display().add_object(drag | guio_right_button, x - r, y - r, x + r, y + r, 0, 0, 0x10 | 0x10000, back, back, 0, 1,
                         fore, label, 0, TACTICS_MARKER_RUN, slot, -1);
  char name[200];
  tactics_screens_row_name(d, row, name, sizeof(name), 1, 5, 0);
  display().add_object(guio_plain_text, x - 40, y + r, x + 40, y + r + 14, 0, 0, 0, 0, 0, 0, 1, colour_white, name, 0,
                       0, 0, -1);
}

void line(int x1, int y1, int x2, int y2, uint16_t colour) {
  display().add_object(guio_plain_text, x1, y1, x2, y2, 0, 0, 0x400, colour, colour, 0, 1, colour, "", 0, 0, 0, -1);
}

// An arrow from the general to the actual position, its head two strokes either side of the shaft.
void arrow(int x1, int y1, int x2, int y2, bool stop_short) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length < 1) return;
  if (stop_short) {
    const double cut = std::fabs(dx) >= std::fabs(dy) ? 13 : dy < 0 ? 16 : 18;
    const double keep = std::max(0.0, (length - cut) / length);
    x2 = x1 + static_cast<int>(dx * keep);
    y2 = y1 + static_cast<int>(dy * keep);
  }
  line(x1, y1, x2, y2, colour_yellow);
  const double back = std::atan2(y1 - y2, x1 - x2);
  for (double turn : {ARROW_HEAD_ANGLE, -ARROW_HEAD_ANGLE}) {
    const int hx = x2 + static_cast<int>(std::lround(ARROW_HEAD * std::cos(back + turn)));
    const int hy = y2 + static_cast<int>(std::lround(ARROW_HEAD * std::sin(back + turn)));
    line(x2, y2, hx, hy, colour_yellow);
  }
}

bool point_of(const FORMATION& f, POSITION_FLAGS position, const PITCH& p, int* x, int* y) {
  return tactics_screens_point_of(f, position, p, x, y);
}

// The row on the pitch in each slot, -1 for a slot nobody holds.
void rows_of_slots(TACTICS_SCREEN_DATA& d, int (&rows)[FORMATION_SLOTS]) {
  for (int& r : rows) r = -1;
  for (int row = 0; row < TACTICS_ROWS; ++row) {
    int slot = -1;
    if (tactics_screens_row_on_pitch(d, row, &slot, 0) && slot >= 0 && slot < FORMATION_SLOTS && rows[slot] < 0)
      rows[slot] = row;
  }
}

void overview(TACTICS_SCREEN_DATA& d, const PITCH& p) {
  const FORMATION& f = d.current.formation;
  int rows[FORMATION_SLOTS];
  rows_of_slots(d, rows);
  uint8_t order[FORMATION_SLOTS];
  if (!f.display_order_of(order, FORMATION_SLOTS)) return;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    const POSITION_FLAGS general = f.get_position(slot, false), actual = f.get_position(slot, true);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (general == actual || !point_of(f, general, p, &x1, &y1) || !point_of(f, actual, p, &x2, &y2)) continue;
    arrow(x1, y1, x2, y2, f.find_slot(actual) != 255);
  }
  for (uint8_t slot : order) {
    if (slot >= FORMATION_SLOTS || rows[slot] < 0) continue;
    int shared = 0;
    if (!f.shares_position(slot, &shared)) continue;
    int x = 0, y = 0;
    if (point_of(f, f.get_position(slot, false), p, &x, &y)) marker(d, rows[slot], slot, x, y, shared != 0);
  }
}

void zone_box(const PITCH& p, int column, int row, uint16_t colour, int32_t code) {
  const int w = p.right - p.left, h = p.bottom - p.top;
  const int x1 = p.left + column * w / 3, x2 = p.left + (column + 1) * w / 3;
  const int y2 = p.bottom - row * h / 4, y1 = p.bottom - (row + 1) * h / 4;
  const int32_t style = colour ? 0x20 | 0x200 : 0;
  display().add_object(code ? guio_clickable | guio_no_pressed_look : guio_plain_text, x1, y1, x2, y2, 0, 0, style,
                       colour, colour, 0, 1, 0, "", 0, code, column * 100 + row, -1);
}

void zone_page(TACTICS_SCREEN_DATA& d, const PITCH& p) {
  const TACTICS_EDIT_STATE& s = d.current;
  const FORMATION& f = s.formation;
  const int phase = s.page == TACTICS_PAGE_WITH_BALL ? 1 : 0;
  for (int c = 0; c < FORMATION_COLUMN_THIRDS; ++c)
    for (int r = 0; r < FORMATION_ROW_BANDS; ++r) zone_box(p, c, r, 0, d.view_only ? 0 : TACTICS_ZONE);
  zone_box(p, s.zone_column, s.zone_row, colour_yellow, 0);
  const bool moved = s.previous_zone_column != s.zone_column || s.previous_zone_row != s.zone_row;
  if (s.show_runs && moved) zone_box(p, s.previous_zone_column, s.previous_zone_row, colour_light_cyan, 0);
  const int previous_phase = s.previous_page == TACTICS_PAGE_OVERVIEW ? phase : s.previous_page == TACTICS_PAGE_WITH_BALL;
  int rows[FORMATION_SLOTS];
  rows_of_slots(d, rows);
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    FORMATION_SPOT spot, before;
    if (rows[slot] < 0 || !f.get_spot(slot, phase, s.zone_column, s.zone_row, &spot)) continue;
    int x = 0, y = 0;
    tactics_screens_spot_point(spot, p, &x, &y);
    if (s.show_runs && f.get_spot(slot, previous_phase, s.previous_zone_column, s.previous_zone_row, &before)) {
      int bx = 0, by = 0;
      tactics_screens_spot_point(before, p, &bx, &by);
      if (bx != x || by != y) line(bx, by, x, y, colour_light_cyan);
    }
    int later = 0;
    if (!f.spot_shared(slot, phase, s.zone_column, s.zone_row, &later)) continue;
    marker(d, rows[slot], slot, x, y, later != 0);
  }
}

void pitch(TACTICS_SCREEN_DATA& d) {
  PITCH p{};
  tactics_screens_draw_pitch(TACTICS_PITCH_LEFT, TACTICS_PITCH_TOP, TACTICS_PITCH_RIGHT, TACTICS_PITCH_BOTTOM, &p.left,
                             &p.top, &p.right, &p.bottom, 0, -1, TACTICS_PITCH_SCALE);
  if (d.current.page == TACTICS_PAGE_OVERVIEW)
    overview(d, p);
  else
    zone_page(d, p);
}

void bottom(const TACTICS_SCREEN_DATA& d) {
  if (d.view_only) {
    gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
    return;
  }
  char text[40];
  sm().add_button(100, 555, 440, 590, 0x30, colour_navy, 12, 3, colour_white, lang_format(text, "Cancel"),
                  TACTICS_CANCEL, 0);
  sm().add_button(450, 555, 790, 590, 0x30, colour_navy, 12, 3, colour_white, lang_format(text, "Ok"), TACTICS_OK, 0);
}

void draw_screen(int second_team) {
  TACTICS_SCREEN_DATA* d = tactics_screens_data();
  if (!d || d->second_team != second_team) {
    ERROR_REPORT();
    return;
  }
  const FIXTURE& f = d->fixture;
  if (!d->have_fixture || (!background_for_match_screen(f.stadium, 0, 1) && !background_for_comp(f.comp, 0, 1)))
    background_for_club(d->club, 0, 0);
  // From the live match the reduced match bar, else the bar of the screens it opened from.
  menubar_build(d->engine ? 3 : 4, 0);
  title(*d);
  if (d->view_only) {
    char text[60];
    sm().add_button(110, 80, 235, 100, 0x30, colour_navy, 12, 1, colour_white, lang_format(text, "Team Instructions"),
                    TACTICS_TEAM_INSTRUCTIONS, 0);
  } else {
    tactics_menu(*d);
    view_menu(*d);
    edit_menu(*d);
  }
  formation_line(*d);
  page_tabs(*d);
  player_list(*d);
  pitch(*d);
  bottom(*d);
}
}  // namespace

void tactics_screens_draw() { draw_screen(0); }
void tactics_screens_draw_second_team() { draw_screen(1); }
