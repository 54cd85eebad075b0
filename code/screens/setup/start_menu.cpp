// The start menu and the loop that runs it: games built without the user (the -load switch, auto
// set-up and quick-start batches), and the buttons for new, quick-start, saved and network games.
#include "code/screens/setup/start_menu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "code/game/auto_setup.h"
#include "code/screens/background.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/headless_run.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/steps.h"
#include "code/screens/menubar/menubar.h"
#include "code/game/save_version.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/setup_screens.h"
#include "code/game/start_arguments.h"
#include "framework/directory_search.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"

int32_t restored_game = 0;
int32_t network_game = 0;
int32_t network_enabled = 1;
char network_game_name[50] = {};
int32_t game_seed_value = 0;
GAME_BUILDERS game_builders;

void game_builders_reset() {
  game_builders = GAME_BUILDERS{new_game, load_game_data, auto_setup_game, free_game};
}

namespace {
struct BUILDERS_AT_START {
  BUILDERS_AT_START() { game_builders_reset(); }
} builders_at_start;

// Kinds of player set-up records applied before any game exists.
constexpr int PLAYER_SETUP_GERMAN = 128;
constexpr int PLAYER_SETUP_COLOURBLIND = 1024;
// Result kinds of the file screen opened by the buttons.
constexpr int32_t FILE_KIND_QUICK_START = 4;
constexpr int32_t FILE_KIND_SAVED_GAME = 5;
constexpr int32_t FILE_KIND_DELETE = 6;
// Parameter cell 0: open the game settings first.
constexpr int CELL_OPEN_SETTINGS = 0;

// Whether the automatic steps already ran in this pass of the start menu.
bool automatic_done = false;

// ---- Loading ----

std::string without_folder_and_extension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void apply_options() {
  if (current_game_config) current_game_config->apply_changes();
}

int32_t after_load(int kind) {
  apply_options();
  // The loaded game runs once the start menus end: until then its managers are set up in the
  // start menus' own form of the screens (Finish in place of Next).
  game_running = 0;
  if (kind == 2) game_has_save_name = 0;
  if (game_hooks.count_human_managers(0) > 0) {
    if (!game_hooks.setup_attach_loaded_managers()) return screen_finish;
    game_hooks.setup_open_manager_status();
    return screen_redraw;
  }
  // A headless run plays without human managers.
  if (message_box_is_headless()) return screen_finish;
  game_hooks.setup_open_manager_status();
  game_hooks.setup_add_manager();
  return screen_redraw;
}

int32_t load_failed(int kind) {
  const int operation = kind == 2 ? 0 : 1;
  if (disk_full_flag) {
    game_hooks.setup_open_disk_full(operation);
    return screen_redraw;
  }
  if (no_memory_flag) {
    game_hooks.setup_open_no_memory(operation);
    return screen_redraw;
  }
  // The load said in its one message what is damaged. The start menu stays as it was (what a load
  // had begun is freed); a headless run ends, as it has nothing to play.
  if (!headless_autoplay_requested()) {
    if (!load_game_unchanged) game_builders.free_game(0);
    return screen_redraw;
  }
  game_shutdown();
  exit_program(-1);
}

// Loads a saved (kind 1) or quick-start (kind 2) game.
int32_t load_game_file(int kind, const std::string& path) {
  apply_options();
  if (kind == 1) {
    if (current_game_config) {
      const std::string name = without_folder_and_extension(path);
      std::snprintf(current_game_config->save_name, sizeof current_game_config->save_name, "%s", name.c_str());
    }
    restored_game = 1;
  } else {
    fresh_game = 1;
  }
  if (game_builders.load_game_data(path.c_str())) return after_load(kind);
  return load_failed(kind);
}

int32_t load_switch_step() {
  std::string name;
  if (!start_argument_take("-load", name)) return 0;
  const int kind = load_file_kind(name);
  return kind ? load_game_file(kind, name) : 0;
}

// ---- Auto set-up ----

bool file_exists(const char* path) { return path && *path && utils_file_exists(path); }

int32_t auto_setup_step() {
  const char* path = auto_setup_file_path();
  if (!file_exists(path)) return 0;
  const std::string file = path;
  // The switch builds its game once; a file of the folder key each time the menu comes back.
  std::string ignored;
  start_argument_take("-autosetup", ignored);
  if (game_builders.auto_setup_game(file.c_str(), nullptr)) return screen_finish;
  // No game: the start menu stays.
  ERROR_REPORT();
  game_builders.free_game(1);
  return screen_redraw;
}

[[noreturn]] void end_after_batch(int failures) {
  game_shutdown();
  exit_program(failures ? 1 : 0);
}

int32_t batch_step() {
  const char* path = quick_start_file_path();
  if (!file_exists(path)) return 0;
  const int failures = quick_start_batch(std::string(path).c_str());
  if (file_exists(auto_setup_file_path())) return auto_setup_step();
  end_after_batch(failures);
}

// ---- The batch ----

std::string folder_of(const std::string& pattern) {
  const size_t slash = pattern.find_last_of('/');
  return slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
}

void report_batch_failure(const std::string& file) {
  char text[600];
  lang_format(text, "process_quick_start_file() : unable to process the auto setup file '%s'", file.c_str());
  screen_manager.show_progress(text, -1, 0, -1);
  gui_message_box("Error", text);
}

// Builds the pattern's quick-start games; false at the first failure (the rest is skipped).
bool build_pattern(const std::string& pattern) {
  const std::string folder = folder_of(pattern);
  FILE_SEARCH search;
  bool ok = true;
  for (int found = find_file_first(pattern.c_str(), search, 0); found == 0 && ok; found = find_file_next(search)) {
    const std::string file = folder + search.name;
    const std::string name = without_folder_and_extension(search.name);
    const std::string target = std::string(utils_folder_for_key("KZ3_QSTART")) + "/" + name + ".qst";
    if (utils_file_exists(target.c_str())) continue;
    if (game_builders.auto_setup_game(file.c_str(), name.c_str())) continue;
    report_batch_failure(file);
    ok = false;
  }
  find_file_close(search);
  return ok;
}

// ---- The start menu screen ----

struct START_BUTTON {
  const char* text;
  int32_t code;
};
constexpr START_BUTTON start_buttons[] = {
    {"Start New Game", 1}, {"Quick Start Game", 2}, {"Restore Saved Game", 3},
    {"Delete Saved Game", 4}, {"Network Play", 5}, {"Game Settings", 6},
    {"Hall Of Fame", 7}, {"Game Credits", 8}, {"Web Sites", 9},
};
constexpr int32_t NETWORK_PLAY = 5;

void start_menu_draw() {
  SCREEN_MANAGER& s = screen_manager;
  background_picture();
  menubar_build(4, 0);
  char text[200];
  s.add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1), game_hooks.game_title_text());
  s.add_subtitle(lang_format(text, "Setup Game"));
  GUI_ITEM items[std::size(start_buttons)];
  for (size_t i = 0; i < std::size(start_buttons); ++i) {
    lang_format(items[i].text, start_buttons[i].text);
    items[i].code = start_buttons[i].code;
    if (start_buttons[i].code == NETWORK_PLAY && !network_enabled) {
      items[i].code = 0;
      items[i].text_colour = colour_grey;
    }
  }
  gui_popup_list(110, 145, 780, 535, 2, 5, SETUP_FONT, static_cast<int32_t>(std::size(start_buttons)), items, 0, 0);
  if (!s.is_first_screen(1)) gui_back_next_buttons(1, 0);
}

void open_file_screen(const char* title, const char* folder, const char* extension, const char* name,
                      int32_t kind) {
  char title_text[100];
  game_hooks.file_screens_open_file(lang_format(title_text, title), folder, extension, name, colour_navy,
                                    colour_white, kind, 0);
}

const char* saved_games_folder() {
  return current_game_config && current_game_config->save_folder[0] ? current_game_config->save_folder : "";
}

void open_network_play() {
  SCREEN_MANAGER& s = screen_manager;
  if (s.connect(nullptr, nullptr)) {
    s.disconnect();
    game_hooks.setup_open_network_play();
    return;
  }
  char title[100], subtitle[100], text[200];
  game_hooks.file_screens_open_message(
      lang_format(title, "Tarvello 2001/02"), lang_format(subtitle, "Unable To Open Network"),
      lang_format(text, "The network could not be opened. Check your network settings and try again."), 0,
      colour_navy, colour_white, 0);
}

int32_t start_button(int32_t code) {
  switch (code) {
    case 1: game_hooks.setup_open_selected_leagues(0); break;
    case 2: open_file_screen("Quick Start Game", utils_folder_for_key("KZ3_QSTART"), ".qst", "", FILE_KIND_QUICK_START); break;
    case 3:
      open_file_screen("Restore Saved Game", saved_games_folder(), ".sav",
                       current_game_config ? current_game_config->save_name : "", FILE_KIND_SAVED_GAME);
      break;
    case 4: open_file_screen("Delete Saved Game", saved_games_folder(), ".sav", "", FILE_KIND_DELETE); break;
    case NETWORK_PLAY: open_network_play(); break;
    case 6: game_hooks.setup_game_settings_hook(1); break;
    case 7: game_hooks.setup_open_hall_of_fame(); break;
    case 8: game_hooks.credits_open(); break;
    case 9: game_hooks.credits_open_web_links(); break;
    default: return 0;
  }
  return screen_redraw;
}

void delete_saved_game(const char* path) {
  if (std::remove(path) == 0) return;
  char title[100], subtitle[100], text[600];
  game_hooks.file_screens_open_message(lang_format(title, "Tarvello 2001/02"), lang_format(subtitle, "Unable To Delete"),
                                       lang_format(text, "The saved game \"<%s - path>\" could not be deleted.", path),
                                       0, colour_navy, colour_white, 0);
}

// A file chosen on the file screen: load it, or delete it.
int32_t file_choice_step() {
  SCREEN_MANAGER& s = screen_manager;
  const int32_t kind = s.dialog_purpose;
  char* path = reinterpret_cast<char*>(s.dialog_answer);
  if ((kind != FILE_KIND_QUICK_START && kind != FILE_KIND_SAVED_GAME && kind != FILE_KIND_DELETE) || !path) return 0;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  const std::string chosen = path;
  std::free(path);
  if (kind == FILE_KIND_DELETE) {
    delete_saved_game(chosen.c_str());
    return screen_redraw;
  }
  return load_game_file(kind == FILE_KIND_QUICK_START ? 2 : 1, chosen);
}

int32_t start_menu_handle(int16_t event) {
  SCREEN_MANAGER& s = screen_manager;
  if (s.get_value(CELL_OPEN_SETTINGS)) {
    s.set_value(CELL_OPEN_SETTINGS, 0);
    game_hooks.setup_game_settings_hook(0);
    return screen_redraw;
  }
  if (!automatic_done) {
    automatic_done = true;
    if (int32_t code = start_menu_automatic_step()) return code;
  }
  if (int32_t code = file_choice_step()) return code;
  // Calls without a click go on to the bar too: its Exit and Restart questions answer through them.
  const int32_t code = s.object_command(event);
  if (code == screen_forward) return 0;
  if (int32_t result = start_button(code)) return result;
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

void prepare_start() {
  if (!platform::make_folders(utils_folder_for_key("KZ3_QSTART"))) {
    ERROR_REPORT();
    game_shutdown();
    exit_program(-1);
  }
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
  save_version = SAVE_VERSION_CURRENT;
  game_seed_value = static_cast<int32_t>(utils_clock());
  int seed = 0;
  if (start_argument_number("-seed", seed)) {
    utils_seed_random(seed);
    game_seed_value = seed;
  } else {
    utils_seed_random(0);
  }
  network_game_name[0] = '\0';
  if (command_line_has("-nonetwork")) network_enabled = 0;
  game_day_steps.player_setup_apply(PLAYER_SETUP_GERMAN);
  game_day_steps.player_setup_apply(PLAYER_SETUP_COLOURBLIND);
}

void push_start_menu() {
  SCREEN_MANAGER& s = screen_manager;
  fresh_game = restored_game = network_game = 0;
  automatic_done = false;
  s.add_screen_to_all(0, start_menu_draw, start_menu_handle, 0);
  const bool options_untouched = current_game_config && !current_game_config->cfg_loaded;
  s.set_value_all(0, CELL_OPEN_SETTINGS, options_untouched && !message_box_is_headless() ? 1 : 0);
}
}  // namespace

int load_file_kind(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return 0;
  const char* extension = name.c_str() + dot;
  if (utils_equal_ignoring_case(extension, ".sav")) return 1;
  if (utils_equal_ignoring_case(extension, ".qst")) return 2;
  return 0;
}

int32_t start_menu_automatic_step() {
  if (int32_t code = load_switch_step()) return code;
  if (int32_t code = batch_step()) return code;
  return auto_setup_step();
}

int quick_start_batch(const char* path) {
  std::FILE* file = path ? std::fopen(path, "r") : nullptr;
  if (!file) {
    ERROR_REPORT();
    return 1;
  }
  int failures = 0;
  char line[1024];
  while (utils_read_config_line(file, line, sizeof line)) {
    utils_trim_control_chars(line);
    if (strncasecmp(line, "AUTO_SETUP=", 11) != 0) continue;
    if (!build_pattern(line + 11)) ++failures;
  }
  std::fclose(file);
  if (failures) ERROR_REPORT();
  return failures;
}

int setup_main() {
  prepare_start();
  SCREEN_MANAGER& s = screen_manager;
  for (;;) {
    push_start_menu();
    if (message_box_is_headless()) {
      // Nobody can answer the menu: only the switches and files can build a game.
      const int32_t code = start_menu_automatic_step();
      if (code != screen_finish) {
        s.monitor_begin();
        if (s.current_screen()) s.monitor_turn();
        s.running = 0;
        return 0;
      }
      s.close_screens();
      break;
    }
    s.monitor();
    if (!disk_full_flag && !no_memory_flag) break;
    game_builders.free_game(1);
    disk_full_flag = no_memory_flag = 0;
  }
  // From now on a player without screens sees who plays.
  const intptr_t status_cells[5] = {};
  s.set_default_screen(manager_status_draw, manager_status_events, 0, nullptr, nullptr, status_cells, 5);
  game_running = 1;
  return 1;
}
