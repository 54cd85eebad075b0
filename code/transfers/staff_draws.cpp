// The staff search's places that end in a draw nobody passes and those the continent rule passes
// over, told from the window's copies of the facts (see staff_draws.h).
#include "code/transfers/staff_draws.h"

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

void staff_nation_row(const CLUB* club, const int8_t* permits, std::vector<uint8_t>& row) {
  const size_t nations = static_cast<size_t>(db_nation_count);
  row.assign(nations + 1, 0);
  const NATION* home = club->nation;
  for (size_t n = 0; n < nations; ++n) {
    const NATION& nation = db_nations[n];
    uint8_t bits = 0;
    if (&nation != home) bits |= STAFF_NATION_ABROAD;
    if (!permits || !permits[n]) bits |= STAFF_NATION_NO_PERMIT;
    if (nation.field_117 == home->field_117) bits |= STAFF_NATION_CONTINENT;
    row[n + 1] = bits;
  }
  row[0] = STAFF_NATION_ABROAD;  // no club's nation: not the club's, on no continent
}


STAFF_PLACE staff_place(const STAFF_DRAW_TEST& t, const POOL_FACTS& place, const CANDIDATE_MARKET& market) {
  return staff_place_of(t, place, market);
}

int staff_full_visits(const STAFF_DRAW_TEST& t, const POOL_FACTS* facts, const CANDIDATE_MARKET* market,
                      std::vector<int32_t>& visits, int count, std::vector<int32_t>& draws_before,
                      int32_t* draws_after) {
  if (draws_before.size() < static_cast<size_t>(count)) draws_before.resize(static_cast<size_t>(count));
  int32_t* visit = visits.data();
  int32_t* before = draws_before.data();
  int kept = 0;
  int32_t draws = 0;
  // Kept places are written over the list in place (never ahead of the one read), and every place
  // is written with the count moved on only for one kept: no branch to mispredict.
  for (int i = 0; i < count; ++i) {
    const int32_t at = visit[i];
    const STAFF_PLACE look = staff_place_of(t, facts[at], market[at]);
    const bool full = look == STAFF_PLACE_FULL;
    visit[kept] = at;
    before[kept] = draws;
    draws = full ? 0 : draws + (look == STAFF_PLACE_DRAW_ONLY ? 1 : 0);
    kept += full ? 1 : 0;
  }
  *draws_after = draws;
  return kept;
}
