#pragma once
// The club tests England's classes share (the walk itself is nation_clubs_where): the Football
// League, the conference and the non-league divisions.
#include "code/comp/nations/nation_clubs.h"

// Whether the division is one of the four Football League divisions, the conference or the
// catch-all lower division.
bool england_league_or_catch_all(const CLUB_COMP* division);
// A non-league club of the nation: its division is set and is none of those above.
bool england_non_league(const CLUB& club, const NATION* nation);
// The club's division is the record of the named index.
bool england_in_division(const CLUB* club, int32_t index);
