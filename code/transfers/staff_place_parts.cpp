// The club-independent parts of the staff copy places' tests, by nation row (see
// staff_place_parts.h).
#include "code/transfers/staff_place_parts.h"

#include <algorithm>
#include <array>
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

// Every row of the nation row's parts, the row of the places worked out among them.
std::array<std::vector<uint64_t>*, 9> every_part(STAFF_PLACE_PARTS::ROWS& r) {
  return {&r.known,  &r.may_be_unknown, &r.on_continent, &r.club_on_continent, &r.drawn_in_vain,
          &r.barred, &r.barred_young,   &r.settled,      &r.young};
}

// What a place's parts read of his facts and market facts, whatever the nation row (see
// STAFF_PLACE_PARTS::nation_at_).
struct PLACE_READ {
  int32_t nation_at, club_at;
  bool plain, in_vain, unfreed, calm, young;
};

PLACE_READ read_place(const POOL_FACTS& place, const CANDIDATE_MARKET& market) {
  const CANDIDATE_FACTS& f = place.facts;
  const bool plain = (f.flags & (CANDIDATE_READ_RECORD | CANDIDATE_NO_STAFF | CANDIDATE_CAPPED)) == 0 && f.nation >= 0;
  const bool waiting = (market.state & (CANDIDATE_INTEREST | CANDIDATE_PENDING_MOVE | CANDIDATE_FUTURE_TRANSFER)) != 0;
  return {plain ? f.nation + 1 : 0,
          plain ? f.club_nation + 1 : 0,
          plain,
          f.age >= 23 && !waiting && market.staff_best < STAFF_DRAW_LEAST,
          plain && !(f.flags & STAFF_PERMIT_FREED),
          plain && !waiting,
          f.age < 23};
}

// Writes the places' bits of a part's row: those in `with` set, the rest of `places` cleared.
void put_part(uint64_t& row, uint64_t places, uint64_t with) { row = (row & ~places) | with; }

}  // namespace

STAFF_PLACE_PARTS::ROWS& STAFF_PLACE_PARTS::rows(const uint8_t* nations, size_t size, uint32_t copy, int count,
                                                 const POOL_FACTS* facts, const CANDIDATE_MARKET* market) {
  const size_t words = (static_cast<size_t>(std::max(count, 0)) + 63) / 64;
  if (copy != copy_ || count != count_ || read_.size() != words) carry(facts, market, count);
  copy_ = copy;
  count_ = count;
  return row_of(nations, size);
}

STAFF_PLACE_PARTS::ROWS& STAFF_PLACE_PARTS::row_of(const uint8_t* nations, size_t size) {
  for (size_t r = 0; r < in_use_; ++r)
    if (rows_[r].nations.size() == size && std::memcmp(rows_[r].nations.data(), nations, size) == 0) return rows_[r].rows;
  if (in_use_ == rows_.size()) rows_.emplace_back();
  ROW& row = rows_[in_use_++];
  row.nations.assign(nations, nations + size);
  for (std::vector<uint64_t>* part : every_part(row.rows)) part->assign(read_.size(), 0);
  return row.rows;
}

uint64_t STAFF_PLACE_PARTS::read_places(size_t word, uint64_t places, const POOL_FACTS* facts,
                                        const CANDIDATE_MARKET* market) {
  uint64_t plain = 0, in_vain = 0, unfreed = 0, calm = 0, young = 0, moved = 0;
  for (uint64_t bits = places; bits != 0; bits &= bits - 1) {
    const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
    const PLACE_READ read = read_place(facts[i], market[i]);
    const uint64_t bit = bits & -bits;
    moved |= read.nation_at != nation_at_[i] || read.club_at != club_at_[i] ? bit : 0;
    nation_at_[i] = read.nation_at;
    club_at_[i] = read.club_at;
    plain |= read.plain ? bit : 0;
    in_vain |= read.in_vain ? bit : 0;
    unfreed |= read.unfreed ? bit : 0;
    calm |= read.calm ? bit : 0;
    young |= read.young ? bit : 0;
  }
  const uint64_t otherwise = moved | ((plain_[word] ^ plain) | (in_vain_[word] ^ in_vain) | (unfreed_[word] ^ unfreed) |
                                      (calm_[word] ^ calm) | (young_[word] ^ young));
  put_part(plain_[word], places, plain);
  put_part(in_vain_[word], places, in_vain);
  put_part(unfreed_[word], places, unfreed);
  put_part(calm_[word], places, calm);
  put_part(young_[word], places, young);
  read_[word] |= places;
  return otherwise & places;
}

void STAFF_PLACE_PARTS::carry(const POOL_FACTS* facts, const CANDIDATE_MARKET* market, int count) {
  const size_t places = static_cast<size_t>(std::max(count, 0));
  const size_t words = (places + 63) / 64;
  // The old copy's places beyond the new one's count go, and so do those that read otherwise now.
  read_.resize(words, 0);
  if (places % 64 != 0) read_[words - 1] &= (uint64_t{1} << (places % 64)) - 1;
  nation_at_.resize(places, 0);
  club_at_.resize(places, 0);
  for (std::vector<uint64_t>* row : {&plain_, &in_vain_, &unfreed_, &calm_, &young_}) row->resize(words, 0);
  for (size_t word = 0; word < words; ++word)
    if (read_[word] != 0) read_[word] &= ~read_places(word, read_[word], facts, market);
  if (in_use_ > MOST_ROWS) in_use_ = 0;
  for (size_t r = 0; r < in_use_; ++r) {
    for (std::vector<uint64_t>* part : every_part(rows_[r].rows)) part->resize(words, 0);
    for (size_t word = 0; word < words; ++word) rows_[r].rows.known[word] &= read_[word];
  }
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
  for (size_t r = 0; r < in_use_; ++r) rows_[r].rows.known[static_cast<size_t>(place) / 64] &= kept;
  if (static_cast<size_t>(place) / 64 < read_.size()) read_[static_cast<size_t>(place) / 64] &= kept;
}

void STAFF_PLACE_PARTS::check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const {
  for (size_t row = 0; row < in_use_; ++row) {
    const ROW& r = rows_[row];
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
