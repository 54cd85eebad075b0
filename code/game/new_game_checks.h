// The checks a new game runs on its data files when the command line asks for them: "-verifypics"
// (the background pictures' keys), "-verifyhist" (the history files), "-verifyplcfg" (the player
// set-up file) and "-verifyeurocfg" (the European places file). A module that owns a checked file
// fills in its check here; until it does, the switch reports in words that the check is not there.
#pragma once

struct NEW_GAME_CHECKS {
  void (*verify_history_files)() = nullptr;
  void (*verify_player_setup_config)() = nullptr;
  void (*verify_euro_config)() = nullptr;
};
extern NEW_GAME_CHECKS new_game_checks;

// Runs each check whose switch the lower-cased command line holds, once, on the loaded database.
void new_game_run_checks();
