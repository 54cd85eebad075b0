// The menu bar's build and the rules its upkeep shares with it.
#include "code/screens/menubar/menubar.h"

#include <cstdio>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/managers/chat.h"
#include "code/screens/menubar/parts.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"

MENUBAR_STATE menubar_states[16];
int32_t menubar_last_activity = 0;

namespace {
// Object styles of the bar.
constexpr int32_t bar_button_box = 0x1021;
constexpr int32_t bar_text_box = 0x1061;
constexpr int32_t centred = 12;
constexpr int32_t greyed = 44;
constexpr int16_t bar_font = 1;

SCREEN_MANAGER& sm() { return screen_manager; }

void open_game_settings(int joined) { game_hooks.setup_game_settings_hook(joined); }

int16_t add_button(int16_t bar, int32_t row, const char* text, int32_t code) {
  return sm().add_area_button(bar, 0, row, bar_button_box, 0, centred, bar_font, colour_light_grey,
                              text, code, 0);
}

int16_t add_greyed(int16_t bar, int32_t row, const char* text, uint16_t colour = colour_light_grey) {
  return sm().add_area_text(bar, 0, row, bar_button_box, 0, greyed, bar_font, colour, text);
}

int16_t add_text_row(int16_t bar, int32_t row, const char* text, uint16_t colour = colour_yellow,
                     int16_t font = bar_font) {
  return sm().add_area_text(bar, 0, row, bar_text_box, 0, centred, font, colour, text);
}

int16_t add_button_or_greyed(int16_t bar, int32_t row, const char* text, int32_t code, bool enabled) {
  return enabled ? add_button(bar, row, text, code) : add_greyed(bar, row, text);
}

bool on_this_pc() { return sm().entry().network_id == 0; }

void build_start_bar(int16_t bar) {
  char text[200];
  add_text_row(bar, 0, lang_format(text, "Version\n<%s - version>", utils_version_text()));
  menubar_add_arrows(1);
  int32_t row = 2;
  bool can_add = game_created && game_hooks.find_free_human_manager() &&
                 !game_hooks.slot_manager_being_created() && game_hooks.human_locked_count() == 0;
  add_button_or_greyed(bar, row, lang_format(text, "Add\nManager"), menubar_add_manager, can_add);
  if (sm().network_game_active && menubar_manager_has_name())
    add_button(bar, ++row, lang_format(text, "Chat"), menubar_chat);
  bool no_must_see = sm().count_must_see() == 0;
  add_button_or_greyed(bar, ++row, lang_format(text, "Restart\nGame"), menubar_restart,
                       on_this_pc() && no_must_see);
  add_button_or_greyed(bar, ++row, lang_format(text, "Exit\nGame"), menubar_exit, no_must_see);
}

// The Continue button of the game bar (row 2).
void add_continue_button(int16_t bar, MENUBAR_STATE& state, int32_t hold) {
  MANAGER_ENTRY& entry = sm().entry();
  char text[100];
  if (menubar_latest_scores_due(state)) {
    state.continue_object = add_button(bar, 2, lang_format(text, "Latest\nScores"), menubar_latest_scores);
    state.continue_state = 3;
    entry.time_stamp = -1;
    return;
  }
  if (menubar_continue_greyed(hold)) {
    state.continue_object = add_greyed(bar, 2, lang_format(text, "Continue\nGame"));
    state.continue_state = 2;
    entry.time_stamp = -1;
    return;
  }
  if (entry.done) {
    state.continue_object = sm().add_area_button(bar, 0, 2, bar_text_box, 0, centred, bar_font,
                                                 colour_light_grey,
                                                 lang_format(text, "Waiting\nFor Players"),
                                                 menubar_continue, 0);
    state.continue_state = 1;
    entry.time_stamp = -1;
    return;
  }
  if (state.continue_state == 3) entry.time_stamp = menubar_seconds();
  state.continue_state = 1;
  lang_format(text, "Continue\nGame");
  uint16_t colour = colour_light_grey;
  int16_t font = bar_font;
  STAFF* manager = menubar_manager();
  if (sm().network && entry.time_stamp != -1 && !menubar_watching(&state) &&
      !game_hooks.human_is_on_holiday(manager)) {
    int32_t elapsed = menubar_seconds() - entry.time_stamp;
    state.countdown_seconds = elapsed;
    if (elapsed <= 4) {
      std::snprintf(text, sizeof(text), "%d", 5 - elapsed);
      colour = colour_red;
      font = 4;
    }
    state.countdown_running = 1;
    sm().clear_click_latch();
  }
  state.continue_object = sm().add_area_button(bar, 0, 2, bar_button_box, 0, centred, font, colour,
                                               text, menubar_continue, 0);
}

void build_game_bar(int16_t bar, MENUBAR_STATE& state, int32_t hold) {
  menubar_status_text(state, state.status_text, sizeof(state.status_text));
  state.status_object = add_text_row(bar, 0, state.status_text);
  menubar_add_arrows(1);
  add_continue_button(bar, state, hold);
  menubar_add_manager_menu(bar, 3, state);
  menubar_add_competitions_menu(bar, 4);
  menubar_add_nations_menu(bar, 5);
  menubar_add_find_menu(bar, 6);
  int32_t row = 6;
  menubar_add_change_player(bar, &row, !menubar_watching(&state));
  menubar_add_options_menu(bar, row + 1);
}

// The team of the watched fixture as "{}<team>{}\nTactics".
void add_tactics_row(int16_t bar, int32_t row, CLUB* club) {
  char text[200];
  const char* name = club ? club->short_name : "";
  int8_t gender = club ? club->short_name_gender : 0;
  add_greyed(bar, row, lang_format(text, "{}<%s - team>{}\nTactics", gender, gender, name));
}

void build_match_bar(int16_t bar, MENUBAR_STATE& state) {
  char text[100] = "";
  MATCH_DAY_FIXTURE* fixture = state.watched_fixture;
  if (fixture) std::snprintf(text, sizeof(text), "%d", game_hooks.match_fixture_minute(fixture));
  add_text_row(bar, 0, text, colour_yellow, 5);
  menubar_add_arrows(1);
  add_text_row(bar, 2, lang_format(text, "Paused"), colour_light_grey);
  add_tactics_row(bar, 3, fixture ? game_hooks.match_fixture_club(fixture, 0) : nullptr);
  add_tactics_row(bar, 4, fixture ? game_hooks.match_fixture_club(fixture, 1) : nullptr);
  add_greyed(bar, 5, lang_format(text, "Commentary\nSpeed"));
}

void add_notice(MENUBAR_STATE& state, uint8_t mode) {
  MENUBAR_NOTICE notice = menubar_notice(mode);
  int32_t flags = menubar_option(0x20000) ? guio_clickable | guio_alternating : guio_clickable;
  state.notice_object = sm().display().add_object(flags, 10, 550, 80, 590, 0, 0, 1, colour_black,
                                                  colour_black, centred, bar_font, notice.colour,
                                                  notice.text, 0, notice.code, 0, -1);
  state.notice_kind = notice.kind;
  state.notice_waiting = notice.waiting;
  state.notice_total = notice.total;
}

bool both_first_and_last() { return sm().is_first_screen(1) && sm().is_last_screen(); }
}  // namespace

int16_t menubar_add_column(const char* picture) {
  DISPLAY& d = sm().display();
  int16_t frame = d.add_area(0, 0, 89, 599, 1, nullptr, 1, nullptr, area_no_margins, 0, -1);
  d.add_object(guio_picture, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, utils_make_path("KZ3_DATA", picture), 0, 0, 0,
               frame);
  return d.add_area(5, 10, 85, 590, 1, nullptr, 13, nullptr, 0, 0, -1);
}

void menubar_add_arrows(int32_t row) {
  int16_t arrows = sm().display().add_area(5, 10, 85, 590, 2, nullptr, 13, nullptr, 0, 0, -1);
  bool bitmaps = fonts_use_bitmaps();
  char back[10], forward[10];
  std::snprintf(back, sizeof(back), bitmaps ? "<<<" : "%c", 40);
  std::snprintf(forward, sizeof(forward), bitmaps ? ">>>" : "%c", 41);
  uint16_t colour = bitmaps ? colour_light_grey : colour_yellow;
  int16_t font = bitmaps ? 1 : 0;
  sm().add_area_button(arrows, 0, row, bar_button_box, 0, centred, font, colour, back, screen_back, 0);
  sm().add_area_button(arrows, 1, row, bar_button_box, 0, centred, font, colour, forward, screen_forward, 0);
}

int32_t menubar_seconds() { return static_cast<int32_t>(utils_clock() / 1000); }
int32_t menubar_clock() { return static_cast<int32_t>(utils_clock()); }

STAFF* menubar_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

MENUBAR_STATE* menubar_state(STAFF* manager) {
  if (!manager) manager = menubar_manager();
  if (!manager) return nullptr;
  int32_t index = manager->id - db_staff_count + 16;
  return index >= 0 && index < 16 ? &menubar_states[index] : nullptr;
}

bool menubar_watching(const MENUBAR_STATE* state) { return state && state->watched_fixture; }

bool menubar_option(uint32_t flag) {
  return current_game_config && (current_game_config->flags & flag) != 0;
}

bool menubar_manager_has_name() {
  STAFF* manager = menubar_manager();
  auto named = [](const NAME_ENTRY* name) { return name && name->text[0]; };
  return manager && (named(manager->first_name) || named(manager->second_name));
}

void menubar_status_text(const MENUBAR_STATE& state, char* out, size_t size) {
  if (state.status_phase == 1 && game_hooks.match_day_exists() &&
      game_hooks.match_day_background_running()) {
    int32_t fixtures = game_hooks.match_day_fixture_count();
    // Kept as the signed byte it always was.
    auto progress = static_cast<int8_t>(fixtures ? game_hooks.match_day_finished_count() * 100 / fixtures : 0);
    if (progress < 100) {
      lang_format(out, size, "Updating\n<%d - percentage>%%", static_cast<int>(progress));
      return;
    }
  }
  if ((state.status_phase == 1 || menubar_option(0x10000)) && state.watched_fixture) {
    CLUB* home = game_hooks.match_fixture_club(state.watched_fixture, 0);
    CLUB* away = game_hooks.match_fixture_club(state.watched_fixture, 1);
    if (home && away) {
      lang_format(out, size, "{}<%s - home team>{} v\n{}<%s - away team>{}", home->short_name_gender,
                  home->short_name_gender, away->short_name_gender, away->short_name_gender,
                  home->short_name, away->short_name);
      return;
    }
  }
  current_date.format_weekday_numeric(out, static_cast<uint16_t>(size), time_of_day);
}

bool menubar_latest_scores_due(const MENUBAR_STATE& state) {
  if (!game_hooks.match_day_exists() || menubar_watching(&state)) return false;
  MATCH_DAY_FIXTURE* viewed = game_hooks.match_day_first_viewed();
  if (!viewed) return false;
  uint8_t status = game_hooks.match_fixture_status(viewed);
  return status != 2 && status != 8;
}

bool menubar_continue_greyed(int32_t hold) {
  return game_hooks.slot_manager_being_created() ||
         (sm().is_must_see_screen() && !sm().has_close_callback()) || hold != 0;
}

MENUBAR_NOTICE menubar_notice(uint8_t mode) {
  MENUBAR_NOTICE notice;
  STAFF* manager = menubar_manager();
  bool must_see = sm().entry().must_see_count > 0;
  bool match_bar = mode == 3;
  if (!must_see && !match_bar && game_hooks.news_unread_count(manager, 0) > 0) {
    notice.kind = 1;
    lang_format(notice.text, "You Have\nNews");
    notice.colour = colour_red;
    notice.code = menubar_news;
    return notice;
  }
  if (!match_bar && manager_chat_unread(manager)) {
    notice.kind = 2;
    lang_format(notice.text, "Chat\nMessage");
    notice.colour = colour_red;
    notice.code = menubar_chat;
    return notice;
  }
  int32_t waiting = game_hooks.count_human_managers(1);
  if (must_see || waiting < 1 || match_bar) {
    notice.colour = colour_black;
    return notice;
  }
  int32_t total = game_hooks.count_human_managers(0);
  notice.kind = 3;
  if (total == 2)
    lang_format(notice.text, "Player\nWaiting");
  else
    lang_format(notice.text, "<%d - waiting>/<%d - total> Players\nWaiting", waiting, total);
  notice.colour = colour_yellow;
  notice.code = menubar_manager_status;
  notice.waiting = waiting;
  notice.total = total;
  return notice;
}

void menubar_build(uint8_t mode, int32_t hold) {
  sm().local_command = open_game_settings;
  sm().local_command_code = menubar_game_settings;
  sm().local_command_replacement = menubar_game_settings_joined;
  menubar_last_activity = menubar_seconds();
  MENUBAR_STATE* state = game_started ? menubar_state(nullptr) : nullptr;
  if (!state) {
    mode = 1;
  } else {
    state->countdown_running = 0;
    if (mode == 4) mode = state->mode != 0 && !both_first_and_last() ? state->mode : 2;
    if (mode < 1 || mode > 3) mode = 2;
  }
  int16_t bar = menubar_add_column("game.mbr");
  if (mode == 1)
    build_start_bar(bar);
  else if (mode == 2)
    build_game_bar(bar, *state, hold);
  else
    build_match_bar(bar, *state);
  if (!state) return;
  state->mode = mode;
  state->hold = hold;
  add_notice(*state, mode);
  STAFF* manager = menubar_manager();
  if (game_hooks.human_is_on_holiday(manager)) game_hooks.human_set_activity_clock(menubar_clock(), manager);
  if (state->next_flip == 0) state->next_flip = menubar_clock() + 1000;
}
