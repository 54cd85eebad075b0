// Fills the common links with the tactics store's answers for the menu bar and the human managers,
// whose selections live in their personal records; without a store they answer as a game without.
#include "code/tactics/tactics_hooks.h"

#include "code/game/hooks.h"
#include "code/tactics/tactics.h"

void tactics_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.tactics_clear_squad = [](CLUB* club) {
    if (tactics_data) tactics_data->clear_squad(club, true, false, false);
  };
  hooks.tactics_set_squad_player = [](CLUB* club, int slot, STAFF* person) {
    if (tactics_data) tactics_data->set_squad_player(club, slot, person, true);
  };
  hooks.tactics_squad_player = [](CLUB* club, int slot) -> STAFF* {
    return tactics_data ? tactics_data->get_squad_player(club, slot, true) : nullptr;
  };
  hooks.tactics_club_formation = [](CLUB* club) -> FORMATION* {
    return tactics_data ? tactics_data->get_club_formation(club, false) : nullptr;
  };
}
