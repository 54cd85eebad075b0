#pragma once
// Verdicts on a club's squad for scouting reports: whether its defence, midfield and attack are
// strong, whether it works hard, has a fit goalkeeper, is weak in the air, lacks pace at the back
// or has a quick striker, has a combative or a creative midfield, and how strong it is on a 0-6
// scale as seen from the scout's own club. Thresholds follow the club's reputation; members out
// injured do not count. Everything here only reads.
#include <cstdint>

struct CLUB;

// Each verdict answers false without a club.
bool club_strong_in_defence(const CLUB* club);
bool club_strong_in_midfield(const CLUB* club);
bool club_strong_in_attack(const CLUB* club);
bool club_hard_working_squad(const CLUB* club);
bool club_has_fit_goalkeeper(const CLUB* club);
bool club_few_strikers_good_in_air(const CLUB* club);
bool club_few_defenders_good_in_air(const CLUB* club);
bool club_few_fast_defenders(const CLUB* club);
bool club_has_fast_striker(const CLUB* club);
bool club_combative_midfield(const CLUB* club);
bool club_creative_midfield(const CLUB* club);

// The club's strength 0-6 as seen from the viewer's club (either may be null); 3 without a club.
uint8_t club_strength_level(const CLUB* club, const CLUB* viewer);

// Sort order of STAFF pointers: people with playing data first, by current ability and then
// current reputation, highest first (the runtime sort's shape; a strict weak ordering).
int compare_staff_by_ability(const void* a, const void* b);
