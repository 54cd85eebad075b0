#pragma once
// What the formation's source files share: line and side numbers, the masks of the position
// bits, the instruction groups and the argument checks that show the error box.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "code/tactics/formation.h"

namespace formation_parts {

// Lines (0 goalkeeper .. 6 forward) and sides (0 left .. 4 right) as formation_split_position
// numbers them.
constexpr int LINE_GOALKEEPER = 0;
constexpr int LINE_SWEEPER = 1;
constexpr int LINE_DEFENDER = 2;
constexpr int LINE_FORWARD = 6;
constexpr int LINES = 7;
constexpr int SIDE_LEFT = 0;
constexpr int SIDE_CENTRE = 2;
constexpr int SIDE_RIGHT = 4;
constexpr int SIDES = 5;

constexpr POSITION_FLAGS LINE_BITS = 0x7F;
constexpr POSITION_FLAGS SIDE_BITS = 0xF80;
constexpr POSITION_FLAGS WIDE_SIDES = POSITION_LEFT | POSITION_RIGHT;

// The groups of team instructions: each value clears the other bits of its group.
constexpr uint32_t TEAM_GROUPS[] = {0xF, 0x70, 0x180, 0x600, 0x1800, 0x6000, 0x38000};
// The groups of player instructions in the low and in the high word (the two set-piece groups
// each hold one bit of the word's top two).
constexpr uint32_t PLAYER_LOW_GROUPS[] = {0x1F,       0x1E0,      0x1E00,   0xE000,
                                          0x40030000, 0x800C0000, 0x300000, 0xC00000,
                                          0x3000000,  0xC000000,  0x30000000};
constexpr uint32_t PLAYER_HIGH_GROUPS[] = {0x3, 0xC};

// The group of each bit among `groups`: the first group that holds it, 0 for a bit in none.
template <size_t N>
constexpr std::array<uint32_t, 32> groups_by_bit(const uint32_t (&groups)[N]) {
  std::array<uint32_t, 32> by_bit{};
  for (size_t bit = 0; bit < by_bit.size(); ++bit) {
    for (uint32_t group : groups) {
      if (group & (uint32_t{1} << bit)) {
        by_bit[bit] = group;
        break;
      }
    }
  }
  return by_bit;
}

// The group of `value` among GROUPS when the value is exactly one bit of one group; 0 otherwise.
// Every instruction set asks it (a match side's dozens), so the group is read by the bit.
template <const auto& GROUPS>
uint32_t group_of(uint32_t value) {
  static constexpr std::array<uint32_t, 32> BY_BIT = groups_by_bit(GROUPS);
  if (value == 0 || (value & (value - 1)) != 0) return 0;
  return BY_BIT[static_cast<size_t>(std::countr_zero(value))];
}

// Whether the word holds exactly one value of every group and no bit outside them.
template <size_t N>
bool one_value_per_group(uint32_t word, const uint32_t (&groups)[N]) {
  uint32_t all = 0;
  for (uint32_t group : groups) {
    if (!std::has_single_bit(word & group)) return false;
    all |= group;
  }
  return (word & ~all) == 0;
}

// The lowest line bit of a position (0 for none): lines compare by it.
inline POSITION_FLAGS line_bit(POSITION_FLAGS position) {
  POSITION_FLAGS lines = position & LINE_BITS;
  return static_cast<POSITION_FLAGS>(lines & -lines);
}

// The position of a line and side number (the goalkeeper whatever the side).
inline POSITION_FLAGS position_of(int line, int side) {
  if (line == LINE_GOALKEEPER) return POSITION_GOALKEEPER;
  return static_cast<POSITION_FLAGS>((1u << line) | (POSITION_LEFT << side));
}

// Line and side without the error box; false when either is missing.
bool split_quiet(POSITION_FLAGS position, int* line, int* side);

// Argument checks: false, or true after the error box.
bool bad_slot(int slot);
bool bad_area(int phase, int column_third, int row_band);
bool bad_spot(const FORMATION_SPOT& spot);

inline bool same_spot(const FORMATION_SPOT& a, const FORMATION_SPOT& b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace formation_parts
