// The game's training manager pointer.
#include "code/training_manager.h"

TRAINING_MANAGER* training_manager_data = nullptr;
