#pragma once
// Weighted coin tosses of two draws from the game's sequence, drawn in the order written: the left
// draw first, so a seed replays the same on every compiler.
#include "framework/utils.h"

// random(a) > random(b)
inline bool draw_above(int a, int b) {
  const int left = utils_random(a);
  return left > utils_random(b);
}
// random(a) < random(b)
inline bool draw_below(int a, int b) {
  const int left = utils_random(a);
  return left < utils_random(b);
}
