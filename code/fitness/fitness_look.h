// What screens show of a person's fitness: the injury manager's look (what a refresh would show,
// with nothing drawn or written), or a fit person while there is no manager. The injury state is
// asked through the game's services (staff_injury_state_seen).
#pragma once
#include "code/fitness/injury_manager.h"

// His condition as a percentage, 1..100.
inline int fitness_look_condition(const STAFF* person) {
  return injury_manager ? injury_manager->look_condition(person, true) : 100;
}
// His current injury; null when he has none.
inline const INJURY_RECORD* fitness_look_injury(const STAFF* person) {
  return injury_manager ? injury_manager->look_current_injury(person) : nullptr;
}
