#pragma once
// A small world for team selection tests: club 0 of nation 0 with its manager, players built from
// plain position and side ratings, and the services team selection reads set to answers the test
// chooses. Everything is put back when the world goes.
#include <cstdint>

#include "code/database/position_flags.h"
#include "code/contracts/staff_contract.h"
#include "tests/code/database/small_world.h"

namespace test {

// A player's ratings by line and side; every other attribute is 10.
struct PLAYER_PROFILE {
  int goalkeeper = 1, sweeper = 1, defender = 1, defensive_midfielder = 1, midfielder = 1;
  int attacking_midfielder = 1, attacker = 1, wing_back = 1;
  int right = 1, left = 1, centre = 20;
  int reputation = 5000;  // current, home and world
  int ability = 120;
  int age = 25;
};

class SelectionWorld {
 public:
  SelectionWorld();
  ~SelectionWorld();
  SelectionWorld(const SelectionWorld&) = delete;
  SelectionWorld& operator=(const SelectionWorld&) = delete;

  // Person n made a player of club 0 as `profile` describes him.
  STAFF& player(int n, const PLAYER_PROFILE& profile);
  CLUB& club() { return world_.club(0); }
  STAFF& manager() { return world_.person(40); }

  // The condition every player has (0..10000) and the contract every player has with any club
  // (null: none).
  static int32_t condition;
  static const STAFF_CONTRACT* contract;

  SmallWorld world_;

 private:
  DATE saved_date_;
};

// The natural player of one line in the centre.
PLAYER_PROFILE natural(POSITION_FLAGS line);

}  // namespace test
