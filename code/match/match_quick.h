#pragma once
// What the quick simulation's strengths, credits and pickers share: a player's position class
// and the float arithmetic of its weights.
#include <bit>
#include <cstdint>

#include "code/database/position_flags.h"
#include "code/match/match_eng.h"

// The position class of a player on the pitch: the first line bit of his slot's position flags.
enum QUICK_CLASS : int {
  QUICK_GK,
  QUICK_SW,
  QUICK_D,
  QUICK_DM,
  QUICK_M,
  QUICK_AM,
  QUICK_F,
  QUICK_NO_CLASS,
};
constexpr int QUICK_CLASSES = QUICK_NO_CLASS;

// Inline: the quick simulation asks for them for every player at every step.
inline QUICK_CLASS quick_class_of(int16_t position_flags) {
  const unsigned lines = static_cast<uint16_t>(position_flags) & ((1u << QUICK_CLASSES) - 1);
  return lines ? static_cast<QUICK_CLASS>(std::countr_zero(lines)) : QUICK_NO_CLASS;
}
// The flags of the player's slot (MATCH_PLAYER::get_position_flags).
inline int16_t quick_position_flags(const MATCH_PLAYER& player) {
  return player.engine ? player.engine->general_flags_of(player) : 0;
}
inline QUICK_CLASS quick_class(const MATCH_PLAYER& player) { return quick_class_of(quick_position_flags(player)); }
// A forward is central with a centre side bit; a defensive midfielder or midfielder is wide with a
// flank bit.
inline bool quick_central_forward(const MATCH_PLAYER& player) {
  return quick_position_flags(player) & POSITION_CENTRE_KINDS;
}
inline bool quick_wide_midfielder(const MATCH_PLAYER& player) {
  return quick_position_flags(player) & (POSITION_LEFT | POSITION_RIGHT);
}
// The bound of the draw that may catch the player offside: caught when it draws 0 and the draw
// after it draws 1 of 2.
inline int quick_offside_bound(const MATCH_PLAYER& player) { return static_cast<int>(player.effective.movement + 20.0f); }

// value x factor, truncated toward zero (single precision).
inline int quick_scale(int value, float factor) {
  return static_cast<int>(static_cast<float>(value) * factor);
}
