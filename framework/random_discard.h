// Moving the game sequence on by a number of draws without making them, for a loop whose draws
// must happen but whose numbers nobody reads.
#pragma once
#include <cstdint>

// Moves the sequence on as `count` draws of utils_random(n) would (none for a count below 1).
void utils_random_discard(int32_t n, int32_t count);
