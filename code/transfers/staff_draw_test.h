// The test a window's staff search puts to the places of the staff table it looks at, of its club
// (see staff_draws.h).
#pragma once
#include <cstdint>

// What the test asks of the searching club: a computer club judged by its own manager, for a need
// other than a loan.
struct STAFF_DRAW_TEST {
  const uint8_t* nations = nullptr;  // by nation index + 1 (0: none): the STAFF_NATION_* bits
  int32_t club = -1;
  int32_t dropped = -1;  // the person the search passes over, -1 none
  int32_t width = 2;
  uint64_t width_mark = 0;
  bool far_known = false;  // reputation 2,750 or more: another continent's people are not all unknown
  bool far_open = false;   // reputation 4,250 or more, or a nation's standing of 12 or more
};
