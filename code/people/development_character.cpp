// How a development day drifts a player's character: ambition, loyalty, pressure and
// professionalism, each by chance.
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/development_internal.h"
#include "framework/utils.h"

namespace {
constexpr int LOW = 1;
constexpr int HIGH = 20;

void step(uint8_t& value, int amount) {
  const int moved = value + amount;
  value = static_cast<uint8_t>(moved < LOW ? LOW : moved > HIGH ? HIGH : moved);
}

bool chance(int n) { return utils_random(n) == 0; }

void drift_ambition(STAFF& p) {
  if (p.age < 25 && p.ambition < HIGH && chance(3)) step(p.ambition, 1);
  else if (p.age > 25 && p.ambition > LOW && chance(3)) step(p.ambition, -1);
}

// The contracts' Evening reads a player's loyalty (whether he may decide to leave): it is told.
void drift_loyalty(STAFF& p, bool up) {
  const uint8_t before = p.loyalty;
  if (up) {
    if (p.loyalty < HIGH) step(p.loyalty, 1);
    if (p.loyalty == HIGH && p.club) staff_add_favoured_club(&p, p.club, false);
  } else {
    if (p.loyalty > LOW) step(p.loyalty, -1);
    if (p.loyalty == LOW && p.club) staff_remove_favoured_club(&p, p.club);
  }
  if (p.loyalty != before) staff_contract_standing_changed(&p);
}

void drift_pressure(STAFF& p, bool up) {
  const int reputation = p.player->current_reputation;
  if (up) {
    if (p.age > 22 && p.professionalism > 10 && p.pressure < 10 && reputation > 6750) step(p.pressure, 2);
    else if (p.professionalism > 5) step(p.pressure, 1);
  } else {
    if (p.pressure > 2 && p.age < 21 && reputation > 5250) step(p.pressure, -2);
    else if (p.professionalism < 15) step(p.pressure, -1);
  }
}

void drift_professionalism(STAFF& p, bool up) {
  if (up) {
    step(p.professionalism, p.professionalism < 10 && p.age > 28 ? 2 : 1);
    return;
  }
  const int reputation = p.player->current_reputation;
  const bool spoilt = p.club && p.professionalism > 2 && p.age < 23 && reputation > 4250 && reputation > p.club->reputation;
  step(p.professionalism, spoilt ? -2 : -1);
}

// Each with chance 1 in 4, then up or down with equal chance.
template <class DRIFT>
void maybe(STAFF& p, DRIFT drift) {
  if (!chance(4)) return;
  drift(p, utils_random(2) == 0);
}
}  // namespace

void development_drift_character(DEVELOPMENT_DAY& d) {
  if (!chance(10)) return;
  STAFF& p = *d.person;
  drift_ambition(p);
  maybe(p, drift_loyalty);
  maybe(p, [](STAFF& s, bool up) { step(s.determination, up ? 1 : -1); });
  maybe(p, drift_pressure);
  maybe(p, drift_professionalism);
  maybe(p, [](STAFF& s, bool up) { step(s.temperament, up ? 1 : -1); });
  maybe(p, [](STAFF& s, bool up) { step(s.field_92, up ? 1 : -1); });
}
