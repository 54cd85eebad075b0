// Asking ahead for what filling a side with temporary players reads first of its kept draws: the
// passes that play their matches one after another ask for the next matches' sides, a stage at a
// time, while a match is played, so that the fill finds the side's kept draws in. Only those: the
// real players the draws copy are asked for by the fill as it starts, and asking for them here, or
// for the squad members' own records, cost more in the asking than the fill saved.
#include "code/careers/virtual_staff.h"
#include "code/database/db_world_records.h"
#include "framework/prefetch_lines.h"

void VIRTUAL_STAFF::lend_ahead(const CLUB* side, int stage) const {
  if (!side) return;
  if (stage == 0) {
    __builtin_prefetch(&side->id);
    return;
  }
  const auto at = static_cast<size_t>(side->id);
  if (side->id < 0 || at >= draws_.size()) return;
  const SIDE_DRAWS& kept = draws_[at];
  if (stage == 1) {
    __builtin_prefetch(&kept);
  } else if (!kept.draws.empty()) {
    prefetch_lines(kept.keys.data(), kept.keys.size() * sizeof kept.keys[0]);
    prefetch_lines(kept.draws.data(), kept.draws.size() * sizeof kept.draws[0]);
  }
}
