// The game's random numbers: a fixed table of values mixed with a second value from the 15-bit
// linear congruential generator that the game's seeds are defined by, so that a seed replays a
// whole game. The C library's rand() is never used.
#include <cstdint>
#include <cstdlib>

#include "framework/random_discard.h"
#include "framework/random_lookahead.h"
#include "framework/random_peek.h"
#include "framework/random_table.h"
#include "framework/utils.h"
#include "platform/cpu_clones.h"
#include "platform/system.h"

namespace random_detail {
int32_t cursor = -1;
int32_t mixer = 0;
}  // namespace random_detail

namespace {
using random_detail::cursor;
using random_detail::mixer;
uint32_t runtime_state = 1;

void runtime_seed(uint32_t seed) { runtime_state = seed; }

uint32_t runtime_step(uint32_t state) { return state * 214013u + 2531011u; }
int32_t runtime_value(uint32_t state) { return static_cast<int32_t>((state >> 16) & 0x7FFF); }

int32_t runtime_draw() {
  runtime_state = runtime_step(runtime_state);
  return runtime_value(runtime_state);
}

int32_t runtime_scaled(int32_t draw, int32_t n) { return static_cast<int32_t>(static_cast<int64_t>(draw) * n / 32768); }

// A place in the sequence: the game's own, or a copy read ahead.
struct PLACE {
  int32_t& cursor;
  int32_t& mixer;
  uint32_t& runtime;
};

// Moves to the next table entry; past the last one it wraps and draws a new mixer.
int32_t advance(PLACE p) {
  if (++p.cursor >= RANDOM_TABLE_SIZE || p.cursor <= 0) {
    p.cursor = 0;
    p.runtime = runtime_step(p.runtime);
    p.mixer = runtime_value(p.runtime) & 65535;
  }
  return p.mixer + random_table[p.cursor];
}

PLACE game_place() { return PLACE{cursor, mixer, runtime_state}; }
int32_t advance() { return advance(game_place()); }

// utils_random(n) by the general rule, at the place.
int32_t draw_at(PLACE p, int32_t n) {
  if (n == 0) return 0;
  int32_t s = advance(p);
  if (n >= -65535 && n <= 65535) {
    int32_t r = s % std::abs(n);
    return n > 0 ? r : -r;
  }
  if (n < 0) {
    // Wider negative bounds mirror the positive rule.
    return -draw_at(p, n == INT32_MIN ? INT32_MAX : -n);
  }
  int32_t t = s % 65535;
  int32_t a = static_cast<int32_t>(t * (n * (1.0 / 65535.0)));
  int32_t b = draw_at(p, static_cast<int32_t>(static_cast<int64_t>(n) * 10 / 65535));
  int32_t result = a + (b + 5) / 10;
  return result > n - 1 ? n - 1 : result;
}
}  // namespace

void utils_seed_random(int32_t seed) {
  if (seed == 0) seed = static_cast<int32_t>(platform::time_seconds());
  runtime_seed(static_cast<uint32_t>(seed));
  cursor = runtime_draw() % RANDOM_TABLE_SIZE;
  mixer = runtime_draw() % 65535;
}

int32_t utils_runtime_draw() { return runtime_draw(); }

void utils_runtime_seed(int32_t seed) { runtime_seed(static_cast<uint32_t>(seed)); }

int32_t utils_runtime_random(int32_t n) { return runtime_scaled(runtime_draw(), n); }

namespace {

// Four states of the runtime generator side by side, one step apart: each lane is moved four steps
// at a time by the factor and increment of four steps, so that the lanes' multiplications do not
// wait on one another as single steps do. The factors and increments of one to four steps from a
// state are those of the single step taken that many times (all modulo 2^32).
typedef uint32_t RUNTIME_LANES __attribute__((vector_size(16)));
constexpr int RUNTIME_LANE_COUNT = 4;

struct RUNTIME_JUMP {
  uint32_t factor;
  uint32_t increment;
};

constexpr RUNTIME_JUMP runtime_jump(int steps) {
  RUNTIME_JUMP jump{1, 0};
  for (int i = 0; i < steps; ++i) jump = RUNTIME_JUMP{jump.factor * 214013u, jump.increment * 214013u + 2531011u};
  return jump;
}

constexpr RUNTIME_JUMP RUNTIME_JUMPS[RUNTIME_LANE_COUNT] = {runtime_jump(1), runtime_jump(2), runtime_jump(3),
                                                            runtime_jump(4)};
static_assert(runtime_jump(1).factor == 214013u && runtime_jump(1).increment == 2531011u);

// A draw scaled in a 32-bit lane equals the 64-bit rule while draw x n stays below 2^32.
constexpr int32_t LANE_SCALE_LIMIT = 131072;

// The next `count` draws scaled by n from the state into `out`; the state after the last of them.
// Its time is in the lanes' multiplications.
KZ_LANE_MULTIPLY_CLONES
uint32_t scaled_draws(uint32_t state, int32_t n, int32_t* out, int count) {
  int i = 0;
  if (n >= 0 && n <= LANE_SCALE_LIMIT && count >= RUNTIME_LANE_COUNT) {
    RUNTIME_LANES lanes;
    for (int k = 0; k < RUNTIME_LANE_COUNT; ++k) lanes[k] = RUNTIME_JUMPS[k].factor * state + RUNTIME_JUMPS[k].increment;
    const RUNTIME_JUMP four = RUNTIME_JUMPS[RUNTIME_LANE_COUNT - 1];
    for (; i + RUNTIME_LANE_COUNT <= count; i += RUNTIME_LANE_COUNT) {
      const RUNTIME_LANES scaled = (((lanes >> 16) & 0x7FFFu) * static_cast<uint32_t>(n)) >> 15;
      for (int k = 0; k < RUNTIME_LANE_COUNT; ++k) out[i + k] = static_cast<int32_t>(scaled[k]);
      state = lanes[RUNTIME_LANE_COUNT - 1];
      lanes = lanes * four.factor + four.increment;
    }
  }
  for (; i < count; ++i) {
    state = runtime_step(state);
    out[i] = runtime_scaled(runtime_value(state), n);
  }
  return state;
}

}  // namespace

void utils_runtime_peek(int32_t n, int32_t* out, int count) { scaled_draws(runtime_state, n, out, count); }

void utils_runtime_randoms(int32_t n, int32_t* out, int count) {
  runtime_state = scaled_draws(runtime_state, n, out, count);
}

namespace {

// The jumps of up to 32 steps, so that passing over draws takes one multiplication.
constexpr int RUNTIME_SKIP_MOST = 32;
struct RUNTIME_SKIPS {
  RUNTIME_JUMP of[RUNTIME_SKIP_MOST + 1];
};
constexpr RUNTIME_SKIPS runtime_skips() {
  RUNTIME_SKIPS s{};
  for (int steps = 0; steps <= RUNTIME_SKIP_MOST; ++steps) s.of[steps] = runtime_jump(steps);
  return s;
}
constexpr RUNTIME_SKIPS RUNTIME_SKIP_JUMPS = runtime_skips();

uint32_t jumped(uint32_t state, const RUNTIME_JUMP& jump) { return jump.factor * state + jump.increment; }

}  // namespace

void utils_runtime_skip(int count) {
  for (; count > RUNTIME_SKIP_MOST; count -= RUNTIME_SKIP_MOST)
    runtime_state = jumped(runtime_state, RUNTIME_SKIP_JUMPS.of[RUNTIME_SKIP_MOST]);
  if (count > 0) runtime_state = jumped(runtime_state, RUNTIME_SKIP_JUMPS.of[count]);
}

namespace {
// The table steps one utils_random(n) takes: one, and one more for each wider level of its rule.
int64_t steps_of(int64_t n) {
  if (n == 0) return 0;
  if (n >= -65535 && n <= 65535) return 1;
  if (n < 0) return 1 + steps_of(n == INT32_MIN ? INT32_MAX : -n);
  return 1 + steps_of(n * 10 / 65535);
}
}  // namespace

void utils_random_discard(int32_t n, int32_t count) {
  const int64_t steps = count > 0 ? steps_of(n) * count : 0;
  // Steps that end before the table's end (once seeded) only move the cursor; the rest go one by
  // one, the wrap and its new mixer included.
  if (cursor >= 0 && steps <= RANDOM_TABLE_SIZE - 1 - cursor) {
    cursor += static_cast<int32_t>(steps);
    return;
  }
  for (int64_t k = 0; k < steps; ++k) advance();
}

int32_t utils_random_out_of_line(int32_t n) { return draw_at(game_place(), n); }

RANDOM_LOOKAHEAD::RANDOM_LOOKAHEAD() : cursor_(cursor), mixer_(mixer), runtime_(runtime_state) {}

int32_t RANDOM_LOOKAHEAD::draw(int32_t n) { return draw_at(PLACE{cursor_, mixer_, runtime_}, n); }
