// How a side judges its match: the situation code and attack need, and the formation that suits
// its players, its manager and the situation.
#include "code/match/match_eng.h"
#include "code/match_day/match_manager.h"

int8_t MATCH_MANAGER::assess_situation() {
  if (engine) engine->attack_need[side] = 1.0f;
  return SITUATION_BALANCED;
}

int MATCH_MANAGER::best_formation(STAFF* const* candidates, int count, int32_t options) {
  (void)candidates;
  (void)count;
  (void)options;
  return 0;
}
