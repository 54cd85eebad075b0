#pragma once
// What the quick simulation's strengths, credits and pickers share: a player's position class
// and the float arithmetic of its weights.
#include <cstdint>

class MATCH_PLAYER;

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

QUICK_CLASS quick_class_of(int16_t position_flags);
QUICK_CLASS quick_class(const MATCH_PLAYER& player);
// A forward is central with a centre side bit; a defensive midfielder or midfielder is wide with a
// flank bit.
bool quick_central_forward(const MATCH_PLAYER& player);
bool quick_wide_midfielder(const MATCH_PLAYER& player);

// value x factor, truncated toward zero (single precision).
inline int quick_scale(int value, float factor) {
  return static_cast<int>(static_cast<float>(value) * factor);
}
