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

namespace {

bool same_test(const STAFF_DRAW_TEST& a, const STAFF_DRAW_TEST& b) {
  return a.club == b.club && a.dropped == b.dropped && a.width == b.width && a.width_mark == b.width_mark &&
         a.far_known == b.far_known && a.far_open == b.far_open;
}

size_t nation_row_size() { return static_cast<size_t>(std::max(db_nation_count, 0)) + 1; }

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
  kept_ = true;
}

void STAFF_PLACE_MEMO::work_out(uint8_t* parts, const POOL_FACTS* facts, const CANDIDATE_MARKET* market) {
  for (size_t word = 0; word < under_.size(); ++word) {
    for (uint64_t bits = under_[word] & ~known_[word]; bits != 0; bits &= bits - 1) {
      const int i = static_cast<int>(word * 64) + std::countr_zero(bits);
      uint8_t& shared = parts[i];
      if (shared == STAFF_PLACE_PARTS::UNKNOWN) shared = staff_place_parts(test_.nations, facts[i], market[i]);
      const STAFF_PLACE place = staff_place_from_parts(test_, shared, facts[i], market[i]);
      const uint64_t bit = bits & -bits;
      full_[word] = place == STAFF_PLACE_FULL ? full_[word] | bit : full_[word] & ~bit;
      draws_[word] = place == STAFF_PLACE_DRAW_ONLY ? draws_[word] | bit : draws_[word] & ~bit;
    }
    known_[word] |= under_[word];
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
  work_out(parts_.row(test_.nations, nations_.size(), copy, count), facts, market);
  int32_t* visit = visits.data();
  int32_t* before = draws_before.data();
  int kept = 0;
  int32_t draws = 0;
  // A word at a time: its places looked at in full in order, each after the draws below the bar
  // since the one before, counted from the word's draw bits.
  for (size_t word = 0; word < under_.size(); ++word) {
    uint64_t drawn = under_[word] & draws_[word];
    for (uint64_t bits = under_[word] & full_[word]; bits != 0; bits &= bits - 1) {
      const uint64_t below = (bits & -bits) - 1;
      visit[kept] = static_cast<int32_t>(word * 64) + std::countr_zero(bits);
      before[kept++] = draws + std::popcount(drawn & below);
      drawn &= ~below;
      draws = 0;
    }
    draws += std::popcount(drawn);
  }
  *draws_after = draws;
  return kept;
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
