// The match tests' engine for a fixture of the small world's first two clubs, and match players
// put into its sides directly.
#include "tests/code/match/match_world.h"

#include "code/database/named_indexes.h"
#include "code/match/match_services.h"

namespace test {

namespace {

SmallWorld::Sizes sizes() {
  SmallWorld::Sizes s;
  s.comps = 2;
  return s;
}

}  // namespace

MatchWorld::MatchWorld() : world_(sizes()) {
  fixture_.home = &world_.club(0);
  fixture_.away = &world_.club(1);
  fixture_.comp_id = -1;
  engine_->fixture = &fixture_;
  engine_->reset_match_state();
  engine_->attach_formations();
}

MatchWorld::~MatchWorld() {
  match_services_reset();
  named_indexes_reset();
}

MATCH_PLAYER& MatchWorld::put(STAFF& person, int side, int slot, int squad) {
  MATCH_PLAYER& p = engine_->players[side][squad];
  p.engine = engine_.get();
  p.staff = &person;
  p.player = person.player;
  p.side = static_cast<uint8_t>(side);
  p.squad_index = static_cast<int8_t>(squad);
  p.formation_slot = static_cast<int8_t>(slot);
  p.club = side == 0 ? fixture_.home : fixture_.away;
  p.match_form = 10;
  p.commitment = 10;
  p.minute_on = MINUTE_NONE;
  return p;
}

}  // namespace test
