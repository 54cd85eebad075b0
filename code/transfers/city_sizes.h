// The size of the city of each club's ground, as a club's city term reads it, kept by the club's
// place in the club table beside the ground it was read for: the valuations of many clubs then
// read one small table in place of each ground's and city's record. A club that moved to another
// ground reads its records again, and a new allocation of the tables forgets every size. With
// KZ_CHECK_INTEREST set, each kept size is read from the records as well and the run ends on a
// difference.
#pragma once

struct CLUB;

namespace rating {

// The size byte of the city of the club's ground; -1 without a ground or without a city.
int club_city_size(const CLUB& club);

}  // namespace rating
