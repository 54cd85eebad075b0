#pragma once
// Two sides of eleven on the pitch of a MatchWorld engine for full play: both in the default
// 4-4-2 (slot 0 the goalkeeper; squad index = slot), full condition, every tick roll 5, the
// goalkeeper caches filled. Nobody stands in a zone until a test puts him there.
#include <string>

#include "tests/code/match/match_world.h"

namespace test {

class PitchSides : public MatchWorld {
 public:
  PitchSides();

  MATCH_PLAYER& player(int side, int n) { return engine_->players[side][n]; }
  // Puts every player on the pitch into a zone of his own half (away players mirrored).
  void line_up();
  // What breaks the zone lists, "" when they hold: each player on the pitch listed once, at his
  // zone_slot, in his own zone, and nobody else listed; at most 11 of a side in a zone;
  // players_on_pitch equal to the players on the pitch.
  std::string zone_lists_fault() const;
};

// The same check on any engine (`players_on_pitch` left out without `with_count`: play keeps it
// only when it counts the side again).
std::string zone_lists_fault(const KZ3_MATCH_ENGINE& e, bool with_count = true);

}  // namespace test
