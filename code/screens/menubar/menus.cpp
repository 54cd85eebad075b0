// The drop-down menus of the game bar: the manager's own menu, Competitions, Nations & Clubs,
// Find, Change Player and Game Options, and the routines that fill them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/parts.h"
#include "code/text/nation_adjectives.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/utils_text.h"
#include "platform/files.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
DISPLAY& display() { return sm().display(); }

constexpr int32_t dropdown_style = 48;
constexpr int32_t guio_item = guio_clickable;
constexpr int32_t tick_item = guio_clickable | guio_tick;

// Items of a drop-down: green, black text, yellow when pressed.
int16_t add_item_object(int16_t dropdown, int32_t flags, const char* text, int32_t format,
                        int32_t code, intptr_t data, uint16_t text_colour = 0,
                        uint16_t press_colour = 0) {
  return display().add_object(flags, 0, 0, 0, 0, 0, 0, 16, colour_green,
                              press_colour ? press_colour : colour_yellow, format, 1,
                              text_colour ? text_colour : colour_black, text, 0, code, data, dropdown);
}

int16_t attach_dropdown(int16_t parent) {
  return display().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, dropdown_style, colour_green, parent);
}

bool has_must_see() { return sm().entry().must_see_count > 0; }
bool on_this_pc() { return sm().entry().network_id == 0; }

// "{}<%s - club name>{} ..." with a club's short name and its grammar byte.
char* club_text(char* out, size_t size, const char* format_template, const CLUB* club) {
  return lang_format(out, size, format_template, club->short_name_gender, club->short_name_gender,
                     club->short_name);
}

char* nation_text(char* out, size_t size, const char* format_template, const NATION* nation) {
  return lang_format(out, size, format_template, nation->name_gender, nation->name_gender,
                     nation->name);
}

bool nation_selected(const NATION* nation) { return nation && nation->flags != 0; }

void add_national_items(int16_t menu, STAFF* manager, bool greyed_resign) {
  CLUB* side = manager->national_side;
  NATION* nation = side->nation;
  char text[200];
  if (nation && !club_is_second_national_side(side)) {
    menubar_add_item(menu, nation_text(text, sizeof(text), "{}<%s - nation name>{} Squad", nation),
                     2005, reinterpret_cast<intptr_t>(side), false);
    if (club_passes_nation_rule(side))
      menubar_add_item(menu, nation_text(text, sizeof(text), "{}<%s - nation name>{} 'B' Squad", nation),
                       2006, reinterpret_cast<intptr_t>(side), false);
  }
  if (nation) {
    bool under_23 = game_services.second_side_is_under_23 && game_services.second_side_is_under_23(nation->id);
    nation_text(text, sizeof(text),
                under_23 ? "{}<%s - nation name>{} U23 Squad" : "{}<%s - nation name>{} U21 Squad", nation);
    menubar_add_item(menu, text, 2005, reinterpret_cast<intptr_t>(nation_second_side(nation)), false);
  }
  int too_small = 0;
  bool all = game_hooks.human_controls_all_national_teams(manager, &too_small);
  if (all || !too_small)
    menubar_add_item(menu, lang_format(text, all ? "Control Senior Team Only" : "Control All Teams"),
                     menubar_control_national, 0, false);
  menubar_add_item(menu, lang_format(text, "FA Confidence"), menubar_fa_confidence, 0, false);
  menubar_add_item(menu, lang_format(text, "Resign from Nation"), menubar_resign_nation, 0, greyed_resign);
  menubar_add_separator(menu);
}

void add_club_items(int16_t menu, STAFF* manager, bool greyed_resign) {
  CLUB* club = manager->club;
  char text[200];
  menubar_add_item(menu, club_text(text, sizeof(text), "{}<%s - club name>{} Squad", club), 2005,
                   reinterpret_cast<intptr_t>(club), false);
  if (club_passes_nation_rule(club)) {
    menubar_add_item(menu, club_text(text, sizeof(text), "{}<%s - club name>{} Reserves", club), 2006,
                     reinterpret_cast<intptr_t>(club), false);
    bool reserves = game_hooks.human_controls_reserve_team(manager);
    menubar_add_item(menu, lang_format(text, reserves ? "Control Senior Team Only" : "Control Reserve Team"),
                     menubar_control_reserves, 0, false);
  }
  if (CLUB* linked = club_linked_club(club, nullptr, true))
    menubar_add_item(menu, club_text(text, sizeof(text), "{}<%s - club name>{} Squad", linked), 2005,
                     reinterpret_cast<intptr_t>(linked), false);
  menubar_add_item(menu, lang_format(text, "Board Confidence"), menubar_board_confidence, 0, false);
  menubar_add_item(menu, lang_format(text, "Resign from Club"), menubar_resign_club, 0, greyed_resign);
  menubar_add_separator(menu);
}

// The invisible object that takes the next click anywhere: the return from holiday, or the stop
// of the Continue countdown.
void add_click_catcher(STAFF* manager, const MENUBAR_STATE& state) {
  int32_t code = 0;
  bool holiday = game_hooks.human_is_on_holiday(manager);
  if (holiday && sm().count_waiting_managers() <= 1)
    code = menubar_holiday_catcher;
  else if (!holiday && state.countdown_running == 1)
    code = menubar_countdown_catcher;
  int16_t object = -1;
  if (code)
    object = display().add_object(guio_plain_text, 0, 0, 0, 0, 0, 0, 1, 0, 0, 44, 1, 0, "", 0, code, 0, -1);
  sm().set_any_click_object(object);
}

// Every other active human manager, from the last record down.
void add_send_abuse(int16_t menu, STAFF* manager) {
  char text[200];
  int16_t sub = menubar_add_submenu(menu, lang_format(text, "Send Abuse To"));
  for (int32_t id = db_staff_count - 1; id >= db_staff_count - DB_HUMAN_MANAGERS && id >= 0; --id) {
    STAFF* other = &db_staff[id];
    if (other == manager || other->record_state != 1) continue;
    menubar_manager_name(other, text, sizeof(text));
    menubar_add_item(sub, text, menubar_send_abuse, reinterpret_cast<intptr_t>(other), false);
  }
  menubar_add_item(sub, lang_format(text, "All<%s - COMMENT - send abuse to all>", ""), menubar_send_abuse, 0,
                   false);
  menubar_add_separator(menu);
}

struct PAGING {
  int pages = 1;
  int page = -1;
  int16_t area = -1;
};

// The area a nation's item goes into: the drop-down itself with one page, else its page's
// sub-menu (a page item is added at every change of page).
int16_t nation_target(int16_t dropdown, PAGING& paging, NATION* nation) {
  if (paging.pages <= 1) return dropdown;
  int page = game_hooks.key_nation_menu_item(nation);
  if (page != paging.page) {
    char title[2000];
    game_hooks.key_nation_menu_title(title, sizeof(title), page);
    paging.area = menubar_add_submenu(dropdown, title);
    paging.page = page;
  }
  return paging.area;
}

void add_award_items(int16_t menu, void* award, int32_t extra_code, const char* extra_template) {
  char text[100];
  menubar_add_separator(menu);
  menubar_add_item(menu, lang_format(text, "Awards"), 2004, reinterpret_cast<intptr_t>(award), false);
  if (extra_template) menubar_add_item(menu, lang_format(text, extra_template), extra_code, 0, false);
}

// One competition group's item with its competitions, awards and rankings.
void add_group(int16_t target, int entry, const char* name, NATION* nation) {
  int16_t menu = menubar_add_submenu(target, name);
  int count = game_hooks.key_nation_comp_count(entry);
  for (int i = 0; i < count; ++i) {
    CLUB_COMP* comp = game_hooks.key_nation_comp(entry, i);
    if (comp) menubar_add_item(menu, comp->name, 2000, reinterpret_cast<intptr_t>(comp), false);
  }
  if (nation)
    if (void* award = game_hooks.nation_awards_first(nation)) add_award_items(menu, award, 0, nullptr);
  if (entry == 0 || entry == 1)
    add_award_items(menu, game_hooks.award_set_first(entry), menubar_fifa_rankings, "FIFA Rankings");
  if (entry == 3)
    add_award_items(menu, game_hooks.award_set_first(2), menubar_uefa_coefficients, "UEFA Coefficients");
}

const char* continent_name(int32_t index) {
  return index >= 0 && index < db_continent_count && db_continents ? db_continents[index].name : nullptr;
}
}  // namespace

void menubar_manager_name(STAFF* manager, char* out, int16_t size) {
  out[0] = 0;
  if (manager) staff_name(manager, out, size, 1);
}

int16_t menubar_add_header(int16_t bar, int32_t row, const char* text, uint16_t colour) {
  int16_t header = display().add_object(guio_clickable | guio_no_popup_arrow, 0, 0, 0, 0, 0, row,
                                        0x1021, 0, 0, 12, 1, colour, text, 0, 0, 0, bar);
  return attach_dropdown(header);
}

void menubar_add_item(int16_t dropdown, const char* text, int32_t code, intptr_t data, bool greyed) {
  add_item_object(dropdown, guio_item, text, greyed ? 33 : 1, greyed ? 0 : code, greyed ? 0 : data);
}

int16_t menubar_add_submenu(int16_t dropdown, const char* text) {
  return attach_dropdown(add_item_object(dropdown, guio_item, text, 1, 0, 0));
}

void menubar_add_separator(int16_t area) {
  display().add_object(guio_plain_text, 0, 0, 0, 0, 0, 0, 0x1000010, 0, 0, 0, 1, 0, "", 0, 0, 0, area);
}

void menubar_add_manager_menu(int16_t bar, int32_t row, MENUBAR_STATE& state) {
  STAFF* manager = menubar_manager();
  char text[200];
  if (game_hooks.count_human_managers(0) < 1 || !manager || game_hooks.slot_manager_being_created()) {
    sm().add_area_text(bar, 0, row, 0x1021, 0, 44, 1, colour_light_cyan, lang_format(text, "Manager\nOptions"));
    return;
  }
  menubar_manager_name(manager, text, sizeof(text));
  utils_split_at_middle_space(text, 1, 1);
  int16_t menu = menubar_add_header(bar, row, text, colour_light_cyan);
  bool greyed_resign = has_must_see() || menubar_watching(&state);
  if (manager->national_side) add_national_items(menu, manager, greyed_resign);
  if (manager->club) add_club_items(menu, manager, greyed_resign);
  struct {
    const char* text;
    int32_t code;
  } const common[] = {{"News", menubar_news},
                      {"Player & Staff Search", menubar_search},
                      {"Compare two chosen players", menubar_compare},
                      {"Manager Stats", menubar_manager_stats},
                      {"Job Information", menubar_job_information},
                      {"Transfers", menubar_transfers}};
  for (const auto& item : common) menubar_add_item(menu, lang_format(text, item.text), item.code, 0, false);
  menubar_add_item(menu, lang_format(text, "History<%s - COMMENT - manager history screen>", ""),
                   menubar_history, 0, false);
  if (!game_hooks.human_is_on_holiday(manager))
    menubar_add_item(menu, lang_format(text, "Go on Holiday"), menubar_holiday, 0, greyed_resign);
  add_click_catcher(manager, state);
  if (game_hooks.count_human_managers(0) > 1) add_send_abuse(menu, manager);
  menubar_add_item(menu, lang_format(text, "Retire"), menubar_retire, 0, greyed_resign);
}

void menubar_add_competitions_menu(int16_t bar, int32_t row) {
  char text[200];
  int16_t dropdown = menubar_add_header(bar, row, lang_format(text, "Competitions"), colour_light_grey);
  int count = game_hooks.key_nation_count();
  const uint8_t* order = game_hooks.key_nation_sorted();
  if (count <= 0 || !order) return;
  game_hooks.key_nation_menu_init();
  PAGING paging;
  paging.pages = game_hooks.key_nation_menu_split();
  for (int k = 0; k < count; ++k) {
    int entry = order[k];
    if (game_hooks.key_nation_comp_count(entry) <= 0) continue;
    CONTINENT* continent = game_hooks.key_nation_continent(entry);
    NATION* nation = game_hooks.key_nation_nation(entry);
    if (entry == 0) {
      add_group(dropdown, entry, lang_format(text, "World Cup"), nullptr);
    } else if (entry == 1) {
      add_group(dropdown, entry, lang_format(text, "International<%s - COMMENT - international competitions>", ""),
                nullptr);
    } else if (entry == 2) {
      add_group(dropdown, entry, lang_format(text, "Worldwide Club<%s - COMMENT - world club competitions>", ""),
                nullptr);
    } else if (continent) {
      continent_adjective(continent, text, 100, 20);
      add_group(dropdown, entry, text, nullptr);
    } else if (!nation) {
      error_report("Menubar.cpp", __LINE__);
    } else if (nation_selected(nation)) {
      add_group(nation_target(dropdown, paging, nation), entry, nation->name, nation);
    }
  }
}

void menubar_add_nations_menu(int16_t bar, int32_t row) {
  char text[200];
  int16_t dropdown = menubar_add_header(bar, row, lang_format(text, "Nations\n& Clubs"), colour_light_grey);
  struct {
    const char* text;
    bool continents;
  } const items[] = {{"Nations", true},           {"Under-21s", true},
                     {"Major Clubs", true},       {"League", false},
                     {"Non-League", false},       {"Other<%s - COMMENT - other clubs>", true}};
  for (int i = 0; i < 6; ++i) {
    int16_t sub = menubar_add_submenu(dropdown, lang_format(text, items[i].text, ""));
    int32_t code = menubar_nations + i;
    if (items[i].continents)
      menubar_add_continent_items(sub, code, nullptr);
    else
      menubar_add_key_nation_items(sub, code, nullptr);
  }
}

void menubar_add_find_menu(int16_t bar, int32_t row) {
  char text[200];
  int16_t dropdown = menubar_add_header(bar, row, lang_format(text, "Find"), colour_light_grey);
  const char* items[] = {"Nation", "Club", "Non-Player", "Player<%s - COMMENT - find player>"};
  for (int i = 0; i < 4; ++i) menubar_add_item(dropdown, lang_format(text, items[i], ""), menubar_find, i + 1, false);
  const char* history = utils_folder_for_key("KZ3_HISTORY");
  int language = current_language();
  if (history && platform::is_folder(*history ? history : ".") &&
      (language == LANGUAGE_ENGLISH || language == LANGUAGE_US_ENGLISH) && on_this_pc()) {
    menubar_add_separator(dropdown);
    menubar_add_item(dropdown, lang_format(text, "Written History"), menubar_written_history, 0, false);
  }
}

void menubar_add_options_menu(int16_t bar, int32_t row) {
  char text[200];
  int16_t menu = menubar_add_header(bar, row, lang_format(text, "Game\nOptions"), colour_yellow);
  bool being_created = game_hooks.slot_manager_being_created();
  int must_see = sm().count_must_see();
  bool locked = game_hooks.human_locked_count() != 0;
  auto add = [&](const char* format_template, int32_t code, bool greyed) {
    menubar_add_item(menu, lang_format(text, format_template, ""), code, 0, greyed);
  };
  add("Save Game", menubar_save_game, !on_this_pc() || being_created || must_see > 0);
  add("Add Manager<%s - COMMENT - single line>", menubar_add_manager,
      !game_hooks.find_free_human_manager() || being_created || locked);
  add("Manager Status", menubar_manager_status, false);
  if (sm().network_game_active && menubar_manager_has_name()) add("Chat", menubar_chat, false);
  add("Game Settings", menubar_game_settings, false);
  add("Selected Leagues", menubar_selected_leagues, false);
  add("Hall of Fame", menubar_hall_of_fame, false);
  add("Game Credits", menubar_credits, false);
  add("Web Sites", menubar_web_sites, false);
  add("Restart Game<%s - COMMENT - single line>", menubar_restart, !on_this_pc() || must_see > 0);
  if (!on_this_pc())
    add("Exit Network Game", menubar_exit, has_must_see());
  else
    add("Exit Game<%s - COMMENT - single line>", menubar_exit, must_see > 0);
}

int menubar_add_change_player(int16_t area, int32_t* row, int enable_finished) {
  MANAGER_KEY keys[16];
  int16_t count = 0;
  sm().get_managers(keys, count, sm().current_player);
  if (count < 2 || game_hooks.slot_manager_being_created()) return 1;
  struct ENTRY {
    STAFF* manager;
    char name[200];
  };
  std::vector<ENTRY> managers;
  for (int k = 0; k < count; ++k) {
    ENTRY e{reinterpret_cast<STAFF*>(keys[k]), {}};
    menubar_manager_name(e.manager, e.name, sizeof(e.name));
    managers.push_back(e);
  }
  std::stable_sort(managers.begin(), managers.end(), [](const ENTRY& a, const ENTRY& b) {
    return utils_compare_text(a.name, b.name, 1, 0) < 0;
  });
  char text[400];
  int16_t menu = menubar_add_header(area, ++*row, lang_format(text, "Change\nPlayer"), colour_light_cyan);
  STAFF* current = menubar_manager();
  for (const ENTRY& e : managers) {
    CLUB* side = e.manager ? (e.manager->club ? e.manager->club : e.manager->national_side) : nullptr;
    if (side) {
      char club[100];
      club_name(side, false, club, sizeof(club), 1, true);
      lang_format(text, "<%s - Player Name> (<%s - Club Name>)", e.name, club);
    } else {
      std::snprintf(text, sizeof(text), "%s", e.name);
    }
    auto data = reinterpret_cast<intptr_t>(e.manager);
    if (e.manager == current)
      add_item_object(menu, guio_item, text, 1, menubar_change_player, data, colour_light_grey, colour_black);
    else if (!enable_finished && sm().is_manager_done(data))
      menubar_add_item(menu, text, 0, 0, true);
    else
      menubar_add_item(menu, text, menubar_change_player, data, false);
  }
  return 1;
}

int menubar_compare_continents(int32_t a, int32_t b) {
  const char* first = continent_name(a);
  const char* second = continent_name(b);
  if (!first || !second) return first ? -1 : second ? 1 : 0;
  return utils_compare_text(first, second, 1, 0);
}

int menubar_add_continent_items(int16_t area, int32_t code, CONTINENT* mark) {
  std::vector<int32_t> order;
  for (int32_t i = 0; db_continents && i < db_continent_count; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [](int32_t a, int32_t b) { return menubar_compare_continents(a, b) < 0; });
  char text[100];
  for (int32_t index : order) {
    CONTINENT* continent = &db_continents[index];
    std::snprintf(text, sizeof(text), mark ? " %s" : "%s", continent->name);
    add_item_object(area, continent == mark ? tick_item : guio_item, text, 1, code,
                    reinterpret_cast<intptr_t>(continent));
  }
  return static_cast<int>(order.size());
}

int menubar_add_key_nation_items(int16_t area, int32_t code, NATION* mark) {
  int count = game_hooks.key_nation_count();
  const uint8_t* order = game_hooks.key_nation_sorted();
  if (count <= 0 || !order) return 0;
  game_hooks.key_nation_menu_init();
  PAGING paging;
  paging.pages = game_hooks.key_nation_menu_split();
  int added = 0;
  char text[100];
  for (int k = 0; k < count; ++k) {
    NATION* nation = game_hooks.key_nation_nation(order[k]);
    if (!nation_selected(nation)) continue;
    std::snprintf(text, sizeof(text), mark ? " %s" : "%s", nation->name);
    add_item_object(nation_target(area, paging, nation), nation == mark ? tick_item : guio_item, text, 1, code,
                    reinterpret_cast<intptr_t>(nation));
    ++added;
  }
  return added;
}
