#pragma once
// The club walk every nation's classes share: the clubs of the club table that pass a test, in
// table order (the order in which a division picks and lists its clubs); and the latitude of a
// club's ground, by which several nations split their divisions.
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

// The latitude (the city's first coordinate) of the club's ground, or `missing` for a club without
// a ground in a known city.
inline double nation_ground_latitude(const CLUB* club, double missing) {
  const STADIUM* ground = club ? club->stadium : nullptr;
  return ground && ground->city ? ground->city->coord1 : missing;
}
