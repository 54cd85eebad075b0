// The first contracts of a new game: who gets one and with which club, contract ends moved past the
// start, amateurs without clauses; and a whole new game on the sample world's small preset.
#include <gtest/gtest.h>

#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::ContractTest;

class FirstContractsTest : public ContractTest {
 protected:
  FirstContractsTest() : saved_start_(game_start_date) {
    game_start_date = DATE::from_day_month_year(1, 7, 2001);
    current_date = DATE::from_day_month_year(1, 6, 2001);
  }
  ~FirstContractsTest() override { game_start_date = saved_start_; }

  STAFF& employ(int p, int club, int job, const DATE& end) {
    STAFF& person = world_.person(p);
    person.club = &world_.club(club);
    person.club_job = static_cast<int8_t>(job);
    person.club_contract_end = end;
    person.club_joined = DATE::from_day_month_year(1, 6, 1999);
    return person;
  }

  DATE saved_start_;
};

TEST_F(FirstContractsTest, WhoGetsAContract) {
  const DATE end = DATE::from_day_month_year(30, 5, 2003);
  STAFF& player = world_.make_player(employ(0, 1, JOB_PLAYER, end), 100, 2000);
  player.player->squad_number = 9;
  employ(1, 1, JOB_MANAGER, end);
  employ(2, 1, JOB_COACH, end).wage = 400;
  world_.make_non_player(world_.person(2)).non_player->current_reputation = 100;
  STAFF& national_player = world_.make_player(world_.person(3), 100, 2000);
  national_player.national_side = &world_.national_side(1);
  national_player.national_job = JOB_PLAYER;
  STAFF& national_manager = world_.make_non_player(world_.person(4));
  national_manager.national_side = &world_.national_side(1);
  national_manager.national_job = JOB_MANAGER;
  national_manager.national_contract_end = end;
  contracts().initialise_all_staff_contracts();

  const STAFF_CONTRACT* c = contracts().get_contract(&player);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->club_id, world_.club(1).id);
  EXPECT_EQ(c->squad_number, -9);
  EXPECT_EQ(c->squad_status(), 2);
  EXPECT_EQ(c->end_date, end);
  EXPECT_EQ(contracts().get_contract(&world_.person(1)), nullptr) << "a club manager";
  ASSERT_NE(contracts().get_contract(&world_.person(2)), nullptr);
  EXPECT_EQ(contracts().get_contract(&world_.person(2))->wage, 400) << "a coach keeps his database wage";
  EXPECT_EQ(contracts().get_contract(&national_player), nullptr) << "a clubless national player";
  ASSERT_NE(contracts().get_contract(&national_manager), nullptr);
  EXPECT_EQ(contracts().get_contract(&national_manager)->club_id, world_.national_side(1).id);
}

TEST_F(FirstContractsTest, AnEarlyEndMovesOnIn52WeekStepsAndAmateursHaveNoClauses) {
  world_.club(2).professional_status = 3;
  world_.club(2).reputation = 9000;
  STAFF& player = world_.make_player(employ(5, 2, JOB_PLAYER, DATE::from_day_month_year(1, 2, 2001)), 150, 9000);
  player.player->attacker = 20;
  player.player->goalkeeper = 20;
  player.ambition = 20;
  player.wage = 100;
  contracts().initialise_all_staff_contracts();
  const STAFF_CONTRACT* c = contracts().get_contract(&player);
  ASSERT_NE(c, nullptr);
  const DATE earliest = game_start_date.add_weeks(8);
  DATE expected = DATE::from_day_month_year(1, 2, 2001);
  while (expected < earliest) expected = expected.add_weeks(52);
  EXPECT_EQ(c->end_date, expected);
  EXPECT_FALSE(c->end_date < earliest);
  for (int kind = 0; kind < CLAUSE_KINDS; ++kind) EXPECT_EQ(c->release_clause[kind], 0) << kind;
  EXPECT_EQ(c->goal_bonus, -1);
  EXPECT_EQ(c->clean_sheet_bonus, -1);
  EXPECT_EQ(test::copy_of(c->release_fee), 0);
}

TEST_F(FirstContractsTest, AWageAbove15TimesTheReputationIsNotTaken) {
  STAFF& player = world_.make_player(employ(6, 3, JOB_PLAYER, DATE::from_day_month_year(30, 5, 2003)), 100, 100);
  player.wage = 1501;
  contracts().initialise_all_staff_contracts();
  EXPECT_EQ(contracts().get_contract(&player)->wage, -1);
  player.wage = 1500;
  renew();
  contracts().initialise_all_staff_contracts();
  EXPECT_EQ(contracts().get_contract(&player)->wage, 1500);
}

TEST_F(FirstContractsTest, AContractMadeDuringPlayRunsOneYearFromToday) {
  game_start_date = DATE::from_day_month_year(1, 0, 2001);
  STAFF& player = world_.make_player(employ(7, 3, JOB_PLAYER, DATE::from_day_month_year(30, 5, 2003)), 100, 1000);
  ASSERT_GE(contracts().add_staff_contract(&player, -1), 0);
  const STAFF_CONTRACT* c = contracts().get_contract(&player);
  EXPECT_EQ(c->start_date, current_date);
  EXPECT_EQ(c->end_date, DATE::from_day_month_year(1, 6, 2002));
  EXPECT_EQ(c->wage, -1);
}

class ContractGameTest : public test::WholeGameTest {};

TEST_F(ContractGameTest, ANewGameGivesEveryEmployedPersonAContract) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_NE(current_contract_manager, nullptr);
  int contracted = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& person = db_staff[i];
    const STAFF_CONTRACT* c = current_contract_manager->get_contract(&person);
    if (person.club && (person.club_job == JOB_PLAYER || person.club_job == JOB_COACH)) {
      ASSERT_NE(c, nullptr) << i;
      EXPECT_EQ(c->staff_id, i);
      EXPECT_FALSE(c->end_date < game_start_date) << i;
      ++contracted;
    }
    if (person.club && person.club_job == JOB_MANAGER && (!person.national_side || person.national_job == JOB_NONE)) {
      EXPECT_EQ(c, nullptr) << i;
    }
  }
  EXPECT_GT(contracted, 100);
}

}  // namespace
