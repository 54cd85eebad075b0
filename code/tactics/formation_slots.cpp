// Questions and changes that concern whole slots: the slot of a central position, exchanging two
// slots, the display order, shared positions and the wide-player tests.
#include <algorithm>
#include <utility>

#include "code/match/match_pl.h"
#include "code/tactics/formation.h"
#include "code/tactics/formation_parts.h"
#include "framework/message_box.h"

using namespace formation_parts;

namespace {
constexpr int MATCH_SQUAD = 20;

// Whether one of the side's players holds the slot, or waits, injured, to take it (the slot he is
// to take follows his slot byte).
bool slot_is_held(const MATCH_PLAYER* players, int slot) {
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    const MATCH_PLAYER& p = players[i];
    if (p.formation_slot == slot) return true;
    if (p.formation_slot == SLOT_INJURED && p.previous_slot == slot) return true;
  }
  return false;
}

// Display keys: lines by tens, then left, right, left-centre, centre (or goalkeeper), right-centre.
constexpr int SIDE_KEYS[SIDES] = {0, 2, 3, 4, 1};

int display_key(POSITION_FLAGS position) {
  int line = 0;
  int side = 0;
  if (!formation_split_position(position, &line, &side)) return 0;
  return line * 10 + SIDE_KEYS[side];
}

bool plays_wide(POSITION_FLAGS position, POSITION_FLAGS lines) {
  return (position & lines) && (position & WIDE_SIDES);
}
}  // namespace

uint8_t FORMATION::find_slot_by_position(POSITION_FLAGS position, const MATCH_PLAYER* players,
                                         bool* found) const {
  if (found) *found = false;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    POSITION_FLAGS general = general_positions[slot];
    int line = 0;
    int side = 0;
    if (!(general & position & LINE_BITS) || !split_quiet(general, &line, &side) ||
        side != SIDE_CENTRE) {
      continue;
    }
    if (found) *found = !players || slot_is_held(players, slot);
    return static_cast<uint8_t>(slot);
  }
  return 255;
}

bool FORMATION::swap_slots(int a, int b) {
  if (bad_slot(a) || bad_slot(b)) return false;
  POSITION_FLAGS general_a = general_positions[a];
  take_general_position(a, general_positions[b]);
  take_general_position(b, general_a);
  std::swap(extra_positions[a], extra_positions[b]);
  std::swap(spots[a], spots[b]);
  std::swap(player_instructions[a], player_instructions[b]);
  std::swap(marking[a], marking[b]);
  std::swap(slot_players[a], slot_players[b]);
  saved_flag = 0;
  return true;
}

bool FORMATION::display_order_of(uint8_t* out, int length) const {
  if (!out || length < FORMATION_SLOTS) {
    ERROR_REPORT();
    return false;
  }
  int keys[FORMATION_SLOTS];
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) keys[slot] = display_key(general_positions[slot]);
  bool chosen[FORMATION_SLOTS] = {};
  for (int n = 0; n < FORMATION_SLOTS; ++n) {
    int best = -1;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
      if (!chosen[slot] && (best < 0 || keys[slot] < keys[best])) best = slot;
    }
    chosen[best] = true;
    out[n] = static_cast<uint8_t>(best);
  }
  return true;
}

bool FORMATION::shares_position(int slot, int* shared) const {
  if (shared) *shared = 0;
  if (bad_slot(slot)) return false;
  for (int other = 0; other < FORMATION_SLOTS; ++other) {
    if (other == slot || general_positions[other] != general_positions[slot]) continue;
    if (display_order[other] >= display_order[slot]) return false;
    if (shared) *shared = 1;
    return true;
  }
  return true;
}

bool FORMATION::has_no_wide_midfield() const {
  constexpr POSITION_FLAGS ATTACKING_LINES =
      POSITION_FORWARD | POSITION_ATTACKING_MIDFIELDER | POSITION_MIDFIELDER;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (plays_wide(general_positions[slot], ATTACKING_LINES | POSITION_DEFENSIVE_MIDFIELDER) ||
        plays_wide(extra_positions[slot], ATTACKING_LINES)) {
      return false;
    }
  }
  return true;
}

bool FORMATION::has_no_wide_defence() const {
  constexpr POSITION_FLAGS DEFENSIVE_LINES = POSITION_DEFENDER | POSITION_DEFENSIVE_MIDFIELDER;
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    if (plays_wide(general_positions[slot], DEFENSIVE_LINES) ||
        plays_wide(extra_positions[slot], DEFENSIVE_LINES)) {
      return false;
    }
  }
  return true;
}
