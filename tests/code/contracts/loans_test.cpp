// Loans started, recalled and ended by the Evening; the posts a person may fill; and the Evening's
// decisions as a contract runs down or stays rolling.
#include <gtest/gtest.h>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"

namespace {

using test::ContractTest;

TEST_F(ContractTest, ALoanIsMadeRecalledAndEndedByTheEvening) {
  STAFF& player = world_.person(20);
  give(20, 0, current_date.subtract_days(300), current_date.add_days(600));
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  ASSERT_TRUE(terms.make_loan(&player, &world_.club(1), current_date.add_days(90), 50, 0, 0));
  ASSERT_TRUE(contracts().start_loan(terms));
  EXPECT_EQ(player.club, &world_.club(1));
  const STAFF_CONTRACT* loan = contracts().get_club_contract(&player, &world_.club(1));
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(loan->contract_type(), CONTRACT_LOAN);
  EXPECT_EQ(contracts().get_club_contract(&player, &world_.club(0)), contracts().get_contract(&player));

  contracts().recall_loan(&player, &world_.club(0));
  EXPECT_EQ(contracts().get_loan_contract(&player)->contract_type(), CONTRACT_LOAN_ENDING);
  evening(current_date.add_days(1));
  EXPECT_EQ(contracts().get_loan_contract(&player), nullptr);
  EXPECT_EQ(player.club, &world_.club(0)) << "back at his club";
  EXPECT_EQ(told_.back().kind, MARKET_CONTRACT_ENDED);
}

// The Evening values a player by his contract with the club he plays for: a lent-out player's is
// the loan, whose end is much nearer than his own club's contract (players move freely).
TEST_F(ContractTest, TheEveningValuesALentOutPlayerByHisLoan) {
  transfer_system_change_in_force = 1;
  STAFF& lent = world_.person(20);
  STAFF& stays = world_.person(21);
  give(20, 0, current_date.subtract_days(300), current_date.add_days(900));
  give(21, 0, current_date.subtract_days(300), current_date.add_days(900));
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  ASSERT_TRUE(terms.make_loan(&lent, &world_.club(1), current_date.add_days(60), 50, 0, 0));
  ASSERT_TRUE(contracts().start_loan(terms));
  const DATE odd = current_date.day % 2 ? current_date : current_date.add_days(1);
  evening(odd);
  const int32_t by_loan = contracts().get_player_value(&lent, &world_.club(0), 0, -1, 0);
  EXPECT_GT(by_loan, 0);
  EXPECT_EQ(lent.value, by_loan);
  EXPECT_LT(lent.value, stays.value / 2) << "60 days left, not 900";
  EXPECT_EQ(stays.value, contracts().get_player_value(&stays, &world_.club(0), 0, -1, 0));
  transfer_system_change_in_force = 0;
}

TEST_F(ContractTest, WhoMayFillWhichPost) {
  STAFF& young = world_.make_player(world_.person(21), 100, 2000);
  young.age = 22;
  STAFF& veteran = world_.make_player(world_.person(22), 100, 2000);
  veteran.age = 37;
  STAFF& coach = world_.make_non_player(world_.person(23));
  coach.age = 45;
  coach.club_job = JOB_SCOUT;
  struct CASE {
    const STAFF* person;
    int job;
    bool qualifies;
  } cases[] = {{&young, JOB_PLAYER, true},       {&young, JOB_ASSISTANT_MANAGER, false}, {&veteran, JOB_COACH, true},
               {&veteran, JOB_PLAYER_COACH, true}, {&coach, JOB_PLAYER, false},        {&coach, JOB_SCOUT, true},
               {&coach, JOB_PHYSIO, false},       {&coach, JOB_MANAGER, false}};
  for (const CASE& c : cases) EXPECT_EQ(CONTRACT_MANAGER::qualifies_for_role(c.job, c.person), c.qualifies) << c.job;
  EXPECT_TRUE(CONTRACT_MANAGER::is_offerable_job(JOB_PLAYER_COACH));
  EXPECT_FALSE(CONTRACT_MANAGER::is_offerable_job(JOB_MANAGER));
  world_.person(24).club = &world_.club(0);
  world_.person(24).club_job = JOB_CHAIRMAN;
  EXPECT_FALSE(CONTRACT_MANAGER::may_be_approached(&world_.person(24)));
  EXPECT_TRUE(CONTRACT_MANAGER::may_be_approached(&young));
}

TEST_F(ContractTest, APlayingManagerLongOutOfContractWhoDecidedToLeaveKeepsOnlyHisPost) {
  STAFF& boss = world_.person(25);
  STAFF_CONTRACT& c = give(25, 2, current_date.subtract_days(800), current_date.subtract_days(40), JOB_PLAYER_MANAGER);
  world_.make_player(boss, 100, 2000);
  c.set_type(CONTRACT_ROLLING);
  c.grievances = 0x01;  // a club's manager is never unhappy: his decision to leave counts
  evening(current_date);
  EXPECT_EQ(boss.club_job, JOB_PLAYER_MANAGER);
  contracts().get_contract(&boss)->leaving = 1;
  evening(current_date);
  EXPECT_EQ(boss.club_job, JOB_MANAGER);
  for (const STAFF* place : world_.club(2).squad) EXPECT_NE(place, &boss);
}

TEST_F(ContractTest, AnUnhappyPlayerDecidesToLeaveAsHisContractRunsDown) {
  transfer_system_change_in_force = 1;  // players move freely everywhere
  STAFF& player = world_.make_player(world_.person(26), 120, 5000);
  player.player->world_reputation = 3000;
  player.age = 25;
  player.loyalty = 5;
  STAFF_CONTRACT& c = give(26, 3, current_date.subtract_days(400), current_date.add_days(100));
  c.grievances = 0x01;
  world_.club(3).reputation = 3000;
  evening(current_date);
  EXPECT_EQ(contracts().get_contract(&player)->leaving, 1);
  transfer_system_change_in_force = 0;
}

}  // namespace
