// The national squad dialogs: the squad change (add, move, remove a player), the squad confirm of
// a request and the replacement confirm, each a dialog screen with its draw and event callbacks.
#include "code/screens/national/squad_dialogs.h"

#include <cstdio>
#include <cstring>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/national/internal.h"
#include "code/national/national_teams.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

using namespace national_detail;

namespace {

enum CHANGE_CELL { cell_player, cell_target, cell_add, cell_current };
enum CONFIRM_CELL { cell_side, cell_b, cell_owner, cell_item, cell_count, cell_comp, cell_day, cell_year };
constexpr int32_t event_no = 1, event_yes = 2, event_ok = 3;
constexpr int LABEL_SIZE = 20;
constexpr int TEXT_SIZE = 600;

SCREEN_MANAGER& sm() { return screen_manager; }

void buttons(bool question) {
  char text[50];
  if (question) {
    sm().add_button(250, 460, 390, 500, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "No"), event_no, 0);
    sm().add_button(510, 460, 650, 500, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "Yes"), event_yes,
                    0);
  } else {
    sm().add_button(380, 460, 520, 500, 0x30, colour_navy, 12, 3, colour_light_grey, lang_format(text, "Ok"), event_ok, 0);
  }
}

void dialog(const char* title, const char* heading, const char* text, bool question) {
  sm().set_screen_name(":");
  sm().add_title(colour_navy, colour_light_grey, title);
  sm().add_subtitle(heading);
  gui_text_panel(150, 200, 750, 420, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  buttons(question);
}

bool olympic(const NATION* nation) { return national_squad_is_under_23(nation); }

// The manager's national side, or null after the error box.
CLUB* managed_side() {
  STAFF* manager = menubar_manager();
  CLUB* side = manager ? manager->national_side : nullptr;
  if (!side || !side->nation || !current_national_teams) {
    ERROR_REPORT();
    return nullptr;
  }
  return side;
}

int current_level(const STAFF* player) {
  if (!player->national_side) return -1;
  if (club_is_second_national_side(player->national_side)) return SQUAD_LEVEL_SECOND;
  return (player->squad_flags & SQUAD_NATIONAL) ? SQUAD_LEVEL_MAIN : SQUAD_LEVEL_B;
}

STAFF* cell_staff(int cell) {
  const intptr_t id = sm().get_value(cell);
  return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

// ---- squad change ----

void change_draw() {
  CLUB* side = managed_side();
  STAFF* player = cell_staff(cell_player);
  if (!side || !player) return;
  const NATION* nation = side->nation;
  const int target = static_cast<int>(sm().get_value(cell_target));
  const bool adding = sm().get_value(cell_add) != 0;
  const int level = current_level(player);
  sm().set_value(cell_current, level);
  char refusal[TEXT_SIZE] = "";
  bool allowed = true;
  if (level >= 0) allowed = current_national_teams->can_change_squad(nation, level, player, false, refusal, sizeof refusal);
  if (allowed && adding)
    allowed = current_national_teams->can_change_squad(nation, target, player, true, refusal, sizeof refusal);
  char title[CLUB_NAME_BUFFER_MINIMUM] = "", heading[TEXT_SIZE], text[TEXT_SIZE], name[NAME_BUFFER_MINIMUM] = "";
  club_name(side, false, title, sizeof title, 3, true);
  staff_name(player, name, sizeof name, 1);
  if (!allowed) {
    lang_format(heading, adding ? "Could Not Add Player To Squad" : "Could Not Remove Player From Squad");
    dialog(title, heading, refusal, false);
    return;
  }
  char to[LABEL_SIZE], to_lower[LABEL_SIZE], from[LABEL_SIZE], from_lower[LABEL_SIZE];
  national_squad_label(target, olympic(nation), to, sizeof to, false);
  national_squad_label(target, olympic(nation), to_lower, sizeof to_lower, true);
  national_squad_label(level < 0 ? target : level, olympic(nation), from, sizeof from, false);
  national_squad_label(level < 0 ? target : level, olympic(nation), from_lower, sizeof from_lower, true);
  char w1[60], w2[60], w3[60], w4[60];
  if (adding && level < 0) {
    lang_format(heading, "Add Player To <%s - Squad Name(e.g.Under 21)> Squad", to);
    std::snprintf(text, sizeof text, "%s %s %s %s %s", lang_format(w1, "Add"), name, lang_format(w2, "to"), to_lower,
                  lang_format(w3, "squad ?"));
  } else if (adding) {
    lang_format(heading, "Move Player To {}<%s - Squad Name(e.g.Under 21)>{} Squad", 0, 0, to);
    std::snprintf(text, sizeof text, "%s %s %s %s %s %s %s", lang_format(w1, "Move"), name, lang_format(w2, "from"),
                  from_lower, lang_format(w3, "squad to"), to_lower, lang_format(w4, "squad ?"));
  } else {
    lang_format(heading, "Remove Player From <%s - Squad Name(e.g.Under 21)> Squad", from);
    std::snprintf(text, sizeof text, "%s %s %s %s %s", lang_format(w1, "Remove"), name, lang_format(w2, "from"),
                  from_lower, lang_format(w3, "squad ?"));
  }
  dialog(title, heading, text, true);
}

int32_t change_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  if (event == -1) return 0;
  if (code == event_no || code == event_ok) return screen_close_dialog;
  if (code != event_yes) return menubar_handle(event);
  CLUB* side = managed_side();
  STAFF* player = cell_staff(cell_player);
  if (!side || !player) return 0;
  NATIONAL_TEAMS& t = *current_national_teams;
  const NATION* nation = side->nation;
  const int level = current_level(player);
  const int target = static_cast<int>(sm().get_value(cell_target));
  int group = -1;
  if (level >= 0) {
    t.remove_from_squad(nation, level, player);
    const CLUB* main = nation_national_side(nation);
    if (t.is_squad_locked(nation, level) && level != SQUAD_LEVEL_MAIN && !(main && controls_all(main->manager)))
      group = t.pool_group(player, *t.record_of(nation), level == SQUAD_LEVEL_SECOND);
  }
  if (sm().get_value(cell_add)) t.add_to_squad(nation, target, player);
  // The place he left in a squad the computer runs is filled at once.
  if (group >= 0) t.call_up_replacement(nation, level, group, player);
  return screen_close_dialog;
}

// ---- squad confirm and replacement confirm ----

CLUB* cell_side_club() {
  const intptr_t id = sm().get_value(cell_side);
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

void confirm_draw() {
  CLUB* side = cell_side_club();
  if (!side || !side->nation || !current_national_teams) {
    ERROR_REPORT();
    return;
  }
  const bool b = sm().get_value(cell_b) != 0;
  const int n = static_cast<int>(sm().get_value(cell_count));
  const int most = current_national_teams->get_max_squad_size(side, b);
  const int least = current_national_teams->get_min_squad_size(side, b);
  char title[CLUB_NAME_BUFFER_MINIMUM] = "", heading[TEXT_SIZE], text[TEXT_SIZE];
  club_name(side, b, title, sizeof title, 3, true);
  const int g = side->name_gender;
  if (n > most || n < least) {
    lang_format(heading, "Squad Invalid");
    if (most == least && n == 1)
      lang_format(text,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have <%d - Number 1(e.g.22)> "
                  "players selected. There is currently 1 player in the squad.",
                  g, g, title, most);
    else if (most == least)
      lang_format(text,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have <%d - Number 1(e.g.22)> "
                  "players selected. There are currently <%d - Number 2(e.g.17)> players in the squad.",
                  g, g, title, most, n);
    else if (n == 1)
      lang_format(text,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have between <%d - Number "
                  "1(e.g.20)> and <%d - Number 2(e.g.24)> players selected. There is currently 1 player in the squad.",
                  g, g, title, least, most);
    else
      lang_format(text,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have between <%d - Number "
                  "1(e.g.20)> and <%d - Number 2(e.g.24)> players selected. There are currently <%d - Number "
                  "3(e.g.15)> players in the squad.",
                  g, g, title, least, most, n);
    dialog(title, heading, text, false);
    return;
  }
  lang_format(heading, "Confirm Squad Selection");
  lang_format(text, "Confirm {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad selection ?", g, g, title);
  dialog(title, heading, text, true);
}

bool stored_item(NEWS_ITEM* item) {
  const intptr_t owner = sm().get_value(cell_owner);
  STAFF* reader = owner >= 0 && owner < db_staff_count ? &db_staff[owner] : nullptr;
  return reader && news_store && news_store->find_item(reader, static_cast<int32_t>(sm().get_value(cell_item)), item);
}

void mark_answered(int k) {
  const intptr_t owner = sm().get_value(cell_owner);
  if (news_store && owner >= 0 && owner < db_staff_count)
    news_store->set_item_parameter(&db_staff[owner], static_cast<int32_t>(sm().get_value(cell_item)), k, 1);
}

int32_t confirm_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  if (event == -1) return 0;
  if (code == event_no || code == event_ok) return screen_close_dialog;
  if (code != event_yes) return menubar_handle(event);
  CLUB* side = cell_side_club();
  NEWS_ITEM item;
  if (!side || !side->nation || !current_national_teams || !stored_item(&item)) {
    ERROR_REPORT();
    return 0;
  }
  NATIONAL_TEAMS& t = *current_national_teams;
  const bool b = sm().get_value(cell_b) != 0;
  const bool major = item.parameters[3] != 0;
  const int n = item.parameters[4];
  std::vector<int32_t> opponents;
  for (int k = 0; k < n && n < 4; ++k) opponents.push_back(item.parameters[8 + k]);
  t.lock_squad(side->nation, NATIONAL_TEAMS::get_squad_level(side, b));
  mark_answered(2);
  t.post_squad_selected(side, b, nullptr, item.parameters[5], major, &opponents);
  const int year = static_cast<int>(sm().get_value(cell_year));
  const int day = static_cast<int>(sm().get_value(cell_day));
  if (!major && fixture_calendar && year > 0 && day >= 0 && day <= 365) {
    const DATE date = DATE::from_day_of_year(static_cast<int16_t>(day), year);
    BYTE_LIST found;
    if (fixture_calendar->collect_fixtures(date.subtract_days(1), date, side->id, &found, FIX_ANY, FIX_ANY_STAGE,
                                           FIX_ANY) > 0 &&
        found.head) {
      const FIXTURE f = *reinterpret_cast<const FIXTURE*>(found.head->data);
      t.count_call_ups(side, b, f);
      t.move_club_fixtures(fixture_date(f));
    }
  }
  return screen_close_dialog;
}

int32_t replacement_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  if (event == -1) return 0;
  if (code == event_no || code == event_ok) return screen_close_dialog;
  if (code != event_yes) return menubar_handle(event);
  CLUB* side = cell_side_club();
  if (!side || !side->nation || !current_national_teams) {
    ERROR_REPORT();
    return 0;
  }
  NATIONAL_TEAMS& t = *current_national_teams;
  const bool b = sm().get_value(cell_b) != 0;
  const int level = NATIONAL_TEAMS::get_squad_level(side, b);
  for (STAFF* p : side->squad)
    if (p && (p->squad_flags & NATIONAL_TEAMS::level_bit(level)) && p->national_joined == current_date)
      t.post_call_up(p, side->nation, level);
  mark_answered(7);
  t.clear_free_additions(side->nation, level);
  return screen_close_dialog;
}

void open_confirm(STAFF* reader, int32_t item_id, int32_t type, SCREEN_HANDLER events) {
  NEWS_ITEM item;
  if (!reader || !news_store || !news_store->find_item(reader, item_id, &item) || item.type_id != type) {
    ERROR_REPORT();
    return;
  }
  const int32_t side_id = type == 30 ? item.parameters[0] : item.parameters[4];
  const bool b = (type == 30 ? item.parameters[1] : item.parameters[5]) != 0;
  CLUB* side = side_id >= 0 && side_id < db_club_count ? &db_clubs[side_id] : nullptr;
  if (!side || !side->nation) {
    ERROR_REPORT();
    return;
  }
  int count = 0;
  if (type == 30) {
    const uint8_t other = b ? SQUAD_NATIONAL : SQUAD_SECOND_NATIONAL;
    for (const STAFF* p : side->squad) count += p && !(p->squad_flags & other);
  } else {
    count = club_count_squad(side, NATIONAL_TEAMS::level_bit(NATIONAL_TEAMS::get_squad_level(side, b)), false);
  }
  if (!sm().add_screen(confirm_draw, events, 1)) return;
  sm().set_value(cell_side, side_id);
  sm().set_value(cell_b, b);
  sm().set_value(cell_owner, reader->id);
  sm().set_value(cell_item, item_id);
  sm().set_value(cell_count, count);
  if (type == 30) {
    sm().set_value(cell_comp, item.parameters[5]);
    sm().set_value(cell_day, item.parameters[6]);
    sm().set_value(cell_year, item.parameters[7]);
  }
}

}  // namespace

bool national_squad_label(int level, bool under_23, char* buffer, int size, bool lower) {
  if (!buffer || size < LABEL_SIZE) {
    ERROR_REPORT();
    return false;
  }
  const size_t n = static_cast<size_t>(size);
  if (level == SQUAD_LEVEL_MAIN) lang_format(buffer, n, lower ? "main" : "Main");
  else if (level == SQUAD_LEVEL_B) lang_format(buffer, n, "'B'");
  else if (under_23) lang_format(buffer, n, lower ? "under 23" : "Under 23");
  else lang_format(buffer, n, lower ? "under 21" : "Under 21");
  return true;
}

void national_squad_change_open(STAFF* player, int level, int add) {
  if (!player || level < 0 || level >= SQUAD_LEVELS) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(change_draw, change_events, 1)) return;
  sm().set_value(cell_player, player->id);
  sm().set_value(cell_target, level);
  sm().set_value(cell_add, add != 0);
  sm().set_value(cell_current, -1);
}

void national_squad_confirm_open(STAFF* reader, int32_t item_id) { open_confirm(reader, item_id, 30, confirm_events); }

void national_squad_replacement_open(STAFF* reader, int32_t item_id) {
  open_confirm(reader, item_id, 34, replacement_events);
}

bool national_squad_is_under_23(const NATION* nation) {
  const NATIONAL_TEAMS* t = current_national_teams;
  return t && nation && nation->id >= 0 && static_cast<size_t>(nation->id) < t->olympic.size() &&
         t->olympic[static_cast<size_t>(nation->id)];
}
