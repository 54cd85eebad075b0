// The menu bar's handler: its commands, its upkeep while the screen loop idles (automatic save,
// Continue button, status line, notice, countdown, holiday) and the answers of its dialogs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/managers/chat.h"
#include "code/match_day/match_day.h"
#include "code/screens/menubar/parts.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/os.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

bool on_this_pc() { return sm().entry().network_id == 0; }

// The two colours of a manager's confirmations: his club's home kit, else his national side's,
// else the set-up colours.
void kit_colours(STAFF* manager, CLUB* side, uint16_t& fore, uint16_t& back) {
  if (!side && manager) side = manager->club ? manager->club : manager->national_side;
  if (side && club_kit_colours(side, 1, &fore, &back)) return;
  fore = game_hooks.setup_text_colour(1);
  back = game_hooks.setup_text_colour(0);
}

// A No/Yes question about the manager's own affairs, titled with his name.
int32_t confirm_for_manager(STAFF* manager, CLUB* side, const char* text, int32_t purpose) {
  char title[200], subtitle[100];
  menubar_manager_name(manager, title, sizeof(title));
  uint16_t fore, back;
  kit_colours(manager, side, fore, back);
  game_hooks.file_screens_open_message(title, lang_format(subtitle, "Please Confirm"), text, 1, fore, back,
                                       purpose);
  return screen_redraw;
}

// A No/Yes question about the whole game, titled with the game's title.
int32_t confirm_for_game(const char* format_template, int32_t purpose) {
  char text[200];
  game_hooks.file_screens_open_message(game_hooks.game_title_text(), "", lang_format(text, format_template), 1,
                                       game_hooks.setup_text_colour(1), game_hooks.setup_text_colour(0), purpose);
  return screen_redraw;
}

// A plain message (a refusal or a failed save).
int32_t show_message(const char* title, const char* subtitle_template, const char* text) {
  char subtitle[100];
  game_hooks.file_screens_open_message(title, lang_format(subtitle, subtitle_template), text, 0,
                                       colour_light_grey, colour_dark_red, 0);
  return screen_redraw;
}

int32_t refuse(const char* text_template, const char* subtitle_template) {
  char text[200];
  return show_message(game_hooks.game_title_text(), subtitle_template, lang_format(text, text_template));
}

void open_file_dialog(const char* title_template, int32_t purpose, int save) {
  char title[100];
  GAME_CONFIG* options = current_game_config;
  game_hooks.file_screens_open_file(lang_format(title, title_template), options ? options->save_folder : "",
                                    ".sav", options ? options->save_name : "", game_hooks.setup_text_colour(1),
                                    game_hooks.setup_text_colour(0), purpose, save);
}

// After a failed save: the Disk Full or No Memory screen when the save reported either, else the
// "could not be saved" message. The save is not tried again on the same game day.
int32_t save_failed(const char* title, const char* path) {
  last_save_date = current_date;
  if (save_disk_full) {
    save_disk_full = save_no_memory = 0;
    game_hooks.setup_open_disk_full(2);
    return screen_redraw;
  }
  if (save_no_memory) {
    save_disk_full = save_no_memory = 0;
    game_hooks.setup_open_no_memory(2);
    return screen_redraw;
  }
  char text[400];
  return show_message(title, "Unable To Save",
                      lang_format(text, "The saved game \"<%s - path>\" could not be saved.", path));
}

// The automatic save of the game bar.
int32_t auto_save() {
  GAME_CONFIG* options = current_game_config;
  if (!options || !(options->flags & 0x2000) || !on_this_pc() || game_hooks.slot_manager_being_created() ||
      sm().count_must_see() != 0)
    return 0;
  if (!game_has_save_name) {
    open_file_dialog("Auto Save Game", purpose_auto_save, 0);
    return screen_redraw;
  }
  if (current_date.days_since(last_save_date) < options->auto_save_days) return 0;
  std::string path = std::string(options->save_folder) + options->save_name + ".sav";
  if (game_hooks.save_game_data(path.c_str(), 22)) {
    sm().redraw(1, 0);
    return 0;
  }
  char title[100];
  return save_failed(lang_format(title, "Auto Save Game"), path.c_str());
}

void update_continue_object(MENUBAR_STATE& state, int32_t behaviour, int32_t box_style, const char* text,
                            int32_t format, int32_t code) {
  int16_t object = state.continue_object;
  if (object < 0) return;
  sm().set_object_behaviour(object, behaviour);
  if (box_style) sm().set_object_box_style(object, box_style);
  sm().set_object_text_format(object, format);
  sm().set_object_text(object, text);
  sm().set_object_code(object, code);
  sm().redraw(0, 0);
}

// Keeps the Continue button in step; -11 when the screen must be built again.
int32_t update_continue(MENUBAR_STATE& state) {
  char text[100];
  if (menubar_latest_scores_due(state)) {
    if (state.continue_state != 3)
      update_continue_object(state, guio_clickable, 0, lang_format(text, "Latest\nScores"), 12,
                             menubar_latest_scores);
    state.continue_state = 3;
    return 0;
  }
  if (menubar_continue_greyed(state.hold)) {
    if (state.continue_state != 2)
      update_continue_object(state, guio_plain_text, 0, lang_format(text, "Continue\nGame"), 44, 0);
    state.continue_state = 2;
    return 0;
  }
  if (state.continue_state == 1) return 0;
  if (sm().entry().done)
    update_continue_object(state, guio_clickable, 0x1061, lang_format(text, "Waiting\nFor Players"), 12,
                           menubar_continue);
  else if (state.continue_state == 3)
    return screen_redraw_again;
  else
    update_continue_object(state, guio_clickable, 0x1021, lang_format(text, "Continue\nGame"), 12,
                           menubar_continue);
  state.continue_state = 1;
  return 0;
}

void update_status(MENUBAR_STATE& state) {
  int32_t now = menubar_clock();
  if (now < state.next_flip) return;
  state.status_phase = static_cast<uint8_t>(1 - state.status_phase);
  state.next_flip = now + 1000;
  char text[200];
  menubar_status_text(state, text, sizeof(text));
  if (std::strcmp(text, state.status_text) == 0 || state.status_object < 0) return;
  sm().set_object_text(state.status_object, text);
  sm().redraw(0, 0);
  std::snprintf(state.status_text, sizeof(state.status_text), "%s", text);
}

void update_notice(MENUBAR_STATE& state) {
  MENUBAR_NOTICE notice = menubar_notice(state.mode);
  bool changed = notice.kind != state.notice_kind ||
                 (notice.kind == 3 && (notice.waiting != state.notice_waiting || notice.total != state.notice_total));
  if (!changed) return;
  if (state.notice_object >= 0) {
    sm().set_object_text_colour(state.notice_object, notice.colour);
    sm().set_object_text(state.notice_object, notice.text);
    sm().set_object_code(state.notice_object, notice.code);
    sm().redraw(0, 0);
  }
  state.notice_kind = notice.kind;
  state.notice_waiting = notice.waiting;
  state.notice_total = notice.total;
}

// Before a turn ends on this PC: too little disk or memory ends the holiday and opens the Disk
// Full or No Memory screen instead (-4); 0 when the turn may end.
int32_t check_disk_and_memory(STAFF* manager) {
  if (!on_this_pc()) return 0;
  GAME_CONFIG* options = current_game_config;
  const char* folder = options && options->save_folder[0] ? options->save_folder : ".";
  if (os_free_disk_mb(folder) < 25) {
    game_hooks.human_set_on_holiday(0, manager);
    game_hooks.setup_open_disk_full(3);
    return screen_redraw;
  }
  if (os_available_memory_mb() < 25) {
    game_hooks.human_set_on_holiday(0, manager);
    game_hooks.setup_open_no_memory(3);
    return screen_redraw;
  }
  return 0;
}

int32_t end_turn(STAFF* manager) {
  if (sm().entry().must_see_count == 0 && game_hooks.news_has_news_to_show(manager, 1)) {
    game_hooks.news_screen_open(manager, 0);
    return screen_redraw;
  }
  if (int32_t result = check_disk_and_memory(manager)) return result;
  return screen_finish;
}

// The upkeep of idle calls: the Continue countdown, a manager on holiday, a PC without a manager.
int32_t idle(STAFF* manager, MENUBAR_STATE* state) {
  MANAGER_ENTRY& entry = sm().entry();
  if (state && state->countdown_running) {
    int32_t elapsed = menubar_seconds() - entry.time_stamp;
    if (elapsed >= 6) {
      entry.time_stamp = -1;
      state->countdown_running = 0;
      return end_turn(manager);
    }
    if (elapsed != state->countdown_seconds && state->continue_object >= 0) {
      char text[20];
      std::snprintf(text, sizeof(text), "%d", 5 - elapsed);
      sm().set_object_text(state->continue_object, text);
      sm().redraw(0, 0);
      state->countdown_seconds = elapsed;
    }
  }
  if (entry.done) return 0;
  if (manager && game_hooks.human_is_on_holiday(manager) &&
      menubar_clock() - game_hooks.human_activity_clock(manager) >= 2000) {
    if (int32_t result = check_disk_and_memory(manager)) return result;
    return screen_finish;
  }
  bool quiet_pc = !manager && game_started &&
                  (!sm().network_game_active || (sm().count_managers() >= 2 && on_this_pc()));
  if (quiet_pc) {
    if (mouse_buttons[0]) menubar_last_activity = menubar_seconds();
    if (menubar_seconds() >= menubar_last_activity + 5) {
      if (int32_t result = check_disk_and_memory(manager)) return result;
      return screen_finish;
    }
  }
  return 0;
}

void go_on_holiday(STAFF* manager) {
  game_hooks.human_set_on_holiday(1, manager);
  game_hooks.human_set_activity_clock(menubar_clock(), manager);
  sm().clear_click_latch();
}

int32_t ask_return_from_holiday(STAFF* manager) {
  game_hooks.human_set_on_holiday(0, manager);
  char text[100];
  return confirm_for_manager(manager, nullptr, lang_format(text, "Return from holiday ?"),
                             purpose_return_from_holiday);
}

// The squad the manager left selected before his holiday, where its players are still his.
void restore_team_selection(STAFF* manager) {
  CLUB* club = manager ? manager->club : nullptr;
  int32_t ids[16];
  if (!club || !game_hooks.human_get_holiday_option(3, manager) || !game_hooks.human_match_state(manager, ids))
    return;
  game_hooks.tactics_clear_squad(club);
  for (int slot = 0; slot < 16; ++slot) {
    if (ids[slot] < 0 || ids[slot] >= db_staff_count) continue;
    STAFF* person = &db_staff[ids[slot]];
    if (person->club == club) game_hooks.tactics_set_squad_player(club, slot, person);
  }
}

// Saved today with no match since: exit and restart need not ask for a file name.
bool saved_since_last_match() {
  return game_has_save_name && !(last_save_date < current_date) && !match_since_save;
}

// The file name without folder and extension.
void take_save_name(const char* path) {
  std::string name = path;
  size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  if (current_game_config)
    std::snprintf(current_game_config->save_name, sizeof(current_game_config->save_name), "%s", name.c_str());
}

[[noreturn]] void exit_game() {
  game_shutdown();
  exit_program(0);
}

int32_t answer_file_dialog(int32_t purpose, char* path) {
  if (purpose == purpose_auto_save && !path && current_game_config) {
    current_game_config->set_option(0x1000);
    current_game_config->apply_changes();
  }
  if (!path) return 0;
  int32_t result = 0;
  if (sm().count_must_see() > 0) {
    result = refuse("The game cannot be saved while a player is on a response screen.", "Unable To Save");
  } else {
    take_save_name(path);
    if (game_hooks.save_game_data(path, 22)) {
      if (purpose == purpose_save_before_restart) {
        std::free(path);
        restart_program();
      }
      if (purpose == purpose_save_before_exit) {
        std::free(path);
        exit_game();
      }
      sm().redraw(1, 0);
    } else {
      result = save_failed(game_hooks.game_title_text(), path);
    }
  }
  std::free(path);
  return result;
}

// The answers of the bar's dialogs (the screen manager is returning from one); 0 when handling
// goes on (or the dialog was not the bar's).
int32_t answer_dialog(STAFF* manager, MENUBAR_STATE* state) {
  int32_t purpose = sm().dialog_purpose;
  intptr_t answer = sm().dialog_answer;
  const bool yes = answer == 2;
  switch (purpose) {
    case purpose_holiday:
    case purpose_holiday_exit:
    case purpose_return_from_holiday:
    case purpose_save_game:
    case purpose_auto_save:
    case purpose_save_before_restart:
    case purpose_save_before_exit:
    case purpose_reserve_control:
    case purpose_national_control:
    case purpose_restart:
    case purpose_exit:
      break;
    default:
      return 0;
  }
  sm().dialog_purpose = 0;
  sm().dialog_answer = 0;
  bool game_bar = state && state->mode == 2;
  switch (purpose) {
    case purpose_holiday:
      if (!yes) return 0;
      if (!on_this_pc() && sm().count_waiting_managers() < 2) {
        char text[200];
        return confirm_for_manager(manager, nullptr,
                                   lang_format(text, "Exit the network game as you go on holiday ?"),
                                   purpose_holiday_exit);
      }
      go_on_holiday(manager);
      if (manager && manager->club) game_hooks.shortlist_reset_club(manager->club);
      return 0;
    case purpose_holiday_exit:
      go_on_holiday(manager);
      return yes ? screen_end_client : 0;
    case purpose_return_from_holiday:
      if (answer == 1)
        go_on_holiday(manager);
      else
        restore_team_selection(manager);
      return 0;
    case purpose_save_game:
    case purpose_auto_save:
    case purpose_save_before_restart:
    case purpose_save_before_exit:
      return answer_file_dialog(purpose, reinterpret_cast<char*>(answer));
    case purpose_reserve_control:
      if (yes) game_hooks.human_set_controls_reserve_team(!game_hooks.human_controls_reserve_team(manager), manager);
      return 0;
    case purpose_national_control:
      if (yes)
        game_hooks.human_set_controls_all_national_teams(
            !game_hooks.human_controls_all_national_teams(manager, nullptr), manager);
      return 0;
    case purpose_restart:
      if (!yes) return 0;
      if (sm().count_must_see() > 0)
        return refuse("The game cannot be restarted while a player is on a response screen.", "Unable To Restart");
      if (!game_bar || !on_this_pc() || game_hooks.slot_manager_being_created() || saved_since_last_match())
        restart_program();
      open_file_dialog("Save Game Before Restart", purpose_save_before_restart, 0);
      return screen_redraw;
    case purpose_exit:
      if (!yes) return 0;
      if (!on_this_pc()) return screen_end_client;
      if (sm().count_must_see() > 0)
        return refuse("The game cannot be exited while a player is on a response screen.", "Unable To Exit");
      if (!game_bar || game_hooks.slot_manager_being_created() || saved_since_last_match()) exit_game();
      open_file_dialog("Save Game Before Exit", purpose_save_before_exit, 0);
      return screen_redraw;
    default:
      return 0;
  }
}

int32_t change_player(STAFF* chosen) {
  if (!chosen) return 0;
  auto key = reinterpret_cast<MANAGER_KEY>(chosen);
  if (sm().is_manager_inactive(key) || sm().is_manager_done(key)) {
    sm().set_manager_done(key, 0);
    if (chosen->club || chosen->national_side)
      game_hooks.club_screens_open_club_for_manager(chosen, 0);
    else
      game_hooks.news_screen_open(chosen, 0);
  }
  sm().select_manager(key);
  sm().clear_click_latch();
  sm().entry().time_stamp = -1;
  if (MENUBAR_STATE* state = menubar_state(nullptr)) state->countdown_running = 0;
  STAFF* current = menubar_manager();
  if (current && game_hooks.human_is_on_holiday(current)) return ask_return_from_holiday(current);
  return 0;
}

int32_t open_team_chooser(int32_t code, intptr_t data) {
  int kind = code - menubar_nations + 1;
  if (kind == 4 || kind == 5)
    game_hooks.find_screens_open_team_chooser(kind, game_hooks.key_nation_main_group(),
                                              reinterpret_cast<NATION*>(data));
  else
    game_hooks.find_screens_open_team_chooser(kind, reinterpret_cast<void*>(data),
                                              game_hooks.key_nation_main_nation());
  return screen_redraw;
}

int32_t control_question(STAFF* manager, int32_t code) {
  char text[200];
  if (code == menubar_control_reserves) {
    CLUB* club = manager ? manager->club : nullptr;
    if (!club) return 0;
    const char* format_template = game_hooks.human_controls_reserve_team(manager)
                                      ? "Control the {}<%s - club>{} senior team only ?"
                                      : "Control the {}<%s - club>{} reserve team ?";
    lang_format(text, format_template, club->short_name_gender, club->short_name_gender, club->short_name);
    return confirm_for_manager(manager, club, text, purpose_reserve_control);
  }
  CLUB* side = manager ? manager->national_side : nullptr;
  NATION* nation = side ? side->nation : nullptr;
  if (!nation) return 0;
  const char* format_template = game_hooks.human_controls_all_national_teams(manager, nullptr)
                                    ? "Control the {}<%s - nation>{} senior team only ?"
                                    : "Control all {}<%s - nation>{} teams ?";
  lang_format(text, format_template, nation->name_gender, nation->name_gender, nation->name);
  return confirm_for_manager(manager, side, text, purpose_national_control);
}

// Opens a screen through its entry point; -4.
int32_t opened(void (*open)()) {
  open();
  return screen_redraw;
}

int32_t command(int32_t code, intptr_t data, int16_t event, STAFF* manager) {
  switch (code) {
    case screen_back: return sm().is_first_screen(0) ? 0 : screen_back;
    case screen_forward: return sm().is_last_screen() ? 0 : screen_forward;
    case menubar_continue: return end_turn(manager);
    case menubar_latest_scores: {
      MATCH_DAY_FIXTURE* viewed = game_hooks.match_day_first_viewed();
      game_hooks.match_screens_open_latest_scores(manager, viewed ? viewed->group : -1);
      return screen_redraw;
    }
    case menubar_manager_stats: return opened(game_hooks.manager_screens_open_stats);
    case menubar_job_information: return opened(game_hooks.manager_screens_open_job_information);
    case menubar_control_reserves:
    case menubar_control_national: return control_question(manager, code);
    case menubar_resign_nation:
    case menubar_resign_club:
      if (!manager) return 0;
      game_hooks.ask_resign(code == menubar_resign_club ? manager->club : manager->national_side);
      return screen_redraw;
    case menubar_retire: return opened(game_hooks.manager_screens_open_retire);
    case menubar_fa_confidence:
    case menubar_board_confidence:
      if (!manager) return 0;
      game_hooks.manager_screens_open_confidence(code == menubar_board_confidence ? manager->club
                                                                                 : manager->national_side);
      return screen_redraw;
    case menubar_compare:
      if (game_hooks.scout_chosen_player(1) && game_hooks.scout_chosen_player(2))
        game_hooks.staff_screens_open_compare(manager);
      else
        game_hooks.staff_screens_open_cannot_compare();
      return screen_redraw;
    case menubar_news: game_hooks.news_screen_open(manager, 0); return screen_redraw;
    case menubar_search: game_hooks.search_screens_open(-1); return screen_redraw;
    case menubar_transfers: return opened(game_hooks.transfer_screens_open_transfers);
    case menubar_history: game_hooks.staff_screens_open_profile(manager, 5, 1, 0); return screen_redraw;
    case menubar_holiday: return opened(game_hooks.manager_screens_open_holiday);
    case menubar_holiday_catcher: return ask_return_from_holiday(manager);
    case menubar_countdown_catcher: sm().entry().time_stamp = -1; return screen_redraw_again;
    case menubar_send_abuse:
      game_hooks.news_screens_open_send_message(reinterpret_cast<STAFF*>(data));
      return screen_redraw;
    case menubar_fifa_rankings: return opened(game_hooks.comp_screens_open_world_rankings);
    case menubar_uefa_coefficients: return opened(game_hooks.comp_screens_open_coefficients);
    case menubar_find: game_hooks.find_screens_open_find(static_cast<int>(data)); return screen_redraw;
    case menubar_written_history: game_hooks.history_open_index(1); return screen_redraw;
    case menubar_change_player: return change_player(reinterpret_cast<STAFF*>(data));
    case menubar_save_game:
      if (!on_this_pc() || game_hooks.slot_manager_being_created() || sm().count_must_see() != 0) return 0;
      open_file_dialog("Save Game", purpose_save_game, 1);
      return screen_redraw;
    case menubar_add_manager:
      if (sm().entry().manager) {
        sm().add_manager(game_hooks.setup_player_joined, game_hooks.setup_player_left, 0);
        return screen_redraw_again;
      }
      return opened(game_hooks.setup_add_manager);
    case menubar_manager_status: return opened(game_hooks.setup_open_manager_status);
    case menubar_chat:
      if (!sm().add_screen(manager_chat_draw, manager_chat_handle, 0)) return 0;
      sm().set_value(0, 0);
      return screen_redraw;
    case menubar_selected_leagues: game_hooks.setup_open_selected_leagues(event); return screen_redraw;
    case menubar_hall_of_fame: return opened(game_hooks.setup_open_hall_of_fame);
    case menubar_credits: return opened(game_hooks.credits_open);
    case menubar_web_sites: return opened(game_hooks.credits_open_web_links);
    case menubar_restart: return confirm_for_game("Restart the game ?", purpose_restart);
    case menubar_exit:
      if (sm().count_must_see() != 0) return 0;
      return confirm_for_game(on_this_pc() ? "Exit the game ?" : "Exit the network game ?", purpose_exit);
    default:
      if (code >= menubar_nations && code <= menubar_other_clubs) return open_team_chooser(code, data);
      return 0;
  }
}
}  // namespace

int32_t menubar_handle(int16_t event) {
  int32_t code = sm().object_command(event);
  intptr_t data = event == -1 ? 0 : sm().display().object_data(event);
  if (code == menubar_game_settings_joined) return screen_redraw_again;
  STAFF* manager = menubar_manager();
  MENUBAR_STATE* state = menubar_state(nullptr);
  if (state && !sm().returning) {
    if (state->mode == 2) {
      if (int32_t result = auto_save()) return result;
      if (int32_t result = update_continue(*state)) return result;
      update_status(*state);
    }
    update_notice(*state);
  }
  if (event != -1 && manager && game_hooks.human_is_on_holiday(manager))
    game_hooks.human_set_activity_clock(menubar_clock(), manager);
  if (event == -1)
    if (int32_t result = idle(manager, state)) return result;
  if (int32_t result = game_hooks.match_screens_continue_check(event)) return result;
  if (sm().returning) {
    if (int32_t result = answer_dialog(manager, state)) return result;
  }
  return command(code, data, event, manager);
}
