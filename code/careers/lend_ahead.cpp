// Asking ahead for what lending temporary players to a side reads: the passes that play their
// matches one after another ask for the next matches' sides, a stage at a time, while a match is
// played, so that the count and the fill find most of a side's scattered records come in.
#include <cstdint>

#include "code/careers/virtual_player.h"
#include "code/careers/virtual_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/match/match_eng.h"
#include "framework/prefetch_lines.h"

namespace {

// The lines of a squad member's record the count reads.
[[gnu::always_inline]] inline void prefetch_member(const STAFF& person) {
  __builtin_prefetch(&person.id);
  __builtin_prefetch(&person.national_side);
  __builtin_prefetch(&person.club);
  __builtin_prefetch(&person.squad_flags);
  __builtin_prefetch(&person.player);
}

template <class VISIT>
[[gnu::always_inline]] inline void for_members(const CLUB& side, VISIT visit) {
  for (const STAFF* person : side.squad)
    if (person) visit(*person);
}

}  // namespace

void VIRTUAL_STAFF::lend_ahead(const CLUB* side, int32_t comp_id, int stage) const {
  if (!side) return;
  const auto kept = [this, side]() -> const SIDE_DRAWS* {
    const auto at = static_cast<size_t>(side->id);
    return side->id >= 0 && at < draws_.size() ? &draws_[at] : nullptr;
  };
  switch (stage) {
    case 0:
      __builtin_prefetch(&side->id);
      prefetch_lines(side->squad, sizeof side->squad);
      break;
    case 1:
      for_members(*side, [](const STAFF& person) { prefetch_member(person); });
      if (const SIDE_DRAWS* k = kept()) prefetch_whole(k);
      break;
    case 2: {
      // An idle club's squad was walked just before its matches: its fitness records are in.
      const auto fetch_fitness = comp_id != SIMULATED_COMP ? game_services.prefetch_fitness : nullptr;
      for_members(*side, [fetch_fitness](const STAFF& person) {
        if (person.player) __builtin_prefetch(&person.player->goalkeeper);
        if (fetch_fitness) fetch_fitness(person.id);
      });
      if (const SIDE_DRAWS* k = kept(); k && !k->draws.empty()) {
        prefetch_lines(k->keys.data(), k->keys.size() * sizeof k->keys[0]);
        prefetch_lines(k->draws.data(), k->draws.size() * sizeof k->draws[0]);
      }
      break;
    }
    default:
      if (const SIDE_DRAWS* k = kept())
        for (const VIRTUAL_DRAWS& d : k->draws) virtual_player_prefetch(d);
      break;
  }
}
