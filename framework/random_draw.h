#pragma once
// The game sequence's draw inlined at every caller: the common case (a bound of 1..65535 with the
// next table entry before the table's end) is a table read and a remainder; every other case, the
// wrap that draws a new mixer included, goes out of line. Both give exactly the same numbers.
#include <bit>
#include <cstdint>

#include "framework/random_table.h"

namespace random_detail {
extern int32_t cursor;  // -1 before the first seeding: the first draw then wraps
extern int32_t mixer;
}  // namespace random_detail

// Every bound, and the wrap at the table's end.
int32_t utils_random_out_of_line(int32_t n);

// x % n for a sum of the mixer and a table entry (0..2^17) and a bound of 1..65535: taken unsigned,
// the same remainder without the division's sign steps (a bound known when compiled becomes a
// multiplication by its reciprocal with no correction for negative dividends).
[[gnu::always_inline]] inline int32_t unsigned_remainder(int32_t x, int32_t n) {
  return static_cast<int32_t>(static_cast<uint32_t>(x) % static_cast<uint32_t>(n));
}

// 0 for n = 0 (drawing nothing); 0..n-1 for n > 0; -(|n|-1)..0 for n < 0.
inline int32_t utils_random(int32_t n) {
  const int32_t next = random_detail::cursor + 1;
  if (n > 0 && n <= 65535 && next > 0 && next < RANDOM_TABLE_SIZE) {
    random_detail::cursor = next;
    return unsigned_remainder(random_detail::mixer + random_table[next], n);
  }
  if (n == 0) return 0;  // no draw
  return utils_random_out_of_line(n);
}

namespace random_detail {
// The two parts of an inlined wide draw of bound n from the table entries at `at`: the first entry
// scaled to the bound, then that plus a rounded tenth of the second, at most n - 1 (the first
// part is at most n - 1 as well, so the draw is never below it).
[[gnu::always_inline]] inline int32_t wide_first_part(int32_t at, int32_t n) {
  const int32_t scaled = unsigned_remainder(mixer + random_table[at], 65535);
  return static_cast<int32_t>(scaled * (n * (1.0 / 65535.0)));
}
[[gnu::always_inline]] inline int32_t wide_whole(int32_t first, int32_t at, int32_t n, int64_t tenths) {
  const uint32_t b = static_cast<uint32_t>(unsigned_remainder(mixer + random_table[at + 1], static_cast<int32_t>(tenths)));
  const int32_t result = first + static_cast<int32_t>((b + 5) / 10);
  return result > n - 1 ? n - 1 : result;
}
}  // namespace random_detail

// utils_random(n) for a bound above 65535, inlined where its two table entries lie before the
// table's end and the second draw's bound (n * 10 / 65535) is at most 65535: the first entry
// scaled to the bound plus a rounded tenth of the second, at most n - 1. Every other case goes out
// of line; both give exactly the same numbers.
inline int32_t utils_random_wide(int32_t n) {
  const int32_t next = random_detail::cursor + 1;
  const int64_t tenths = static_cast<int64_t>(n) * 10 / 65535;
  if (n > 65535 && tenths <= 65535 && next > 0 && next < RANDOM_TABLE_SIZE - 1) {
    random_detail::cursor = next + 1;
    return random_detail::wide_whole(random_detail::wide_first_part(next, n), next, n, tenths);
  }
  return utils_random_out_of_line(n);
}

// Whether utils_random(n) drawn first exceeds utils_random_wide(wide) drawn after it, the sequence
// moved on as the two draws move it. Where both draws are inlined (n of 1..65535, the wide draw
// as utils_random_wide inlines it, their three table entries before the table's end), the wide
// draw's first part is taken first: when it reaches n - 1 the first draw, at most n - 1, cannot
// exceed the wide one, and neither the first draw's remainder (a division by a bound not known
// when compiled) nor the wide draw's second part is taken. Every other case draws one by one.
inline bool utils_random_exceeds_wide(int32_t n, int32_t wide) {
  const int32_t next = random_detail::cursor + 1;
  const int64_t tenths = static_cast<int64_t>(wide) * 10 / 65535;
  if (n > 0 && n <= 65535 && wide > 65535 && tenths <= 65535 && next > 0 && next < RANDOM_TABLE_SIZE - 2) {
    random_detail::cursor = next + 2;
    const int32_t first = random_detail::wide_first_part(next + 1, wide);
    if (first >= n - 1) return false;
    const int32_t drawn = unsigned_remainder(random_detail::mixer + random_table[next], n);
    return drawn > random_detail::wide_whole(first, next + 1, wide, tenths);
  }
  const int32_t drawn = utils_random(n);
  return drawn > utils_random_wide(wide);
}

// utils_random(n) for a bound of any size: inlined for the bounds of 1..65535 and for the wider
// ones alike (the same numbers), for a caller whose bound may be either.
inline int32_t utils_random_any(int32_t n) { return n > 65535 ? utils_random_wide(n) : utils_random(n); }

// A run of draws taken straight from the table, for a caller that draws several numbers in a row:
// when the next `count` entries lie before the table's end, `random_run_begin` starts the run and
// each `draw(n)` with a bound of 1..65535 gives what utils_random(n) would; `random_run_end`
// moves the sequence on past the draws taken. A run that would reach the table's end (where the
// sequence wraps and draws a new mixer) does not start: the caller then draws one by one.
//
// A small bound (1..255) takes its remainder without a division: the dividend (a mixer and a table
// entry, each at most 65535, so below 2^17) times the bound's reciprocal, 2^32 / n rounded up, keeps
// in its low 32 bits the dividend's fraction of the bound, and that fraction times the bound is the
// remainder. With a 17-bit dividend and an 8-bit bound 32 bits of fraction are exact; the test
// compares it with % for every such pair.
namespace random_detail {
constexpr int32_t SMALL_BOUNDS = 256;
struct SMALL_RECIPROCALS {
  uint32_t of[SMALL_BOUNDS];
};
constexpr SMALL_RECIPROCALS small_reciprocals_table() {
  SMALL_RECIPROCALS r{};
  for (uint32_t n = 1; n < SMALL_BOUNDS; ++n) r.of[n] = UINT32_MAX / n + 1;  // 0 for 1: every remainder is 0
  return r;
}
inline constexpr SMALL_RECIPROCALS small_reciprocals = small_reciprocals_table();
}  // namespace random_detail

// x % n for 0 <= x < 2^17 and 1 <= n <= 255.
[[gnu::always_inline]] inline int32_t small_remainder(int32_t x, int32_t n) {
  const uint32_t fraction = random_detail::small_reciprocals.of[n] * static_cast<uint32_t>(x);
  return static_cast<int32_t>((static_cast<uint64_t>(fraction) * static_cast<uint32_t>(n)) >> 32);
}

// Four remainders side by side, each a whole number in a float lane: lane k is the remainder of
// sums[k] (0..2^17, a mixer and a table entry) by bounds[k] (a whole float of 1..65535), the sum
// less the bound times the truncated float quotient of the two. The quotient's exact value lies
// at least 1 / bound from the next whole number above it, farther than half a float step at its
// size, so it rounds to a float below that whole number and its truncation is the whole quotient;
// every product and difference is a whole number below 2^24, exact in a float. The test compares
// it with % for every bound of 1..255.
typedef float RANDOM_FOUR_FLOATS __attribute__((vector_size(16)));
typedef int32_t RANDOM_FOUR_INTS __attribute__((vector_size(16)));
[[gnu::always_inline]] inline RANDOM_FOUR_FLOATS four_remainders(RANDOM_FOUR_INTS sums, RANDOM_FOUR_FLOATS bounds) {
  const RANDOM_FOUR_FLOATS dividends = __builtin_convertvector(sums, RANDOM_FOUR_FLOATS);
  const RANDOM_FOUR_INTS quotients = __builtin_convertvector(dividends / bounds, RANDOM_FOUR_INTS);
  return dividends - __builtin_convertvector(quotients, RANDOM_FOUR_FLOATS) * bounds;
}

// The reciprocal four_remainders_by_reciprocal takes for a bound (a whole float of 1..65535): the
// least float not below 1 / bound. 1 / bound rounded to a float lies within half a float step of
// it; when it lies below, the next float up is the least one above. Its product with the bound,
// exact in a double, tells which.
constexpr float remainder_reciprocal(float bound) {
  const float nearest = 1.0f / bound;
  if (static_cast<double>(nearest) * static_cast<double>(bound) >= 1.0) return nearest;
  return std::bit_cast<float>(std::bit_cast<uint32_t>(nearest) + 1);
}

// four_remainders with the quotients taken by a product with each bound's reciprocal (as
// remainder_reciprocal gives it) in place of a division: the same remainders, and a product is
// quicker than a division. For a dividend x below 2^17 and a bound b of 1..65535 with whole
// quotient q: the product is at least x / b, so rounded it is not below q; the reciprocal exceeds
// 1 / b by less than a float step of it (2^-23 / b), so the product exceeds x / b by less than
// 2^-6 / b, and rounding adds at most half a step of the product (below 2^-7 / b + 2^-24); x / b
// is at most q + 1 - 1 / b, so the rounded product stays below q + 1: truncated, it is q. The
// test compares it with % for every bound of 1..255.
[[gnu::always_inline]] inline RANDOM_FOUR_FLOATS four_remainders_by_reciprocal(RANDOM_FOUR_INTS sums,
                                                                              RANDOM_FOUR_FLOATS bounds,
                                                                              RANDOM_FOUR_FLOATS reciprocals) {
  const RANDOM_FOUR_FLOATS dividends = __builtin_convertvector(sums, RANDOM_FOUR_FLOATS);
  const RANDOM_FOUR_INTS quotients = __builtin_convertvector(dividends * reciprocals, RANDOM_FOUR_INTS);
  return dividends - __builtin_convertvector(quotients, RANDOM_FOUR_FLOATS) * bounds;
}

struct RANDOM_RUN {
  const int32_t* next;
  int32_t mixer;
  int32_t draw(int32_t n) { return unsigned_remainder(mixer + *next++, n); }
  // draw(n) for a bound of 1..255.
  int32_t draw_small(int32_t n) { return small_remainder(mixer + *next++, n); }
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
// straight from the table when `bounds_fit` (every bound the body draws with lies in 1..65535, or
// in 1..255 for RUN_BOUNDS::SMALL, whose run takes its remainders without a division) and its at
// most `count` draws stay before the table's end, else one draw at a time.
enum class RUN_BOUNDS { ANY, SMALL };
template <RUN_BOUNDS BOUNDS = RUN_BOUNDS::ANY, typename BODY>
[[gnu::always_inline]] inline void random_draws(int32_t count, bool bounds_fit, BODY body) {
  RANDOM_RUN run;
  if (bounds_fit && random_run_begin(count, run)) {
    if constexpr (BOUNDS == RUN_BOUNDS::SMALL) {
      body([&run](int32_t n) { return run.draw_small(n); });
    } else {
      body([&run](int32_t n) { return run.draw(n); });
    }
    random_run_end(run);
    return;
  }
  body([](int32_t n) { return utils_random(n); });
}
