// The computer's team and player instructions for a side's installed formation.
#include "code/match_day/match_manager.h"

int32_t MATCH_MANAGER::set_team_instructions() { return 0; }
