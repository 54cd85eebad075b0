// A club's staff searches in a window share what each place of the staff table's copy comes to
// (see staff_place_memo.h).
#include "code/transfers/staff_place_memo.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_draws.h"
#include "platform/cpu_clones.h"

namespace {

bool same_test(const STAFF_DRAW_TEST& a, const STAFF_DRAW_TEST& b) {
  return a.club == b.club && a.dropped == b.dropped && a.width == b.width && a.width_mark == b.width_mark &&
         a.far_known == b.far_known && a.far_open == b.far_open;
}

size_t nation_row_size() { return static_cast<size_t>(std::max(db_nation_count, 0)) + 1; }

// Of the word's places in `places` (the word `word` of the copy's places), those whom the club's
// width knows directly.
uint64_t width_known(const STAFF_DRAW_TEST& t, size_t word, uint64_t places, const POOL_FACTS* facts) {
  uint64_t known = 0;
  for (uint64_t bits = places; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    known |= known_in_width(facts[i].person, t.club, t.width, t.width_mark) ? bits & -bits : 0;
  }
  return known;
}

// Of the word's places in `places`, those who are the club's own (at it, or under a main contract
// with it) or the person the search passes over.
uint64_t his_own(const STAFF_DRAW_TEST& t, size_t word, uint64_t places, const POOL_FACTS* facts,
                 const CANDIDATE_MARKET* market) {
  uint64_t own = 0;
  for (uint64_t bits = places; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    const bool his = market[i].club == t.club || market[i].main_club == t.club || facts[i].person == t.dropped;
    own |= his ? bits & -bits : 0;
  }
  return own;
}

// The places below the bar (`under`, `words` words of a bit a place) looked at in full (`full`), in
// order, into `visit`, each with the draws nobody passes (`draws`) since the one before it into
// `before`, a word at a time: the draws are counted from the word's draw bits. The number of places;
// the draws after the last into `draws_after`.
KZ_POPCOUNT_CLONES int full_places(const uint64_t* under, const uint64_t* full, const uint64_t* draws, size_t words,
                                   int32_t* visit, int32_t* before, int32_t* draws_after) {
  int kept = 0;
  int32_t waiting = 0;
  for (size_t word = 0; word < words; ++word) {
    uint64_t drawn = under[word] & draws[word];
    for (uint64_t bits = under[word] & full[word]; bits != 0; bits &= bits - 1) {
      const uint64_t below = (bits & -bits) - 1;
      visit[kept] = static_cast<int32_t>(word * 64) + std::countr_zero(bits);
      before[kept++] = waiting + std::popcount(drawn & below);
      drawn &= ~below;
      waiting = 0;
    }
    waiting += std::popcount(drawn);
  }
  *draws_after = waiting;
  return kept;
}

}  // namespace

bool STAFF_PLACE_MEMO::holds(const STAFF_DRAW_TEST& test, uint32_t copy, int count) const {
  return kept_ && copy == copy_ && count == count_ && same_test(test, test_) &&
         nations_.size() == nation_row_size() && std::memcmp(test.nations, nations_.data(), nations_.size()) == 0;
}

void STAFF_PLACE_MEMO::begin(const STAFF_DRAW_TEST& test, uint32_t copy, int count) {
  nations_.assign(test.nations, test.nations + nation_row_size());
  test_ = test;
  test_.nations = nations_.data();
  copy_ = copy;
  count_ = std::max(count, 0);
  const size_t words = (static_cast<size_t>(count_) + 63) / 64;
  known_.assign(words, 0);
  full_.assign(words, 0);
  draws_.assign(words, 0);
  held_.assign(words, 0);
  held_draw_.assign(words, 0);
  kept_ = true;
}

void STAFF_PLACE_MEMO::work_out(STAFF_PLACE_PARTS::ROWS& parts, const POOL_FACTS* facts, const CANDIDATE_MARKET* market) {
  // The test is held apart from the rows written, so that no write to a row makes it be read again.
  const STAFF_DRAW_TEST test = test_;
  for (size_t word = 0; word < under_.size(); ++word) {
    const uint64_t todo = under_[word] & ~known_[word];
    if (todo == 0) continue;
    parts_.work_out(parts, test.nations, word, todo, facts, market);
    // A word of places at a time: one who may be unknown and whom the width does not know is passed
    // over by the continent rule when he is from another continent and the club knows nobody from
    // there, or only those at clubs on its continent and his is not; one the work-permit rule bars
    // is passed over unless he is such an unknown under 23; one not passed over who would be drawn
    // for in vain ends in that draw unless he is the club's own; every other place is looked at in
    // full. Of those, a settled one who is not the club's own and not unknown under 23 is known
    // (to be rated) or, unknown, to be drawn for; the look at every other is left to the search.
    // (Whether a place the work-permit rule bars is unknown is never asked: he is passed over.)
    const uint64_t may = todo & parts.may_be_unknown[word] & ~parts.barred[word];
    const uint64_t unknown = may & ~width_known(test, word, may, facts);
    const uint64_t far = unknown & ~parts.on_continent[word];
    const uint64_t barred = todo & (parts.barred[word] | (parts.barred_young[word] & ~unknown));
    const uint64_t passed =
        barred | (!test.far_known ? far : test.far_open ? 0 : far & ~parts.club_on_continent[word]);
    // The places drawn for in vain are settled ones too.
    const uint64_t plain_look = todo & ~passed & parts.settled[word] & ~(unknown & parts.young[word]);
    const uint64_t own = his_own(test, word, plain_look, facts, market);
    const uint64_t drawn = unknown & ~passed & parts.drawn_in_vain[word] & ~own;
    const uint64_t full = todo & ~passed & ~drawn;
    const uint64_t held = full & plain_look & ~own;
    full_[word] = (full_[word] & ~todo) | full;
    draws_[word] = (draws_[word] & ~todo) | drawn;
    held_[word] = (held_[word] & ~todo) | held;
    held_draw_[word] = (held_draw_[word] & ~todo) | (held & unknown);
    known_[word] |= todo;
  }
}

int STAFF_PLACE_MEMO::kept_place(size_t place) const {
  const uint64_t bit = uint64_t{1} << (place % 64);
  return full_[place / 64] & bit ? STAFF_PLACE_FULL : draws_[place / 64] & bit ? STAFF_PLACE_DRAW_ONLY : STAFF_PLACE_PASS;
}

int STAFF_PLACE_MEMO::visits(const STAFF_DRAW_TEST& test, uint32_t copy, const POOL_FACTS* facts,
                             const CANDIDATE_MARKET* market, const int32_t* keys, int count, int32_t pay_bar,
                             std::vector<int32_t>& visits, std::vector<int32_t>& draws_before, int32_t* draws_after) {
  if (!holds(test, copy, count)) begin(test, copy, count);
  if (visits.size() < static_cast<size_t>(count)) visits.resize(static_cast<size_t>(count));
  if (draws_before.size() < static_cast<size_t>(count)) draws_before.resize(static_cast<size_t>(count));
  bars_.hold(copy, keys, count);
  bars_.under(keys, pay_bar, under_);
  work_out(parts_.rows(test_.nations, nations_.size(), copy, count), facts, market);
  return full_places(under_.data(), full_.data(), draws_.data(), under_.size(), visits.data(), draws_before.data(),
                     draws_after);
}

void STAFF_PLACE_MEMO::check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const {
  parts_.check(facts, market);
  if (!kept_) return;
  for (size_t i = 0; i < static_cast<size_t>(count_); ++i) {
    if (!(known_[i / 64] & (uint64_t{1} << (i % 64)))) continue;
    const STAFF_PLACE now = staff_place(test_, facts[i], market[i]);
    if (static_cast<int>(now) == kept_place(i)) continue;
    std::fprintf(stderr, "place %zu of the staff copy kept as %d for club %d comes to %d now\n", i, kept_place(i),
                 test_.club, now);
    std::abort();
  }
}
