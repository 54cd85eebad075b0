#pragma once
// The officials' tests' world: the competition tests' small world (three nations, the competitions
// 0-5, an empty table of running competitions) with referees a test puts in the database, league
// divisions of nation 0 entered as running club divisions, and the officials manager built on them.
// The date is day 200 of 2001 and the save version the current one; both come back at the end.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "framework/date.h"
#include "tests/code/comp/comp_world.h"

class OFFICIALS_MANAGER;

namespace test {

// A referee as the database may hold him: nation (-1 none), concentration (attribute 5) and
// reputation; the other attributes 10, ability 100, born 1960.
OFFICIAL referee(int nation, int concentration = 10, int reputation = 50);

class OfficialsTest : public ::testing::Test {
 protected:
  OfficialsTest();
  ~OfficialsTest() override;

  // The database's referees become these, ids in order.
  static void set_officials(const std::vector<OFFICIAL>& officials);
  // `count` referees of the nation with concentrations 1-20 and reputations from 10 up.
  static void add_officials(std::vector<OFFICIAL>& to, int count, int nation);
  // A running league division of competition record `comp` (given nation 0) with `teams` teams.
  TestComp* division(int comp, int teams, int reputation);
  // Three divisions of nation 0 of 20 teams: 0 the most reputable, 3 the least, 1 between.
  void three_divisions();
  // The manager built for a new game.
  OFFICIALS_MANAGER& build();
  static FIXTURE fixture_of(int comp, int home_club, int away_club);

  CompWorld world_;
  std::vector<TestComp*> comps_;
  DATE saved_date_;
  int32_t saved_version_ = 0;
};

}  // namespace test
