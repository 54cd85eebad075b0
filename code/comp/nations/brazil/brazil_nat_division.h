// What Brazil's first and second divisions are, beside their profile: the play-off final's prize
// and the lines of their calendars' error boxes.
#pragma once
#include <cstdint>

#include "code/comp/nations/nation_league.h"

struct BRA_NAT_DIVISION {
  const NATION_LEAGUE_PROFILE& profile;
  int32_t final_prize;  // the play-off final's winner
  int16_t league_line, playoff_line;
};

// The profile the national divisions share (28 clubs, a single round robin, four up and four down,
// the play-off of places 1, 4, 2 and 3) with the source and league flags given; the lines are the
// caller's.
NATION_LEAGUE_PROFILE bra_nat_profile(const char* source, uint16_t league_flags);
