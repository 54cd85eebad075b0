// The services a FITNESS_SEEN_SCOPE puts in while it lives: condition, injury state, injury type and
// current injury read through the injury manager's look, and the entries it puts back at its end.
#include "code/fitness/fitness_seen_scope.h"

#include "code/database/game_services.h"
#include "code/fitness/injury_manager.h"
#include "code/match/match_services.h"

namespace {

const INJURY_RECORD* seen_injury(const STAFF* person) {
  return person ? injury_manager->look_current_injury(person) : nullptr;
}

int seen_state(const STAFF* person) { return INJURY_MANAGER::state_of(seen_injury(person)); }

}  // namespace

FITNESS_SEEN_SCOPE::FITNESS_SEEN_SCOPE()
    : condition_(match_services.condition),
      match_injury_state_(match_services.injury_state),
      current_injury_type_(match_services.current_injury_type),
      current_injury_(game_services.current_injury),
      injury_state_(game_services.injury_state),
      injury_states_(game_services.injury_states) {
  if (!injury_manager) return;
  match_services.condition = [](const STAFF* p) -> int32_t { return injury_manager->look_condition(p, false); };
  match_services.injury_state = seen_state;
  match_services.current_injury_type = [](const STAFF* p) {
    const INJURY_RECORD* injury = seen_injury(p);
    return injury ? int{injury->type} : -1;
  };
  game_services.current_injury = [](const STAFF* p, int* recovery, int* length) {
    const INJURY_RECORD* injury = seen_injury(p);
    if (!injury) return false;
    if (recovery) *recovery = injury->full_countdown;
    if (length) *length = injury->days_out;
    return true;
  };
  game_services.injury_state = seen_state;
  // A squad's states are then asked one by one, through the seen state.
  game_services.injury_states = nullptr;
}

FITNESS_SEEN_SCOPE::~FITNESS_SEEN_SCOPE() {
  match_services.condition = condition_;
  match_services.injury_state = match_injury_state_;
  match_services.current_injury_type = current_injury_type_;
  game_services.current_injury = current_injury_;
  game_services.injury_state = injury_state_;
  game_services.injury_states = injury_states_;
}
