// The club-independent parts of the staff copy places' tests, by nation row (see
// staff_place_parts.h).
#include "code/transfers/staff_place_parts.h"

#include <algorithm>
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
                              (r.drawn_in_vain[word] & bit ? STAFF_PART_DRAWN_IN_VAIN : 0) |
                              (r.barred[word] & bit ? STAFF_PART_BARRED : 0) |
                              (r.barred_young[word] & bit ? STAFF_PART_BARRED_YOUNG : 0) |
                              (r.settled[word] & bit ? STAFF_PART_SETTLED : 0) |
                              (r.young[word] & bit ? STAFF_PART_YOUNG : 0));
}

// Writes the places' bits of a part's row: those in `with` set, the rest of `places` cleared.
void put_part(uint64_t& row, uint64_t places, uint64_t with) { row = (row & ~places) | with; }

}  // namespace

STAFF_PLACE_PARTS::ROWS& STAFF_PLACE_PARTS::rows(const uint8_t* nations, size_t size, uint32_t copy, int count) {
  const size_t places = static_cast<size_t>(std::max(count, 0));
  const size_t words = (places + 63) / 64;
  if (copy != copy_ || count != count_ || read_.size() != words) {
    rows_.clear();
    nation_at_.assign(places, 0);
    club_at_.assign(places, 0);
    read_.assign(words, 0);
    plain_.assign(words, 0);
    in_vain_.assign(words, 0);
    unfreed_.assign(words, 0);
    calm_.assign(words, 0);
    young_.assign(words, 0);
  }
  copy_ = copy;
  count_ = count;
  for (ROW& r : rows_)
    if (r.nations.size() == size && std::memcmp(r.nations.data(), nations, size) == 0) return r.rows;
  const std::vector<uint64_t> none(words, 0);
  rows_.push_back(
      {std::vector<uint8_t>(nations, nations + size), ROWS{none, none, none, none, none, none, none, none, none}});
  return rows_.back().rows;
}

void STAFF_PLACE_PARTS::read_places(size_t word, uint64_t places, const POOL_FACTS* facts,
                                    const CANDIDATE_MARKET* market) {
  uint64_t plain = 0, in_vain = 0, unfreed = 0, calm = 0, young = 0;
  for (uint64_t bits = places; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    const CANDIDATE_FACTS& f = facts[i].facts;
    const bool is_plain = (f.flags & (CANDIDATE_READ_RECORD | CANDIDATE_NO_STAFF | CANDIDATE_CAPPED)) == 0 && f.nation >= 0;
    const bool waiting = (market[i].state & (CANDIDATE_INTEREST | CANDIDATE_PENDING_MOVE | CANDIDATE_FUTURE_TRANSFER)) != 0;
    nation_at_[i] = is_plain ? f.nation + 1 : 0;
    club_at_[i] = is_plain ? f.club_nation + 1 : 0;
    const uint64_t bit = bits & -bits;
    plain |= is_plain ? bit : 0;
    in_vain |= f.age >= 23 && !waiting && market[i].staff_best < STAFF_DRAW_LEAST ? bit : 0;
    unfreed |= is_plain && !(f.flags & STAFF_PERMIT_FREED) ? bit : 0;
    calm |= is_plain && !waiting ? bit : 0;
    young |= f.age < 23 ? bit : 0;
  }
  put_part(plain_[word], places, plain);
  put_part(in_vain_[word], places, in_vain);
  put_part(unfreed_[word], places, unfreed);
  put_part(calm_[word], places, calm);
  put_part(young_[word], places, young);
  read_[word] |= places;
}

void STAFF_PLACE_PARTS::work_out(ROWS& rows, const uint8_t* nations, size_t word, uint64_t wanted,
                                 const POOL_FACTS* facts, const CANDIDATE_MARKET* market) {
  const uint64_t missing = wanted & ~rows.known[word];
  if (missing == 0) return;
  if (const uint64_t unread = missing & ~read_[word]) read_places(word, unread, facts, market);
  // As staff_place_parts puts them together, from what the places read and the nation row.
  uint64_t abroad = 0, on = 0, club_on = 0, no_permit = 0, needs_permit = 0;
  for (uint64_t bits = missing; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    const uint8_t nation = nations[nation_at_[i]];
    const uint8_t club_nation = nations[club_at_[i]];
    const uint64_t bit = bits & -bits;
    abroad |= nation & club_nation & STAFF_NATION_ABROAD ? bit : 0;
    on |= nation & STAFF_NATION_CONTINENT ? bit : 0;
    club_on |= club_nation & STAFF_NATION_CONTINENT ? bit : 0;
    no_permit |= nation & STAFF_NATION_NO_PERMIT ? bit : 0;
    needs_permit |= staff_nation_needs_permit(nation) ? bit : 0;
  }
  put_part(rows.may_be_unknown[word], missing, plain_[word] & abroad);
  put_part(rows.on_continent[word], missing, on);
  put_part(rows.club_on_continent[word], missing, club_on);
  put_part(rows.drawn_in_vain[word], missing, in_vain_[word] & no_permit);
  put_part(rows.barred[word], missing, unfreed_[word] & needs_permit & ~young_[word]);
  put_part(rows.barred_young[word], missing, unfreed_[word] & needs_permit & young_[word]);
  put_part(rows.settled[word], missing, calm_[word] & no_permit);
  put_part(rows.young[word], missing, young_[word]);
  rows.known[word] |= missing;
}

void STAFF_PLACE_PARTS::place_changed(int place) {
  if (place < 0 || place >= count_) return;
  const uint64_t kept = ~(uint64_t{1} << (place % 64));
  for (ROW& r : rows_) r.rows.known[static_cast<size_t>(place) / 64] &= kept;
  if (static_cast<size_t>(place) / 64 < read_.size()) read_[static_cast<size_t>(place) / 64] &= kept;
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
