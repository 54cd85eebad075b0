// Moving the game sequence on past draws a walk knows it would take without making them, inlined,
// and asking for the table's entries ahead of its next draws.
#pragma once
#include <cstdint>

#include "framework/random_discard.h"
#include "framework/random_draw.h"
#include "framework/random_table.h"

// Moves the sequence on as `count` (0 or more) draws of a bound of 1..65535 would: by the cursor
// alone where they end before the table's end once seeded, else as utils_random_discard moves it,
// the wrap and its new mixer included.
inline void utils_random_skip(int32_t count) {
  const int32_t cursor = random_detail::cursor;
  if (cursor >= 0 && count <= RANDOM_TABLE_SIZE - 1 - cursor) {
    random_detail::cursor = cursor + count;
    return;
  }
  utils_random_discard(1, count);
}

// Asks for the table's entries a line ahead of the next draw, for a walk whose draws come far
// apart among reads that push the table's line out. Only the speed depends on it.
[[gnu::always_inline]] inline void random_prefetch_ahead() {
  const int32_t at = random_detail::cursor + 1 + 16;
  if (static_cast<uint32_t>(at) < static_cast<uint32_t>(RANDOM_TABLE_SIZE)) __builtin_prefetch(&random_table[at]);
}
