// What a saved game must find again of a competition: its season, its last stage and each stage's
// participants with their states (the tests of a game saved in its play-offs compare it).
#pragma once
#include <string>

#include "code/comp/league.h"
#include "code/database/db_world_records.h"

namespace test {

inline std::string stages_state(int32_t comp_id) {
  LEAGUE* league = league_of(comp_id);
  if (!league) return "none";
  std::string state = std::to_string(league->season) + " stage " + std::to_string(league->last_stage) + "\n";
  for (int s = -1; s <= league->last_stage; ++s) {
    COMP* part = league->has_stage(s) ? league->get_stage(s) : nullptr;
    for (int16_t i = 0; part && i < part->participant_count(); ++i) {
      const CLUB* club = part->participant(i);
      state += std::string(club ? club->name : "-") + ":" + std::to_string(part->participant_state(i)) + " ";
    }
    state += "\n";
  }
  return state;
}

}  // namespace test
