#pragma once
// The world of the officials' fuzz target and of its seeds: the calendar tests' world with England
// (its leagues selected) and Holland running league divisions of four clubs, a few referees of
// every nation and one without a nation, and the game's officials manager built on them. The
// target and the seed maker build the same world, so that the seeds' counts are the database's.
#include <vector>

#include "code/comp/fixture.h"
#include "tests/code/comp/fixture_world.h"

namespace fuzz {

class OFFICIALS_WORLD {
 public:
  OFFICIALS_WORLD();
  ~OFFICIALS_WORLD();
  OFFICIALS_WORLD(const OFFICIALS_WORLD&) = delete;
  OFFICIALS_WORLD& operator=(const OFFICIALS_WORLD&) = delete;

  // One fixture of every kind of range: both divisions, a league without a range, the European
  // cup, a friendly and a fixture without a competition.
  static std::vector<FIXTURE> fixtures();
  // The two divisions with referees' ranges.
  static const int DIVISIONS[2];

  test::FixtureWorld world;
};

}  // namespace fuzz
