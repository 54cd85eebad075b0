// The digest of a played match: FNV-1a over the fixture's scores, the team statistics, the players'
// records and the commentary events.
#include "tools/world/match_digest.h"

#include <cstddef>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"

namespace world {

namespace {

struct DIGEST {
  uint64_t value;
  void add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      value ^= static_cast<const uint8_t*>(data)[i];
      value *= 1099511628211ull;
    }
  }
  template <typename T>
  void add(const T& item) {
    add(&item, sizeof item);
  }
};

}  // namespace

uint64_t match_digest(const KZ3_MATCH_ENGINE& e, const FIXTURE& f, uint64_t seed) {
  DIGEST d{seed};
  d.add(&f.home_goals, static_cast<size_t>(&f.away_aggregate - &f.home_goals + 1));
  d.add(e.team_stats);
  for (const auto& side : e.players) {
    for (const MATCH_PLAYER& p : side) {
      d.add(&p.squad_index, static_cast<size_t>(&p.side - reinterpret_cast<const uint8_t*>(&p.squad_index)));
      d.add(p.performance);
      d.add(p.match_rating);
      d.add(p.condition);
    }
  }
  if (e.handler) d.add(e.handler->list, sizeof(MATCH_EVENT) * static_cast<size_t>(e.handler->list_count));
  d.add(e.man_of_the_match);
  return d.value;
}

}  // namespace world
