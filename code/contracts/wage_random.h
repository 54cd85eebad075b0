// The contracts' own 15-bit generator (0..32767), seeded from the game seed: the default wage of a
// person without playing data draws from it, so the game's random sequence is left as it was.
#pragma once
#include <cstdint>

void contract_wage_seed(int32_t seed);
int32_t contract_wage_draw();
