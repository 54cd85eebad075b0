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

// Worked out without branches, as staff_full_visits asks it of every place in a row. A place is
// passed over when the continent rule does so, and ends in one draw nobody passes when he is not
// known, is 23 or over, the club is not his, nobody targets him, no move or future transfer of his
// waits, he needs no work permit and even his best reputation is below the least mark.
namespace {

[[gnu::always_inline]] inline STAFF_PLACE place_of(const STAFF_DRAW_TEST& t, const POOL_FACTS& place, const CANDIDATE_MARKET& market) {
  const CANDIDATE_FACTS& f = place.facts;
  const bool plain = (f.flags & (CANDIDATE_READ_RECORD | CANDIDATE_NO_STAFF | CANDIDATE_CAPPED)) == 0 && f.nation >= 0;
  const uint8_t nation = t.nations[plain ? f.nation + 1 : 0];
  const uint8_t club_nation = t.nations[plain ? f.club_nation + 1 : 0];
  const bool abroad = (nation & club_nation & STAFF_NATION_ABROAD) != 0;
  const bool unknown = plain && abroad && !known_in_width(place.person, t.club, t.width, t.width_mark);
  const bool same_continent = (nation & STAFF_NATION_CONTINENT) != 0;
  const bool club_on_continent = (club_nation & STAFF_NATION_CONTINENT) != 0;
  const bool passed = unknown && !same_continent && (!t.far_known || (!t.far_open && !club_on_continent));
  const bool his_own = market.club == t.club || market.main_club == t.club || place.person == t.dropped;
  const bool waiting = (market.state & (CANDIDATE_INTEREST | CANDIDATE_PENDING_MOVE | CANDIDATE_FUTURE_TRANSFER)) != 0;
  const bool no_permit = (nation & STAFF_NATION_NO_PERMIT) != 0;
  const bool draw_only = unknown && !passed && f.age >= 23 && !his_own && !waiting && no_permit &&
                         market.staff_best < STAFF_DRAW_LEAST;
  return passed ? STAFF_PLACE_PASS : draw_only ? STAFF_PLACE_DRAW_ONLY : STAFF_PLACE_FULL;
}

}  // namespace

STAFF_PLACE staff_place(const STAFF_DRAW_TEST& t, const POOL_FACTS& place, const CANDIDATE_MARKET& market) {
  return place_of(t, place, market);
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
    const STAFF_PLACE look = place_of(t, facts[at], market[at]);
    const bool full = look == STAFF_PLACE_FULL;
    visit[kept] = at;
    before[kept] = draws;
    draws = full ? 0 : draws + (look == STAFF_PLACE_DRAW_ONLY ? 1 : 0);
    kept += full ? 1 : 0;
  }
  *draws_after = draws;
  return kept;
}
