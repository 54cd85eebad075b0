// Looking ahead in the runtime generator without moving it, for a loop that draws until a record
// fits and would rather fetch the records its next draws pick together.
#pragma once
#include <cstdint>

// The next `count` draws utils_runtime_random(n) would give, into `out`; the generator stays where
// it is.
void utils_runtime_peek(int32_t n, int32_t* out, int count);
