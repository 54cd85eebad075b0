#pragma once
// The competition screen, as far as it is built yet: the competition's name under the game's frame
// and its row of tabs, of which only "Referee Stats" exists: offered for a club division, it shows
// the division's referees (code/screens/comp/official_stats.h). game_hooks.comp_screens_open_competition_stage
// opens it.
#include <cstdint>

struct CLUB_COMP;

// The tab's command code.
constexpr int32_t COMP_SCREEN_REFEREE_STATS = 5100;

// Opens the screen on the competition (the stage and round are kept for the tabs to come).
void comp_screen_open(CLUB_COMP* comp, int stage, int round);
void comp_screen_draw();
int32_t comp_screen_events(int16_t event);
