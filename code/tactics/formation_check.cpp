// What a formation taken from a tactic file or a saved game may hold, checked before it is used.
#include <bit>
#include <cstddef>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/tactics/formation.h"
#include "code/tactics/formation_lock.h"
#include "code/tactics/formation_parts.h"

using namespace formation_parts;

namespace {

template <size_t N>
bool terminated(const char (&text)[N]) {
  return std::memchr(text, 0, N) != nullptr;
}

bool spots_on_grid(const FORMATION& f) {
  for (const auto& slot : f.spots) {
    for (const auto& phase : slot) {
      for (const auto& third : phase) {
        for (const FORMATION_SPOT& spot : third) {
          if (spot.x < 0 || spot.x >= FORMATION_GRID_COLUMNS || spot.y < 0 ||
              spot.y >= FORMATION_GRID_ROWS) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

// A kind (none, zonal or man) and at most one man-marking target, nothing else.
bool marking_sound(uint8_t m) {
  constexpr uint8_t KINDS = MARKING_NONE | MARKING_ZONAL | MARKING_MAN;
  constexpr uint8_t TARGETS = MARKING_NAMED_OPPONENT | MARKING_OPPONENT_BY_POSITION;
  return std::has_single_bit(static_cast<unsigned>(m & KINDS)) && (m & TARGETS) != TARGETS &&
         (m & ~(KINDS | TARGETS)) == 0;
}

bool flag_sound(int32_t flag) { return flag == 0 || flag == 1; }

}  // namespace

FORMATION_FAULT formation_fault(const FORMATION& f, bool instructions) {
  if (!terminated(f.creator)) return FORMATION_BAD_TEXT;
  FORMATION_LOCK_FORM lock = formation_lock_form(f.password);
  if (lock == LOCK_DAMAGED) return FORMATION_BAD_LOCK;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (!formation_is_position(f.general_positions[slot]) ||
        !formation_is_position(f.extra_positions[slot])) {
      return FORMATION_BAD_POSITION;
    }
    if (f.display_order[slot] > 1) return FORMATION_BAD_MARK;
  }
  if (!spots_on_grid(f)) return FORMATION_BAD_SPOT;
  if (!instructions) return FORMATION_SOUND;
  if (!one_value_per_group(f.team_instructions, TEAM_GROUPS)) return FORMATION_BAD_TEAM_INSTRUCTIONS;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (!one_value_per_group(f.player_instructions[slot][0], PLAYER_LOW_GROUPS) ||
        !one_value_per_group(f.player_instructions[slot][1], PLAYER_HIGH_GROUPS)) {
      return FORMATION_BAD_PLAYER_INSTRUCTIONS;
    }
    if (!marking_sound(f.marking[slot])) return FORMATION_BAD_MARKING;
  }
  return FORMATION_SOUND;
}

bool formation_settle_stored(FORMATION& f, bool instructions) {
  if (!terminated(f.name) || !flag_sound(f.saved_flag) || !flag_sound(f.password_flag) ||
      !flag_sound(f.file_flag) || formation_fault(f, instructions) != FORMATION_SOUND ||
      !formation_lock_accept_loaded(f.password)) {
    return false;
  }
  for (PACKED<int32_t>& id : f.slot_players) {
    if (id < -1 || id >= db_staff_count) id = -1;
  }
  f.compute_shape();
  f.build_zone_grids();
  return true;
}
