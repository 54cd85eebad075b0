// Looking ahead in the runtime generator without moving it, for a loop that draws until a record
// fits and would rather fetch the records its next draws pick together; and drawing or passing
// over several draws in one call.
#pragma once
#include <cstdint>

// The next `count` draws utils_runtime_random(n) would give, into `out`; the generator stays where
// it is.
void utils_runtime_peek(int32_t n, int32_t* out, int count);

// The next `count` draws utils_runtime_random(n) gives, into `out`; the generator moves past them.
void utils_runtime_randoms(int32_t n, int32_t* out, int count);

// Moves the generator past `count` draws, as that many calls of utils_runtime_random would.
void utils_runtime_skip(int count);
