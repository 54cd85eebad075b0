// What the engine keeps of a side as a whole: the width of its working formation, the temper of
// its squad, and where its last defender stands.
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"

namespace {

bool wide_with(POSITION_FLAGS flags, POSITION_FLAGS role) {
  return (flags & POSITION_FLANKS) && (flags & role);
}

bool formation_has_wide(const FORMATION& formation, POSITION_FLAGS role) {
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (wide_with(formation.general_positions[slot], role) ||
        wide_with(formation.extra_positions[slot], role)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool KZ3_MATCH_ENGINE::side_has_wide_forwards(int side) const {
  return side >= 0 && side < MATCH_SIDES && formation_has_wide(formations[side], POSITION_FORWARD);
}

bool KZ3_MATCH_ENGINE::side_has_wide_defenders(int side) const {
  return side >= 0 && side < MATCH_SIDES && formation_has_wide(formations[side], POSITION_DEFENDER);
}

void KZ3_MATCH_ENGINE::apply_temper_factor(MATCH_PLAYER& player, float factor) {
  if (player.side >= MATCH_SIDES) return;
  for (MATCH_PLAYER& mate : players[player.side]) {
    if (!mate.staff) continue;
    if (&mate == &player) {
      mate.scale_temper(factor);
    } else if (mate.on_pitch()) {
      mate.scale_temper((factor + 1.0f) / 2.0f);
    } else {
      mate.scale_temper(factor / 6.0f + 0.83f);
    }
  }
}

void KZ3_MATCH_ENGINE::apply_side_temper_factor(int side, float factor) {
  if (side < 0 || side >= MATCH_SIDES) return;
  for (MATCH_PLAYER& member : players[side]) {
    if (member.staff) member.scale_temper(factor);
  }
}

bool KZ3_MATCH_ENGINE::is_last_defender(const MATCH_PLAYER& player) const {
  if (player.side >= MATCH_SIDES) return false;
  const MATCH_PLAYER* deepest = deepest_player[player.side];
  if (player.side == 0) return deepest ? player.zone_row <= deepest->zone_row : player.zone_row < 13;
  return deepest ? player.zone_row >= deepest->zone_row : player.zone_row >= -1;
}
