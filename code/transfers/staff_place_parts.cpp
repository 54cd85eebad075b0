// The club-independent parts of the staff copy places' tests, by nation row (see
// staff_place_parts.h).
#include "code/transfers/staff_place_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/transfers/staff_draws.h"

uint8_t* STAFF_PLACE_PARTS::row(const uint8_t* nations, size_t size, uint32_t copy, int count) {
  if (copy != copy_ || count != count_) rows_.clear();
  copy_ = copy;
  count_ = count;
  for (ROW& r : rows_)
    if (r.nations.size() == size && std::memcmp(r.nations.data(), nations, size) == 0) return r.parts.data();
  rows_.push_back({std::vector<uint8_t>(nations, nations + size), std::vector<uint8_t>(static_cast<size_t>(count), UNKNOWN)});
  return rows_.back().parts.data();
}

void STAFF_PLACE_PARTS::place_changed(int place) {
  for (ROW& r : rows_)
    if (place >= 0 && static_cast<size_t>(place) < r.parts.size()) r.parts[static_cast<size_t>(place)] = UNKNOWN;
}

void STAFF_PLACE_PARTS::check(const POOL_FACTS* facts, const CANDIDATE_MARKET* market) const {
  for (const ROW& r : rows_) {
    for (size_t i = 0; i < r.parts.size(); ++i) {
      const uint8_t now = staff_place_parts(r.nations.data(), facts[i], market[i]);
      if (r.parts[i] == UNKNOWN || r.parts[i] == now) continue;
      std::fprintf(stderr, "the parts of place %zu of the staff copy kept as %d come to %d now\n", i, r.parts[i], now);
      std::abort();
    }
  }
}
