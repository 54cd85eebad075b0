#pragma once
// The answers the competitions give the menu bar and the common links (code/game/hooks.h): the
// competition groups and their nation menus, and the running competitions with their stages.
struct GAME_HOOKS;

void comp_fill_game_hooks(GAME_HOOKS& hooks);
