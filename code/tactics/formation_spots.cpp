// The spots of a formation: reading and editing them, turning a dragged spot back into positions,
// mirroring a ball area and the tests of custom and shared spots.
#include <cstdlib>
#include <utility>

#include "code/tactics/formation.h"
#include "code/tactics/formation_parts.h"
#include "framework/message_box.h"

using namespace formation_parts;

namespace {

constexpr int CANDIDATES = 1 + 6 * SIDES;  // the goalkeeper, then each line's five sides
constexpr int LIST_MOST = 11;

// The candidate positions in their fixed order.
POSITION_FLAGS candidate(int n) { return n == 0 ? POSITION_GOALKEEPER : position_of(1 + (n - 1) / SIDES, (n - 1) % SIDES); }

// The positions nearest to a slot's spots in one phase, in candidate order.
struct NEAREST {
  POSITION_FLAGS list[LIST_MOST];
  int count = 0;
  int distance = 0;
  bool holds(POSITION_FLAGS position) const {
    for (int i = 0; i < count; ++i) {
      if (list[i] == position) return true;
    }
    return false;
  }
};

// Over the 12 ball areas, the zone steps between the stored spots and the position's default
// spots; a sweeper counts double.
int distance_to(const FORMATION_SPOT (&stored)[FORMATION_COLUMN_THIRDS][FORMATION_ROW_BANDS],
                POSITION_FLAGS position, int phase) {
  int sum = 0;
  for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
    for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
      FORMATION_SPOT spot = formation_default_spot(position, phase, third, band);
      const FORMATION_SPOT& at = stored[third][band];
      sum += std::abs(at.y / 3 - spot.y / 3) + std::abs(at.x / 3 - spot.x / 3);
    }
  }
  return (position & POSITION_SWEEPER) ? sum * 2 : sum;
}

NEAREST nearest_positions(const FORMATION_SPOT (&stored)[FORMATION_COLUMN_THIRDS][FORMATION_ROW_BANDS],
                          int phase) {
  NEAREST nearest;
  for (int n = 0; n < CANDIDATES; ++n) {
    POSITION_FLAGS position = candidate(n);
    int distance = distance_to(stored, position, phase);
    if (nearest.count == 0 || distance < nearest.distance) {
      nearest.count = 0;
      nearest.distance = distance;
    } else if (distance > nearest.distance || nearest.count == LIST_MOST) {
      continue;
    }
    nearest.list[nearest.count++] = position;
  }
  return nearest;
}

int side_of(POSITION_FLAGS position) {
  int line = 0;
  int side = 0;
  return split_quiet(position, &line, &side) ? side : -1;
}

// The position halfway (rounded down) between two, by line and by side.
POSITION_FLAGS halfway(POSITION_FLAGS a, POSITION_FLAGS b) {
  int line_a = 0, side_a = 0, line_b = 0, side_b = 0;
  split_quiet(a, &line_a, &side_a);
  split_quiet(b, &line_b, &side_b);
  return position_of((line_a + line_b) / 2, (side_a + side_b) / 2);
}

// The extra position from the other phase's nearest positions.
POSITION_FLAGS extra_from(const NEAREST& other, POSITION_FLAGS general, POSITION_FLAGS extra) {
  if (other.holds(extra)) return extra;
  int side = side_of(general);
  for (int i = 0; i < other.count; ++i) {
    if (side_of(other.list[i]) == side) return other.list[i];
  }
  if (other.count == 2) return halfway(other.list[0], other.list[1]);
  return other.list[0];
}

}  // namespace

void FORMATION::derive_positions(int slot) {
  NEAREST nearest[FORMATION_PHASES] = {nearest_positions(spots[slot][0], 0),
                                       nearest_positions(spots[slot][1], 1)};
  POSITION_FLAGS general = general_positions[slot];
  int phase = nearest[1].distance < nearest[0].distance ? 1 : 0;
  POSITION_FLAGS chosen = nearest[phase].list[0];
  for (int q = 0; q < FORMATION_PHASES; ++q) {
    if (nearest[q].holds(general)) chosen = general;
  }
  // The phase is the last one whose nearest positions hold the chosen position, so that deriving
  // again from the positions this gives (a saved formation loaded back) keeps them as they are.
  for (int q = 0; q < FORMATION_PHASES; ++q) {
    if (nearest[q].holds(chosen)) phase = q;
  }
  take_general_position(slot, chosen);
  extra_positions[slot] = extra_from(nearest[1 - phase], chosen, extra_positions[slot]);
}

bool FORMATION::get_spot(int slot, int phase, int column_third, int row_band, FORMATION_SPOT* out) const {
  if (bad_slot(slot) || bad_area(phase, column_third, row_band)) return false;
  if (!out) {
    ERROR_REPORT();
    return false;
  }
  *out = spots[slot][phase][column_third][row_band];
  return true;
}

bool FORMATION::set_spot(int slot, int phase, int column_third, int row_band, FORMATION_SPOT spot) {
  if (bad_slot(slot) || bad_area(phase, column_third, row_band) || bad_spot(spot)) return false;
  spots[slot][phase][column_third][row_band] = spot;
  derive_positions(slot);
  saved_flag = 0;
  return true;
}

bool FORMATION::get_ball_area_spots(int phase, int column_third, int row_band, FORMATION_SPOT* out) const {
  if (!out || bad_area(phase, column_third, row_band)) {
    if (!out) ERROR_REPORT();
    return false;
  }
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) out[slot] = spots[slot][phase][column_third][row_band];
  return true;
}

bool FORMATION::set_ball_area_spots(int phase, int column_third, int row_band, const FORMATION_SPOT* in) {
  if (!in) {
    ERROR_REPORT();
    return false;
  }
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (!set_spot(slot, phase, column_third, row_band, in[slot])) return false;
  }
  return true;
}

bool FORMATION::get_phase_spots(int phase, FORMATION_SPOT* out) const {
  if (!out) {
    ERROR_REPORT();
    return false;
  }
  for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
    for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
      if (!get_ball_area_spots(phase, third, band, out)) return false;
      out += FORMATION_SLOTS;
    }
  }
  return true;
}

bool FORMATION::set_phase_spots(int phase, const FORMATION_SPOT* in) {
  if (!in) {
    ERROR_REPORT();
    return false;
  }
  for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
    for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
      if (!set_ball_area_spots(phase, third, band, in)) return false;
      in += FORMATION_SLOTS;
    }
  }
  return true;
}

uint8_t FORMATION::find_slot_at_spot(int phase, int column_third, int row_band, FORMATION_SPOT spot) const {
  if (bad_area(phase, column_third, row_band)) return 255;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (same_spot(spots[slot][phase][column_third][row_band], spot)) return static_cast<uint8_t>(slot);
  }
  return 255;
}

bool FORMATION::swap_spots(int a, int b, int phase, int column_third, int row_band) {
  if (bad_slot(a) || bad_slot(b) || bad_area(phase, column_third, row_band)) return false;
  FORMATION_SPOT spot_a = spots[a][phase][column_third][row_band];
  FORMATION_SPOT spot_b = spots[b][phase][column_third][row_band];
  return set_spot(a, phase, column_third, row_band, spot_b) &&
         set_spot(b, phase, column_third, row_band, spot_a);
}

bool FORMATION::reflect_spots(int phase, int column_third, int row_band) {
  if (bad_area(phase, column_third, row_band)) return false;
  FORMATION_SPOT mirrored[FORMATION_SLOTS];
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    mirrored[slot] = spots[slot][phase][column_third][row_band];
    mirrored[slot].x = static_cast<int16_t>(FORMATION_GRID_COLUMNS - 1 - mirrored[slot].x);
  }
  // Within each line the leftmost and the rightmost unpaired players exchange their mirrored
  // spots, so the left back stays on the left.
  bool paired[FORMATION_SLOTS] = {};
  for (int line = 0; line < LINES; ++line) {
    POSITION_FLAGS bit = static_cast<POSITION_FLAGS>(1u << line);
    for (;;) {
      int least = -1;
      int most = -1;
      for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        if (paired[slot] || !(general_positions[slot] & bit)) continue;
        if (least < 0 || mirrored[slot].x < mirrored[least].x) least = slot;
        if (most < 0 || mirrored[slot].x > mirrored[most].x) most = slot;
      }
      if (least < 0 || least == most) break;
      std::swap(mirrored[least], mirrored[most]);
      paired[least] = paired[most] = true;
    }
  }
  int target_third = FORMATION_COLUMN_THIRDS - 1 - column_third;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (!set_spot(slot, phase, target_third, row_band, mirrored[slot])) return false;
  }
  return true;
}

bool FORMATION::spot_is_custom(int slot, int phase, int column_third, int row_band) const {
  if (bad_slot(slot) || bad_area(phase, column_third, row_band)) return false;
  FORMATION_SPOT standard =
      formation_default_spot(phase_position(slot, phase), phase, column_third, row_band);
  return !same_spot(spots[slot][phase][column_third][row_band], standard);
}

bool FORMATION::slot_has_custom_spots(int slot) const {
  if (bad_slot(slot)) return false;
  for (int phase = 0; phase < FORMATION_PHASES; ++phase) {
    for (int third = 0; third < FORMATION_COLUMN_THIRDS; ++third) {
      for (int band = 0; band < FORMATION_ROW_BANDS; ++band) {
        if (spot_is_custom(slot, phase, third, band)) return true;
      }
    }
  }
  return false;
}

bool FORMATION::spot_shared(int slot, int phase, int column_third, int row_band, int* later) const {
  if (later) *later = 0;
  if (bad_slot(slot) || bad_area(phase, column_third, row_band)) return false;
  const FORMATION_SPOT& own = spots[slot][phase][column_third][row_band];
  for (int other = 0; other < FORMATION_SLOTS; ++other) {
    if (other == slot || !same_spot(spots[other][phase][column_third][row_band], own)) continue;
    if (other < slot) return false;
    if (later) *later = 1;
    return true;
  }
  return true;
}
