// A function whose time is a long chain of truncations can be built twice: once for processors
// that truncate a double in one instruction (SSE4.1) and once for every other x86-64 processor, the
// build to run chosen once when the program loads. Truncation is exact either way, so both builds
// give the same results; only the speed differs. Elsewhere the mark is empty.
// A function whose time is in counting the set bits of words is built twice the same way: once for
// processors that count them in one instruction (POPCNT), once with the library's count.
// A function whose time is in multiplying the 32-bit lanes of a vector is built twice as well: once
// for processors that multiply four lanes in one instruction (SSE4.1), once for every other x86-64
// processor, which multiplies them in pairs. The products are the same either way.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KZ_TRUNCATION_CLONES __attribute__((target_clones("sse4.1", "default")))
#define KZ_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#define KZ_LANE_MULTIPLY_CLONES __attribute__((target_clones("sse4.1", "default")))
#else
#define KZ_TRUNCATION_CLONES
#define KZ_POPCOUNT_CLONES
#define KZ_LANE_MULTIPLY_CLONES
#endif
