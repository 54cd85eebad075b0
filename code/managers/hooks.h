#pragma once
// What the human managers answer the menu bar (code/game/hooks.h) and the database
// (code/database/game_services.h): from the game's object while one exists, else as a game without
// human managers would.
struct GAME_HOOKS;

void human_manager_fill_game_hooks(GAME_HOOKS& hooks);
// Fills in the database's entries for the game's object, or clears them.
void human_manager_install_services(bool installed);
