// What the club finances learn from the contracts: the wage each contract costs a club (a wage not
// yet fixed, a player lent out), the days since it began and the receivers' price cut; and the
// club's wage limit and a star's demand in the default wage.
#include <gtest/gtest.h>

#include "code/club/finance_manager.h"
#include "code/club/finance_services.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

class ContractFinanceTest : public test::ContractTest {
 protected:
  ContractFinanceTest() { contracts_serve_finances(true); }
  ~ContractFinanceTest() override {
    contracts_serve_finances(false);
    current_finance_manager = nullptr;
  }
  // A star (current reputation 7,000, world reputation 3,000, age 25) under contract at club 1,
  // whose default wage at club 0 (of the reputation given) is asked for.
  STAFF& star(int id, int club_reputation);
  const FINANCE_SERVICES& f = finance_services;
};

TEST_F(ContractFinanceTest, EachContractCostsItsClubWhatItPays) {
  const DATE start = current_date.subtract_days(100);
  const DATE end = current_date.add_days(500);
  STAFF& regular = world_.person(20);
  give(20, 0, start, end).wage = 2500;
  STAFF& lent = world_.person(21);
  give(21, 0, start, end).wage = 3000;
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  ASSERT_TRUE(terms.make_loan(&lent, &world_.club(1), current_date.add_days(60), 40, 0, 0));
  ASSERT_TRUE(contracts().start_loan(terms));
  STAFF& coach = world_.make_non_player(world_.person(22));
  give(22, 0, start, end, JOB_COACH).wage = 800;
  struct CASE {
    const STAFF* person;
    int club;
    int32_t wage;       // of his contract with the club
    int32_t main_wage;  // of his main contract, when it is with the club
  } cases[] = {
      {&regular, 0, 2500, 2500}, {&regular, 1, -1, -1},
      {&lent, 0, 1800, 1800},  // the club he is lent to pays 40 %
      {&lent, 1, 1200, -1},      {&coach, 0, 800, 800},
  };
  for (const CASE& c : cases) {
    const CLUB* club = &world_.club(c.club);
    EXPECT_EQ(f.club_contract_wage(c.person, club), c.wage) << c.person->id << " at " << c.club;
    EXPECT_EQ(f.main_contract_wage(c.person, club), c.main_wage) << c.person->id << " at " << c.club;
  }
  EXPECT_EQ(f.club_contract_days(&regular, &world_.club(0)), 100);
  EXPECT_EQ(f.club_contract_days(&regular, &world_.club(1)), -1);
  // Without the contracts the finances answer as a game where nobody is under contract.
  contracts_serve_finances(false);
  EXPECT_EQ(f.club_contract_wage(&regular, &world_.club(0)), -1);
  EXPECT_EQ(f.club_contract_days(&regular, &world_.club(0)), -1);
}

TEST_F(ContractFinanceTest, AWageNotYetFixedCostsTheStandardWage) {
  STAFF& player = world_.person(23);
  give(23, 0, current_date.subtract_days(10), current_date.add_days(300)).wage = -1;
  const int32_t standard = STAFF_CONTRACT::standard_wage(&player);
  EXPECT_GE(standard, 55);
  EXPECT_EQ(f.club_contract_wage(&player, &world_.club(0)), standard);
  EXPECT_EQ(contracts().get_contract(&player)->wage, -1) << "the record keeps its unfixed wage";
}

TEST_F(ContractFinanceTest, ReceiversPriceAPlayerAgainAndMarkHisContract) {
  STAFF& player = world_.person(24);
  STAFF_CONTRACT& c = give(24, 2, current_date.subtract_days(200), current_date.add_days(700));
  c.listing = 0;
  CLUB* club = &world_.club(2);
  EXPECT_EQ(f.player_value(&player, club), contracts().get_player_value(&player, club, 0, -1, 1));
  f.mark_price_cut(&player, club);
  EXPECT_EQ(contracts().get_contract(&player)->listing & LISTING_VALUE_REVIEW, LISTING_VALUE_REVIEW);
  f.add_grievance(&player, club, 0x400000);
  EXPECT_EQ(static_cast<uint32_t>(contracts().get_contract(&player)->grievances) & 0x400000u, 0x400000u);
  // A club he has no contract with changes nothing.
  f.mark_price_cut(&player, &world_.club(3));
  f.add_grievance(&player, &world_.club(3), 0x1);
  EXPECT_EQ(static_cast<uint32_t>(contracts().get_contract(&player)->grievances) & 0x1u, 0u);
}

STAFF& ContractFinanceTest::star(int id, int club_reputation) {
  STAFF& p = world_.make_player(world_.person(id), 150, 7000);
  p.player->world_reputation = 3000;
  p.player->home_reputation = 7000;
  p.age = 25;
  p.loyalty = 3;
  p.ambition = 12;
  give(id, 1, current_date.subtract_days(400), current_date.add_days(400));
  world_.club(0).reputation = static_cast<int16_t>(club_reputation);
  world_.club(0).professional_status = 1;
  return p;
}

TEST_F(ContractFinanceTest, TheClubsLimitCapsTheDefaultWageWhenAsked) {
  STAFF& player = star(25, 2500);
  CLUB& club = world_.club(0);
  const double unlimited = STAFF_CONTRACT::default_staff_contract_at(&player, &club, 1, 1, JOB_PLAYER, 0);
  FINANCE_MANAGER money(nullptr);
  current_finance_manager = &money;
  const double limit = money.get_club_finance(&club)->get_max_wage(&player, 1);
  ASSERT_LT(limit, unlimited) << "the star asks more than the club can pay";
  EXPECT_EQ(STAFF_CONTRACT::default_staff_contract_at(&player, &club, 1, 1, JOB_PLAYER, 0), std::max(limit, 100.0));
  // Without the check a player with a club asks what he is worth.
  EXPECT_GT(STAFF_CONTRACT::default_staff_contract_at(&player, &club, 0, 1, JOB_PLAYER, 0), limit);
}

TEST_F(ContractFinanceTest, AStarDemandsMoreByHisPosition) {
  STAFF& player = star(26, 9000);
  CLUB& club = world_.club(0);
  struct CASE {
    uint8_t attacker, attacking_midfielder, midfielder;
    uint8_t loyalty;
    double factor;  // without the club's finances: only the attacking midfielder asks more
  } cases[] = {
      {15, 20, 15, 3, 1.1}, {15, 20, 15, 1, 1.15}, {15, 15, 20, 3, 1.0}, {20, 15, 15, 1, 1.0},
  };
  for (const CASE& c : cases) {
    player.player->attacker = c.attacker;
    player.player->attacking_midfielder = c.attacking_midfielder;
    player.player->midfielder = c.midfielder;
    player.loyalty = c.loyalty;
    player.ambition = 10;  // ambition 10 asks nothing more
    const double modest = STAFF_CONTRACT::default_staff_contract_at(&player, &club, 0, 1, JOB_PLAYER, 0);
    player.ambition = 12;
    EXPECT_DOUBLE_EQ(STAFF_CONTRACT::default_staff_contract_at(&player, &club, 0, 1, JOB_PLAYER, 0), modest * c.factor)
        << int{c.attacker} << int{c.attacking_midfielder} << int{c.midfielder} << " loyalty " << int{c.loyalty};
  }
  // A striker asks more only while 1.25 times his wage stays below the club's limit: not here.
  FINANCE_MANAGER money(nullptr);
  current_finance_manager = &money;
  player.player->attacker = 20;
  player.player->attacking_midfielder = player.player->midfielder = 15;
  player.ambition = 10;
  const double modest = STAFF_CONTRACT::default_staff_contract_at(&player, &club, 0, 1, JOB_PLAYER, 0);
  const double limit = money.get_club_finance(&club)->get_max_wage(&player, 1);
  ASSERT_GE(1.25 * modest, limit) << "the small world's club has a low limit";
  player.ambition = 12;
  EXPECT_DOUBLE_EQ(STAFF_CONTRACT::default_staff_contract_at(&player, &club, 0, 1, JOB_PLAYER, 0), modest);
}

}  // namespace
