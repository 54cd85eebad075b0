// The running game's start-up, loop and shutdown, entered through the framework's table, and the
// state of the running game that the menu bar and the options read.
#include "code/game/game.h"

#include <cctype>

#include "code/screens/background.h"
#include "code/comp/comp_news.h"
#include "code/comp/reserve_comp.h"
#include "code/comp/squad_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/game/intro.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/screens/setup/start_menu.h"
#include "code/managers/hall_of_fame.h"
#include "code/game/headless_run.h"
#include "code/game/start_arguments.h"
#include "code/match/match_events.h"
#include "code/screens/menubar/menubar.h"
#include "code/media/reaction_texts.h"
#include "code/media/story_texts.h"
#include "code/news/news_events.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_rules.h"
#include "code/news/notes.h"
#include "code/weather/weather.h"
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


void register_game_entry_points() {
  game_entry_points.init = game_control_init;
  game_entry_points.run = game_control_run;
  game_entry_points.shutdown = game_control_shutdown;
}

int game_control_init(const char* command_line_text) {
  command_line = command_line_text ? command_line_text : "";
  // File names are read from the text as typed; the option tests search the lower-cased copy.
  start_arguments_set(command_line.c_str());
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
  reserve_comp_register_services();
  squad_manager_register_services();
  weather_register_news_texts();
  news_register_inline_texts();
  injury_register_news_texts();
  news_events_register_texts();
  media_register_reaction_texts();
  media_register_questioned_text();
  media_register_praise_text();
  media_register_spotlight_text();
  media_register_media_reaction_text();
  media_register_stand_in_texts();
  notes_register_texts();
  if (!command_line.empty() && command_line_has("nomemcheck")) memory_check_enabled = 0;
  hall_of_fame_create();
  return 1;
}

int game_control_run() {
  utils_seed_random(0);
  game_loop();
  return 0;
}

void game_loop() {
  screen_manager.current_player = 0;
  // The intro needs a display and someone to watch it.
  if (!message_box_is_headless()) {
    intro_show();
    screen_manager.local_display->fade_in = 1;
  }
  if (!setup_main()) {
    free_game(1);
    // A headless run that was asked to play but got no game has failed.
    if (headless_autoplay_requested()) {
      const int result = headless_autoplay_no_game();
      game_shutdown();
      exit_program(result);
    }
    return;
  }
  // The start menus have ended: from here on the game proper runs, in the window or headless.
  game_started = 1;
  if (headless_autoplay_requested()) {
    const int result = headless_autoplay_run();
    if (result == 0) return;
    game_shutdown();
    exit_program(result);
  }
  game_loop_run();
}

void game_control_shutdown() {
  if (!program_initialised && !current_game_config) return;
  free_game(1);
  screen_manager.reset_all();
  MATCH_EVENT_HANDLER::free_config();
  hall_of_fame_free();
  delete current_game_config;
  current_game_config = nullptr;
  program_initialised = 0;
}
