// A window's staff search tells apart, from its copies of the facts and without reading a record,
// the places it looks at that end in one reputation draw nobody can pass and those the continent
// rule passes over, so that the walk moves the random sequence on for a run of such draws at once
// and looks in full only at the rest.
#pragma once
#include <cstdint>
#include <vector>

#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draw_test.h"

struct CLUB;

// Whether the candidate is one the club knows directly, (id + club id) a multiple of the width: one
// multiply in place of a division (`width_mark` is UINT64_MAX / width + 1), exact for any sum below
// 2^32 and a width of 2 or more.
inline bool known_in_width(int32_t id, int32_t club, int32_t width, uint64_t width_mark) {
  const int64_t n = int64_t{id} + club;
  if (n < 0 || n > UINT32_MAX || width < 2) return n % width == 0;
  return static_cast<uint64_t>(n) * width_mark <= width_mark - 1;
}

// The least mark of a staff search's reputation draw: a candidate whose best reputation is below
// it never passes the draw.
constexpr int STAFF_DRAW_LEAST = 3250;

// What a place of the staff table comes to in a search, from the facts alone.
enum STAFF_PLACE { STAFF_PLACE_FULL, STAFF_PLACE_PASS, STAFF_PLACE_DRAW_ONLY };

constexpr uint8_t STAFF_NATION_ABROAD = 0x01;     // not the club's nation
constexpr uint8_t STAFF_NATION_NO_PERMIT = 0x02;  // its people need no work permit at the club by the rules
constexpr uint8_t STAFF_NATION_CONTINENT = 0x04;  // on the club's continent

// The bits of every nation for the club, into `row` (the nations and one place before them for
// none); `permits` is the club's row of permit_row, null for none.
void staff_nation_row(const CLUB* club, const int8_t* permits, std::vector<uint8_t>& row);

// The work-permit rule bars a plain place from the search when his nation (his row byte) is not
// the club's and its people need a permit there, unless he has a second nation or a national job
// (the flags of his facts that free him of it).
[[gnu::always_inline]] inline bool staff_nation_needs_permit(uint8_t nation) {
  return (nation & (STAFF_NATION_ABROAD | STAFF_NATION_NO_PERMIT)) == STAFF_NATION_ABROAD;
}
constexpr uint8_t STAFF_PERMIT_FREED = CANDIDATE_SECOND_NATION | CANDIDATE_NATIONAL_SIDE;

// Worked out without branches, as staff_full_visits asks it of every place in a row. A place is
// passed over when the continent rule does so, or when the work-permit rule bars him and he is not
// one unknown under 23 (whose record the search reads); it ends in one draw nobody passes when he
// is not known, is 23 or over, the club is not his, nobody targets him, no move or future transfer
// of his waits, he needs no work permit and even his best reputation is below the least mark.
[[gnu::always_inline]] inline STAFF_PLACE staff_place_of(const STAFF_DRAW_TEST& t, const POOL_FACTS& place, const CANDIDATE_MARKET& market) {
  const CANDIDATE_FACTS& f = place.facts;
  const bool plain = (f.flags & (CANDIDATE_READ_RECORD | CANDIDATE_NO_STAFF | CANDIDATE_CAPPED)) == 0 && f.nation >= 0;
  const uint8_t nation = t.nations[plain ? f.nation + 1 : 0];
  const uint8_t club_nation = t.nations[plain ? f.club_nation + 1 : 0];
  const bool abroad = (nation & club_nation & STAFF_NATION_ABROAD) != 0;
  const bool unknown = plain && abroad && !known_in_width(place.person, t.club, t.width, t.width_mark);
  const bool same_continent = (nation & STAFF_NATION_CONTINENT) != 0;
  const bool club_on_continent = (club_nation & STAFF_NATION_CONTINENT) != 0;
  const bool barred =
      plain && staff_nation_needs_permit(nation) && !(f.flags & STAFF_PERMIT_FREED) && !(unknown && f.age < 23);
  const bool passed = barred || (unknown && !same_continent && (!t.far_known || (!t.far_open && !club_on_continent)));
  const bool his_own = market.club == t.club || market.main_club == t.club || place.person == t.dropped;
  const bool waiting = (market.state & (CANDIDATE_INTEREST | CANDIDATE_PENDING_MOVE | CANDIDATE_FUTURE_TRANSFER)) != 0;
  const bool no_permit = (nation & STAFF_NATION_NO_PERMIT) != 0;
  const bool draw_only = unknown && !passed && f.age >= 23 && !his_own && !waiting && no_permit &&
                         market.staff_best < STAFF_DRAW_LEAST;
  return passed ? STAFF_PLACE_PASS : draw_only ? STAFF_PLACE_DRAW_ONLY : STAFF_PLACE_FULL;
}

// The parts of staff_place_of that do not depend on the searching club, only on its nation row: a
// place that may be unknown (plain, and he and his club abroad), on the club's continent, whose
// club is on it, who would be drawn for in vain if unknown (23 or over, nobody targets him, no
// move or future transfer of his waits, he needs no work permit, his best below the least mark),
// one the work-permit rule bars (plain), 23 or over or under it, one settled (plain, nobody
// targets him, no move or future transfer of his waits, he needs no work permit: the facts tell
// how a search looks at him unless he is the club's own or unknown and under 23), and one under 23.
constexpr uint8_t STAFF_PART_MAY_BE_UNKNOWN = 0x01;
constexpr uint8_t STAFF_PART_ON_CONTINENT = 0x02;
constexpr uint8_t STAFF_PART_CLUB_ON_CONTINENT = 0x04;
constexpr uint8_t STAFF_PART_DRAWN_IN_VAIN = 0x08;
constexpr uint8_t STAFF_PART_BARRED = 0x10;
constexpr uint8_t STAFF_PART_BARRED_YOUNG = 0x20;
constexpr uint8_t STAFF_PART_SETTLED = 0x40;
constexpr uint8_t STAFF_PART_YOUNG = 0x80;

[[gnu::always_inline]] inline uint8_t staff_place_parts(const uint8_t* nations, const POOL_FACTS& place,
                                                        const CANDIDATE_MARKET& market) {
  const CANDIDATE_FACTS& f = place.facts;
  const bool plain = (f.flags & (CANDIDATE_READ_RECORD | CANDIDATE_NO_STAFF | CANDIDATE_CAPPED)) == 0 && f.nation >= 0;
  const uint8_t nation = nations[plain ? f.nation + 1 : 0];
  const uint8_t club_nation = nations[plain ? f.club_nation + 1 : 0];
  const bool waiting = (market.state & (CANDIDATE_INTEREST | CANDIDATE_PENDING_MOVE | CANDIDATE_FUTURE_TRANSFER)) != 0;
  const bool in_vain = f.age >= 23 && !waiting && (nation & STAFF_NATION_NO_PERMIT) != 0 &&
                       market.staff_best < STAFF_DRAW_LEAST;
  const bool barred = plain && staff_nation_needs_permit(nation) && !(f.flags & STAFF_PERMIT_FREED);
  const bool settled = plain && !waiting && (nation & STAFF_NATION_NO_PERMIT) != 0;
  return static_cast<uint8_t>((plain && (nation & club_nation & STAFF_NATION_ABROAD) ? STAFF_PART_MAY_BE_UNKNOWN : 0) |
                              (nation & STAFF_NATION_CONTINENT ? STAFF_PART_ON_CONTINENT : 0) |
                              (club_nation & STAFF_NATION_CONTINENT ? STAFF_PART_CLUB_ON_CONTINENT : 0) |
                              (in_vain ? STAFF_PART_DRAWN_IN_VAIN : 0) |
                              (barred ? (f.age < 23 ? STAFF_PART_BARRED_YOUNG : STAFF_PART_BARRED) : 0) |
                              (settled ? STAFF_PART_SETTLED : 0) | (f.age < 23 ? STAFF_PART_YOUNG : 0));
}

// What the place with the facts and market facts comes to for the test.
STAFF_PLACE staff_place(const STAFF_DRAW_TEST& t, const POOL_FACTS& place, const CANDIDATE_MARKET& market);

// Of the `count` places in `visits` (in order), keeps in order those to be looked at in full and,
// into `draws_before`, the draws nobody passes between each and the one kept before it. The number
// kept; the draws after the last kept into `draws_after`.
int staff_full_visits(const STAFF_DRAW_TEST& t, const POOL_FACTS* facts, const CANDIDATE_MARKET* market,
                      std::vector<int32_t>& visits, int count, std::vector<int32_t>& draws_before,
                      int32_t* draws_after);
