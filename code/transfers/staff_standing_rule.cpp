// The staff rating's standing rule from a window's facts: the club's row of the nations.
#include "code/transfers/staff_standing_rule.h"

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"

bool STAFF_STANDING_RULE::his_club_below(int32_t club) {
  const CLUB* c = market::club_of(club);
  return c && c->reputation <= 6749;
}

STAFF_STANDING_RULE staff_standing_rule(const CLUB& club, const uint8_t* nations, std::vector<uint8_t>& row) {
  STAFF_STANDING_RULE r;
  if (!nations || club.reputation <= 4750 || !db_nations || club.nation < db_nations ||
      club.nation >= db_nations + db_nation_count)
    return r;
  const int standing = club.nation->standing;
  row.assign(static_cast<size_t>(db_nation_count) + 1, 0);
  // His club's nation none counts as the least standing.
  row[0] = standing > -128 ? STANDING_BELOW : 0;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (db_nations[n].standing >= standing) continue;
    row[static_cast<size_t>(n) + 1] = (nations[n + 1] & NATION_ALWAYS_FOREIGN) ? STANDING_BELOW | STANDING_FOREIGN_BELOW
                                                                               : STANDING_BELOW;
  }
  r.row = row.data();
  r.home = static_cast<int16_t>(club.nation - db_nations);
  return r;
}
