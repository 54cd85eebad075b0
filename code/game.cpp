#include "code/game.h"

#include <cctype>

#include "code/background.h"
#include "code/comp/comp_news.h"
#include "code/game_config.h"
#include "code/game_hooks.h"
#include "code/match/match_events.h"
#include "code/menubar.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_rules.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

int32_t game_started = 0;
int32_t game_created = 0;
int32_t game_has_save_name = 0;
DATE last_save_date;
int32_t match_since_save = 0;
int32_t save_disk_full = 0;
int32_t save_no_memory = 0;

DATE game_start_date;

namespace {
// Until the start menus are built: the first screen shows the game's title over a background
// picture with the start bar (version, Restart and Exit).
void first_screen_draw() {
  background_picture();
  menubar_build(4, 0);
  SCREEN_MANAGER& s = screen_manager;
  s.add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1), game_hooks.game_title_text());
  char text[200];
  s.add_subtitle(lang_format(text, "Football management"));
  s.display().add_object(guio_picture, 170, 200, 729, 439, 0, 0, 0, 0, 0, 0, 0, 0,
                         utils_make_path("VQ_DATA", "logo.rgn"), 0, 0, 0, -1);
}

int32_t first_screen_handle(int16_t event) {
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
}  // namespace

void register_game_entry_points() {
  game_entry_points.init = game_control_init;
  game_entry_points.run = game_control_run;
  game_entry_points.shutdown = game_control_shutdown;
}

int game_control_init(const char* command_line_text) {
  command_line = command_line_text ? command_line_text : "";
  for (char& c : command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The options bring the program up: language, game.cfg, window, fonts, sound, backgrounds.
  current_game_config = new GAME_CONFIG();
  if (!current_game_config->started) {
    delete current_game_config;
    current_game_config = nullptr;
    return 0;
  }
  // The commentary of the chosen language: a bad events file ends the program before any game.
  MATCH_EVENT_HANDLER::read_config();
  news_register_actions();
  program_initialised = 1;
  comp_news_register_texts();
  news_register_inline_texts();
  return 1;
}

int game_control_run() {
  utils_seed_random(0);
  game_loop();
  return 0;
}

void game_loop() {
  SCREEN_MANAGER& s = screen_manager;
  s.current_player = 0;
  s.add_screen(first_screen_draw, first_screen_handle, 0);
  if (message_box_is_headless()) {
    // Nobody can answer: show the first screen once and end.
    s.monitor_begin();
    s.monitor_turn();
    s.running = 0;
    return;
  }
  s.local_display->fade_in = 1;
  s.monitor();
}

void game_control_shutdown() {
  if (!program_initialised && !current_game_config) return;
  screen_manager.reset_all();
  MATCH_EVENT_HANDLER::free_config();
  delete current_game_config;
  current_game_config = nullptr;
  program_initialised = 0;
}
