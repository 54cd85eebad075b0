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
  return kept_ && copy == copy_ && places_.size() == static_cast<size_t>(count) && same_test(test, test_) &&
         nations_.size() == nation_row_size() && std::memcmp(test.nations, nations_.data(), nations_.size()) == 0;
}

void STAFF_PLACE_MEMO::begin(const STAFF_DRAW_TEST& test, uint32_t copy, int count) {
  nations_.assign(test.nations, test.nations + nation_row_size());
  test_ = test;
  test_.nations = nations_.data();
  copy_ = copy;
  places_.assign(static_cast<size_t>(count), UNKNOWN);
  kept_ = true;
}

uint8_t STAFF_PLACE_MEMO::work_out(int place, uint8_t* parts, const POOL_FACTS& facts, const CANDIDATE_MARKET& market) const {
  uint8_t& shared = parts[place];
  if (shared == STAFF_PLACE_PARTS::UNKNOWN) shared = staff_place_parts(test_.nations, facts, market);
  return static_cast<uint8_t>(staff_place_from_parts(test_, shared, facts, market));
}

int STAFF_PLACE_MEMO::visits(const STAFF_DRAW_TEST& test, uint32_t copy, const POOL_FACTS* facts,
                             const CANDIDATE_MARKET* market, const int32_t* keys, int count, int32_t pay_bar,
                             std::vector<int32_t>& visits, std::vector<int32_t>& draws_before, int32_t* draws_after) {
  if (!holds(test, copy, count)) begin(test, copy, count);
  if (visits.size() < static_cast<size_t>(count)) visits.resize(static_cast<size_t>(count));
  if (draws_before.size() < static_cast<size_t>(count)) draws_before.resize(static_cast<size_t>(count));
  int32_t* visit = visits.data();
  int32_t* before = draws_before.data();
  uint8_t* place = places_.data();
  uint8_t* parts = parts_.row(test_.nations, nations_.size(), copy, count);
  int kept = 0;
  int32_t draws = 0;
  bars_.hold(copy, keys, count);
  bars_.under(keys, pay_bar, under_);
  // Each place under the bar, in order, is written, the count moved on only for one looked at in full.
  for (size_t word = 0; word < under_.size(); ++word) {
    for (uint64_t bits = under_[word]; bits != 0; bits &= bits - 1) {
      const int i = static_cast<int>(word * 64) + std::countr_zero(bits);
      if (place[i] == UNKNOWN) place[i] = work_out(i, parts, facts[i], market[i]);
      const bool full = place[i] == STAFF_PLACE_FULL;
      visit[kept] = i;
      before[kept] = draws;
      draws = full ? 0 : draws + (place[i] == STAFF_PLACE_DRAW_ONLY ? 1 : 0);
      kept += full ? 1 : 0;
    }
  }
  *draws_after = draws;
  return kept;
}

void STAFF_PLACE_MEMO::check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const {
  parts_.check(facts, market);
  if (!kept_) return;
  for (size_t i = 0; i < places_.size(); ++i) {
    if (places_[i] == UNKNOWN) continue;
    const STAFF_PLACE now = staff_place(test_, facts[i], market[i]);
    if (now == places_[i]) continue;
    std::fprintf(stderr, "place %zu of the staff copy kept as %d for club %d comes to %d now\n", i, places_[i],
                 test_.club, now);
    std::abort();
  }
}
