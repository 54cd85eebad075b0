// The club screen's frame: its openers and cells, the star players, the title, the ten tabs, the
// page drawn in the band between them, the events common to every page, and closing.
#include "code/screens/club/club_screen.h"

#include <cstdio>
#include <cstring>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/game/hooks.h"
#include "code/history/services.h"
#include "code/managers/club_view_settings.h"
#include "code/managers/human_manager.h"
#include "code/screens/background.h"
#include "code/screens/club/club_history.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/past_meetings.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/club/bid_chooser.h"
#include "code/screens/club/squad_registration.h"
#include "code/news/news_services.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int TAB_COUNT = 10;
constexpr int SQUAD_PLACES = 50;
// The weeks of fixtures searched for the last and next match.
constexpr int CLUB_WEEKS = 8;
constexpr int NATIONAL_WEEKS = 24;

// ---- Opening ----

// The cells a club screen keeps when another opens over it with the view kept.
constexpr int KEPT_CELLS[] = {CLUB_CELL_PAGE,         CLUB_CELL_VIEW_FLAGS,         CLUB_CELL_SORT_KEY,
                              CLUB_CELL_SCOPE,        CLUB_CELL_FIXTURES_STATE3,    CLUB_CELL_FIXTURES_STATE4,
                              CLUB_CELL_TRANSFER_VIEW, CLUB_CELL_FILTER_FLAGS,      CLUB_CELL_STAT_COLUMN,
                              CLUB_CELL_ATTRIBUTE_COLUMN, CLUB_CELL_INFO_VIEW};

struct KEPT_VIEW {
  bool kept = false;
  intptr_t cells[screen_cell_count] = {};
};

// Only a club screen's cells mean a view: a screen of another kind keeps nothing.
KEPT_VIEW read_kept_view(int keep_view) {
  KEPT_VIEW view;
  SCREEN* screen = sm().current_screen();
  if (!keep_view || !screen || screen->draw != club_screens_draw) return view;
  view.kept = true;
  for (int c = 0; c < screen_cell_count; ++c) view.cells[c] = sm().get_value(c);
  return view;
}

CLUB_VIEW_SETTINGS settings_for(const CLUB* club, STAFF* manager, bool check) {
  if (club && (!check || slot_manager_controls_club(club, 0, 1)) && human_manager_table && manager)
    if (const CLUB_VIEW_SETTINGS* own = human_manager_table->club_view_state(manager)) return *own;
  return CLUB_VIEW_SETTINGS{};
}

// Cells 0-34 of a newly pushed screen, for every slot of `manager` when given.
void set_cells(STAFF* manager, CLUB* club, int reserve, int finances, const CLUB_VIEW_SETTINGS& view,
               const KEPT_VIEW& kept, int penalty_takers, const int32_t stars[3]) {
  intptr_t cells[35] = {};
  cells[CLUB_CELL_CLUB] = reinterpret_cast<intptr_t>(club);
  cells[CLUB_CELL_RESERVE] = reserve;
  cells[CLUB_CELL_PAGE] = finances ? CLUB_PAGE_INFO : CLUB_PAGE_SQUAD;
  cells[CLUB_CELL_VIEW_FLAGS] = view.view_flags;
  cells[CLUB_CELL_SORT_KEY] = view.sort_key;
  cells[CLUB_CELL_SCOPE] = view.statistics_scope;
  cells[CLUB_CELL_FIXTURES_YEAR] = static_cast<uint16_t>(current_date.year);
  cells[CLUB_CELL_FIXTURES_STATE2] = 1;
  cells[CLUB_CELL_TRANSFER_VIEW] = 1;
  cells[CLUB_CELL_TRANSFER_YEAR] = static_cast<uint16_t>(current_date.year);
  cells[CLUB_CELL_FILTER_FLAGS] = view.filter_flags;
  cells[CLUB_CELL_STAT_COLUMN] = view.statistic_column;  // sign-extended: none reads -1
  cells[CLUB_CELL_ATTRIBUTE_COLUMN] = view.attribute_column;
  cells[CLUB_CELL_INFO_VIEW] = finances ? 2 : 1;
  if (kept.kept)
    for (int c : KEPT_CELLS) cells[c] = kept.cells[c];
  if (penalty_takers) cells[CLUB_CELL_VIEW_FLAGS] |= CLUB_VIEW_PENALTY_TAKERS;
  for (int i = 0; i < 3; ++i) cells[CLUB_CELL_STAR1 + i] = stars[i];
  for (int c = 0; c < 35; ++c) {
    if (c == CLUB_CELL_PENDING_RECORD) continue;
    if (manager) sm().set_value_all(reinterpret_cast<MANAGER_KEY>(manager), c, cells[c]);
    else sm().set_value(c, cells[c]);
  }
}

int push(STAFF* manager) {
  if (manager)
    return sm().add_screen_to_all(reinterpret_cast<MANAGER_KEY>(manager), club_screens_draw, club_screens_handle_event,
                                  0, nullptr, club_screens_close);
  return sm().add_screen(club_screens_draw, club_screens_handle_event, 0, nullptr, club_screens_close);
}

// ---- Drawing ----

CLUB* manager_side(const STAFF* manager) {
  if (!manager) return nullptr;
  return manager->club ? manager->club : manager->national_side;
}

// The first played fixture walking back from today, or the first unplayed one walking on.
void find_fixture(CLUB* club, bool reserve, bool last, int cell) {
  if (club_cell(cell) || !fixture_calendar) return;
  const int weeks = club_is_national_side(club) ? NATIONAL_WEEKS : CLUB_WEEKS;
  const DATE first = last ? current_date.subtract_weeks(static_cast<uint8_t>(weeks)) : current_date;
  const DATE end = last ? current_date : current_date.add_weeks(static_cast<uint8_t>(weeks));
  BYTE_LIST list;
  fixture_calendar->collect_fixtures(first, end, club->id, &list, -1, -2, reserve ? 0 : 1);
  const BYTE_LIST_NODE* node = last ? list.tail : list.head;
  for (; node; node = last ? node->previous : node->next) {
    if (node->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    FIXTURE f;
    std::memcpy(&f, node->data, sizeof f);
    const bool played = static_cast<int8_t>(f.home_goals) >= 0;
    if (last ? !played : f.home_goals != FIXTURE_NOT_PLAYED) continue;
    if (char* copy = sm().set_buffer(cell, sizeof(FIXTURE))) std::memcpy(copy, &f, sizeof f);
    return;
  }
}

// The club's league position for the division tab: false without a running league holding it.
struct DIVISION_PLACE {
  CLUB_COMP* division = nullptr;
  int position = 0;
  int played = 0;
  int stage = -1;
};

DIVISION_PLACE division_place(CLUB* club) {
  DIVISION_PLACE place;
  if (history_services.current_position(club, &place.division, &place.position, &place.played, &place.stage))
    return place;
  return DIVISION_PLACE{};
}

// The division tab's link: the division's stage being played when it has stages (competition id
// and stage code packed as the competition links carry them), else the division itself.
struct DIVISION_LINK {
  int32_t code;
  intptr_t data;
};

DIVISION_LINK division_link(const DIVISION_PLACE& place) {
  if (place.stage < 0) return {2000, reinterpret_cast<intptr_t>(place.division)};
  const uint32_t packed =
      (static_cast<uint32_t>(place.stage) & 0x7FF) | (static_cast<uint32_t>(place.division->id) << 11);
  return {2021, static_cast<intptr_t>(packed << 11)};
}

void set_item(GUI_ITEM& item, const char* text, int32_t code, intptr_t value, bool enabled) {
  std::snprintf(item.text, sizeof item.text, "%s", text);
  item.code = enabled ? code : 0;
  item.data = value;
  if (!enabled) item.text_colour = colour_grey;
}

void build_tabs(CLUB* club, bool runs, bool national, GUI_ITEM items[TAB_COUNT]) {
  char text[200];
  set_item(items[0], lang_format(text, "Squad"), CLUB_CODE_TAB, CLUB_PAGE_SQUAD, true);
  set_item(items[1], lang_format(text, "Transfers"), CLUB_CODE_TAB, CLUB_PAGE_TRANSFERS, !national);
  set_item(items[2], lang_format(text, "Next Match"), CLUB_CODE_TAB, CLUB_PAGE_NEXT_MATCH, true);
  set_item(items[3], lang_format(text, "Fixtures"), CLUB_CODE_TAB, CLUB_PAGE_FIXTURES, true);
  set_item(items[4], lang_format(text, runs && !national ? "Finances & Info" : "General Info"), CLUB_CODE_TAB,
           CLUB_PAGE_INFO, true);
  set_item(items[5], lang_format(text, "Tactics"), CLUB_CODE_TACTICS, 0, true);
  set_item(items[6], lang_format(text, "Training"), CLUB_CODE_TRAINING, 0, runs && !national);
  set_item(items[7], lang_format(text, "Last Match"), CLUB_CODE_LAST_MATCH, 0, true);
  const DIVISION_PLACE place = division_place(club);
  if (!place.division) {
    set_item(items[8], lang_format(text, "Division"), 0, -1, false);
  } else {
    const CLUB_COMP* d = place.division;
    if (place.played == 0)
      std::snprintf(text, sizeof text, "%s", std::strlen(d->short_name) > 20 ? d->abbreviation : d->short_name);
    else
      lang_format(text, "<%s - position> in {}<%s - division>{}", 100, 100,
                  utils_ordinal_text(static_cast<uint32_t>(place.position + 1), 255), d->abbreviation);
    const DIVISION_LINK link = division_link(place);
    set_item(items[8], text, link.code, link.data, true);
  }
  set_item(items[9], lang_format(text, "History<%s - COMMENT - club history screen>", ""), CLUB_CODE_HISTORY, 0, true);
}

void draw_title(CLUB* club, bool runs) {
  char text[200];
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  if ((club_cell(CLUB_CELL_VIEW_FLAGS) & CLUB_VIEW_PENALTY_TAKERS) && club_cell(CLUB_CELL_PAGE) == CLUB_PAGE_SQUAD &&
      runs) {
    char name[CLUB_NAME_BUFFER_MINIMUM];
    club_name(club, false, name, sizeof name, 1, false);
    lang_format(text, "{}<%s - Club Name(e.g.Falkirk)>{} Penalty Takers", club->short_name_gender,
                club->short_name_gender, name);
  } else {
    club_name(club, reserve, text, sizeof text, 3, true);
  }
  sm().add_title(club_screen_back(), club_screen_fore(), text);
}

void draw_page(CLUB* club, int32_t top, int32_t bottom) {
  switch (club_cell(CLUB_CELL_PAGE)) {
    case CLUB_PAGE_SQUAD: return club_squad_page_draw(club, top, bottom);
    case CLUB_PAGE_NEXT_MATCH: return club_next_match_page_draw(top, bottom);
    case CLUB_PAGE_FIXTURES: return club_fixtures_page_draw(top, bottom);
    case CLUB_PAGE_TRANSFERS: return club_transfers_page_draw(club, top, bottom);
    case CLUB_PAGE_INFO: return club_info_page_draw(top, bottom);
    default: ERROR_REPORT(); return;
  }
}

// ---- Events ----

// "No Recent Matches" or the message of a last match without tactics or statistics.
void no_last_match_message(CLUB* club, bool tactics, bool no_match) {
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  const bool national = club_is_national_side(club);
  char title[200], subtitle[100], text[200];
  if (reserve)
    lang_format(title, national ? "{}<%s - club name>{} 'B' Squad" : "{}<%s - club name>{} Reserves",
                club->short_name_gender, club->short_name_gender, club->name);
  else
    std::snprintf(title, sizeof title, "%s", club->name);
  if (no_match) {
    lang_format(subtitle, "No Recent Matches");
    lang_format(text, !reserve  ? "No recent matches have been played."
                      : national ? "No recent 'B' international matches have been played."
                                 : "No recent reserve matches have been played.");
  } else if (tactics) {
    lang_format(subtitle, "No Tactics Available");
    lang_format(text, !reserve  ? "No tactics are available for the last match."
                      : national ? "No tactics are available for the last 'B' international."
                                 : "No tactics are available for the last reserve match.");
  } else {
    lang_format(subtitle, "No Stats Available");
    lang_format(text, !reserve  ? "No stats are available for the last match."
                      : national ? "No stats are available for the last 'B' international match."
                                 : "No stats are available for the last reserve match.");
  }
  club_screen_message(title, subtitle, text);
}

const FIXTURE* last_fixture() { return reinterpret_cast<const FIXTURE*>(club_cell(CLUB_CELL_LAST_FIXTURE)); }

int32_t open_tactics(CLUB* club) {
  const int reserve = club_cell(CLUB_CELL_RESERVE) ? 1 : 0;
  if (club_screen_runs(club)) {
    if (game_hooks.tactics_screens_open) game_hooks.tactics_screens_open(club, reserve, nullptr, 1, -1, 0);
    return screen_redraw;
  }
  const FIXTURE* last = last_fixture();
  if (!last) no_last_match_message(club, true, true);
  else if (fixture_row_match_stored(*last) && game_hooks.tactics_screens_open &&
           game_hooks.tactics_screens_open(club, reserve, nullptr, 0, last->match_number, 0))
    ;
  else
    no_last_match_message(club, true, false);
  return screen_redraw;
}

int32_t open_last_match(CLUB* club) {
  const FIXTURE* last = last_fixture();
  if (!last) no_last_match_message(club, false, true);
  else if (fixture_row_match_stored(*last) && game_hooks.match_stats_get_fixture(last->match_number))
    game_hooks.match_screens_open_result(last->match_number);
  else
    no_last_match_message(club, false, false);
  return screen_redraw;
}

// Code 31: the other side of this club, or a club's reserve side.
int32_t switch_side(CLUB* club, int16_t event, intptr_t data) {
  const int reserve = club_cell(CLUB_CELL_RESERVE) ? 0 : 1;
  if (event == -1 || data == 0) {
    club_screens_open_club(club, reserve, 1, 0, 0);
    return screen_redraw;
  }
  if (data > -2000 && data < 2000) return 0;
  club_screens_open_club(reinterpret_cast<CLUB*>(data), 1, 1, 0, 0);
  return screen_redraw;
}

// The frame's own codes; true when the event was one of them.
bool handle_frame(CLUB* club, int16_t event, int32_t code, intptr_t data, int32_t* result) {
  switch (code) {
    case CLUB_CODE_OPEN:
      club_screens_open_club(reinterpret_cast<CLUB*>(data), static_cast<int>(club_cell(CLUB_CELL_RESERVE)), 1, 0, 0);
      *result = screen_redraw;
      return true;
    case CLUB_CODE_SIDE: *result = switch_side(club, event, data); return true;
    case CLUB_CODE_WRITTEN_HISTORY:
      game_hooks.history_open_screen(club_display_name(club));
      *result = screen_redraw;
      return true;
    case CLUB_CODE_TAB:
      *result = 0;
      if (data != club_cell(CLUB_CELL_PAGE)) {
        club_set_cell(CLUB_CELL_PAGE, data);
        *result = screen_redraw_again;
      }
      return true;
    case CLUB_CODE_TRAINING:
      *result = 0;
      if (game_hooks.training_screens_open && club_screen_runs(club)) {
        game_hooks.training_screens_open(club);
        *result = screen_redraw;
      }
      return true;
    case CLUB_CODE_TACTICS: *result = open_tactics(club); return true;
    case CLUB_CODE_LAST_MATCH: *result = open_last_match(club); return true;
    case CLUB_CODE_HISTORY:
      club_history_open(club, 0, 0);
      *result = screen_redraw;
      return true;
    default: return club_screens_handle_print(code, data, result);
  }
}

bool handle_page(int16_t event, int32_t code, intptr_t data, int32_t* result) {
  switch (club_cell(CLUB_CELL_PAGE)) {
    case CLUB_PAGE_TRANSFERS:
      if (event >= 0) setup_keep_first_row(CLUB_CELL_TRANSFER_AREA, CLUB_CELL_TRANSFER_ROW);
      return club_transfers_page_events(code, data, result);
    case CLUB_PAGE_INFO: {
      const bool general = (club_cell(CLUB_CELL_INFO_VIEW) & 0x1F) == 1;
      if (event >= 0 && (general || !club_screen_runs(club_screen_club())))
        setup_keep_first_row(CLUB_CELL_INFO_AREA, CLUB_CELL_INFO_ROW);
      if (code != CLUB_CODE_INFO_VIEW) return false;
      *result = 0;
      const intptr_t bit = data & 0x1F;
      if ((bit == 1 || bit == 2 || bit == 4 || bit == 8 || bit == 16) && bit != (club_cell(CLUB_CELL_INFO_VIEW) & 0x1F)) {
        club_set_cell(CLUB_CELL_INFO_VIEW, (club_cell(CLUB_CELL_INFO_VIEW) & ~intptr_t{0x1F}) | bit);
        *result = screen_redraw_again;
      }
      return true;
    }
    case CLUB_PAGE_SQUAD: return club_squad_page_events(event, code, data, result);
    case CLUB_PAGE_NEXT_MATCH: return club_next_match_page_events(event, code, data, result);
    case CLUB_PAGE_FIXTURES:
      if (event >= 0) setup_keep_first_row(CLUB_CELL_FIXTURES_STATE4, CLUB_CELL_FIXTURES_STATE3);
      return club_fixtures_page_events(event, code, data, result);
    default: ERROR_REPORT(); return false;
  }
}

}  // namespace

// ---- Shared with the pages ----

intptr_t club_cell(int cell) { return sm().get_value(cell); }
void club_set_cell(int cell, intptr_t value) { sm().set_value(cell, value); }
CLUB* club_screen_club() { return reinterpret_cast<CLUB*>(club_cell(CLUB_CELL_CLUB)); }
STAFF* club_screen_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }
bool club_screen_runs(const CLUB* club) { return club && club_screen_manager() && slot_manager_controls_club(club, 0, 1); }
namespace {
// The kit colours kept in the club screen's cells; another screen (the history screen) takes them
// from the kit.
uint16_t club_screen_colour(bool fore) {
  SCREEN* screen = sm().current_screen();
  if (screen && screen->draw == club_screens_draw) return static_cast<uint16_t>(club_cell(fore ? CLUB_CELL_FORE : CLUB_CELL_BACK));
  uint16_t kit_fore = colour_light_grey, kit_back = colour_navy;
  if (CLUB* club = club_screen_club()) club_kit_colours(club, 1, &kit_fore, &kit_back);
  return fore ? kit_fore : kit_back;
}
}  // namespace

uint16_t club_screen_fore() { return club_screen_colour(true); }
uint16_t club_screen_back() { return club_screen_colour(false); }

void club_screen_message(const char* title, const char* subtitle, const char* text) {
  game_hooks.file_screens_open_message(title, subtitle, text, 0, club_screen_back(), club_screen_fore(), 0);
}

void club_empty_band(int32_t top, int32_t bottom) {
  sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, bottom, 1, nullptr, 1, nullptr, 0, 0, -1);
}

void club_screens_star_players(const CLUB* club, bool with_ability, int32_t out[3]) {
  int16_t best[3] = {-10000, -10000, -10000};
  for (int i = 0; i < 3; ++i) out[i] = -1;
  if (!club) return;
  const bool national = club_is_national_side(club);
  for (const STAFF* person : club->squad) {
    if (!person || !person->player) continue;
    const PLAYER& p = *person->player;
    // The value wraps as a 16-bit number, as it is kept.
    auto value = static_cast<int16_t>(national ? p.world_reputation : p.current_reputation);
    if (with_ability) value = static_cast<int16_t>(value + 10 * p.current_ability);
    for (int place = 0; place < 3; ++place) {
      if (value <= best[place]) continue;
      for (int k = 2; k > place; --k) {
        best[k] = best[k - 1];
        out[k] = out[k - 1];
      }
      best[place] = value;
      out[place] = person->id;
      break;
    }
  }
}

// ---- Openers ----

void club_screens_open_club(CLUB* club, int reserve, int keep_view, int finances, int penalty_takers) {
  if (club && !club_passes_nation_rule(club)) reserve = 0;
  const KEPT_VIEW kept = read_kept_view(keep_view);
  const CLUB_VIEW_SETTINGS view = settings_for(club, club_screen_manager(), true);
  if (!push(nullptr)) return;
  int32_t stars[3];
  club_screens_star_players(club, true, stars);
  set_cells(nullptr, club, reserve ? 1 : 0, finances, view, kept, penalty_takers, stars);
}

void club_screens_open_club_for_manager(STAFF* manager, int reserve) {
  if (!manager) {
    ERROR_REPORT();
    return;
  }
  CLUB* club = manager_side(manager);
  const CLUB_VIEW_SETTINGS view = settings_for(club, manager, false);
  if (!push(manager)) return;
  int32_t stars[3];
  club_screens_star_players(club, false, stars);
  set_cells(manager, club, reserve ? 1 : 0, 0, view, KEPT_VIEW{}, 0, stars);
}

// ---- Drawing ----

void club_screens_draw() {
  SCREEN_MANAGER& s = sm();
  CLUB* club = club_screen_club();
  if (!club) {
    club = manager_side(club_screen_manager());
    if (!club) {
      ERROR_REPORT();
      return;
    }
    club_set_cell(CLUB_CELL_CLUB, reinterpret_cast<intptr_t>(club));
  }
  const bool runs = club_screen_runs(club);
  const bool national = club_is_national_side(club);
  // Only a club's own manager sees its reserves; anyone may see a national side's second side.
  if (club_cell(CLUB_CELL_RESERVE) && !runs && !national) club_set_cell(CLUB_CELL_RESERVE, 0);
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  find_fixture(club, reserve, true, CLUB_CELL_LAST_FIXTURE);
  find_fixture(club, reserve, false, CLUB_CELL_NEXT_FIXTURE);
  if (club_cell(CLUB_CELL_FORE) == 0 && club_cell(CLUB_CELL_BACK) == 0) {
    uint16_t fore = colour_light_grey, back = colour_navy;
    club_kit_colours(club, 1, &fore, &back);
    club_set_cell(CLUB_CELL_FORE, fore);
    club_set_cell(CLUB_CELL_BACK, back);
  }
  background_for_club(club, 0, 0);
  background_picture();
  if ((club_cell(CLUB_CELL_VIEW_FLAGS) & CLUB_VIEW_PENALTY_TAKERS) && !runs)
    club_set_cell(CLUB_CELL_VIEW_FLAGS, club_cell(CLUB_CELL_VIEW_FLAGS) & ~CLUB_VIEW_PENALTY_TAKERS);
  if (national && club_cell(CLUB_CELL_PAGE) == CLUB_PAGE_TRANSFERS) club_set_cell(CLUB_CELL_PAGE, CLUB_PAGE_SQUAD);
  draw_title(club, runs);
  menubar_build(4, 0);
  GUI_ITEM items[TAB_COUNT];
  build_tabs(club, runs, national, items);
  int32_t top = 80, bottom = 545;
  gui_choice_list(items, TAB_COUNT, club_cell(CLUB_CELL_PAGE), &top, &bottom, 0);
  draw_page(club, top, bottom);
  club_screens_add_club_chooser(club, true, CLUB_CODE_OPEN, CLUB_CODE_WRITTEN_HISTORY, CLUB_CODE_SIDE, reserve);
  if (!club_screens_add_action_button(club)) club_screens_add_print_menu(club);
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

// ---- Events ----

int32_t club_screens_handle_event(int16_t event) {
  SCREEN_MANAGER& s = sm();
  int32_t result = 0;
  if (event == -1 && club_screens_answer_print(&result)) return result;
  CLUB* club = club_screen_club();
  const int32_t code = s.object_command(event);
  const intptr_t data = s.object_data(event);
  if (club && handle_frame(club, event, code, data, &result)) return result;
  if (club && handle_page(event, code, data, &result)) return result;
  if (club)
    if (int32_t action = club_screens_handle_action(event, code, data)) return action;
  return setup_pass_on(event);
}

void club_screens_close() {
  // The fixture copies and the past transfers live in owned blocks of the cells, which the screen
  // manager frees with the screen.
}

void club_screens_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.club_screens_open_club = club_screens_open_club;
  hooks.club_screens_open_club_for_manager = club_screens_open_club_for_manager;
  hooks.club_screens_open_history = [](CLUB* club) { club_history_open(club, 0, 0); };
  hooks.club_screens_open_invitations = [](void* t) {
    club_screens_open_invitations(static_cast<FRIENDLY_TOURNAMENT*>(t), 0);
  };
  // A new game starts with no past meetings kept.
  past_meetings_clear();
  hooks.club_screens_check_squad_numbers = club_screens_check_squad_numbers;
  hooks.club_screens_open_bid_player_chooser = club_screens_open_bid_player_chooser;
  news_services.squad_numbers_action = club_screens_open_squad_numbers;
  news_services.squad_registration_action = club_screens_open_european_squad;
}
