// What each place of a window's copy of the staff table comes to in one club's staff searches
// (staff_place: looked at in full, passed over, or one draw nobody passes), kept from one search
// of the club to its next (a club's staff needs are searched one after another), from the parts
// of its test that the clubs of one nation share (kept for the copy's life, across windows): a
// place is worked out the first time a search's pay bar leaves it, and again after its facts or
// market facts changed (the copy's writers tell the memo). A search with another test (another
// club, nation row, width, dropped person or reputation), or over another copy, starts afresh.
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

// The copy's people as one club's staff searches ask for them, kept for the copy's life: the
// places of each person, and of each club's own (at it, or under a main contract with it) as the
// copy's market facts stood when they were put in. The places told changed since are marked, for
// their club to be asked directly; once more than an eighth of the copy is, the clubs' places are
// put in afresh at the next hold.
class STAFF_COPY_PEOPLE {
 public:
  // Puts the copy's places in, when they are not held for it.
  void hold(uint32_t copy, const POOL_FACTS* facts, const CANDIDATE_MARKET* market, int count);
  void place_changed(int place) {
    if (place < 0 || place >= count_) return;
    uint64_t& word = retold_[static_cast<size_t>(place) / 64];
    const uint64_t bit = uint64_t{1} << (place % 64);
    retold_count_ += (word & bit) ? 0 : 1;
    word |= bit;
  }
  void forget() { kept_ = false; }
  // The places told changed since they were put in, a bit a place.
  const uint64_t* retold() const { return retold_.data(); }
  // Sets in `own` (a bit a place) the places of the club's own as put in, and the places of the
  // person (-1 none); false, setting none, when a club id below 0 or the ids the places were not
  // put in by leave that to be asked place by place.
  bool own_places(int32_t club, int32_t person, std::vector<uint64_t>& own) const;
  // Sets in `known` (a bit a place) the places of the people whose id and the club's sum to a
  // multiple of the width; false, setting none, when a club id below 0, a width below 2 or the ids
  // the places were not put in by leave that to be asked place by place. A width below
  // WALKED_WIDTH reads the copy's places split by the remainder of their person's id, split the
  // first time the width is asked for the copy (for the words of places whose people changed since
  // the width was last asked); a wider one walks its people by id.
  bool width_places(int32_t club, int32_t width, std::vector<uint64_t>& known);

  // The width from which the people a width knows are walked by id (a sixteenth of the ids or
  // fewer) rather than read from the places split by remainder.
  static constexpr int32_t WALKED_WIDTH = 16;

 private:
  // The places split by the remainder of their person's id divided by the width (2 to
  // WALKED_WIDTH - 1): the rows of a bit a place of the remainders 0 to width - 1, one after another.
  const uint64_t* split(int32_t width);
  // The new copy's people (its `count` places, in ids_) are put in: the words of places whose
  // people are others than the old copy's at the same places are marked.
  void mark_new_people(size_t count);
  // Puts the places of the `count` entries of `ids` (`per_place` entries a place, each an id up to
  // `most` or -1 for none) into `starts` (by id, and one past the last) and `places`.
  static void put_in(const int32_t* ids, size_t count, size_t per_place, int32_t most, std::vector<int32_t>& starts,
                     std::vector<int32_t>& places);
  static void set_places(const std::vector<int32_t>& starts, const std::vector<int32_t>& places, int64_t id,
                         std::vector<uint64_t>& bits);

  bool kept_ = false;
  uint32_t copy_ = 0;
  int count_ = 0;
  int retold_count_ = 0;
  // Whether the places are put in by person, and by club too: every id 0 or more and not far
  // beyond the places' count.
  bool people_indexed_ = false, indexed_ = false;
  std::vector<int32_t> person_starts_, person_places_, club_starts_, club_places_;
  std::vector<int32_t> persons_;  // each place's person
  bool split_ids_ = false;        // every person's id is one split by remainder (0 to 2^28 - 1)
  // By width: the places split by remainder (see split), made for the copies' people as they were
  // put in the time counted in split_made_; a word of places is split again when its people were
  // put in otherwise since (counted in word_people_, as people_made_ stood). A new copy is most
  // often the old one re-ordered, many of its words holding the same people.
  std::vector<uint64_t> by_remainder_[WALKED_WIDTH];
  uint32_t split_made_[WALKED_WIDTH] = {};
  uint32_t people_made_ = 0;  // the times the people of a new copy were put in
  std::vector<uint32_t> word_people_;
  std::vector<uint64_t> retold_;
  std::vector<int32_t> ids_;  // put_in's scratch
};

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
    people_.place_changed(place);
  }
  // Forgets every place.
  void forget() {
    forget_searches();
    parts_.forget();
    bars_.forget();
    people_.forget();
  }
  // Forgets what the club's searches kept of the places, not the parts the clubs of a nation row
  // share nor the order of the copy's keys (both follow the copy's writers as the copy does).
  void forget_searches() { kept_ = false; }
  // A checking run: what every place kept, and every part kept in any nation row, comes to now
  // from the copy, ending the run on a difference.
  void check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const;

 private:
  // Whether the kept places answer a search with the test over the copy.
  bool holds(const STAFF_DRAW_TEST& test, uint32_t copy, int count) const;
  void begin(const STAFF_DRAW_TEST& test, uint32_t copy, const POOL_FACTS* facts, const CANDIDATE_MARKET* market,
             int count);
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
  // The club's own places as the copy's people were put in, with the dropped person's; and, when
  // the width's people were walked (width_walked_), those it knows.
  std::vector<uint64_t> own_, in_width_;
  bool own_indexed_ = false, width_walked_ = false;
  STAFF_COPY_PEOPLE people_;     // the copy's places by person and by club, for every club
  STAFF_PLACE_PARTS parts_;      // the club-independent parts of the places' tests, for every club
  STAFF_PAY_BAR_INDEX bars_;     // the copy's places below a pay bar, for every club
  std::vector<uint64_t> under_;  // a search's places below its bar, a bit a place
};
