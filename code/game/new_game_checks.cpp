// The command-line checks of a new game: each switch runs its module's check on the loaded
// database, or says in a box that the check is not available while its module does not exist.
#include "code/game/new_game_checks.h"

#include "code/player_setup/player_setup.h"
#include "code/screens/background.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

// The player set-up file is read by its own module, which has no state of a game to wait for.
NEW_GAME_CHECKS new_game_checks{nullptr, player_setup_verify, nullptr};

namespace {
void not_available(const char* switch_word) {
  char title[100], text[300];
  lang_format(text, "The check asked for by <%s - command-line switch> is not available in this version.",
              switch_word);
  gui_message_box(lang_format(title, "Verify"), text);
}

void run(const char* switch_word, void (*check)()) {
  if (!command_line_has(switch_word)) return;
  if (check) check();
  else not_available(switch_word);
}
}  // namespace

void new_game_run_checks() {
  run("-verifypics", verify_background_config);
  run("-verifyhist", new_game_checks.verify_history_files);
  run("-verifyplcfg", new_game_checks.verify_player_setup_config);
  run("-verifyeurocfg", new_game_checks.verify_euro_config);
}
