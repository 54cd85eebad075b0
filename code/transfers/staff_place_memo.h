// What each place of a window's copy of the staff table comes to in one club's staff searches
// (staff_place: looked at in full, passed over, or one draw nobody passes), kept from one search
// of the club to its next (a club's staff needs are searched one after another), from the parts
// of its test that the clubs of one nation share: a place is worked out the first time a search's
// pay bar leaves it, and again after its facts or market facts
// changed (the copy's writers tell the memo). A search with another test (another club, nation row,
// width, dropped person or reputation), or over another copy, starts afresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/transfers/staff_draw_test.h"
#include "code/transfers/staff_pay_bar_index.h"
#include "code/transfers/staff_place_parts.h"

struct CANDIDATE_MARKET;
struct POOL_FACTS;

// How a search looks at a place it looks at in full, when the memo holds it: it does not (the
// search works the look out), he is known (to be rated), or he is to be drawn for.
enum STAFF_HELD { STAFF_HELD_NONE, STAFF_HELD_KNOWN, STAFF_HELD_DRAW };

class STAFF_PLACE_MEMO {
 public:
  // The places of the copy (its `facts` and `market`, `count` places, built as copy number `copy`)
  // whose key is below the pay bar, looked at by a search with the test: those to be looked at in
  // full into `visits` in order, with the draws nobody passes just before each into `draws_before`
  // and after the last into `draws_after` (as staff_pool_visits and then staff_full_visits give
  // them). The number of places kept.
  int visits(const STAFF_DRAW_TEST& test, uint32_t copy, const POOL_FACTS* facts, const CANDIDATE_MARKET* market,
             const int32_t* keys, int count, int32_t pay_bar, std::vector<int32_t>& visits,
             std::vector<int32_t>& draws_before, int32_t* draws_after);
  // How the last search's test looks at the place, if one of its visits (a STAFF_HELD): held for a
  // settled place (see STAFF_PART_SETTLED) that is not the club's own nor unknown and under 23.
  int held(int place) const {
    const size_t word = static_cast<size_t>(place) / 64;
    const uint64_t bit = uint64_t{1} << (place % 64);
    if (!(known_[word] & held_[word] & bit)) return STAFF_HELD_NONE;
    return held_draw_[word] & bit ? STAFF_HELD_DRAW : STAFF_HELD_KNOWN;
  }
  // The place's facts or market facts changed: it is worked out again when next asked.
  void place_changed(int place) {
    if (place >= 0 && place < count_) known_[static_cast<size_t>(place) / 64] &= ~(uint64_t{1} << (place % 64));
    parts_.place_changed(place);
    bars_.place_changed(place);
  }
  // Forgets every place.
  void forget() {
    forget_searches();
    bars_.forget();
  }
  // Forgets what the searches kept of the places, not the order of the copy's keys (which follows
  // the copy's writers as the copy does).
  void forget_searches() {
    kept_ = false;
    parts_.forget();
  }
  // A checking run: what every place kept, and every part kept in any nation row, comes to now
  // from the copy, ending the run on a difference.
  void check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const;

 private:
  // Whether the kept places answer a search with the test over the copy.
  bool holds(const STAFF_DRAW_TEST& test, uint32_t copy, int count) const;
  void begin(const STAFF_DRAW_TEST& test, uint32_t copy, int count);
  // Works out what the places below the bar not known yet come to for the club, from their parts
  // in the nation row's `parts` (worked out first where not known yet).
  void work_out(STAFF_PLACE_PARTS::ROWS& parts, const POOL_FACTS* facts, const CANDIDATE_MARKET* market);
  // What the kept place comes to (a STAFF_PLACE).
  int kept_place(size_t place) const;

  bool kept_ = false;
  STAFF_DRAW_TEST test_;         // its nation row pointing into nations_
  std::vector<uint8_t> nations_;  // the test's nation row, as it was
  uint32_t copy_ = 0;
  int count_ = 0;
  // The places as bits (a place's bit i % 64 of word i / 64): those worked out, and of them those
  // looked at in full and those that end in a draw nobody passes (the rest are passed over); of
  // those looked at in full, those whose look is held and of them those to be drawn for.
  std::vector<uint64_t> known_, full_, draws_, held_, held_draw_;
  STAFF_PLACE_PARTS parts_;      // the club-independent parts of the places' tests, for every club
  STAFF_PAY_BAR_INDEX bars_;     // the copy's places below a pay bar, for every club
  std::vector<uint64_t> under_;  // a search's places below its bar, a bit a place
};
