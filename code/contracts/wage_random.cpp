// The contracts' own 15-bit generator: a linear congruential sequence of its own state.
#include "code/contracts/wage_random.h"

namespace {
uint32_t state = 1;
}

void contract_wage_seed(int32_t seed) { state = static_cast<uint32_t>(seed); }

int32_t contract_wage_draw() {
  state = state * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7FFF);
}
