// Fills the common links with the start and manager screens, so that the start menu, the bar and
// the game loop open them without including them.
#include "code/screens/setup/setup_hooks.h"

#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/screens/setup/game_settings_screen.h"
#include "code/screens/setup/hall_of_fame_screen.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/network_lobby.h"
#include "code/screens/setup/setup_utilities.h"
#include "code/screens/setup/slot_callbacks.h"
#include "code/screens/setup/status_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/scrman.h"

namespace {
// The start menu opens the settings with 0 (on its own) or 1 (its command); once a game exists
// the bar opens them with its restricted flag.
void open_settings(int flag) {
  if (game_created || game_started) open_game_settings_from_menu(flag);
  else open_game_settings(flag ? 1 : 0);
}
}  // namespace

void setup_screens_fill_game_hooks(GAME_HOOKS& h) {
  h.setup_open_manager_status = open_manager_status;
  h.setup_open_hall_of_fame = open_hall_of_fame;
  h.setup_open_selected_leagues = [](int16_t) { open_league_selection(); };
  h.setup_open_disk_full = open_disk_full;
  h.setup_open_no_memory = open_no_memory;
  h.setup_add_manager = add_human_manager;
  h.setup_game_settings_hook = open_settings;
  h.setup_open_network_play = open_network_play;
  h.setup_attach_loaded_managers = attach_loaded_managers;
  h.setup_player_joined = slot_manager_entered;
  h.setup_player_left = slot_manager_left;
  h.setup_saved_game_filter = is_saved_game_archive;
  h.setup_quick_start_filter = is_quick_start_archive;
  // Until the office screens exist, the job information a click asks for while nobody plays is the
  // manager status, from which a manager can be added or the game left.
  h.manager_screens_open_job_information = open_manager_status;
}
