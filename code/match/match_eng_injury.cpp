// An injury in the match, in either mode: recorded for the person, his condition knocked, and
// whether it stops him (the engine deals with the stopping injuries at the next stoppage).
#include <algorithm>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

// Returns whether the injury stops him; `loss` is what his condition lost.
bool knock(MATCH_PLAYER& victim, int severity, const PLAYER* record) {
  int loss;
  if (severity > 50) {
    victim.injured = 1;
    loss = severity * severity;
    victim.condition -= static_cast<float>(loss);
  } else {
    loss = utils_random(severity * severity / 2);
    victim.condition -= static_cast<float>(loss);
    victim.pending_recovery = static_cast<float>(utils_random(loss / 2));
    victim.effective.stamina *= 0.5f;
    victim.note_effective_written();
  }
  if (victim.condition < 5000.0f) {
    victim.injury_noticed = 1;
    victim.injured = 1;
    return true;
  }
  int proneness = record ? record->injury_proneness : 0;
  if (static_cast<float>(25 * proneness + 7100) > victim.condition) {
    victim.set_busy_ticks(5);
    victim.injury_noticed = 1;
    return true;
  }
  victim.set_busy_ticks(3);
  if (loss >= 500 && victim.injured) {
    victim.injury_noticed = 1;
    return true;
  }
  return false;
}

}  // namespace

uint8_t KZ3_MATCH_ENGINE::injure_player(int kind, int severity, MATCH_PLAYER* victim, MATCH_PLAYER* culprit) {
  if (!victim) return injury_pending;
  const int n = injury_count;
  if (n > 3 && utils_random(n) != 0 && utils_random(500) != 0) return 0;
  if (n > 6) return 0;
  if (kind >= 0 && victim->staff) {
    auto k = static_cast<uint8_t>(kind);
    auto s = static_cast<uint8_t>(severity);
    match_services.record_match_injury(victim->staff, &k, &s);
    kind = k;
    severity = s;
  }
  victim->hurt_by = culprit;
  if (culprit) culprit->mood = static_cast<int16_t>(culprit->mood - 10);
  if (knock(*victim, severity, victim->player)) injury_pending = 1;
  victim->condition = std::clamp(victim->condition, 1.0f, 10000.0f);
  if (injury_pending) ++injury_count;
  return injury_pending;
}
