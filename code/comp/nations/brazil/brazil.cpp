// Brazil's classes in the registry: the three national divisions, the twelve state championships
// by their table rows, and the two cups.
#include "code/comp/nations/brazil/brazil.h"

#include <utility>

#include "code/comp/comp_classes.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/brazil/brazil_nat.h"

namespace {
template <int STATE>
COMP* create_state(int16_t year, CLUB_COMP* record) {
  const BRA_STATE& state = BRA_STATES[STATE];
  if (state.format == BRA_FORMAT::PERIODS) return new BRA_REG_PERIOD(state, year, record);
  return new BRA_REG(state, year, record);
}

template <typename DIVISION>
COMP* create_division(int16_t year, CLUB_COMP* record) {
  return new DIVISION(year, record);
}

COMP* create_cup(int16_t year, CLUB_COMP* record) { return new BRA_CUP(year, record); }
COMP* create_champions_cup(int16_t year, CLUB_COMP* record) { return new BRA_CHAMP_CUP(year, record); }

template <int... STATES>
void register_states(std::integer_sequence<int, STATES...>) {
  (comp_class_register(BRA_STATES[STATES].class_name, create_state<STATES>), ...);
}
}  // namespace

void brazil_register_classes() {
  comp_class_register("bra_nat_first", create_division<BRA_NAT_FIRST>);
  comp_class_register("bra_nat_second", create_division<BRA_NAT_SECOND>);
  comp_class_register("bra_nat_third", create_division<BRA_NAT_THIRD>);
  register_states(std::make_integer_sequence<int, BRA_STATE_COUNT>{});
  comp_class_register("bra_cup", create_cup);
  comp_class_register("bra_champ_cup", create_champions_cup);
}
