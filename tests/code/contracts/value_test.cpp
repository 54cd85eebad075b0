// A player's value: the age table around the peak, no draw without a judging club, and the market
// mode's contract time left, cut to a release fee in force.
#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/contracts/contract_world.h"

namespace {

using test::ContractTest;

class ValueTest : public ContractTest {
 protected:
  ~ValueTest() override { transfer_system_change_in_force = 0; }
  // A forward (peak 28) of reputation 3000, no caps.
  STAFF& forward(int p, int age) {
    STAFF& person = world_.make_player(world_.person(p), 100, 3000);
    person.player->attacker = 20;
    person.player->world_reputation = 3000;
    person.age = static_cast<int16_t>(age);
    person.caps = 0;
    return person;
  }
};

TEST_F(ValueTest, TheAgeTableAroundThePeak) {
  struct CASE {
    int age;
    double value;  // reputation^2 x 13,000,000 x 1e-8 x table x 0.1 (no club: strength 2)
  } cases[] = {{28, 117000}, {30, 111150}, {38, 11700}, {45, 11700}, {26, 117000 * 0.96}, {18, 117000 * 0.65}};
  for (const CASE& c : cases)
    EXPECT_NEAR(contracts().get_player_value(&forward(1, c.age), nullptr, 1, -1, 0), c.value, 1.0) << c.age;
}

TEST_F(ValueTest, NoJudgingClubLeavesTheGamesSequenceAlone) {
  utils_seed_random(5);
  const int32_t expected = utils_random(1000);
  utils_seed_random(5);
  contracts().get_player_value(&forward(1, 28), nullptr, 1, -1, 0);
  EXPECT_EQ(utils_random(1000), expected);
}

TEST_F(ValueTest, MarketModeFollowsTheContract) {
  STAFF& player = forward(2, 28);
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 0) << "no contract";
  transfer_system_change_in_force = 1;  // every nation lets players move freely
  STAFF_CONTRACT& c = give(2, 0, current_date.subtract_days(100), current_date);
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 0) << "ends today";
  c.end_date = current_date.add_days(700);
  const int32_t long_left = contracts().get_player_value(&player, nullptr, 0, -1, 0);
  contracts().get_contract(&player)->end_date = current_date.add_days(175);
  const int32_t half_year = contracts().get_player_value(&player, nullptr, 0, -1, 0);
  EXPECT_GT(long_left, 0);
  EXPECT_NEAR(half_year, long_left * 1.5 * 0.25, 2.0) << "175/700 of the value against 1/1.5 of it";
  STAFF_CONTRACT* k = contracts().get_contract(&player);
  k->set_clause(CLAUSE_MINIMUM_FEE);
  k->release_fee = 1000;
  EXPECT_EQ(contracts().get_player_value(&player, nullptr, 0, -1, 0), 1000);
}

}  // namespace
