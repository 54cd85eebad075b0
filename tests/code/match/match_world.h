#pragma once
// An engine for a fixture between the first two clubs of a small hand-made world (with two
// competition records): the engine's state reset and its formations attached. Match players are
// put into the sides directly, without the draws of their set-up.
#include <memory>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "tests/code/database/small_world.h"

namespace test {

class MatchWorld {
 public:
  MatchWorld();
  // Puts the match services and the named indexes back.
  ~MatchWorld();
  MatchWorld(const MatchWorld&) = delete;
  MatchWorld& operator=(const MatchWorld&) = delete;

  // The person as the side's match player in the squad place and formation slot (SLOT_BENCH off
  // the pitch): form 10, commitment 10, nobody's substitute.
  MATCH_PLAYER& put(STAFF& person, int side, int slot, int squad);

  SmallWorld world_;
  FIXTURE fixture_;
  std::unique_ptr<KZ3_MATCH_ENGINE> engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
};

}  // namespace test
