// The plain tests a window's player search puts to the places of its copy of a table's facts, and
// the scan that asks them of every place up to the budget's end without reading a record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/transfers/scan_lists.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draws.h"

// The bits of a nation in a search's marks row (by nation index + 1, 0 for none), apart from the
// bits of the facts' flags but the one of CANDIDATE_CAPPED, which SCAN_HOME shares.
constexpr uint8_t SCAN_HOME = 0x01;      // the searching club's nation
constexpr uint8_t SCAN_FAR = 0x08;       // another continent's, and the continent rule applies to the search
constexpr uint8_t SCAN_CLUB_FAR = 0x10;  // a club of it is off the continent for the rule (any club, below 2,750)
static_assert(SCAN_HOME == CANDIDATE_CAPPED && ((SCAN_FAR | SCAN_CLUB_FAR) & (CANDIDATE_NO_PLAYER | CANDIDATE_READ_RECORD)) == 0,
              "one bit tells a place at home by his nation or capped, and no mark is read as another flag");

// What the plain tests ask of the searching club and its need.
struct PLAIN_SCAN {
  const uint8_t* marks = nullptr;  // the marks row
  int32_t club = 0;                // the club's id, its search_width and the width's multiply (known_in_width)
  int32_t width = 2;
  uint64_t width_mark = 0;
  int16_t bar = 0;        // the world reputation by which the club knows a player away from home
  int16_t home = -1;      // the club's nation index (its place in the marks row less 1), -1 none
  uint8_t age_limit = 0;  // the oldest the need takes (255: any age)
};

// The marks row of a club (its nation_row, `nations` nations), for a search with the continent
// rule `far_rule` (every club abroad off the continent: `far_all`), into `marks`.
void plain_scan_marks(const uint8_t* nation_row, int nations, int16_t home, bool far_rule, bool far_all,
                      std::vector<uint8_t>& marks);

// Whether the place is in the club's width: known_in_width, with one multiply for the people of an
// id of 0 or more that a scan meets.
[[gnu::always_inline]] inline bool scan_in_width(const PLAIN_SCAN& t, int32_t id) {
  if (id < 0 || t.club < 0 || t.width < 2) return known_in_width(id, t.club, t.width, t.width_mark);
  return (static_cast<uint64_t>(static_cast<uint32_t>(id)) + static_cast<uint32_t>(t.club)) * t.width_mark <
         t.width_mark;
}

// Whether the plain tests leave the place to be looked at: his facts say his record is to be read,
// or he is in the need and known, at home (capped, of the club's nation or at a club of it, in the
// width) or away with the bar's reputation and not passed over by the continent rule. The tests go
// in the order that passes most places over soonest, as the scan asks them of every place in a row.
[[gnu::always_inline]] inline bool plain_keeps(const PLAIN_SCAN& t, int32_t id, const CANDIDATE_FACTS& f) {
  const unsigned flags = f.flags;
  if (flags & CANDIDATE_READ_RECORD) return true;
  if ((flags & CANDIDATE_NO_PLAYER) || f.age > t.age_limit) return false;
  const unsigned nation = t.marks[f.nation + 1], club_nation = t.marks[f.club_nation + 1];
  if ((nation | club_nation | flags) & SCAN_HOME) return true;
  if (scan_in_width(t, id)) return true;
  return f.world >= t.bar && !((nation & SCAN_FAR) && (club_nation & SCAN_CLUB_FAR));
}

// The places [0, end) of `places` that the plain tests leave, or whose person moved in the window
// (`moved`: the window's moved_bits, `words` of them, none when nobody moved), their indexes in
// order into `kept` (room for `end` of them: a place may be written before it is passed over);
// returns their count. `lists`: those `places` keep (null: none), by which the scan asks the tests
// only of the places listed for the club's bar and nation and of those in its width.
int plain_scan(const PLAIN_SCAN& scan, const PLAIN_SCAN_LISTS* lists, const uint64_t* moved, size_t words,
               const POOL_FACTS* places, int end, int32_t* kept);
