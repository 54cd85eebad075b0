#pragma once
// A small world for the Evening life of people: the small database world with run-time records,
// preferences for everybody, and a fake contract store (one contract per person, with the club
// the test gives him) behind the people services. Everything is put back when the world goes.
#include <cstdint>
#include <vector>

#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/date.h"
#include "tests/code/database/small_world.h"

namespace test {

class PeopleWorld {
 public:
  PeopleWorld();
  explicit PeopleWorld(const SmallWorld::Sizes& sizes);
  ~PeopleWorld();
  PeopleWorld(const PeopleWorld&) = delete;
  PeopleWorld& operator=(const PeopleWorld&) = delete;

  // Person n made a player of the club in squad place `slot` with a contract (every personal
  // value 10, influence 10, morale 10, happiness as given).
  STAFF& squad_player(int n, int club, int slot, int happiness = 0);
  // The contract of person n (its club id -1 while he has none).
  STAFF_CONTRACT& contract(int n) { return contracts_[static_cast<size_t>(n)]; }
  CLUB& club(int n) { return world_.club(n); }
  STAFF& person(int n) { return world_.person(n); }
  NATION& nation(int n) { return world_.nation(n); }

  SmallWorld world_;
  // The people services' calls the test may look at.
  static std::vector<int32_t> considered;  // consider_awol, by staff id
  static int16_t confidence;               // the board confidence of every club

 private:
  void set_up();
  std::vector<STAFF_CONTRACT> contracts_;
  DATE saved_date_;
};

}  // namespace test
