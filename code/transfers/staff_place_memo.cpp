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
// `before`, a word at a time: the draws are counted from the word's draw bits not counted yet (none
// left, most often, after the word's first few places). The number of places; the draws after the
// last into `draws_after`.
KZ_POPCOUNT_CLONES int full_places(const uint64_t* under, const uint64_t* full, const uint64_t* draws, size_t words,
                                   int32_t* visit, int32_t* before, int32_t* draws_after) {
  int kept = 0;
  int32_t waiting = 0;
  for (size_t word = 0; word < words; ++word) {
    uint64_t drawn = under[word] & draws[word];
    for (uint64_t bits = under[word] & full[word]; bits != 0; bits &= bits - 1) {
      visit[kept] = static_cast<int32_t>(word * 64) + std::countr_zero(bits);
      if (drawn != 0) {
        const uint64_t below = (bits & -bits) - 1;
        waiting += std::popcount(drawn & below);
        drawn &= ~below;
      }
      before[kept++] = waiting;
      waiting = 0;
    }
    waiting += std::popcount(drawn);
  }
  *draws_after = waiting;
  return kept;
}

// The ids split by remainder: below it, one multiply divides an id by a width below WALKED_WIDTH
// (see remainder).
constexpr int32_t SPLIT_IDS = int32_t{1} << 28;

// The remainder of the id (0 to SPLIT_IDS - 1) divided by the width (2 to WALKED_WIDTH - 1), from
// the width's reciprocal rounded up, ceil(2^32 / width): (id * reciprocal) >> 32 is the quotient,
// as the rounding (below width / 2^32 a unit of the id) adds less than 1 / width over those ids.
uint32_t remainder(uint32_t id, uint32_t width, uint64_t reciprocal) {
  const auto quotient = static_cast<uint32_t>((uint64_t{id} * reciprocal) >> 32);
  return id - quotient * width;
}

}  // namespace

void STAFF_COPY_PEOPLE::put_in(const int32_t* ids, size_t count, size_t per_place, int32_t most,
                               std::vector<int32_t>& starts, std::vector<int32_t>& places) {
  starts.assign(static_cast<size_t>(most) + 2, 0);
  for (size_t k = 0; k < count; ++k)
    if (ids[k] >= 0) ++starts[static_cast<size_t>(ids[k]) + 1];
  for (size_t id = 1; id < starts.size(); ++id) starts[id] += starts[id - 1];
  places.resize(static_cast<size_t>(starts.back()));
  // Each id's start moves on as its places are put in, to where the next id's begin.
  for (size_t k = 0; k < count; ++k) {
    if (ids[k] < 0) continue;
    int32_t& start = starts[static_cast<size_t>(ids[k])];
    places[static_cast<size_t>(start++)] = static_cast<int32_t>(k / per_place);
  }
  for (size_t id = starts.size() - 1; id > 0; --id) starts[id] = starts[id - 1];
  starts[0] = 0;
}

void STAFF_COPY_PEOPLE::hold(uint32_t copy, const POOL_FACTS* facts, const CANDIDATE_MARKET* market, int count) {
  const int places = std::max(count, 0);
  const bool same_copy = kept_ && copy == copy_ && places == count_;
  if (same_copy && retold_count_ <= places / 8) return;
  const auto n = static_cast<size_t>(places);
  // Ids far beyond the places' count would make an index by id large: they are asked place by place.
  const int64_t bound = 8 * static_cast<int64_t>(n) + 4096;
  ids_.resize(2 * n);
  // The people of a place stay as they are for the copy's life.
  if (!same_copy) {
    int32_t least = 0, most = -1;
    for (size_t i = 0; i < n; ++i) {
      ids_[i] = facts[i].person;
      least = std::min(least, ids_[i]);
      most = std::max(most, ids_[i]);
    }
    people_indexed_ = least >= 0 && most < bound;
    if (people_indexed_) put_in(ids_.data(), n, 1, most, person_starts_, person_places_);
    split_ids_ = people_indexed_ && most < SPLIT_IDS;
    mark_new_people(n);
    persons_.assign(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  int32_t most = -1;
  for (size_t i = 0; i < n; ++i) {
    const int32_t club = market[i].club, main = market[i].main_club;
    ids_[2 * i] = club;
    ids_[2 * i + 1] = main != club ? main : -1;
    most = std::max({most, club, main});
  }
  indexed_ = people_indexed_ && most < bound;
  if (indexed_) put_in(ids_.data(), 2 * n, 2, most, club_starts_, club_places_);
  kept_ = true;
  copy_ = copy;
  count_ = places;
  retold_count_ = 0;
  retold_.assign((n + 63) / 64, 0);
}

void STAFF_COPY_PEOPLE::set_places(const std::vector<int32_t>& starts, const std::vector<int32_t>& places, int64_t id,
                                   std::vector<uint64_t>& bits) {
  if (id < 0 || id + 1 >= static_cast<int64_t>(starts.size())) return;
  for (int32_t k = starts[static_cast<size_t>(id)]; k < starts[static_cast<size_t>(id) + 1]; ++k) {
    const auto place = static_cast<size_t>(places[static_cast<size_t>(k)]);
    bits[place / 64] |= uint64_t{1} << (place % 64);
  }
}

bool STAFF_COPY_PEOPLE::own_places(int32_t club, int32_t person, std::vector<uint64_t>& own) const {
  if (!indexed_ || club < 0) return false;
  set_places(club_starts_, club_places_, club, own);
  set_places(person_starts_, person_places_, person, own);
  return true;
}

void STAFF_COPY_PEOPLE::mark_new_people(size_t count) {
  ++people_made_;
  const size_t words = (count + 63) / 64;
  if (persons_.size() != count) {
    word_people_.assign(words, people_made_);
    return;
  }
  for (size_t word = 0; word < words; ++word) {
    const size_t first = word * 64, end = std::min(count, first + 64);
    if (!std::equal(ids_.begin() + static_cast<std::ptrdiff_t>(first), ids_.begin() + static_cast<std::ptrdiff_t>(end),
                    persons_.begin() + static_cast<std::ptrdiff_t>(first)))
      word_people_[word] = people_made_;
  }
}

const uint64_t* STAFF_COPY_PEOPLE::split(int32_t width) {
  std::vector<uint64_t>& rows = by_remainder_[width];
  const size_t words = retold_.size();
  const bool whole = rows.size() != static_cast<size_t>(width) * words;
  if (!whole && split_made_[width] == people_made_) return rows.data();
  rows.resize(static_cast<size_t>(width) * words);
  const auto w = static_cast<uint32_t>(width);
  const uint64_t reciprocal = ((uint64_t{1} << 32) + w - 1) / w;
  // A word of places at a time, each remainder's bits gathered before they are written.
  for (size_t word = 0; word < words; ++word) {
    if (!whole && word_people_[word] <= split_made_[width]) continue;
    uint64_t by_remainder[WALKED_WIDTH] = {};
    const size_t first = word * 64, end = std::min(persons_.size(), first + 64);
    for (size_t i = first; i < end; ++i)
      by_remainder[remainder(static_cast<uint32_t>(persons_[i]), w, reciprocal)] |= uint64_t{1} << (i - first);
    for (uint32_t r = 0; r < w; ++r) rows[r * words + word] = by_remainder[r];
  }
  split_made_[width] = people_made_;
  return rows.data();
}

bool STAFF_COPY_PEOPLE::width_places(int32_t club, int32_t width, std::vector<uint64_t>& known) {
  if (!people_indexed_ || club < 0 || width < 2) return false;
  if (width < WALKED_WIDTH) {
    if (!split_ids_) return false;
    const size_t words = retold_.size();
    const uint64_t* row = split(width) + static_cast<size_t>((width - club % width) % width) * words;
    for (size_t word = 0; word < words; ++word) known[word] |= row[word];
    return true;
  }
  const auto ids = static_cast<int64_t>(person_starts_.size()) - 1;
  for (int64_t id = (width - club % width) % width; id < ids; id += width)
    set_places(person_starts_, person_places_, id, known);
  return true;
}

bool STAFF_PLACE_MEMO::holds(const STAFF_DRAW_TEST& test, uint32_t copy, int count) const {
  return kept_ && copy == copy_ && count == count_ && same_test(test, test_) &&
         nations_.size() == nation_row_size() && std::memcmp(test.nations, nations_.data(), nations_.size()) == 0;
}

void STAFF_PLACE_MEMO::begin(const STAFF_DRAW_TEST& test, uint32_t copy, const POOL_FACTS* facts,
                             const CANDIDATE_MARKET* market, int count) {
  nations_.assign(test.nations, test.nations + nation_row_size());
  test_ = test;
  test_.nations = nations_.data();
  copy_ = copy;
  count_ = std::max(count, 0);
  const size_t words = (static_cast<size_t>(count_) + 63) / 64;
  known_.assign(words, 0);
  // Read only at places known (a search works out every place below its bar first), so the bits
  // of another search's places are left as they are.
  for (std::vector<uint64_t>* bits : {&full_, &draws_, &held_, &held_draw_}) bits->resize(words);
  people_.hold(copy, facts, market, count_);
  own_.assign(words, 0);
  own_indexed_ = people_.own_places(test.club, test.dropped, own_);
  // The width's people, walked by id or read from the places split by remainder, answer as the
  // width test does where its mark is the width's.
  in_width_.assign(words, 0);
  const bool marked =
      test.width >= 2 && test.width_mark == UINT64_MAX / static_cast<uint64_t>(test.width) + 1;
  width_walked_ = marked && people_.width_places(test.club, test.width, in_width_);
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
    const uint64_t unknown = may & ~(width_walked_ ? in_width_[word] : width_known(test, word, may, facts));
    const uint64_t far = unknown & ~parts.on_continent[word];
    const uint64_t barred = todo & (parts.barred[word] | (parts.barred_young[word] & ~unknown));
    const uint64_t passed =
        barred | (!test.far_known ? far : test.far_open ? 0 : far & ~parts.club_on_continent[word]);
    // The places drawn for in vain are settled ones too.
    const uint64_t plain_look = todo & ~passed & parts.settled[word] & ~(unknown & parts.young[word]);
    // The club's own as the copy's people were put in hold for the places not told changed since.
    const uint64_t retold = own_indexed_ ? people_.retold()[word] : ~uint64_t{0};
    const uint64_t own =
        (plain_look & ~retold & own_[word]) | his_own(test, word, plain_look & retold, facts, market);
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
  if (!holds(test, copy, count)) begin(test, copy, facts, market, count);
  if (visits.size() < static_cast<size_t>(count)) visits.resize(static_cast<size_t>(count));
  if (draws_before.size() < static_cast<size_t>(count)) draws_before.resize(static_cast<size_t>(count));
  bars_.hold(copy, keys, count);
  bars_.under(keys, pay_bar, under_);
  work_out(parts_.rows(test_.nations, nations_.size(), copy, count, facts, market), facts, market);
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
