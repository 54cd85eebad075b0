// The squad numbers and European squad registration screen: the pending numbers and registration
// states live in the game data as soon as they are set here, and Submit makes them final.
#include "code/screens/club/squad_registration.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/fixture.h"
#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/match_day/match_day.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/screens/background.h"
#include "code/screens/club/parts.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/tactics/tactics.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int PLACES = 50;
constexpr int GRID_ROW = 25;
constexpr int STARTERS = 11;
constexpr int32_t NEWS_PLAYER_JOINS = 4008;
constexpr int32_t FILTER_EUROPEAN_LIST = 0x224C21;
constexpr int MINIMUM_EUROPEAN = 20;

intptr_t cell(int c) { return sm().get_value(c); }
void set_cell(int c, intptr_t v) { sm().set_value(c, v); }
STAFF* manager() { return reinterpret_cast<STAFF*>(cell(REG_CELL_MANAGER)); }
CLUB* club() { return manager() ? manager()->club : nullptr; }
int mode() { return static_cast<int>(cell(REG_CELL_MODE)); }
const FIXTURE* fixture() { return reinterpret_cast<const FIXTURE*>(cell(REG_CELL_FIXTURE)); }
int selected_count() {
  return static_cast<int>(cell(REG_CELL_ADDED) + cell(REG_CELL_REGISTERED) - cell(REG_CELL_REMOVED));
}

// The squad as first drawn (50 places, empty entries null), or none before the first drawing.
STAFF** squad() { return reinterpret_cast<STAFF**>(cell(REG_CELL_SQUAD)); }

// Whether the person is one of the places: a pointer handed back by a click is checked before use.
bool in_squad(const STAFF* p) {
  STAFF** places = squad();
  return p && places && std::find(places, places + PLACES, p) != places + PLACES;
}

int number_of(const STAFF* p) { return squad_player_number(p, club()); }

// The squad player holding the number (by its absolute value), or none.
STAFF* holder_of(int number) {
  STAFF** places = squad();
  if (!places || number < 1 || number > SQUAD_NUMBER_MOST) return nullptr;
  for (int i = 0; i < PLACES; ++i)
    if (places[i] && std::abs(number_of(places[i])) == number) return places[i];
  return nullptr;
}

// The players of the match squad places (0-10 and the named substitutes).
std::vector<STAFF*> match_squad(CLUB* c, const FIXTURE& f) {
  std::vector<STAFF*> out;
  const int places = STARTERS + (f.match_word & 0x0F);
  for (int slot = 0; slot < places && slot < TACTICS_SQUAD && tactics_data; ++slot)
    if (STAFF* p = tactics_data->get_squad_player(c, slot, true)) out.push_back(p);
  return out;
}

// The news item still waits for this manager's answer and the club is still his.
bool item_still_open(NEWS_ITEM* out) {
  if (!club() || (manager() && manager()->club != club())) return false;
  const int32_t id = static_cast<int32_t>(cell(REG_CELL_ITEM));
  if (id == -1) return true;
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(manager(), id, &item)) return false;
  if (out) *out = item;
  switch (item.type_id) {
    case NEWS_SQUAD_NUMBERS: return item.parameters[1] == 0 && item.parameters[0] == club()->id;
    case NEWS_PLAYER_JOINS: return item.parameters[7] == 0;
    case NEWS_SQUAD_REGISTRATION: return item.parameters[3] == 0 && item.parameters[0] == club()->id;
    default: return false;
  }
}

// ---- opening ----

bool push(STAFF* reader) {
  if (!reader || !reader->club) {
    ERROR_REPORT();
    return false;
  }
  return sm().add_screen(squad_registration_draw, squad_registration_events, 1, nullptr, squad_registration_close) != 0;
}

void set_opening_cells(STAFF* reader, int32_t item_id, int mode_value, int new_season) {
  for (int c = 0; c <= REG_CELL_FIXTURE; ++c) set_cell(c, 0);
  set_cell(REG_CELL_MANAGER, reinterpret_cast<intptr_t>(reader));
  set_cell(REG_CELL_ITEM, item_id);
  set_cell(REG_CELL_MODE, mode_value);
  set_cell(REG_CELL_NEW_SEASON, new_season);
  set_cell(REG_CELL_VIEW, VIEW_TRADITIONAL | VIEW_GROUP_PHYSICAL);
  set_cell(REG_CELL_SORT, SORT_POSITION);
  set_cell(REG_CELL_SCOPE, 6);
  set_cell(REG_CELL_STATISTIC, -1);
  set_cell(REG_CELL_ATTRIBUTE, -1);
}

// ---- drawing ----

void copy_squad(CLUB* c) {
  if (squad()) return;
  auto* places = reinterpret_cast<STAFF**>(sm().set_buffer(REG_CELL_SQUAD, PLACES * sizeof(STAFF*)));
  if (!places) return;
  for (int i = 0; i < PLACES; ++i) {
    STAFF* p = c->squad[i];
    if (p && mode() == SQUAD_MODE_EUROPEAN && current_contract_manager) {
      const STAFF_CONTRACT* k = current_contract_manager->get_contract(p);
      if (current_contract_manager->get_loan_contract(p) || (k && k->contract_type() == CONTRACT_TRIAL)) p = nullptr;
    }
    places[i] = p;
  }
}

void add_grid_row(int32_t top, int first) {
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, top + 20, GRID_ROW, nullptr, 1,
                                               nullptr, 0, 0, -1);
  char text[16];
  for (int k = 0; k < GRID_ROW; ++k) {
    const int number = first + k;
    std::snprintf(text, sizeof text, "%d", number);
    const STAFF* holder = holder_of(number);
    if (holder && number_of(holder) < 0) {
      sm().add_area_text(area, k, 0, 0x30, colour_dark_grey, 0xC, 2, colour_grey, text);
      continue;
    }
    const int16_t o = sm().add_area_button(area, k, 0, 0x30, holder ? colour_yellow : colour_grey, 0xC, 2,
                                           holder ? colour_black : colour_light_grey, text, REG_CODE_NUMBER, number);
    sm().set_object_behaviour(o, guio_clickable | guio_draggable);
  }
}

void registration_column(int16_t area, int32_t column, int32_t row, STAFF* p) {
  char text[40] = "";
  const uint8_t state = p->registration_state;
  bool clickable = false;
  uint16_t colour = colour_light_grey;
  switch (state) {
    case REGISTRATION_PROPOSED:
      lang_format(text, "In<%s - COMMENT - added to european squad>", "");
      colour = colour_yellow;
      clickable = true;
      break;
    case REGISTRATION_REGISTERED:
      lang_format(text, "In<%s - COMMENT - added to european squad>", "");
      clickable = cell(REG_CELL_ROUND) == 3 && cell(REG_CELL_REMOVED) < 2;
      break;
    case REGISTRATION_TAKEN_OFF:
      lang_format(text, "Out<%s - COMMENT - removed from european squad>", "");
      clickable = selected_count() < cell(REG_CELL_MAXIMUM);
      break;
    case 0:
      std::snprintf(text, sizeof text, " ");
      clickable = selected_count() < cell(REG_CELL_MAXIMUM);
      break;
    default:
      lang_format(text, "Ine");
      colour = colour_red;
      break;
  }
  if (clickable)
    sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour, text, REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(p));
  else
    sm().add_area_text(area, column, row, 0, 0, 0x9, 2, colour, text);
}

void number_column(int16_t area, int32_t column, int32_t row, STAFF* p) {
  const int n = number_of(p);
  char text[16];
  if (n == 0) {
    sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_light_grey, " ", REG_CODE_EMPTY_NUMBER,
                         reinterpret_cast<intptr_t>(p));
    return;
  }
  std::snprintf(text, sizeof text, "%d", std::abs(n));
  if (n < 0) {
    sm().add_area_text(area, column, row, 0, 0, 0x9, 2, colour_grey, text);
    return;
  }
  const int16_t o = sm().add_area_button(area, column, row, 0, 0, 0x9, 2, colour_yellow, text, REG_CODE_NUMBER, n);
  sm().set_object_behaviour(o, guio_clickable | guio_draggable);
}

constexpr SQUAD_VIEW_CELLS VIEW_CELLS = {REG_CELL_VIEW, REG_CELL_SORT, REG_CELL_SCOPE, REG_CELL_STATISTIC, REG_CELL_ATTRIBUTE};

std::vector<STAFF*> listed_players(CLUB* c) {
  SQUAD_LIST_REQUEST r;
  r.club = c;
  r.sort_key = static_cast<int32_t>(cell(REG_CELL_SORT));
  r.scope = static_cast<int>(cell(REG_CELL_SCOPE));
  r.statistic = static_cast<int>(cell(REG_CELL_STATISTIC));
  r.attribute = static_cast<int>(cell(REG_CELL_ATTRIBUTE));
  r.filter = mode() == SQUAD_MODE_NUMBERS ? FILTER_EVERYONE : FILTER_EUROPEAN_LIST;
  r.places = squad();
  r.viewer = manager();
  std::vector<STAFF*> list;
  club_screens_build_squad_list(r, &list);
  set_cell(REG_CELL_LISTED, static_cast<intptr_t>(list.size()));
  if (mode() == SQUAD_MODE_NUMBERS && fixture()) {
    const std::vector<STAFF*> picked = match_squad(c, *fixture());
    std::erase_if(list, [&](const STAFF* p) {
      return std::find(picked.begin(), picked.end(), p) == picked.end() || number_of(p) < 0;
    });
  }
  return list;
}

void add_selected_line(int32_t y) {
  char text[100];
  const int n = selected_count();
  if (n == 0) lang_format(text, "No Players Selected");
  else if (n == 1) lang_format(text, "1 Player Selected");
  else lang_format(text, "<%d - number> Players Selected", n);
  sm().add_text(CLUB_PAGE_LEFT, y, CLUB_PAGE_RIGHT, y + 20, 0, 0, 0xC, CLUB_PAGE_FONT, colour_white, text);
}

// ---- events ----

// Gives the player the number as a pending one; its former holder loses it.
void give_number(STAFF* p, int number) {
  STAFF* holder = holder_of(number);
  if (holder == p) return;
  if (holder) squad_set_number(holder, club(), 0);
  squad_set_number(p, club(), number);
}

int32_t number_dropped(int16_t event, intptr_t number) {
  const int16_t target = sm().object_drop_target(event);
  const GUIO* o = target >= 0 ? sm().display().object(target) : nullptr;
  if (!o || number < 1 || number > SQUAD_NUMBER_MOST) return 0;
  const intptr_t data = sm().display().object_data(target);
  STAFF* holder = holder_of(static_cast<int>(number));
  if (holder && number_of(holder) < 0) return 0;
  if (o->code == REG_CODE_NUMBER) {
    const int other = static_cast<int>(data);
    STAFF* other_holder = holder_of(other);
    if (other < 1 || other > SQUAD_NUMBER_MOST || (other_holder && number_of(other_holder) < 0)) return 0;
    if (other == number) {
      if (holder) squad_set_number(holder, club(), 0);
    } else {
      if (holder) squad_set_number(holder, club(), 0);
      if (other_holder) squad_set_number(other_holder, club(), static_cast<int>(number));
      if (holder) squad_set_number(holder, club(), other);
    }
    return screen_redraw_again;
  }
  if (o->code == 2007 || o->code == REG_CODE_EMPTY_NUMBER) {
    auto* p = reinterpret_cast<STAFF*>(data);
    if (!in_squad(p) || number_of(p) < 0) return 0;
    give_number(p, static_cast<int>(number));
    return screen_redraw_again;
  }
  return 0;
}

int32_t empty_number_clicked(intptr_t data) {
  auto* p = reinterpret_cast<STAFF*>(data);
  if (!in_squad(p) || number_of(p) != 0) return 0;
  for (int n = 1; n <= SQUAD_NUMBER_MOST; ++n)
    if (!holder_of(n)) {
      squad_set_number(p, club(), n);
      return screen_redraw_again;
    }
  return screen_redraw_again;  // all 50 are held
}

int32_t toggle(intptr_t data) {
  auto* p = reinterpret_cast<STAFF*>(data);
  if (!in_squad(p)) return 0;
  switch (p->registration_state) {
    case 0:
      p->registration_state = REGISTRATION_PROPOSED;
      set_cell(REG_CELL_ADDED, cell(REG_CELL_ADDED) + 1);
      break;
    case REGISTRATION_PROPOSED:
      p->registration_state = 0;
      set_cell(REG_CELL_ADDED, cell(REG_CELL_ADDED) - 1);
      break;
    case REGISTRATION_REGISTERED:
      p->registration_state = REGISTRATION_TAKEN_OFF;
      set_cell(REG_CELL_REMOVED, cell(REG_CELL_REMOVED) + 1);
      break;
    case REGISTRATION_TAKEN_OFF:
      p->registration_state = REGISTRATION_REGISTERED;
      set_cell(REG_CELL_REMOVED, cell(REG_CELL_REMOVED) - 1);
      break;
    default: return 0;
  }
  return screen_redraw_again;
}

// Pending registration states go back: additions to none, removals to registered.
void revert_registration() {
  STAFF** places = squad();
  if (!places) return;
  for (int i = 0; i < PLACES; ++i) {
    STAFF* p = places[i];
    if (!p) continue;
    if (p->registration_state == REGISTRATION_PROPOSED) p->registration_state = 0;
    else if (p->registration_state == REGISTRATION_TAKEN_OFF) p->registration_state = REGISTRATION_REGISTERED;
  }
  set_cell(REG_CELL_ADDED, 0);
  set_cell(REG_CELL_REMOVED, 0);
}

void count_states() {
  int added = 0, removed = 0;
  STAFF** places = squad();
  for (int i = 0; places && i < PLACES; ++i) {
    if (!places[i]) continue;
    added += places[i]->registration_state == REGISTRATION_PROPOSED;
    removed += places[i]->registration_state == REGISTRATION_TAKEN_OFF;
  }
  set_cell(REG_CELL_ADDED, added);
  set_cell(REG_CELL_REMOVED, removed);
}

int32_t auto_button() {
  CLUB* c = club();
  if (mode() == SQUAD_MODE_EUROPEAN) {
    STAFF** places = squad();
    for (int i = 0; places && i < PLACES; ++i)
      if (places[i] && places[i]->registration_state == REGISTRATION_PROPOSED) places[i]->registration_state = 0;
    if (squad_manager) squad_manager->register_squad(c, static_cast<int>(cell(REG_CELL_ROUND)), true);
    count_states();
    return screen_redraw_again;
  }
  if (!squad_manager) return screen_redraw_again;
  if (fixture()) {
    for (STAFF* p : match_squad(c, *fixture()))
      if (number_of(p) >= 0) squad_manager->assign_number(c, p);
  } else if (cell(REG_CELL_NEW_SEASON)) {
    squad_manager->number_squad(c, true);
  } else {
    // A player who joined: every unnumbered player of the squad gets a number.
    STAFF** places = squad();
    for (int i = 0; places && i < PLACES; ++i)
      if (places[i] && number_of(places[i]) == 0) squad_manager->assign_number(c, places[i]);
  }
  return screen_redraw_again;
}

int32_t clear_button() {
  STAFF** places = squad();
  if (mode() == SQUAD_MODE_EUROPEAN) {
    revert_registration();
    return screen_redraw_again;
  }
  for (int i = 0; places && i < PLACES; ++i)
    if (places[i] && number_of(places[i]) > 0) squad_set_number(places[i], club(), 0);
  return screen_redraw_again;
}

void message(const char* title_key, const char* subtitle_key, const char* text_key, int question_mode, int32_t purpose) {
  char title[100], subtitle[100], text[300];
  uint16_t fore = colour_light_grey, back = colour_navy;
  if (club()) club_kit_colours(club(), 1, &fore, &back);
  game_hooks.file_screens_open_message(lang_format(title, title_key), lang_format(subtitle, subtitle_key),
                                       lang_format(text, text_key), question_mode, back, fore, purpose);
}

int32_t submit() {
  if (mode() == SQUAD_MODE_NUMBERS) {
    if (const FIXTURE* f = fixture())
      for (STAFF* p : match_squad(club(), *f))
        if (p->player && number_of(p) == 0) {
          message("Submit Squad Numbers", "Incomplete", "Not all players have been assigned a squad number.", 0, 0);
          return screen_redraw;
        }
    const char* text = fixture()                 ? "Submit new squad number changes ?"
                       : cell(REG_CELL_NEW_SEASON) ? "Submit the current set of squad numbers for the forthcoming season ?"
                                                  : "Submit the squad number changes for the current season ?";
    message("Submit Squad Numbers", "Please Confirm", text, 1, REG_QUESTION_NUMBERS);
    return screen_redraw;
  }
  const int listed = static_cast<int>(cell(REG_CELL_LISTED));
  const int selected = selected_count();
  if (selected >= std::min(listed, MINIMUM_EUROPEAN) || (cell(REG_CELL_ROUND) != 1 && cell(REG_CELL_REGISTERED) != 0)) {
    message("Submit European Squad", "Please Confirm", "Submit the current European squad ?", 1, REG_QUESTION_EUROPEAN);
    return screen_redraw;
  }
  message("Submit European Squad", "Incomplete",
          listed >= MINIMUM_EUROPEAN ? "Not enough players have been registered - you must register at least 20."
                                     : "Not all players have been registered.",
          0, 0);
  return screen_redraw;
}

int32_t submit_numbers() {
  NEWS_ITEM item;
  if (!fixture()) {
    if (!item_still_open(&item)) {
      ERROR_REPORT();
      return 0;
    }
    const int k = item.type_id == NEWS_PLAYER_JOINS ? 7 : 1;
    news_store->set_item_parameter(manager(), item.id, k, 1);
  }
  // The squad as it stands now: every pending number becomes final.
  for (STAFF* p : club()->squad)
    if (p && number_of(p) > 0) squad_set_number(p, club(), -number_of(p));
  if (fixture()) sm().dialog_purpose = REG_QUESTION_TEAM_CHECK;
  return screen_close_dialog;
}

int32_t submit_registration() {
  NEWS_ITEM item;
  if (!item_still_open(&item) || cell(REG_CELL_ITEM) == -1) {
    ERROR_REPORT();
    return 0;
  }
  news_store->set_item_parameter(manager(), item.id, 3, 1);
  news_store->set_item_parameter(manager(), item.id, 6, static_cast<int32_t>(cell(REG_CELL_ADDED)));
  STAFF** places = squad();
  for (int i = 0; places && i < PLACES; ++i) {
    STAFF* p = places[i];
    if (!p) continue;
    if (p->registration_state == REGISTRATION_PROPOSED) p->registration_state = REGISTRATION_REGISTERED;
    else if (p->registration_state == REGISTRATION_TAKEN_OFF) p->registration_state = 0;
  }
  set_cell(REG_CELL_ADDED, 0);
  set_cell(REG_CELL_REMOVED, 0);
  return screen_close_dialog;
}

// The answer of Submit's question, when the screen is called again after the dialog.
bool take_answer(int32_t* result) {
  SCREEN_MANAGER& s = sm();
  const int32_t question = s.dialog_purpose;
  if (question != REG_QUESTION_NUMBERS && question != REG_QUESTION_EUROPEAN) return false;
  const bool yes = s.dialog_answer == 2;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  if (!yes) return false;
  *result = question == REG_QUESTION_NUMBERS ? submit_numbers() : submit_registration();
  return true;
}

int32_t view_chosen(intptr_t bit) {
  int32_t view = static_cast<int32_t>(cell(REG_CELL_VIEW));
  if (view & bit) return 0;
  if (bit == VIEW_PENALTIES || !SQUAD_LIST_VIEW::apply_view(view, bit)) return screen_redraw_again;
  set_cell(REG_CELL_VIEW, view);
  return screen_redraw_again;
}


// The clicks that change what is registered: refused once the item is answered or gone, or the
// club is no longer the manager's.
bool changes_data(int32_t code) {
  return code == REG_CODE_AUTO || code == REG_CODE_CLEAR || code == REG_CODE_NUMBER ||
         code == REG_CODE_EMPTY_NUMBER || code == REG_CODE_TOGGLE || code == REG_CODE_SUBMIT;
}

}  // namespace

void club_screens_open_squad_numbers(STAFF* reader, int32_t item_id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(reader, item_id, &item)) {
    ERROR_REPORT();
    return;
  }
  if (!push(reader)) return;
  set_opening_cells(reader, item_id, SQUAD_MODE_NUMBERS, item.type_id == NEWS_SQUAD_NUMBERS ? 1 : 0);
}

void club_screens_open_european_squad(STAFF* reader, int32_t item_id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(reader, item_id, &item)) {
    ERROR_REPORT();
    return;
  }
  if (!push(reader)) return;
  set_opening_cells(reader, item_id, SQUAD_MODE_EUROPEAN, 0);
  set_cell(REG_CELL_ROUND, item.parameters[2]);
  set_cell(REG_CELL_MAXIMUM, item.parameters[4]);
  set_cell(REG_CELL_REGISTERED, item.parameters[5]);
}

int club_screens_check_squad_numbers(STAFF* reader) {
  const MENUBAR_STATE* state = reader ? menubar_state(reader) : nullptr;
  if (!state || !state->watched_club || !state->watched_fixture) return 0;
  CLUB* side = state->watched_club;
  const FIXTURE f = state->watched_fixture->copy;
  const uint8_t first_team = side == f.home ? f.home_first_team : f.away_first_team;
  if (first_team == 0 || !squad_uses_numbers(side, nullptr) || !tactics_data) return 0;
  const bool national = club_is_national_side(side);
  const bool other_side = game_services.is_all_star_side && game_services.is_all_star_side(side);
  bool needed = false;
  const int places = STARTERS + (f.match_word & 0x0F);
  for (int slot = 0; slot < places && slot < TACTICS_SQUAD; ++slot) {
    STAFF* p = tactics_data->get_squad_player(side, slot, true);
    if (!p || squad_is_temporary(p)) continue;
    const bool belongs = national ? p->national_side == side : (other_side || p->club == side);
    if (!belongs) {
      tactics_data->clear_squad_slot(side, slot, true);
      continue;
    }
    needed = needed || squad_player_number(p, side) >= 0;
  }
  if (!needed || side != reader->club) return 0;
  if (!push(reader)) return 0;
  set_opening_cells(reader, -1, SQUAD_MODE_NUMBERS, 1);
  if (char* copy = sm().set_buffer(REG_CELL_FIXTURE, sizeof(FIXTURE))) std::memcpy(copy, &f, sizeof f);
  return 1;
}

void squad_registration_draw() {
  CLUB* c = club();
  if (!c) {
    ERROR_REPORT();
    return;
  }
  copy_squad(c);
  if (!squad()) {
    ERROR_REPORT();
    return;
  }
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(c, 1, &fore, &back);
  background_for_club(c, 0, 0);
  char text[200];
  lang_format(text, mode() == SQUAD_MODE_NUMBERS ? "{}<%s - club>{} Squad Numbers" : "{}<%s - club>{} European Squad",
              c->short_name_gender, c->short_name_gender, c->short_name);
  sm().add_title(back, fore, text);
  sm().add_subtitle(lang_format(text, "Please Select"));
  menubar_build(4, 0);
  SQUAD_VIEW_STATE state = squad_view_state(VIEW_CELLS);
  state.club = c;
  state.controls = true;
  SQUAD_LIST_VIEW view(state, squad_view_codes(REG_CODE_VIEW, REG_CODE_SORT, REG_CODE_SCOPE, REG_CODE_STATISTIC,
                                              REG_CODE_ATTRIBUTE, REG_CODE_TRANSFER_STATUS));
  const int32_t top = 110;
  view.add_menus(CLUB_PAGE_LEFT, top, false);
  sm().add_button(530, top, 655, top + 20, 0x30, colour_grey, 0xC, 1, colour_light_grey,
                  lang_format(text, "Auto<%s - COMMENT - set squad numbers>", ""), REG_CODE_AUTO, 0);
  sm().add_button(660, top, 780, top + 20, 0x30, colour_grey, 0xC, 1, colour_light_grey,
                  lang_format(text, "Clear<%s - COMMENT - clear squad numbers>", ""), REG_CODE_CLEAR, 0);
  view.add_title(top + 25);
  int32_t list_top = top + 60, bottom = 540;
  if (mode() == SQUAD_MODE_NUMBERS) {
    add_grid_row(list_top, 1);
    add_grid_row(bottom - 20, GRID_ROW + 1);
    list_top += 25;
    bottom -= 25;
  } else {
    add_selected_line(bottom - 20);
    bottom -= 25;
  }
  const std::vector<STAFF*> players = listed_players(c);
  const bool numbers = mode() == SQUAD_MODE_NUMBERS;
  const int16_t area = view.add_list(list_top, bottom, players, numbers ? "Sqn" : "Eur",
                                     numbers ? SORT_SQUAD_NUMBER : SORT_REGISTRATION,
                                     [numbers](int16_t a, int32_t column, int32_t row, STAFF* p) {
                                       if (numbers) number_column(a, column, row, p);
                                       else registration_column(a, column, row, p);
                                     });
  sm().set_area_scroll(area, static_cast<int32_t>(cell(REG_CELL_ROW)));
  set_cell(REG_CELL_AREA, area);
  sm().add_button(100, 550, 440, 595, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(text, "Back"),
                  REG_CODE_BACK, 0);
  sm().add_button(450, 550, 790, 595, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(text, "Submit"),
                  REG_CODE_SUBMIT, 0);
}

int32_t squad_registration_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  int32_t result = 0;
  if (event == -1 && s.returning && take_answer(&result)) return result;
  if (event >= 0) setup_keep_first_row(REG_CELL_AREA, REG_CELL_ROW);
  const int32_t code = s.object_command(event);
  const intptr_t data = s.object_data(event);
  if (changes_data(code) && !item_still_open(nullptr)) {
    ERROR_REPORT();
    return screen_close_dialog;
  }
  switch (code) {
    case REG_CODE_VIEW: return view_chosen(data);
    case REG_CODE_SCOPE:
      if (data >= 1 && data <= 6 && data != cell(REG_CELL_SCOPE)) set_cell(REG_CELL_SCOPE, data);
      return screen_redraw_again;
    case REG_CODE_AUTO: return auto_button();
    case REG_CODE_CLEAR: return clear_button();
    case REG_CODE_NUMBER: number_dropped(event, data); return screen_redraw_again;
    case REG_CODE_SORT:
      set_cell(REG_CELL_SORT, SQUAD_LIST_VIEW::apply_sort(static_cast<int32_t>(cell(REG_CELL_SORT)), static_cast<int32_t>(data)));
      return screen_redraw_again;
    case REG_CODE_STATISTIC: return squad_view_column_sort(VIEW_CELLS, SORT_STATISTIC, data);
    case REG_CODE_ATTRIBUTE: return squad_view_column_sort(VIEW_CELLS, SORT_ATTRIBUTE, data);
    case REG_CODE_EMPTY_NUMBER: return empty_number_clicked(data);
    case REG_CODE_TOGGLE: return toggle(data) ? screen_redraw_again : 0;
    case REG_CODE_BACK:
      if (mode() == SQUAD_MODE_EUROPEAN) revert_registration();
      return screen_close_dialog;
    case REG_CODE_SUBMIT: return submit();
    case REG_CODE_TRANSFER_STATUS:
      if (!game_hooks.transfer_screens_open_transfer_status) return 0;
      game_hooks.transfer_screens_open_transfer_status(reinterpret_cast<STAFF*>(data), nullptr, -1, 0);
      return screen_redraw;
    default: return setup_pass_on(event);
  }
}

void squad_registration_close() {
  // Leaving the screen any way but Submit leaves nothing pending in the registration.
  if (mode() == SQUAD_MODE_EUROPEAN) revert_registration();
}
