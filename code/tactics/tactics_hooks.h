#pragma once
// What the tactics store answers the menu bar and the human managers (code/game/hooks.h): from the
// game's store while one exists, else as a game without one would.
struct GAME_HOOKS;

void tactics_fill_game_hooks(GAME_HOOKS& hooks);
