// The match day's fixtures page of one competition group: before the slot is played its fixtures,
// after it its results, with the round headings, the chooser of the day's other groups and the
// manager's own fixture scrolled into view on the first drawing.
#include <algorithm>
#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/tableless.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/match_day/match_day.h"
#include "code/screens/background.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/comp/progress_graph.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/text/nation_adjectives.h"
#include "framework/date.h"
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

enum CELL : int { CELL_GROUP = 1, CELL_POSITION = 2, CELL_AREA = 3, CELL_FIRST_DRAWING = 4 };

constexpr int32_t LIST_LEFT = 110;
constexpr int32_t LIST_RIGHT = 780;
constexpr int32_t LIST_BOTTOM = 535;
constexpr int32_t HEADING_LEFT = 115;
constexpr int32_t HEADING_RIGHT_MOST = 753;
// The objects a fixture's rows may take at most (nine cells, two more score parts, a venue line and
// its round heading with the rule), and those kept free for the line that counts what is left out
// and the buttons below the list.
constexpr int OBJECTS_PER_FIXTURE = 15;
constexpr int OBJECTS_KEPT_FREE = 8;

// The group's competition record (the first fixture's).
CLUB_COMP* group_comp(const MATCH_DAY_GROUP& g) {
  const MATCH_DAY_FIXTURE* f = match_screens_fixture(g.first_fixture);
  return f ? f->copy.comp : nullptr;
}

int fixture_count(const MATCH_DAY_GROUP& g) { return g.last_fixture - g.first_fixture + 1; }

bool is_friendlies(const MATCH_DAY_GROUP& g) { return g.comp_id == named_index::FRIENDLY; }

// "Friendlies" and "Reserves" name a group of several fixtures; else the competition's name.
const char* group_name(const MATCH_DAY_GROUP& g, char* text, size_t size, bool short_name) {
  const bool several = fixture_count(g) > 1;
  if (several && is_friendlies(g)) return lang_format(text, size, "Friendlies");
  if (several && g.comp_id == named_index::RESERVE) return lang_format(text, size, "Reserves");
  const CLUB_COMP* comp = group_comp(g);
  std::snprintf(text, size, "%s", comp ? (short_name ? comp->short_name : comp->name) : "");
  return text;
}

// Whether the competition has its own screen to link to.
bool has_own_screen(const MATCH_DAY_GROUP& g) {
  const CLUB_COMP* comp = group_comp(g);
  return comp && !is_friendlies(g) && !comp_is_tableless(comp);
}

void add_title(const MATCH_DAY_GROUP& g, uint16_t back, uint16_t fore) {
  char text[200];
  sm().add_title(back, fore, group_name(g, text, sizeof text, false));
  if (has_own_screen(g))
    sm().display().add_object(guio_clickable | guio_no_pressed_look, 125, 10, 790, 70, 0, 0, 0, 0, 0, 0, 1, 0, "",
                              0, FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(group_comp(g)), -1);
}

void add_subtitle(const MATCH_DAY_GROUP& g, const MATCH_DAY& day) {
  const MATCH_DAY_FIXTURE* first = match_screens_fixture(g.first_fixture);
  const bool unplayed = first && fixture_unplayed(first->copy);
  const bool several = fixture_count(g) > 1;
  const auto slot = static_cast<uint8_t>(day.slot());
  const int form = date_time_of_day_form(slot);
  const char* when = date_time_of_day_text(slot, 1);
  const char* templates[2][2] = {{"{}<%s - time of day>{} Result", "{}<%s - time of day>{} Results"},
                                 {"{}<%s - time of day>{} Fixture", "{}<%s - time of day>{} Fixtures"}};
  char text[200];
  sm().add_subtitle(lang_format(text, templates[unplayed ? 1 : 0][several ? 1 : 0], form, form, when));
}

// A chooser entry of the day: a group (command 1) or a heading's sub-list, highlighted when it
// concerns a human manager.
int16_t add_entry(int16_t list, const char* text, int32_t code, intptr_t data, bool lit) {
  return sm().display().add_object(guio_clickable, 0, 0, 0, 0, 0, 0, 16, lit ? colour_navy : colour_green, colour_yellow, 1,
                                   1, lit ? colour_yellow : colour_black, text, 0, code, data, list);
}

int16_t add_list(int16_t parent) {
  return sm().display().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, 48, colour_green, parent);
}

void add_groups(int16_t list, const MATCH_DAY& day, const MATCH_DAY_CATEGORY& c) {
  char text[200];
  for (int32_t g = c.first_group; g >= 0 && g <= c.last_group; ++g) {
    const MATCH_DAY_GROUP& group = day.groups()[static_cast<size_t>(g)];
    add_entry(list, group_name(group, text, sizeof text, true), MATCH_SCREENS_CHOOSE_GROUP, g,
              group.interest || group.watched);
  }
}

bool heading_lit(const MATCH_DAY& day, const MATCH_DAY_CATEGORY& c) {
  for (int32_t g = c.first_group; g >= 0 && g <= c.last_group; ++g) {
    const MATCH_DAY_GROUP& group = day.groups()[static_cast<size_t>(g)];
    if (group.interest || group.watched) return true;
  }
  return c.watched != 0;
}

void add_chooser(const MATCH_DAY& day, uint16_t back, uint16_t fore) {
  if (day.groups().size() < 2) return;
  const int16_t button = sm().display().add_object(guio_clickable, 105, 15, 120, 35, 0, 0, 0x30, back, fore, 12, 1,
                                                   fore, "", 0, 0, 0, -1);
  const int16_t list = add_list(button);
  if (day.categories().size() == 1) {
    add_groups(list, day, day.categories()[0]);
    return;
  }
  char text[200];
  for (const MATCH_DAY_CATEGORY& c : day.categories()) {
    const int16_t heading = add_entry(list, match_screens_category_name(c, text, sizeof text), 0, 0, heading_lit(day, c));
    add_groups(add_list(heading), day, c);
  }
}

void add_round_heading(const FIXTURE& f, int16_t area, int32_t& row, bool first) {
  if (!first) ++row;  // an empty row above every heading but the first
  char text[200];
  comp_stage_round_name(f.stage_code, f.round_code, text, sizeof text, 0);
  const int32_t right = std::min(HEADING_RIGHT_MOST, HEADING_LEFT + font_text_width(FIXTURE_ROW_FONT, text));
  const bool plain = comp_is_tableless(f.comp);
  const int32_t link = plain ? 0 : FIXTURE_LINK_STAGE_ROUND;
  const intptr_t data = static_cast<intptr_t>(fixture_row_stage_link(f.comp_id, f.stage_code, f.round_code));
  sm().display().add_object(plain ? guio_plain_text : guio_clickable, HEADING_LEFT, 0, right, 0, 0, row, 0, 0, 0, 0x1,
                            FIXTURE_ROW_FONT, colour_yellow, text, 0, link, plain ? 0 : data, area);
  ++row;
  sm().display().add_object(guio_plain_text, HEADING_LEFT, 0, LIST_RIGHT - 5, 0, 0, row, 0x4400, colour_light_grey, 0,
                            0, 1, 0, "", 0, 0, 0, area);
  ++row;
}

bool round_changes(const FIXTURE& f, const FIXTURE* previous) {
  if (f.stage_code == 0 && f.round_code == 0 && (!previous || (previous->stage_code == 0 && previous->round_code == 0)))
    return false;
  return !previous || f.stage_code != previous->stage_code || f.round_code != previous->round_code;
}

bool room_for_a_fixture() {
  return sm().display().object_count + OBJECTS_PER_FIXTURE + OBJECTS_KEPT_FREE < display_max_objects;
}

// The fixture rows under their round headings; the row of the manager's own fixture, -1 none.
int32_t add_fixtures(const MATCH_DAY_GROUP& g, int16_t area) {
  int32_t row = 0, mine = -1, humans = -1;
  const FIXTURE* previous = nullptr;
  bool headed = false;
  for (int32_t i = g.first_fixture; i <= g.last_fixture; ++i) {
    const MATCH_DAY_FIXTURE* f = match_screens_fixture(i);
    if (!f) continue;
    if (!room_for_a_fixture()) {
      char text[200];
      sm().add_area_text(area, 2, row, 0, 0, 0x1, FIXTURE_ROW_FONT, colour_light_grey,
                         lang_format(text, "... and <%d - number> more fixtures not shown", g.last_fixture - i + 1));
      break;
    }
    const FIXTURE& c = f->copy;
    if (round_changes(c, previous)) {
      add_round_heading(c, area, row, !headed);
      headed = true;
    }
    if (slot_manager_controls_club(c.home, 0, c.home_first_team) || slot_manager_controls_club(c.away, 0, c.away_first_team))
      mine = row;
    if (humans < 0 && (human_controls_club(c.home, 0, c.home_first_team) || human_controls_club(c.away, 0, c.away_first_team)))
      humans = row;
    comp_screens_add_fixture_row(&c, area, &row, MATCH_SCREENS_PROGRESS);
    previous = &c;
  }
  return mine >= 0 ? mine : humans;
}

void scroll(int16_t area, int32_t remembered, int rows) {
  SCREEN_MANAGER& s = sm();
  int32_t first = static_cast<int32_t>(s.get_value(CELL_POSITION));
  if (s.get_value(CELL_FIRST_DRAWING)) {
    if (remembered >= 0) first = std::max(0, remembered - rows / 2);
    s.set_value(CELL_FIRST_DRAWING, 0);
    s.set_value(CELL_POSITION, first);
  }
  s.set_area_scroll(area, first);
}

bool opened_somewhere(STAFF* manager) {
  SCREEN_MANAGER& s = sm();
  if (manager) return s.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager)) >= 0;
  for (int slot = 0; slot < screen_player_slots; ++slot)
    if (s.entry_counts[slot] > 0) return true;
  return false;
}

}  // namespace

const char* match_screens_category_name(const MATCH_DAY_CATEGORY& c, char* text, size_t size) {
  const int k = c.key_nation;
  if (k == KEY_NATION_WORLD_CUP) return lang_format(text, size, "World Cup");
  if (k == KEY_NATION_INTERNATIONAL)
    return lang_format(text, size, "International<%s - COMMENT - international competitions>", "");
  if (k == KEY_NATION_WORLD_CLUBS)
    return lang_format(text, size, "Worldwide Club<%s - COMMENT - world club competitions>", "");
  text[0] = '\0';
  if (k < 0 || k >= KEY_NATION_COUNT) return text;
  const KEY_NATION& entry = key_nation_table[k];
  if (k < KEY_NATION_FIRST_NATION && entry.continent) {
    continent_adjective(entry.continent, text, static_cast<int16_t>(size), 20);
  } else if (entry.nation) {
    std::snprintf(text, size, "%s", entry.nation->name);
  }
  return text;
}

int match_screens_open_day_fixtures(STAFF* manager, int32_t group) {
  if (!match_screens_group(group)) {
    ERROR_REPORT();
    return 0;
  }
  SCREEN_MANAGER& s = sm();
  if (!opened_somewhere(manager)) return 0;
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  const int16_t current = s.current_player;
  s.add_screen_to_all(key, match_screens_draw_day_fixtures, match_screens_handle_day_fixtures, 0);
  s.set_value_all(key, CELL_GROUP, group);
  s.set_value_all(key, CELL_FIRST_DRAWING, 1);
  s.current_player = current;
  return 1;
}

void match_screens_set_day_fixtures_cells(int32_t group) {
  sm().set_value(CELL_GROUP, group);
  sm().set_value(CELL_FIRST_DRAWING, 1);
}

void match_screens_draw_day_fixtures() {
  SCREEN_MANAGER& s = sm();
  MATCH_DAY* day = match_day_data;
  const int32_t index = static_cast<int32_t>(s.get_value(CELL_GROUP));
  const MATCH_DAY_GROUP* g = match_screens_group(index);
  CLUB_COMP* comp = g ? group_comp(*g) : nullptr;
  uint16_t fore = 0, back = 0;
  comp_colours(comp, &fore, &back);
  background_for_comp(comp, 0, 0);
  background_picture();
  menubar_build(4, 0);
  if (!g || !day) {
    gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
    return;
  }
  add_title(*g, back, fore);
  add_subtitle(*g, *day);
  add_chooser(*day, back, fore);
  int32_t top = 145;
  if (has_own_screen(*g)) {
    char text[100];
    s.add_button(655, 145, 780, 165, 0x30, back, 12, 1, fore, lang_format(text, "Competition"),
                 FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(comp));
    top = 170;
  }
  const int rows = std::max(1, (LIST_BOTTOM - top) / font_line_height(FIXTURE_ROW_FONT));
  const int16_t area = s.display().add_area(LIST_LEFT, top, LIST_RIGHT, LIST_BOTTOM, FIXTURE_ROW_COLUMNS,
                                            fixture_row_widths, rows, nullptr, 1, 0, -1);
  if (area >= 0) {
    scroll(area, add_fixtures(*g, area), rows);
    s.set_value(CELL_AREA, area);
  }
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
  day->set_group_seen(index, s.current_player);
}

int32_t match_screens_handle_day_fixtures(int16_t event) {
  SCREEN_MANAGER& s = sm();
  if (event >= 0) {
    const auto area = static_cast<int16_t>(s.get_value(CELL_AREA));
    if (area > 0) s.set_value(CELL_POSITION, s.area_selection(area));
  }
  const int32_t code = s.object_command(event);
  const intptr_t data = event >= 0 ? s.display().object_data(event) : 0;
  if (event >= 0 && code == MATCH_SCREENS_CHOOSE_GROUP) {
    if (STAFF* manager = match_screens_manager()) {
      match_screens_open_day_fixtures(manager, static_cast<int32_t>(data));
    } else if (match_screens_group(data) && s.add_screen(match_screens_draw_day_fixtures, match_screens_handle_day_fixtures, 0)) {
      match_screens_set_day_fixtures_cells(static_cast<int32_t>(data));  // a PC without a manager: this PC only
    }
    return screen_redraw_again;
  }
  if (event >= 0 && code == MATCH_SCREENS_PROGRESS) {
    comp_screens_open_progress_graph(reinterpret_cast<const FIXTURE*>(data));
    return screen_redraw_again;
  }
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
