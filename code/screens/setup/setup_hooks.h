#pragma once
// Puts the start and manager screens into the game's entry table: the start menu's buttons, the
// bar's commands and the game loop reach them through it.
struct GAME_HOOKS;
void setup_screens_fill_game_hooks(GAME_HOOKS& hooks);
