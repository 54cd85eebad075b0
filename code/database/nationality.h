#pragma once
// Nationality rules and club ties: EU nationals, foreign players, the Basque clubs, the Oceania
// groups, how well one person knows another's reputation, and the reserve clubs of Spain, Germany
// and Portugal that play as separate clubs, linked to their main clubs.
#include <cstdint>
#include <initializer_list>

#include "code/database/db_world_records.h"

struct CLUB;
struct STAFF;

// Whether the record's id is one of the named indexes (an index holding -1 matches nothing).
// Built into each test as a plain loop, unrolled: the lists hold one to a few dozen indexes, and
// the tests are asked millions of times.
inline bool record_id_is(int32_t id, std::initializer_list<int32_t> indexes) {
  if (id < 0) return false;
#pragma GCC unroll 8
  for (const int32_t index : indexes)
    if (index == id) return true;
  return false;
}

// Whether the nation is one of the named indexes (false without a nation).
inline bool nation_is(const NATION* nation, std::initializer_list<int32_t> indexes) {
  return nation && record_id_is(nation->id, indexes);
}

// Whether the person counts as an EU national (for the nation when given): his nation or his
// second nation is in the EU, or he is Swiss; for Germany anyone from Europe, for Italy anyone,
// for Denmark also Icelanders, Norwegians and Liechtensteiners.
bool staff_is_eu_national(const STAFF* person, const NATION* nation);
// The club has a nation and that nation is in the EU.
bool club_in_eu_nation(const CLUB* club);
// The club is one of the Basque clubs of Spain.
bool club_is_basque(const CLUB* club);
// The two groups in which the Oceania competitions split the region's entrants.
bool nation_in_oceania_set_a(const NATION* nation);
bool nation_in_oceania_set_b(const NATION* nation);
// Whether the person counts as foreign in the nation's league; with exceptions the home nations
// of the British Isles, Australia and New Zealand, Ukrainians in Italy and pre-1998 contracts in
// Portugal are not foreign.
bool staff_is_foreign(const STAFF* person, const NATION* nation, bool with_exceptions);
// Whether everyone of nation `his` with no second nation is foreign in the nation's league,
// exceptions and all, whatever his contracts (false where a contract could keep him at home, and
// for no nation of his).
bool nation_always_foreign(const NATION* his, const NATION* nation);

// A viewer's side of staff_relation, read from his records once for a run of subjects (a search
// that sees every candidate through one manager's eyes): his club and its nation, his nations,
// whether he is a human manager and his side of the foreign test's exceptions. It answers as his
// records did when it was made; make it again after any of them changes.
class STAFF_VIEWER {
 public:
  explicit STAFF_VIEWER(const STAFF* person);
  const STAFF* person() const { return person_; }
  const CLUB* club() const { return club_; }
  const NATION* club_nation() const { return club_nation_; }
  int club_reputation() const { return club_reputation_; }
  bool human_manager() const { return human_manager_; }
  // staff_is_foreign(person, nation, true): the exceptions are asked only of one they may apply to.
  bool foreign_to(const NATION* nation) const {
    if (!nation || !person_) return true;
    if (nation == nation_ || nation == second_nation_) return false;
    return !excepted_ || !at_home_by_exception(nation);
  }
  // His side of the foreign test's exceptions, kept (the test asks it before the nation's side).
  static constexpr bool kept() { return true; }
  bool british() const { return british_; }
  bool australasian() const { return australasian_; }
  bool ukrainian() const { return ukrainian_; }
  bool home_in_portugal() const;  // asked of his contract the first time a search needs it
  // Whether staff_relation answers for this side as for the other whatever the subject: the same
  // club, nations and standing as a human manager, and no contract of either asked (an EU national).
  bool ties_as(const STAFF_VIEWER& other) const;

 private:
  bool at_home_by_exception(const NATION* nation) const;

  const STAFF* person_;
  const CLUB* club_;
  const NATION* club_nation_;
  const NATION* nation_;
  const NATION* second_nation_;
  int club_reputation_;
  bool human_manager_;
  bool british_;
  bool australasian_;
  bool ukrainian_;
  bool not_eu_;    // no EU national: an early contract may keep him at home in Portugal
  bool excepted_;  // an exception may apply: British, Australasian, Ukrainian, or no EU national (Portugal)
  mutable int8_t portugal_ = -1;  // -1 not asked yet
};

// How a viewer is connected to the subject: 0 same club or clubs of one nation, 2 at home in the
// subject's nation, 3 at home in the nation of the subject's club or the subject is famous enough,
// 4 no tie (also without a viewer).
int staff_relation(const STAFF* subject, const STAFF* viewer);
int staff_relation(const STAFF* subject, const STAFF_VIEWER& viewer);
// The subject's reputation as the viewer sees it, from his non-playing or playing record.
int16_t staff_reputation_seen_by(const STAFF* subject, const STAFF* viewer, bool non_player);
int16_t staff_reputation_seen_by(const STAFF* subject, const STAFF_VIEWER& viewer, bool non_player);

// The partner of a club of a linked main and reserve pair, or null. `main_out` (may be null)
// receives 1 when the club is the main club (the result is its reserve club), 0 when it is the
// reserve club. With `check_flag` a club whose linked_club_flag is 0 has no partner. A club whose
// partner is missing from the database has its flag cleared.
CLUB* club_linked_club(const CLUB* club, int* main_out, bool check_flag);
// New-game step: sets each club's linked_club_flag and cuts each pair's squad to 48 people,
// weakest first, keeping at least two goalkeepers.
void link_reserve_clubs();
// True when the side keeps its second squad (reserves, B squad) inside its own squad places, told
// apart by the squad flags.
bool club_passes_nation_rule(const CLUB* club);
