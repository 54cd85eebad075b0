#pragma once
// Reading a person's 1..20 bytes for the match routines: a rating byte (a stored player attribute,
// a position rating, a personal attribute) is taken within 1..20 whatever the record holds, so a
// damaged record never drives a value or a draw out of its range. The intrinsic player attributes
// are signed values read as they are.
#include <algorithm>
#include <cstdint>

#include "code/database/position_flags.h"

inline int rated(uint8_t value) { return std::clamp(static_cast<int>(value), 1, 20); }

// Position flags of either flank.
constexpr POSITION_FLAGS POSITION_FLANKS = POSITION_LEFT | POSITION_RIGHT;
// The role bits.
constexpr POSITION_FLAGS POSITION_ROLES = 0x7F;
