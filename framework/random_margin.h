// Two draws in one expression, taken in the order written: the operands of one arithmetic or
// comparison operator are evaluated in an order C++ leaves open, so another compiler could take
// the second draw first and play another game.
#pragma once
#include <cstdint>

#include "framework/random_draw.h"

// A draw below `a` less a draw below `b`, a's drawn first: `utils_random(a) > utils_random(b) + k`
// is written `utils_random_margin(a, b) > k`.
inline int64_t utils_random_margin(int32_t a, int32_t b) {
  const int32_t first = utils_random(a);
  return int64_t{first} - utils_random(b);
}

// A draw below `a` plus a draw below `b`, a's drawn first.
inline int64_t utils_random_sum(int32_t a, int32_t b) {
  const int32_t first = utils_random(a);
  return int64_t{first} + utils_random(b);
}
