// The network lobby screens: hosting a new, quick-start or restored network game under a name, and
// finding and joining a game on offer as a terminal of its host.
#include "code/screens/setup/network_lobby.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/comp/comp_table.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/screens/setup/start_menu.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/setup/status_screens.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/scrman.h"
#include "framework/utils.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t {
  START_NETWORK_GAME = 16,
  QUICK_START_NETWORK_GAME = 17,
  RESTORE_NETWORK_GAME = 18,
  JOIN_NETWORK_GAME = 19,
  NAME_FIELD = 20,
  REFRESH = 21,
  JOIN_FIELD = 22,
  FOUND_GAME = 23,
};
// The file screen's result kinds.
constexpr int32_t FILE_KIND_QUICK_START = 4;
constexpr int32_t FILE_KIND_SAVED_GAME = 5;
constexpr int FOUND_ROWS = 6;
constexpr int NAME_LIMIT = static_cast<int>(sizeof network_game_name) - 1;
// Enter Network Game Name: a game from a file, and whether that file is a quick-start file.
enum : int { CELL_FROM_FILE = 0, CELL_QUICK_START = 1 };
// Select Network Game: the number of games shown.
constexpr int CELL_SHOWN = 0;

bool ensure_session() {
  SCREEN_MANAGER& s = sm();
  return s.network || s.connect(game_hooks.setup_player_joined, game_hooks.setup_player_left);
}

void search_games() {
  NETWORK* network = sm().network;
  if (!network) return;
  network->games_found = 0;
  network->request_games();
}

int16_t found_games() { return sm().network ? sm().network->games_found : 0; }

void push_name_screen(int from_file, int quick_start) {
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(network_name_draw, network_name_events, 0)) return;
  s.set_value(CELL_FROM_FILE, from_file);
  s.set_value(CELL_QUICK_START, quick_start);
  network_game_name[0] = 0;
}

[[noreturn]] void fatal_failure() {
  ERROR_REPORT();
  game_shutdown();
  exit_program(-1);
}

void apply_options() {
  if (current_game_config) current_game_config->apply_changes();
}

// After a network game was loaded: the session, then its managers.
int32_t after_network_load() {
  apply_options();
  game_running = 0;
  if (game_hooks.count_human_managers(0) == 0) {
    if (int result = network_host_or_join(0, network_game_name)) return result;
    open_manager_status();
    add_human_manager();
    return screen_redraw;
  }
  const bool locked = game_hooks.setup_attach_loaded_managers();
  if (int result = network_host_or_join(0, network_game_name)) return result;
  if (locked) open_manager_status();
  return screen_redraw;
}

int32_t network_load_failed(int32_t kind) {
  const int operation = kind == FILE_KIND_QUICK_START ? 0 : 1;
  if (disk_full_flag) open_disk_full(operation);
  else if (no_memory_flag) open_no_memory(operation);
  // A saved game refused before anything changed (its message said why): the screen stays.
  else if (!load_game_unchanged) fatal_failure();
  return screen_redraw;
}

std::string file_name_without_extension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The file screen's choice, when it has returned one: the game is loaded for the network.
int32_t file_choice() {
  SCREEN_MANAGER& s = sm();
  const int32_t kind = s.dialog_purpose;
  auto* path = reinterpret_cast<char*>(s.dialog_answer);
  if ((kind != FILE_KIND_QUICK_START && kind != FILE_KIND_SAVED_GAME) || !path) return 0;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  const std::string chosen = path;
  std::free(path);
  apply_options();
  if (kind == FILE_KIND_QUICK_START) {
    fresh_game = 1;
  } else {
    restored_game = 1;
    if (current_game_config)
      std::snprintf(current_game_config->save_name, sizeof current_game_config->save_name, "%s",
                    file_name_without_extension(chosen).c_str());
  }
  if (!game_builders.load_game_data(chosen.c_str())) return network_load_failed(kind);
  return after_network_load();
}

void open_file(const char* title_template, const char* folder, const char* extension, const char* name,
               int32_t kind) {
  char title[100];
  game_hooks.file_screens_open_file(lang_format(title, title_template), folder, extension, name, colour_navy,
                                    colour_white, kind, 0);
}

int32_t name_next() {
  SCREEN_MANAGER& s = sm();
  if (!network_game_name[0]) return screen_redraw_again;
  network_game = 1;
  if (!s.get_value(CELL_FROM_FILE)) {
    open_league_selection();
  } else if (s.get_value(CELL_QUICK_START)) {
    open_file("Quick Start Network Game", utils_folder_for_key("KZ3_QSTART"), ".qst", "", FILE_KIND_QUICK_START);
  } else {
    const char* folder = current_game_config ? current_game_config->save_folder : "";
    const char* name = current_game_config ? current_game_config->save_name : "";
    open_file("Restore Network Game", folder, ".sav", name, FILE_KIND_SAVED_GAME);
  }
  return screen_redraw;
}

// The joined PC plays as a terminal of the host until the session ends.
int32_t join_next() {
  SCREEN_MANAGER& s = sm();
  if (!network_game_name[0]) return screen_redraw_again;
  if (int result = network_host_or_join(1, network_game_name)) {
    search_games();
    return result;
  }
  s.client_loop();
  s.disconnect();
  return screen_back;
}

void draw_found_games() {
  SCREEN_MANAGER& s = sm();
  int16_t area = s.display().add_area(190, 234, 700, 510, 1, nullptr, FOUND_ROWS, nullptr, 1, 0, -1);
  const int found = found_games();
  int shown = 0;
  for (; shown < found && shown < FOUND_ROWS && area >= 0; ++shown) {
    const char* name = s.network->game_names[shown];
    s.add_area_button(area, 0, shown, 0x10, 0, 0x8, 3, colour_light_grey, name, FOUND_GAME, shown);
  }
  for (int row = shown; row < FOUND_ROWS && area >= 0; ++row)
    s.add_area_text(area, 0, row, 0, 0, 0x8, 3, colour_light_grey, "");
  s.set_value(CELL_SHOWN, found);
}

// Copies a found game's name (bounded, always terminated).
void take_found_name(intptr_t index) {
  NETWORK* network = sm().network;
  if (!network || index < 0 || index >= network->games_found || index > network_max_games) return;
  std::snprintf(network_game_name, sizeof network_game_name, "%.*s", network_name_size - 1, network->game_names[index]);
}
// The session could not be created or joined: a game loaded for it is freed (every player keeps
// his screens) and the message tells which.
void network_session_failed(int mode, const char* name) {
  if (comp_table_count() > 0) free_game(0);
  char subtitle[100], message[300];
  const bool joining = mode != 0;
  lang_format(subtitle, joining ? "Unable To Join" : "Unable To Create");
  if (joining)
    lang_format(message, "The network game \"<%s - network game name>\" could not be joined.", name);
  else
    lang_format(message, "The network game \"<%s - network game name>\" could not be created.", name);
  game_hooks.file_screens_open_message(game_hooks.game_title_text(), subtitle, message, 0,
                                       game_hooks.setup_text_colour(1), game_hooks.setup_text_colour(0), 0);
}
}  // namespace

int network_host_or_join(int mode, const char* name) {
  if (!name || !*name) {
    ERROR_REPORT();
    return screen_redraw;
  }
  SCREEN_MANAGER& s = sm();
  char text[200];
  s.show_progress(lang_format(text, mode == 0 ? "Creating network game ..." : "Joining network game ..."), -1, 0, -1);
  char bounded[sizeof network_game_name];
  std::snprintf(bounded, sizeof bounded, "%s", name);
  if (ensure_session() && s.network->start_session(mode, bounded)) {
    if (mode == 0) s.network_game_active = 1;
    return 0;
  }
  network_session_failed(mode, bounded);
  return screen_redraw;
}

void open_network_play() { sm().add_screen(network_play_draw, network_play_events, 0); }

void network_play_draw() {
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Network Play"));
  static const char* const labels[] = {"Start Network Game", "Quick Start Network Game", "Restore Network Game",
                                       "Join Network Game"};
  GUI_ITEM items[4];
  for (int i = 0; i < 4; ++i) {
    lang_format(items[i].text, labels[i]);
    items[i].code = START_NETWORK_GAME + i;
  }
  gui_popup_list(110, 145, 780, 535, 2, 2, SETUP_FONT, 4, items, 0, 0);
  gui_back_next_buttons(!sm().is_first_screen(1), 0);
}

int32_t network_play_events(int16_t event) {
  const int32_t code = setup_event_code(event);
  switch (code) {
    case START_NETWORK_GAME: push_name_screen(0, 0); return screen_redraw;
    case QUICK_START_NETWORK_GAME: push_name_screen(1, 1); return screen_redraw;
    case RESTORE_NETWORK_GAME: push_name_screen(1, 0); return screen_redraw;
    case JOIN_NETWORK_GAME:
      if (sm().add_screen(network_join_draw, network_join_events, 0)) sm().set_value(CELL_SHOWN, 0);
      network_game_name[0] = 0;
      return screen_redraw;
    case screen_forward: return 0;
    default: return setup_pass_on(event);
  }
}

void network_name_draw() {
  restored_game = 0;
  network_game = 0;
  ensure_session();
  char subtitle[100];
  setup_frame(lang_format(subtitle, "Enter Network Game Name"));
  setup_edit(150, 310, 740, 370, network_game_name, NAME_LIMIT, NAME_FIELD, true, false);
  gui_back_next_buttons(!sm().is_first_screen(1), network_game_name[0] != 0);
}

int32_t network_name_events(int16_t event) {
  if (int32_t result = file_choice()) return result;
  const int32_t code = setup_event_code(event);
  if (code == NAME_FIELD) return screen_redraw_again;
  if (code == screen_forward) return name_next();
  if (code == screen_back) sm().disconnect();
  return setup_pass_on(event);
}

void network_join_draw() {
  SCREEN_MANAGER& s = sm();
  if (!s.network && ensure_session()) search_games();
  char subtitle[100], refresh[50], join[50];
  setup_frame(lang_format(subtitle, "Select Network Game"));
  setup_button(655, 145, 780, 165, lang_format(refresh, "Refresh"), REFRESH);
  setup_text(190, 190, 260, 220, lang_format(join, "Join :"));
  setup_edit(270, 190, 700, 220, network_game_name, NAME_LIMIT, JOIN_FIELD, true, false);
  draw_found_games();
  gui_back_next_buttons(!s.is_first_screen(1), network_game_name[0] != 0);
}

int32_t network_join_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  const int32_t code = setup_event_code(event);
  if (code == REFRESH) {
    search_games();
    return screen_redraw_again;
  }
  if (found_games() != s.get_value(CELL_SHOWN)) return screen_redraw_again;
  switch (code) {
    case JOIN_FIELD: return screen_redraw_again;
    case FOUND_GAME: take_found_name(setup_event_data(event)); return screen_redraw_again;
    case screen_forward: return join_next();
    case screen_back: s.disconnect(); return setup_pass_on(event);
    default: return setup_pass_on(event);
  }
}
