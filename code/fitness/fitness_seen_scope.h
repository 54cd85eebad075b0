// While a FITNESS_SEEN_SCOPE lives, the game's services answer a person's condition, injury state
// and current injury as screens are shown them (the injury manager's look: what a refresh would
// give, nothing drawn from the game's sequence, nothing written): for a screen that asks a pass of
// the game, such as team selection's best eleven, what it would pick now. Without an injury
// manager the services are left as they are (they keep no record to bring up to date).
#pragma once
#include <cstdint>

struct STAFF;

class FITNESS_SEEN_SCOPE {
 public:
  FITNESS_SEEN_SCOPE();
  // Puts back the services as they were when the scope began.
  ~FITNESS_SEEN_SCOPE();
  FITNESS_SEEN_SCOPE(const FITNESS_SEEN_SCOPE&) = delete;
  FITNESS_SEEN_SCOPE& operator=(const FITNESS_SEEN_SCOPE&) = delete;

 private:
  int32_t (*condition_)(const STAFF*);
  int (*match_injury_state_)(const STAFF*);
  int (*current_injury_type_)(const STAFF*);
  bool (*current_injury_)(const STAFF*, int*, int*);
  int (*injury_state_)(const STAFF*);
  void (*injury_states_)(STAFF* const*, int, int*);
};
