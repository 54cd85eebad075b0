#pragma once
// The club walks England's classes share: the clubs of the club table that pass a test, in table
// order, and the tests of the Football League, the conference and the non-league divisions.
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

// Whether the division is one of the four Football League divisions, the conference or the
// catch-all lower division.
bool england_league_or_catch_all(const CLUB_COMP* division);
// A non-league club of the nation: its division is set and is none of those above.
bool england_non_league(const CLUB& club, const NATION* nation);
// The club's division is the record of the named index.
bool england_in_division(const CLUB* club, int32_t index);

// The clubs (with a nation) that pass the test, in club-table order.
template <typename TEST>
std::vector<CLUB*> england_clubs_where(TEST test) {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].nation && test(db_clubs[i])) clubs.push_back(&db_clubs[i]);
  return clubs;
}
