// What a played match decides: the winner and the order of its phases; and the after-match entries
// of the modules not built yet.
#include "code/database/db_world_records.h"
#include "code/match_day/match_day.h"
#include "framework/message_box.h"

MATCH_DAY_SERVICES match_day_services;

namespace {

// A pair of result bytes that holds a result (not 255, read as signed: not negative).
bool decided(uint8_t home) { return static_cast<int8_t>(home) >= 0; }

}  // namespace

void match_day_no_step(FIXTURE*, MATCH_RECORD*) {}

int match_day_club_won(const FIXTURE* fixture, const CLUB* club) {
  if (!fixture || !club || (fixture->home != club && fixture->away != club)) {
    ERROR_REPORT();
    return 0;
  }
  const bool home = fixture->home == club;
  const auto won = [home](uint8_t h, uint8_t a) { return home ? h > a : a > h; };
  if (decided(fixture->home_penalties)) return won(fixture->home_penalties, fixture->away_penalties);
  if (decided(fixture->home_extra_time)) return won(fixture->home_extra_time, fixture->away_extra_time);
  if (decided(fixture->home_goals)) return won(fixture->home_goals, fixture->away_goals);
  return 0;
}

uint8_t match_day_phase_order(int period_end, int flag) {
  struct PHASE {
    int tick;
    uint8_t order;
  };
  constexpr PHASE phases[] = {{495, 0}, {990, 2}, {0, 4}, {1155, 6}, {1320, 8}, {1, 10}};
  for (const PHASE& p : phases)
    if (p.tick == period_end) return static_cast<uint8_t>(p.order + (flag == 1 ? 1 : 0));
  ERROR_REPORT();
  return 255;
}
