#pragma once
// The match day's screens, as far as they are built yet: the fixtures of a competition group before
// the slot is played and its results after, the live match of a watched fixture (its score and
// minute, paced by the match day) and the latest scores of a group while the watched matches run.
// Each reaches the match being played through match_day_data and shows nothing once it is gone.
// They fill match_day_screens.
#include <cstdint>

struct STAFF;

// Command codes of their buttons.
constexpr int32_t MATCH_SCREENS_CONTINUE = 5200;

// The openers of match_day_screens (see code/match_day/match_day.h).
int match_screens_open_fixtures(int32_t group);
int match_screens_open_live_match(STAFF* manager, int32_t fixture);
void match_screens_open_latest_scores(STAFF* manager, int32_t group);
void match_screens_run_loop();
