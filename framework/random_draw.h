#pragma once
// The game sequence's draw inlined at every caller: the common case (a bound of 1..65535 with the
// next table entry before the table's end) is a table read and a remainder; every other case, the
// wrap that draws a new mixer included, goes out of line. Both give exactly the same numbers.
#include <cstdint>

#include "framework/random_table.h"

namespace random_detail {
extern int32_t cursor;  // -1 before the first seeding: the first draw then wraps
extern int32_t mixer;
}  // namespace random_detail

// Every bound, and the wrap at the table's end.
int32_t utils_random_out_of_line(int32_t n);

// 0 for n = 0; 0..n-1 for n > 0; -(|n|-1)..0 for n < 0.
inline int32_t utils_random(int32_t n) {
  const int32_t next = random_detail::cursor + 1;
  if (n > 0 && n <= 65535 && next > 0 && next < RANDOM_TABLE_SIZE) {
    random_detail::cursor = next;
    return (random_detail::mixer + random_table[next]) % n;
  }
  return utils_random_out_of_line(n);
}
