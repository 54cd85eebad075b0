// Two full sides lined up in the default formation on a test engine, and the check that the zones'
// lists of players agree with where each player stands.
#include "tests/code/match/pitch_sides.h"

#include <sstream>

namespace test {

PitchSides::PitchSides() {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int slot = 0; slot < 11; ++slot) {
      STAFF& person = world_.make_player(world_.person(side * 20 + slot));
      MATCH_PLAYER& p = put(person, side, slot, slot);
      p.condition = 10000.0f;
      p.match_ability = 100;
      p.busy_ticks = 0;
      p.effective.stamina = 10.0f;
      p.tick_rolls = TICK_ROLLS{5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    }
    engine_->get_goalkeeper(side);
  }
}

void PitchSides::line_up() {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int slot = 0; slot < 11; ++slot) {
      int row = slot == 0 ? 0 : 1 + (slot - 1) / 3;
      player(side, slot).set_zone(side == 0 ? slot % 9 : 8 - slot % 9, side == 0 ? row : 11 - row);
    }
  }
}

std::string PitchSides::zone_lists_fault() const { return test::zone_lists_fault(*engine_); }

std::string zone_lists_fault(const KZ3_MATCH_ENGINE& e, bool with_count) {
  std::ostringstream fault;
  int listed[MATCH_SIDES][MATCH_SQUAD] = {};
  for (int c = 0; c < PITCH_COLUMNS; ++c) {
    for (int r = 0; r < PITCH_ROWS; ++r) {
      for (int side = 0; side < MATCH_SIDES; ++side) {
        const MATCH_ZONE& z = e.zones[c][r];
        if (z.occupant_count[side] > 11) fault << "zone " << c << "," << r << " lists more than 11; ";
        for (int n = 0; n < z.occupant_count[side] && n < 11; ++n) {
          const MATCH_PLAYER* p = z.occupants[side][n];
          if (!p || p->side != side || !p->on_pitch()) {
            fault << "zone " << c << "," << r << " lists a stranger; ";
            continue;
          }
          ++listed[side][p->squad_index];
          if (p->zone_slot != n || p->zone_column != c || p->zone_row != r)
            fault << "player " << side << "/" << int{p->squad_index} << " listed at " << c << "," << r
                  << "[" << n << "]; ";
        }
      }
    }
  }
  for (int side = 0; side < MATCH_SIDES; ++side) {
    int on = 0;
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      bool on_pitch = e.players[side][i].on_pitch();
      on += on_pitch;
      if (listed[side][i] != (on_pitch ? 1 : 0))
        fault << "player " << side << "/" << i << " listed " << listed[side][i] << " times; ";
    }
    if (with_count && on != e.players_on_pitch[side]) fault << "side " << side << " counts " << on << " on the pitch; ";
  }
  return fault.str();
}

}  // namespace test
