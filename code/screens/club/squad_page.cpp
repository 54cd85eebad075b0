// The club screen's Squad page: the squad list in the chosen view, the filter, the match squad's
// selection row (11 positions and 9 substitutes) or the 50 penalty places for the side's own
// manager, with clicks and drags between places and names.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/hooks.h"
#include "code/managers/club_view_settings.h"
#include "code/managers/human_manager.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/national/national_teams.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/parts.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int STARTERS = 11;
constexpr int PENALTY_PLACES = 50;
constexpr int PENALTY_ROW = 25;
constexpr uint8_t CALL_UP_FIRST_SIDE = 0x04;
constexpr uint8_t CALL_UP_SECOND_SIDE = 0x08;

const FIXTURE* next_fixture() { return reinterpret_cast<const FIXTURE*>(club_cell(CLUB_CELL_NEXT_FIXTURE)); }
const FIXTURE* last_fixture() { return reinterpret_cast<const FIXTURE*>(club_cell(CLUB_CELL_LAST_FIXTURE)); }
bool penalty_mode() { return (club_cell(CLUB_CELL_VIEW_FLAGS) & VIEW_PENALTIES) != 0; }

// The places a next fixture lets the manager fill: 11 and its named substitutes (20 without one).
int usable_places() {
  const FIXTURE* f = next_fixture();
  return f ? STARTERS + (f->match_word & 0x0F) : TACTICS_SQUAD;
}

// The 11 positions of the active tactic in display order, then the substitutes' slots.
std::vector<int> places_in_order(CLUB* club) {
  std::vector<int> order;
  uint8_t shown[STARTERS];
  FORMATION* formation = human_manager_table ? human_manager_table->active_tactic(club_screen_manager()) : nullptr;
  if (!formation && tactics_data) formation = tactics_data->get_club_formation(club, club_cell(CLUB_CELL_RESERVE) != 0);
  if (formation && formation->display_order_of(shown, STARTERS)) order.assign(shown, shown + STARTERS);
  else
    for (int i = 0; i < STARTERS; ++i) order.push_back(i);
  for (int i = STARTERS; i < TACTICS_SQUAD; ++i) order.push_back(i);
  return order;
}

// A squad place's text: the position of the active tactic's slot or the substitute's number.
void place_text(CLUB* club, int slot, char* text, int size) {
  text[0] = 0;
  if (slot >= STARTERS) {
    lang_format(text, size, "SB<%d - substitute number>", slot - STARTERS + 1);
    return;
  }
  FORMATION* formation = human_manager_table ? human_manager_table->active_tactic(club_screen_manager()) : nullptr;
  if (!formation && tactics_data) formation = tactics_data->get_club_formation(club, club_cell(CLUB_CELL_RESERVE) != 0);
  if (formation) formation_position_text(formation->get_position(slot, false), text, size, false);
}

STAFF* squad_player(CLUB* club, int slot) { return tactics_data ? tactics_data->get_squad_player(club, slot, true) : nullptr; }
STAFF* penalty_player(int place) {
  return human_manager_table ? human_manager_table->selected_player(place, club_screen_manager()) : nullptr;
}

void keep_settings(CLUB* club) {
  if (!club_screen_runs(club) || !human_manager_table) return;
  if (CLUB_VIEW_SETTINGS* v = human_manager_table->club_view_state(club_screen_manager())) {
    v->view_flags = static_cast<int32_t>(club_cell(CLUB_CELL_VIEW_FLAGS));
    v->sort_key = static_cast<int32_t>(club_cell(CLUB_CELL_SORT_KEY));
    v->statistics_scope = static_cast<int8_t>(club_cell(CLUB_CELL_SCOPE));
    v->filter_flags = static_cast<int32_t>(club_cell(CLUB_CELL_FILTER_FLAGS));
    v->statistic_column = static_cast<int8_t>(club_cell(CLUB_CELL_STAT_COLUMN));
    v->attribute_column = static_cast<int8_t>(club_cell(CLUB_CELL_ATTRIBUTE_COLUMN));
  }
  human_manager_table->select_tactic_slot(club_cell(CLUB_CELL_RESERVE) != 0, club, club_screen_manager());
}

bool shows_european_item(const CLUB* club) {
  if (club_is_national_side(club) || !club->nation || !club->nation->continent) return false;
  const int32_t europe = named_index::EUROPE;
  if (europe < 0 || club->nation->continent != &db_continents[europe]) return false;
  int main_flag = 0;
  const CLUB* linked = club_linked_club(club, &main_flag, true);
  return club->continental_comp != -1 || (linked && linked->continental_comp != -1);
}

void filter_item(int16_t menu, const char* key, intptr_t bit, intptr_t marked_value, intptr_t filter) {
  char text[100];
  const bool marked = (filter & bit) != 0;
  if (!marked) setup_menu_item(menu, lang_format(text, key, ""), CLUB_SQUAD_FILTER, bit, false, false);
  else
    sm().display().add_object(guio_clickable | guio_tick, 0, 0, 0, 0, 0, 0, 16, colour_yellow, colour_yellow, 1, 1,
                              colour_black, lang_format(text, key, ""), 0, marked_value ? CLUB_SQUAD_FILTER : 0,
                              marked_value, menu);
}

void add_filter_menu(CLUB* club, int32_t top, bool runs) {
  char text[100];
  const intptr_t f = club_cell(CLUB_CELL_FILTER_FLAGS);
  const int16_t menu = setup_menu(660, top, 780, top + 20, lang_format(text, "Filter"));
  filter_item(menu, " All Positions", FILTER_ALL_POSITIONS, 0, f);
  filter_item(menu, " Goalkeepers", FILTER_GOALKEEPERS, 0, f);
  filter_item(menu, " Defenders", FILTER_DEFENDERS, 0, f);
  filter_item(menu, " Midfielders", FILTER_MIDFIELDERS, 0, f);
  filter_item(menu, " Attackers", FILTER_ATTACKERS, 0, f);
  menubar_add_separator(menu);
  filter_item(menu, " All Sides", FILTER_ALL_SIDES, 0, f);
  filter_item(menu, " Left Sided", FILTER_LEFT, 0, f);
  filter_item(menu, " Central", FILTER_CENTRAL, 0, f);
  filter_item(menu, " Right Sided", FILTER_RIGHT, 0, f);
  menubar_add_separator(menu);
  filter_item(menu, " Available Only", FILTER_AVAILABLE, FILTER_ANY_AVAILABILITY, f);
  filter_item(menu, " Unavailable<%s - COMMENT - filter menu>", FILTER_UNAVAILABLE, FILTER_ANY_AVAILABILITY, f);
  if (shows_european_item(club)) filter_item(menu, " European Squad", FILTER_EUROPEAN, FILTER_ANY_EUROPEAN, f);
  if (runs && !club_is_national_side(club) && club_passes_nation_rule(club))
    filter_item(menu, club_cell(CLUB_CELL_RESERVE) ? " Include Seniors" : " Include Reserves", FILTER_BOTH_SQUADS,
                FILTER_THIS_SQUAD, f);
}

void add_clear_button(CLUB* club, int32_t top) {
  char text[100];
  const bool undo = !penalty_mode() && tactics_data && tactics_data->has_squad_backup(club, true);
  if (undo)
    sm().add_button(530, top, 655, top + 20, 0x30, colour_grey, 0xC, 1, colour_light_grey,
                    lang_format(text, "Undo Clear<%s - COMMENT - Undo clear squad button>", ""), CLUB_SQUAD_CLEAR, 1);
  else
    sm().add_button(530, top, 655, top + 20, 0x30, colour_grey, 0xC, 1, colour_light_grey,
                    lang_format(text, "Clear Squad"), CLUB_SQUAD_CLEAR, 0);
}

// One place of the selection row; a filled place is highlighted in its availability colour.
void add_place(int16_t area, int32_t column, int32_t row, const char* text, STAFF* holder, int32_t code,
               intptr_t data, bool disabled) {
  if (disabled) {
    sm().add_area_text(area, column, row, 0x30, colour_dark_grey, 0xC, 2, colour_grey, text);
    return;
  }
  uint16_t back = colour_grey;
  if (holder)
    back = club_screens_player_available(holder, next_fixture(), club_screen_club(), &current_date) ? colour_dark_green
                                                                                                      : colour_dark_red;
  const int16_t object = sm().add_area_button(area, column, row, 0x30, back, 0xC, 2, colour_light_grey, text, code, data);
  sm().set_object_behaviour(object, guio_clickable | guio_draggable);
}

void add_selection_row(CLUB* club, int32_t top) {
  const std::vector<int> order = places_in_order(club);
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + 20, TACTICS_SQUAD, nullptr, 1,
                                               nullptr, 0, 0, -1);
  const int usable = usable_places();
  char text[40];
  for (int k = 0; k < TACTICS_SQUAD; ++k) {
    const int slot = order[static_cast<size_t>(k)];
    place_text(club, slot, text, sizeof text);
    add_place(area, k, 0, text, squad_player(club, slot), CLUB_SQUAD_PLACE, slot, slot >= usable);
  }
}

void add_penalty_row(int32_t top, int first) {
  const int16_t area =
      sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + 20, PENALTY_ROW, nullptr, 1, nullptr, 0, 0, -1);
  char text[20];
  for (int k = 0; k < PENALTY_ROW; ++k) {
    std::snprintf(text, sizeof text, "%d", first + k + 1);
    add_place(area, k, 0, text, penalty_player(first + k), CLUB_SQUAD_PENALTY_PLACE, first + k, false);
  }
}

// The number of players called up for a national side and the most it may take.
void add_national_count(CLUB* club, int32_t bottom) {
  const bool second = club_cell(CLUB_CELL_RESERVE) != 0;
  const int called = club_count_squad(club, second ? CALL_UP_SECOND_SIDE : CALL_UP_FIRST_SIDE, false);
  const int most = current_national_teams ? current_national_teams->get_max_squad_size(club, second) : 0;
  char text[200];
  if (called == 1) lang_format(text, "1 player selected (maximum <%d - Number 2(e.g.20)>)", most);
  else lang_format(text, "<%d - Number(e.g.15)> players selected (maximum <%d - Number 2(e.g.20)>)", called, most);
  sm().add_text(CLUB_PAGE_LEFT, bottom - 20, CLUB_PAGE_RIGHT, bottom, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text);
}

// The last match's stored record, read for another side's picked places.
bool read_last_match(MATCH_RECORD* record) {
  const FIXTURE* f = last_fixture();
  if (!f || f->match_number < 0 || !match_stats_data) return false;
  if (!match_stats_data->match_is_fixture(f->match_number, f->home_id, f->away_id, f->day, f->year)) return false;
  return match_stats_data->read_match(f->match_number, record) != 0;
}

constexpr SQUAD_VIEW_CELLS PAGE_CELLS = {CLUB_CELL_VIEW_FLAGS, CLUB_CELL_SORT_KEY, CLUB_CELL_SCOPE, CLUB_CELL_STAT_COLUMN,
                                        CLUB_CELL_ATTRIBUTE_COLUMN};

// The first column of a row: the player's place (or penalty place), or his place in another
// side's last match.
void picked_column(CLUB* club, bool runs, const MATCH_RECORD* record, int16_t area, int32_t column, int32_t row,
                   STAFF* p) {
  char text[40] = "";
  const intptr_t person = reinterpret_cast<intptr_t>(p);
  if (runs && penalty_mode()) {
    const int place = human_manager_table ? human_manager_table->selection_position(p, club_screen_manager()) : -1;
    if (place >= 0 && place < PENALTY_PLACES) {
      std::snprintf(text, sizeof text, "%d", place + 1);
      const int16_t o =
          sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_yellow, text, CLUB_SQUAD_PENALTY_PLACE, place);
      sm().set_object_behaviour(o, guio_clickable | guio_draggable);
    } else {
      sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_light_grey, " ", CLUB_SQUAD_PENALTY_EMPTY, person);
    }
    return;
  }
  if (runs) {
    const uint8_t slot = tactics_data ? tactics_data->find_squad_slot(club, p, true) : 255;
    if (slot < TACTICS_SQUAD) {
      place_text(club, slot, text, sizeof text);
      const int16_t o = sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_yellow, text, CLUB_SQUAD_PLACE, slot);
      sm().set_object_behaviour(o, guio_clickable | guio_draggable);
    } else {
      sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_light_grey, " ", CLUB_SQUAD_PICK, person);
    }
    return;
  }
  if (!record) return;
  const int team = record->home_id == club->id ? 0 : 1;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER entry = record->teams[team].players[i];
    if (entry.staff_id != p->id) continue;
    if (entry.formation_slot >= 0 && entry.formation_slot < MATCH_RECORD_SLOTS) {
      const auto position = static_cast<POSITION_FLAGS>(record->teams[team].positions[entry.formation_slot]);
      formation_position_text(position, text, sizeof text, false);
    } else {
      lang_format(text, "SB<%d - substitute number>", i - STARTERS + 1 > 0 ? i - STARTERS + 1 : 1);
    }
    sm().add_area_text(area, column, row, 0, 0, 0x9, 2, colour_light_grey, text);
    return;
  }
}

// ---- events ----

// A person handed back by a click or a drop must be one of the side's players.
STAFF* squad_person(const CLUB* club, intptr_t data) {
  auto* person = reinterpret_cast<STAFF*>(data);
  if (!person) return nullptr;
  for (STAFF* p : club->squad)
    if (p == person) return p;
  return nullptr;
}

// The object a dragged object was dropped on, with its code and data; false when none.
bool drop_target(int16_t event, int32_t* code, intptr_t* data) {
  const int16_t target = sm().object_drop_target(event);
  if (target < 0) return false;
  const GUIO* o = sm().display().object(target);
  if (!o) return false;
  *code = o->code;
  *data = sm().display().object_data(target);
  return true;
}

int32_t place_dropped(CLUB* club, int16_t event, intptr_t slot) {
  if (!tactics_data) return 0;
  int32_t code = 0;
  intptr_t data = 0;
  if (!drop_target(event, &code, &data)) return 0;
  const int a = static_cast<int>(slot);
  if (slot < 0 || slot >= TACTICS_SQUAD) return 0;
  if (code == CLUB_SQUAD_PLACE) {
    if (data < 0 || data >= TACTICS_SQUAD) return 0;
    const int b = static_cast<int>(data);
    if (a == b) {
      if (squad_player(club, a)) tactics_data->clear_squad_slot(club, a, true);
    } else if (squad_player(club, a) || squad_player(club, b)) {
      tactics_data->swap_squad_slots(club, a, b, true);
    }
    return screen_redraw_again;
  }
  if (code == 2007 || code == 2012) {
    STAFF* person = squad_person(club, data);
    if (!person) return 0;
    tactics_data->remove_from_squad(club, person, true, false);
    tactics_data->set_squad_player(club, a, person, true);
    return screen_redraw_again;
  }
  return 0;
}

int32_t penalty_dropped(CLUB* club, int16_t event, intptr_t place) {
  if (!human_manager_table) return 0;
  STAFF* manager = club_screen_manager();
  int32_t code = 0;
  intptr_t data = 0;
  if (!drop_target(event, &code, &data)) return 0;
  const int a = static_cast<int>(place);
  if (place < 0 || place >= PENALTY_PLACES) return 0;
  if (code == CLUB_SQUAD_PENALTY_PLACE) {
    if (data < 0 || data >= PENALTY_PLACES) return 0;
    const int b = static_cast<int>(data);
    if (a != b && (penalty_player(a) || penalty_player(b))) human_manager_table->swap_selection_positions(a, b, manager);
    else if (a == b && penalty_player(a)) human_manager_table->clear_selection_position(a, manager);
    return screen_redraw_again;
  }
  if (code == 2007 || code == 2012) {
    STAFF* person = squad_person(club, data);
    if (!person) return 0;
    human_manager_table->remove_from_selection(person, manager);
    human_manager_table->set_selected_player(a, person, manager);
    return screen_redraw_again;
  }
  return 0;
}

int32_t pick(CLUB* club, STAFF* person) {
  if (!tactics_data || !person) return 0;
  for (int slot : places_in_order(club)) {
    if (squad_player(club, slot)) continue;
    tactics_data->remove_from_squad(club, person, true, false);
    tactics_data->set_squad_player(club, slot, person, true);
    return screen_redraw_again;
  }
  return 0;  // every place is filled
}

int32_t pick_penalty_taker(STAFF* person) {
  if (!human_manager_table || !person) return 0;
  for (int place = 0; place < PENALTY_PLACES; ++place) {
    if (penalty_player(place)) continue;
    human_manager_table->set_selected_player(place, person, club_screen_manager());
    return screen_redraw_again;
  }
  return 0;
}

int32_t clear(CLUB* club, intptr_t value) {
  if (penalty_mode()) {
    if (human_manager_table)
      for (int place = 0; place < PENALTY_PLACES; ++place)
        human_manager_table->clear_selection_position(place, club_screen_manager());
  } else if (tactics_data) {
    tactics_data->clear_squad(club, true, true, value == 1);
  }
  return screen_redraw_again;
}

int32_t view_chosen(intptr_t v) {
  int32_t view = static_cast<int32_t>(club_cell(CLUB_CELL_VIEW_FLAGS));
  if (view & v) {
    if (v != VIEW_PENALTIES) return 0;
    club_set_cell(CLUB_CELL_VIEW_FLAGS, view & ~VIEW_PENALTIES);
    return screen_redraw_again;
  }
  if (v == VIEW_PENALTIES) view |= VIEW_PENALTIES;
  else if (!SQUAD_LIST_VIEW::apply_view(view, v)) return 0;
  club_set_cell(CLUB_CELL_VIEW_FLAGS, view);
  return screen_redraw_again;
}

int32_t filter_chosen(intptr_t v) {
  intptr_t filter = club_cell(CLUB_CELL_FILTER_FLAGS);
  if (!squad_filter_choose(filter, v)) return 0;
  club_set_cell(CLUB_CELL_FILTER_FLAGS, filter);
  return screen_redraw_again;
}


}  // namespace

void club_squad_page_draw(CLUB* club, int32_t top, int32_t bottom) {
  const bool runs = club_screen_runs(club);
  const bool national = club_is_national_side(club);
  keep_settings(club);
  int32_t stars[3] = {static_cast<int32_t>(club_cell(CLUB_CELL_STAR1)), static_cast<int32_t>(club_cell(CLUB_CELL_STAR2)),
                      static_cast<int32_t>(club_cell(CLUB_CELL_STAR3))};
  SQUAD_VIEW_STATE state = squad_view_state(PAGE_CELLS);
  state.club = club;
  state.next_fixture = next_fixture();
  state.controls = runs;
  state.stars = stars;
  SQUAD_LIST_VIEW view(state, squad_view_codes(CLUB_SQUAD_VIEW, CLUB_SQUAD_SORT, CLUB_SQUAD_SCOPE, CLUB_SQUAD_STAT_HEADING,
                                              CLUB_SQUAD_ATTRIBUTE_HEADING, CLUB_SQUAD_TRANSFER_STATUS));
  view.add_menus(CLUB_PAGE_LEFT, top, runs);
  if (runs) add_clear_button(club, top);
  add_filter_menu(club, top, runs);
  view.add_title(top + 25);
  int32_t list_top = top + 60;
  if (national && runs) {
    add_national_count(club, bottom);
    bottom -= 25;
  }
  MATCH_RECORD record;
  bool have_record = false;
  if (runs) {
    if (human_manager_table) human_manager_table->prune_selection();
    if (penalty_mode()) {
      add_penalty_row(list_top, 0);
      add_penalty_row(bottom - 20, PENALTY_ROW);
      bottom -= 25;
    } else {
      add_selection_row(club, list_top);
    }
    list_top += 25;
  } else {
    have_record = read_last_match(&record);
  }
  intptr_t filter = club_cell(CLUB_CELL_FILTER_FLAGS);
  if (!runs && club_passes_nation_rule(club)) filter &= ~static_cast<intptr_t>(FILTER_BOTH_SQUADS);
  SQUAD_LIST_REQUEST request;
  request.club = club;
  request.reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  request.sort_key = state.sort_key;
  request.name_style = 3;
  request.scope = state.scope;
  request.statistic = state.statistic;
  request.attribute = state.attribute;
  request.filter = static_cast<int32_t>(filter);
  request.last_match = have_record ? &record : nullptr;
  request.next_fixture = state.next_fixture;
  request.penalty_order = runs && penalty_mode();
  std::vector<STAFF*> players;
  club_screens_build_squad_list(request, &players);
  const MATCH_RECORD* shown = have_record ? &record : nullptr;
  const int16_t area = view.add_list(list_top, bottom, players, "Pkd", SORT_PICKED,
                                     [&](int16_t a, int32_t column, int32_t row, STAFF* p) {
                                       picked_column(club, runs, shown, a, column, row, p);
                                     });
  sm().set_area_scroll(area, static_cast<int32_t>(club_cell(CLUB_CELL_SQUAD_ROW)));
  club_set_cell(CLUB_CELL_SQUAD_AREA, area);
}

bool club_squad_page_events(int16_t event, int32_t code, intptr_t data, int32_t* result) {
  CLUB* club = club_screen_club();
  if (event >= 0) setup_keep_first_row(CLUB_CELL_SQUAD_AREA, CLUB_CELL_SQUAD_ROW);
  const bool runs = club_screen_runs(club);
  switch (code) {
    case CLUB_SQUAD_VIEW: *result = view_chosen(data); return true;
    case CLUB_SQUAD_FILTER: *result = filter_chosen(data); return true;
    case CLUB_SQUAD_SCOPE:
      *result = 0;
      if (data >= 1 && data <= 6 && data != club_cell(CLUB_CELL_SCOPE)) {
        club_set_cell(CLUB_CELL_SCOPE, data);
        *result = screen_redraw_again;
      }
      return true;
    case CLUB_SQUAD_SORT:
      club_set_cell(CLUB_CELL_SORT_KEY,
                    SQUAD_LIST_VIEW::apply_sort(static_cast<int32_t>(club_cell(CLUB_CELL_SORT_KEY)), static_cast<int32_t>(data)));
      *result = screen_redraw_again;
      return true;
    case CLUB_SQUAD_STAT_HEADING: *result = squad_view_column_sort(PAGE_CELLS, SORT_STATISTIC, data); return true;
    case CLUB_SQUAD_ATTRIBUTE_HEADING: *result = squad_view_column_sort(PAGE_CELLS, SORT_ATTRIBUTE, data); return true;
    case CLUB_SQUAD_TRANSFER_STATUS:
      *result = 0;
      if (game_hooks.transfer_screens_open_transfer_status) {
        game_hooks.transfer_screens_open_transfer_status(reinterpret_cast<STAFF*>(data), nullptr, -1, 0);
        *result = screen_redraw;
      }
      return true;
    default: break;
  }
  if (!runs) return false;
  switch (code) {
    case CLUB_SQUAD_CLEAR: *result = clear(club, data); return true;
    case CLUB_SQUAD_PLACE: *result = place_dropped(club, event, data); return true;
    case CLUB_SQUAD_PENALTY_PLACE: *result = penalty_dropped(club, event, data); return true;
    case CLUB_SQUAD_PICK: *result = pick(club, squad_person(club, data)); return true;
    case CLUB_SQUAD_PENALTY_EMPTY: *result = pick_penalty_taker(squad_person(club, data)); return true;
    default: return false;
  }
}
