#pragma once
// The club walk every nation's classes share: the clubs of the club table that pass a test, in
// table order (the order in which a division picks and lists its clubs).
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

// The clubs (with a nation) that pass the test, in club-table order.
template <typename TEST>
std::vector<CLUB*> nation_clubs_where(TEST test) {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].nation && test(db_clubs[i])) clubs.push_back(&db_clubs[i]);
  return clubs;
}
