#pragma once
// Game Settings: a working copy of the options, applied on "Ok". Modes: 0 opened by the start
// menu on its own, 1 from the start menu's command, 2 from the bar, 3 from the bar in its
// restricted form (language, currency, fonts and auto save fixed); in modes 2 and 3 the database
// size and the matches stored are fixed too.
#include <cstdint>

class GAME_CONFIG;

void open_game_settings(int mode);
void open_game_settings_from_menu(int restricted);

void game_settings_draw();
int32_t game_settings_events(int16_t event);
// The working copy of the screen shown (tests).
GAME_CONFIG* game_settings_copy();
