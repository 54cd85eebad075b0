#pragma once
// A small world for the fitness, injury and ban tests: the small database world (four nations,
// eight clubs, sixty people) with run-time records, nation 0 playing its competitions as England
// (so the English league body is built), a working folder of its own, two running competitions
// (0 under the English body, 1 under none), and the injury and discipline managers built on it
// with every player fit. Players are made by the test. Everything is put back at the end.
#include <memory>

#include "framework/date.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

class COMP;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

namespace test {

constexpr int ENGLISH_BODY = 9;
constexpr int ENGLISH_COMP = 0;
constexpr int UNRULED_COMP = 1;

class FitnessWorld {
 public:
  FitnessWorld();
  ~FitnessWorld();
  FitnessWorld(const FitnessWorld&) = delete;
  FitnessWorld& operator=(const FitnessWorld&) = delete;

  // Person n made a player of club c (-1 none) in squad place n % 50: age 25, natural fitness,
  // injury proneness, stamina and work rate 10, professionalism 10, no goalkeeper.
  STAFF& player(int n, int club = 0);
  CLUB& club(int n) { return world_.club(n); }
  // A played fixture of the competition between clubs 0 and 1 today.
  static FIXTURE fixture(int comp_id);
  // A match record whose every player entry is empty.
  static MATCH_RECORD empty_record();

  // Builds the managers again (after a test changed the world); both exist after it.
  void build_managers();

  SmallWorld world_;
  TempFolder working_;

 private:
  ScopedEnv temp_;
  DATE saved_date_;
  DATE saved_start_;
  std::unique_ptr<COMP> comps_[2];
};

}  // namespace test
