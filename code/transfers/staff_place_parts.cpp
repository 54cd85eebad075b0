// The club-independent parts of the staff copy places' tests, by nation row (see
// staff_place_parts.h).
#include "code/transfers/staff_place_parts.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/transfers/staff_draws.h"

namespace {

// A place's parts as they come out of the rows: its bit of each part's row.
uint8_t kept_parts(const STAFF_PLACE_PARTS::ROWS& r, size_t word, uint64_t bit) {
  return static_cast<uint8_t>((r.may_be_unknown[word] & bit ? STAFF_PART_MAY_BE_UNKNOWN : 0) |
                              (r.on_continent[word] & bit ? STAFF_PART_ON_CONTINENT : 0) |
                              (r.club_on_continent[word] & bit ? STAFF_PART_CLUB_ON_CONTINENT : 0) |
                              (r.drawn_in_vain[word] & bit ? STAFF_PART_DRAWN_IN_VAIN : 0));
}

// Writes the places' bits of a part's row: those in `with` set, the rest of `places` cleared.
void put_part(uint64_t& row, uint64_t places, uint64_t with) { row = (row & ~places) | with; }

}  // namespace

STAFF_PLACE_PARTS::ROWS& STAFF_PLACE_PARTS::rows(const uint8_t* nations, size_t size, uint32_t copy, int count) {
  if (copy != copy_ || count != count_) rows_.clear();
  copy_ = copy;
  count_ = count;
  for (ROW& r : rows_)
    if (r.nations.size() == size && std::memcmp(r.nations.data(), nations, size) == 0) return r.rows;
  const std::vector<uint64_t> none((static_cast<size_t>(count) + 63) / 64, 0);
  rows_.push_back({std::vector<uint8_t>(nations, nations + size), ROWS{none, none, none, none, none}});
  return rows_.back().rows;
}

void STAFF_PLACE_PARTS::work_out(ROWS& rows, const uint8_t* nations, size_t word, uint64_t wanted,
                                 const POOL_FACTS* facts, const CANDIDATE_MARKET* market) {
  const uint64_t missing = wanted & ~rows.known[word];
  if (missing == 0) return;
  uint64_t may = 0, on = 0, club_on = 0, in_vain = 0;
  for (uint64_t bits = missing; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    const uint8_t parts = staff_place_parts(nations, facts[i], market[i]);
    const uint64_t bit = bits & -bits;
    may |= parts & STAFF_PART_MAY_BE_UNKNOWN ? bit : 0;
    on |= parts & STAFF_PART_ON_CONTINENT ? bit : 0;
    club_on |= parts & STAFF_PART_CLUB_ON_CONTINENT ? bit : 0;
    in_vain |= parts & STAFF_PART_DRAWN_IN_VAIN ? bit : 0;
  }
  put_part(rows.may_be_unknown[word], missing, may);
  put_part(rows.on_continent[word], missing, on);
  put_part(rows.club_on_continent[word], missing, club_on);
  put_part(rows.drawn_in_vain[word], missing, in_vain);
  rows.known[word] |= missing;
}

void STAFF_PLACE_PARTS::place_changed(int place) {
  if (place < 0 || place >= count_) return;
  for (ROW& r : rows_) r.rows.known[static_cast<size_t>(place) / 64] &= ~(uint64_t{1} << (place % 64));
}

void STAFF_PLACE_PARTS::check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const {
  for (const ROW& r : rows_) {
    for (size_t i = 0; i < static_cast<size_t>(count_); ++i) {
      const uint64_t bit = uint64_t{1} << (i % 64);
      if (!(r.rows.known[i / 64] & bit)) continue;
      const uint8_t kept = kept_parts(r.rows, i / 64, bit);
      const uint8_t now = staff_place_parts(r.nations.data(), facts[i], market[i]);
      if (kept == now) continue;
      std::fprintf(stderr, "the parts of place %zu of the staff copy kept as %d come to %d now\n", i, kept, now);
      std::abort();
    }
  }
}
