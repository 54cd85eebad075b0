// The generator's own random numbers: a small fixed sequence (splitmix64), so a seed gives the
// same world on every machine and compiler, and the game's sequence is left alone.
#pragma once

#include <cstdint>

namespace world {

class RNG {
public:
    // The seed is mixed first: neighbouring seeds must not give the same sequence one step apart.
    explicit RNG(uint64_t seed) : state_(mix(seed ^ 0x2545F4914F6CDD1Dull)) {}

    uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    // 0 .. n-1 (0 when n <= 0).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // lo .. hi inclusive.
    int range(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(int one_in) { return below(one_in) == 0; }

private:
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

}  // namespace world
