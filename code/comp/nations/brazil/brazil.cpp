// Brazil's classes in the registry: the twelve state championships by their table rows.
#include "code/comp/nations/brazil/brazil.h"

#include <utility>

#include "code/comp/comp_classes.h"

namespace {
template <int STATE>
COMP* create_state(int16_t year, CLUB_COMP* record) {
  const BRA_STATE& state = BRA_STATES[STATE];
  if (state.format == BRA_FORMAT::PERIODS) return new BRA_REG_PERIOD(state, year, record);
  return new BRA_REG(state, year, record);
}

template <int... STATES>
void register_states(std::integer_sequence<int, STATES...>) {
  (comp_class_register(BRA_STATES[STATES].class_name, create_state<STATES>), ...);
}
}  // namespace

void brazil_register_classes() { register_states(std::make_integer_sequence<int, BRA_STATE_COUNT>{}); }
