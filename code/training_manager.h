#pragma once
// The training manager as the rest of the game sees it so far: the one operation that other
// modules call around wholesale changes of a player's attributes.
struct STAFF;

class TRAINING_MANAGER {
 public:
  virtual ~TRAINING_MANAGER() = default;
  // restore 0: takes the player's recorded training changes off his attributes and remembers
  // them; restore 1: puts the remembered changes back.
  virtual void apply_training_changes(STAFF* player, int restore) = 0;
};

// The game's training manager; null before the module exists (as during a new game).
extern TRAINING_MANAGER* training_manager_data;
