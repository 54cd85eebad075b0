// The training screen's layout: the title, the ten schedule tabs in two rows, the Schedule, View,
// Attributes and Filter menus, Coaches or Edit, the schedule's file and its filtered player list
// in the General or Attributes view, and Cancel and Ok.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/attributes.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/managers/human_manager.h"
#include "code/screens/background.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_edit_session.h"
#include "code/training/training_view.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t LIST_FONT = 2;
constexpr int32_t LEFT = 0x9;
constexpr int32_t RIGHT = 0xA;
constexpr int32_t LIST_LEFT = 110;
constexpr int32_t TABS_TOP = 80, TABS_BOTTOM = 545;
constexpr int COLUMNS = 13;
constexpr int VALUE_COLUMN = 12;
constexpr int ATTRIBUTE_COLUMNS = 9;
constexpr int STATUS_INJURED = 6;

struct MENU_ITEM {
  int32_t bit;
  const char* text;
};
constexpr MENU_ITEM VIEWS[] = {{TRAINING_VIEW_GENERAL, "  General<%s - COMMENT - club view menu>"},
                               {TRAINING_VIEW_ATTRIBUTES, "  Attributes"}};
constexpr MENU_ITEM GROUPS[] = {{0x10, "  Physical"}, {0x20, "  Mental"}, {0x40, "  Goalkeeping"},
                                {0x80, "  Defensive"}, {0x100, "  Attacking"}};
constexpr MENU_ITEM POSITION_FILTERS[] = {{0x1, " All Positions"}, {0x2, " Goalkeepers"}, {0x4, " Defenders"},
                                          {0x8, " Midfielders"},   {0x10, " Attackers"}};
constexpr MENU_ITEM SIDE_FILTERS[] = {{0x20, " All Sides"}, {0x40, " Left Sided"}, {0x80, " Central"},
                                      {0x100, " Right Sided"}};

// One heading of the General view's columns 3-7.
struct HEADING {
  int column;
  const char* text;
  int32_t key;
};
constexpr HEADING GENERAL_HEADINGS[] = {{3, "   Position<%s - COMMENT - playing position>", TRAINING_SORT_POSITION},
                                        {4, "Age", TRAINING_SORT_AGE},
                                        {5, "Form", TRAINING_SORT_FORM},
                                        {6, "Morale", TRAINING_SORT_MORALE},
                                        {7, "Cond.", TRAINING_SORT_CONDITION}};
constexpr uint8_t GENERAL_WEIGHTS[COLUMNS] = {10, 5, 26, 12, 5, 10, 10, 6, 0, 0, 0, 0, 10};
constexpr uint8_t ATTRIBUTE_WEIGHTS[COLUMNS] = {10, 5, 21, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10};

// What one drawing of the list needs.
struct LIST {
  TRAINING_EDIT_SESSION* session;
  TRAINING_VIEW view;
  CLUB* club;
  std::vector<int> attributes;  // the group's attributes in column order
};

void title(CLUB* club) {
  if (sm().get_value(TRAINING_CELL_COLOUR1) == 0 && sm().get_value(TRAINING_CELL_COLOUR2) == 0) {
    uint16_t fore = colour_white, back = colour_navy;
    club_kit_colours(club, 1, &fore, &back);
    sm().set_value(TRAINING_CELL_COLOUR1, fore);
    sm().set_value(TRAINING_CELL_COLOUR2, back);
  }
  char text[200];
  lang_format(text, "{}<%s - Club Name(e.g.Falkirk)>{} Training", club->short_name_gender, club->short_name_gender,
              club->short_name);
  sm().add_title(static_cast<uint16_t>(sm().get_value(TRAINING_CELL_COLOUR2)),
                 static_cast<uint16_t>(sm().get_value(TRAINING_CELL_COLOUR1)), text);
}

bool lists_nobody(const TRAINING_SCHEDULE& s) {
  return s.type == TRAINING_TYPE_OVERVIEW || s.type == TRAINING_TYPE_UNUSED;
}

void tabs(TRAINING_EDIT_SESSION& s, int32_t* top, int32_t* bottom) {
  GUI_ITEM items[TRAINING_MANAGER_SCHEDULES];
  for (int n = 0; n < TRAINING_MANAGER_SCHEDULES; ++n) {
    TRAINING_SCHEDULE& schedule = s.schedule(n);
    if (schedule.type != TRAINING_TYPE_OWN) schedule.set_default_name();
    GUI_ITEM& item = items[n];
    if (lists_nobody(schedule))
      std::snprintf(item.text, sizeof item.text, "%s", schedule.name);
    else
      std::snprintf(item.text, sizeof item.text, "%s (%d)", schedule.name, s.count_players(n));
    if (schedule.type == TRAINING_TYPE_UNUSED) item.text_colour = colour_grey;
    item.code = TRAINING_TAB;
    item.data = n;
  }
  gui_choice_list(items, TRAINING_MANAGER_SCHEDULES, s.current_schedule(), top, bottom, 1);
}

void item(int16_t menu, const char* text_template, int32_t code, intptr_t data, bool marked, bool greyed = false) {
  char text[200];
  setup_menu_item(menu, lang_format(text, text_template, ""), code, data, marked, greyed);
}

// A button of the menu row in the menus' font; one not enabled is engraved and sends nothing.
void button(int32_t x1, int32_t y, int32_t x2, const char* text, int32_t code, bool enabled) {
  if (enabled)
    sm().add_button(x1, y, x2, y + 20, 0x30, colour_grey, 0xC, 1, colour_light_grey, text, code, 0);
  else
    sm().add_text(x1, y, x2, y + 20, 0x30, colour_grey, 0x2C, 1, colour_light_grey, text);
}

// A menu header: a drop-down when it offers something, else its name as inactive text.
int16_t menu(int32_t x1, int32_t y, const char* text_template, bool offered) {
  char text[100];
  lang_format(text, text_template, "");
  if (!offered) {
    button(x1, y, x1 + 125, text, 0, false);
    return -1;
  }
  return setup_menu(x1, y, x1 + 125, y + 20, text);
}

void recent_files(const TRAINING_EDIT_SESSION& s, int16_t m) {
  bool separated = false;
  for (int n = 0; n < HUMAN_RECENT_FILES; ++n) {
    char path[HUMAN_PATH];
    if (!training_screens_recent_file(s, n, path, sizeof path)) continue;
    if (!separated) menubar_add_separator(m);
    separated = true;
    uint8_t header[TRAINING_HEADER_BYTES];
    char text[HUMAN_PATH + 10];
    std::snprintf(text, sizeof text, "%d. %s", n + 1, path);
    menubar_add_item(m, text, TRAINING_RECENT, n, training_schedule_read_header(path, header) == 0);
  }
}

void schedule_menu(TRAINING_EDIT_SESSION& s, int32_t y) {
  const TRAINING_SCHEDULE& t = s.current();
  const bool offered = t.type != TRAINING_TYPE_NO_TRAINING && t.type != TRAINING_TYPE_OVERVIEW;
  const int16_t m = menu(110, y, "Schedule<%s - COMMENT - training schedule>", offered);
  if (m < 0) return;
  item(m, "Load", TRAINING_LOAD, 0, false);
  item(m, "Save", TRAINING_SAVE, 0, false, t.unchanged || !t.stored);
  item(m, "Save As", TRAINING_SAVE_AS, 0, false, t.type == TRAINING_TYPE_UNUSED);
  item(m, "Delete", TRAINING_DELETE, 0, false);
  recent_files(s, m);
}

void view_menus(const TRAINING_VIEW& v, bool listed, int32_t y) {
  const int16_t m = menu(235, y, "View", listed);
  if (m < 0) return;
  for (const MENU_ITEM& view : VIEWS)
    item(m, view.text, TRAINING_VIEW_CHOICE, view.bit, v.attributes_view() == (view.bit == TRAINING_VIEW_ATTRIBUTES));
  if (!v.attributes_view()) return;
  const int16_t groups = menu(360, y, "Attributes", true);
  for (const MENU_ITEM& g : GROUPS) item(groups, g.text, TRAINING_VIEW_CHOICE, g.bit, v.group() == g.bit);
}

void filter_menu(const TRAINING_VIEW& v, int32_t y) {
  char text[60];
  const int16_t m = setup_menu(655, y, 780, y + 20, lang_format(text, "Filter"));
  for (const MENU_ITEM& f : POSITION_FILTERS) item(m, f.text, TRAINING_FILTER, f.bit, (v.filter & f.bit) != 0);
  menubar_add_separator(m);
  for (const MENU_ITEM& f : SIDE_FILTERS) item(m, f.text, TRAINING_FILTER, f.bit, (v.filter & f.bit) != 0);
}

void coaches_or_edit(const TRAINING_SCHEDULE& t, int32_t y) {
  char text[60];
  // The Filter menu starts at 655: the button ends before it.
  if (t.type == TRAINING_TYPE_OVERVIEW)
    button(530, y, 650, lang_format(text, "Coaches"), TRAINING_COACHES, true);
  else
    button(530, y, 650, lang_format(text, "Edit"), TRAINING_EDIT, t.type != TRAINING_TYPE_NO_TRAINING);
}

void cell(int16_t area, int column, int row, const char* text, bool right = false, uint16_t colour = 0,
          int32_t code = 0, intptr_t data = 0) {
  const uint16_t c = colour ? colour : colour_light_grey;
  const int32_t format = right ? RIGHT : LEFT;
  if (code)
    sm().add_area_button(area, column, row, 0, 0, format, LIST_FONT, c, text, code, data);
  else
    sm().add_area_text(area, column, row, 0, 0, format, LIST_FONT, c, text);
}

void heading(int16_t area, int column, const char* text_template, int32_t code, intptr_t data, bool right = false) {
  char text[100];
  cell(area, column, 0, lang_format(text, text_template, ""), right, 0, code, data);
}

void headings(int16_t area, const LIST& l) {
  heading(area, 1, "Inf", TRAINING_VIEW_CHOICE, TRAINING_SORT_STATUS);
  heading(area, 2, "   Name", TRAINING_VIEW_CHOICE, TRAINING_SORT_NAME);
  heading(area, VALUE_COLUMN, "Value", TRAINING_VIEW_CHOICE, TRAINING_SORT_VALUE, true);
  if (!l.view.attributes_view()) {
    for (const HEADING& h : GENERAL_HEADINGS) heading(area, h.column, h.text, TRAINING_VIEW_CHOICE, h.key);
    return;
  }
  for (int k = 0; k < ATTRIBUTE_COLUMNS; ++k) {
    char text[100] = "-";
    if (k < static_cast<int>(l.attributes.size())) {
      player_attribute_name(static_cast<int8_t>(l.attributes[k]), text, sizeof text, 1);
      cell(area, 3 + k, 0, text, true, 0, TRAINING_ATTRIBUTE_HEADING, l.attributes[k]);
    } else {
      cell(area, 3 + k, 0, text, true);
    }
  }
}

void general_cells(int16_t area, int row, STAFF* p) {
  char text[200], part[100];
  position_name(p->player, part, sizeof part, POSITION_TEXT_SHORT);
  std::snprintf(text, sizeof text, "  %s", part);
  cell(area, 3, row, text);
  std::snprintf(text, sizeof text, "%d", p->age);
  cell(area, 4, row, text);
  squad_view_form_text(p, text, sizeof text);
  cell(area, 5, row, text);
  CONTRACT_MANAGER::format_morale(p, text, sizeof text);
  cell(area, 6, row, text);
  squad_view_condition_text(p, text, sizeof text);
  cell(area, 7, row, text);
}

// The attributes in the colour of what training has done to them.
void attribute_cells(int16_t area, int row, STAFF* p, const std::vector<int>& attributes) {
  for (size_t k = 0; k < attributes.size(); ++k) {
    const auto code = static_cast<int8_t>(attributes[k]);
    const int share = training_manager ? training_manager->training_share(p, code) : 0;
    const uint16_t colour = share > 0 ? colour_green : share < 0 ? colour_red : colour_light_grey;
    char text[20];
    std::snprintf(text, sizeof text, "%d", staff_player_attribute(p, code));
    cell(area, 3 + static_cast<int>(k), row, text, true, colour);
  }
}

void row_cells(int16_t area, int row, const TRAINING_ASSIGNMENT& entry, const LIST& l) {
  STAFF* p = entry.player;
  if (training_manager) training_manager->update_player_training(p, 0);
  // Only the schedules a player is put on by choice are named.
  if (entry.schedule > 1 && entry.schedule < TRAINING_MANAGER_SCHEDULES) cell(area, 0, row, l.session->schedule(entry.schedule).name);
  char text[200];
  intptr_t link = 0;
  const int status = club_screens_player_status_code(p, l.club, nullptr);
  const int link_code = club_screens_status_mark(status, p, l.club, false, text, sizeof text, &link);
  cell(area, 1, row, text, false, 0, link_code, link);
  char name[NAME_BUFFER_MINIMUM];
  staff_name(p, name, sizeof name, 3);
  const uint16_t colour = status == STATUS_INJURED ? colour_grey : colour_light_grey;
  const int16_t o = sm().add_area_button(area, 2, row, 0, 0, LEFT, LIST_FONT, colour, name, TRAINING_PLAYER,
                                         reinterpret_cast<intptr_t>(p));
  sm().set_object_behaviour(o, guio_clickable | guio_draggable);
  if (l.view.attributes_view())
    attribute_cells(area, row, p, l.attributes);
  else
    general_cells(area, row, p);
  squad_view_value_text(p, text, sizeof text);
  cell(area, VALUE_COLUMN, row, text, true);
}

// The list between y and the tabs' lower row; returns its area.
int16_t player_list(const LIST& l, const std::vector<TRAINING_ASSIGNMENT>& shown, int32_t y, int32_t bottom) {
  const int32_t h = bottom - y - 16;
  const int line = font_line_height(LIST_FONT) > 0 ? font_line_height(LIST_FONT) : 1;
  const int rows = std::max(2, static_cast<int>(static_cast<uint8_t>(h / line)));
  const int row_height = static_cast<int>(static_cast<double>(h) / rows + 0.5);
  const int32_t right = static_cast<int>(shown.size()) >= rows ? 758 : 780;
  const uint8_t* weights = l.view.attributes_view() ? ATTRIBUTE_WEIGHTS : GENERAL_WEIGHTS;
  DISPLAY& d = sm().display();
  const int16_t header = d.add_area(LIST_LEFT, y + 8, right, y + 7 + row_height, COLUMNS, weights, 1, nullptr, 0, 0, -1);
  headings(header, l);
  const int16_t area =
      d.add_area(LIST_LEFT, y + 8 + row_height, right, bottom - 8, COLUMNS, weights, rows - 1, nullptr, 1, 0, -1);
  const int count = static_cast<int>(shown.size());
  for (int i = 0; i < count; ++i) row_cells(area, i, shown[l.view.descending ? count - 1 - i : i], l);
  sm().area_set_first_row(area, l.view.scroll_row);
  return area;
}

std::vector<int> group_attributes(int32_t group) {
  // The group without attributes shows none; the others in the language's order of short names.
  if (group > TRAINING_GROUP_ATTACKING) return {};
  return squad_view_attributes(group << 2);
}
}  // namespace

void training_screens_draw_training() {
  TRAINING_EDIT_SESSION* s = training_screens_session();
  if (!s || !s->club()) {
    ERROR_REPORT();
    return;
  }
  CLUB* club = s->club();
  LIST l{s, TRAINING_VIEW::of(s->current()), club, {}};
  training_screens_sort_for(club, l.view.sort_attribute);
  std::vector<TRAINING_ASSIGNMENT> listed;
  s->list_players(&listed, training_screens_compare_of(l.view.sort_key()));
  background_for_section(background_training, 0);
  title(club);
  menubar_build(4, 0);
  int32_t y = TABS_TOP, bottom = TABS_BOTTOM;
  tabs(*s, &y, &bottom);
  schedule_menu(*s, y);
  view_menus(l.view, !listed.empty(), y);
  coaches_or_edit(s->current(), y);
  filter_menu(l.view, y);
  y += 25;
  if (s->current().stored) {
    sm().add_text(LIST_LEFT, y, 780, y + 35, 0, 0, 1, 3, colour_white, s->current().file_name());
    y += 40;
  }
  sm().set_value(TRAINING_CELL_LIST_AREA, -1);
  std::vector<TRAINING_ASSIGNMENT> shown;
  for (const TRAINING_ASSIGNMENT& entry : listed)
    if (squad_passes_position(entry.player->player, l.view.filter)) shown.push_back(entry);
  if (!listed.empty()) {
    l.attributes = group_attributes(l.view.group());
    sm().set_value(TRAINING_CELL_LIST_AREA, player_list(l, shown, y, bottom));
  }
  training_screens_ok_cancel(100, 555, 790, 590, TRAINING_CANCEL, TRAINING_OK, true);
}
