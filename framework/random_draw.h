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

// utils_random(n) for a bound above 65535, inlined where its two table entries lie before the
// table's end and the second draw's bound (n * 10 / 65535) is at most 65535: the first entry
// scaled to the bound plus a rounded tenth of the second, at most n - 1. Every other case goes out
// of line; both give exactly the same numbers.
inline int32_t utils_random_wide(int32_t n) {
  const int32_t next = random_detail::cursor + 1;
  const int64_t tenths = static_cast<int64_t>(n) * 10 / 65535;
  if (n > 65535 && tenths <= 65535 && next > 0 && next < RANDOM_TABLE_SIZE - 1) {
    random_detail::cursor = next + 1;
    const int32_t scaled = (random_detail::mixer + random_table[next]) % 65535;
    const int32_t a = static_cast<int32_t>(scaled * (n * (1.0 / 65535.0)));
    const int32_t b = (random_detail::mixer + random_table[next + 1]) % static_cast<int32_t>(tenths);
    const int32_t result = a + (b + 5) / 10;
    return result > n - 1 ? n - 1 : result;
  }
  return utils_random_out_of_line(n);
}

// A run of draws taken straight from the table, for a caller that draws several numbers in a row:
// when the next `count` entries lie before the table's end, `random_run_begin` starts the run and
// each `draw(n)` with a bound of 1..65535 gives what utils_random(n) would; `random_run_end`
// moves the sequence on past the draws taken. A run that would reach the table's end (where the
// sequence wraps and draws a new mixer) does not start: the caller then draws one by one.
struct RANDOM_RUN {
  const int32_t* next;
  int32_t mixer;
  int32_t draw(int32_t n) { return (mixer + *next++) % n; }
};
inline bool random_run_begin(int32_t count, RANDOM_RUN& run) {
  const int32_t next = random_detail::cursor + 1;
  if (next <= 0 || next > RANDOM_TABLE_SIZE - count) return false;
  run.next = random_table + next;
  run.mixer = random_detail::mixer;
  return true;
}
inline void random_run_end(const RANDOM_RUN& run) {
  random_detail::cursor = static_cast<int32_t>(run.next - random_table) - 1;
}

// Calls body(draw), where draw(n) takes the next number of the sequence as utils_random(n) would:
// straight from the table when `bounds_fit` (every bound the body draws with lies in 1..65535)
// and its at most `count` draws stay before the table's end, else one draw at a time.
template <typename BODY>
void random_draws(int32_t count, bool bounds_fit, BODY body) {
  RANDOM_RUN run;
  if (bounds_fit && random_run_begin(count, run)) {
    body([&run](int32_t n) { return run.draw(n); });
    random_run_end(run);
    return;
  }
  body([](int32_t n) { return utils_random(n); });
}
