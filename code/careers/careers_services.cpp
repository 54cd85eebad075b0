// The defaults of the careers' services: a world without club records, national teams or a player
// set-up file.
#include "code/careers/careers_services.h"

CAREERS_SERVICES careers_services;

namespace {
// A national side's own squad, as the national teams pick one at the least.
constexpr int DEFAULT_SQUAD = 22;
}  // namespace

void careers_services_reset() {
  CAREERS_SERVICES& s = careers_services;
  s.club_record_totals = nullptr;
  s.squad_level_maximum = [](const CLUB*, bool second_squad) { return second_squad ? 0 : DEFAULT_SQUAD; };
  s.squad_level_minimum = [](const CLUB*, bool second_squad) { return second_squad ? 0 : DEFAULT_SQUAD; };
  s.german_player_setup = [] { return false; };
}

namespace {
// The table holds its defaults before anything runs.
struct SERVICES_AT_START {
  SERVICES_AT_START() { careers_services_reset(); }
} services_at_start;
}  // namespace
