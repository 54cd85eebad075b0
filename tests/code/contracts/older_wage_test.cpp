// The older variant of the default wage beside the current one: its lower bases, and the raised
// kinds it does not know.
#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

using test::ContractTest;

// A clubless player (no club to ask: the wage is the player's own figure) who joined nobody today,
// not wanted abroad, below every cap: the two variants differ by their bases alone.
STAFF& clubless(test::SmallWorld& world, int id, int reputation) {
  STAFF& p = world.make_player(world.person(id), 50, reputation);
  p.player->home_reputation = 1000;
  p.player->world_reputation = 5000;
  p.age = 25;
  p.loyalty = 10;
  p.ambition = 1;
  p.club_joined = current_date;
  return p;
}

TEST_F(ContractTest, TheOlderDefaultWageStartsFromLowerBases) {
  struct CASE {
    const char* who;
    int attacker, midfielder, reputation;
    double older_base, base;
  } cases[] = {
      {"a leading striker", 15, 1, 7000, 65000, 82500},
      {"a leading midfielder", 1, 15, 7500, 52500, 67750},
      {"a striker", 15, 1, 6000, 50000, 55000},
  };
  int id = 30;
  for (const CASE& c : cases) {
    STAFF& p = clubless(world_, id++, c.reputation);
    p.player->attacker = static_cast<uint8_t>(c.attacker);
    p.player->midfielder = static_cast<uint8_t>(c.midfielder);
    const double older = STAFF_CONTRACT::default_staff_contract(&p, nullptr, 0, 2, JOB_PLAYER, 0);
    const double current = STAFF_CONTRACT::default_staff_contract_at(&p, nullptr, 0, 2, JOB_PLAYER, 0);
    ASSERT_GT(current, 175) << c.who;
    EXPECT_NEAR(older / current, c.older_base / c.base, 1e-9) << c.who;
  }
}

TEST_F(ContractTest, TheOlderDefaultWageKnowsNoRaisedKinds) {
  STAFF& p = clubless(world_, 40, 7000);
  const double plain = STAFF_CONTRACT::default_staff_contract(&p, nullptr, 0, 2, JOB_PLAYER, 0);
  for (int kind : {1, 2, 3}) {
    EXPECT_EQ(STAFF_CONTRACT::default_staff_contract(&p, nullptr, 0, 2, JOB_PLAYER, kind), plain) << kind;
    EXPECT_NE(STAFF_CONTRACT::default_staff_contract_at(&p, nullptr, 0, 2, JOB_PLAYER, kind),
              STAFF_CONTRACT::default_staff_contract_at(&p, nullptr, 0, 2, JOB_PLAYER, 0))
        << "the current variant raises kind " << kind;
  }
}

}  // namespace
