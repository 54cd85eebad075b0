// One contract's operations: the renewal state against the date marks, clauses standing alone or
// together, the loan wage share, the unhappiness test and the release-clause text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ContractTest;

TEST_F(ContractTest, RenewalStateMarksTheDaysTheContractPassActsOn) {
  const DATE today = current_date;
  struct CASE {
    int days_left;
    int state;
  } cases[] = {{400, 0}, {183, 0}, {182, 1}, {170, 2}, {152, 3}, {91, 7}, {60, 9}, {45, 10},
               {30, 11}, {20, 12}, {7, 13}, {1, 12}, {0, 14}, {-3, 14}};
  for (const CASE& c : cases) {
    STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
    contract.set_type(CONTRACT_FIXED);
    contract.end_date = today.add_days(static_cast<int16_t>(c.days_left));
    EXPECT_EQ(contract.get_renewal_state(), c.state) << c.days_left << " days left";
  }
  STAFF_CONTRACT rolling = STAFF_CONTRACT::empty();
  rolling.set_type(CONTRACT_ROLLING);
  rolling.end_date = today.add_days(300);
  EXPECT_EQ(rolling.get_renewal_state(), 14);
  STAFF_CONTRACT trial = STAFF_CONTRACT::empty();
  trial.set_type(CONTRACT_TRIAL);
  trial.end_date = today.add_days(30);
  EXPECT_EQ(trial.get_renewal_state(), 0);
}

TEST_F(ContractTest, MinimumFeeStandsAloneAndAnActivatedOneIsShownAsAgreed) {
  STAFF_CONTRACT c = STAFF_CONTRACT::empty();
  c.set_clause(CLAUSE_NON_PROMOTION);
  c.set_clause(CLAUSE_RELEGATION);
  c.set_clause(CLAUSE_MINIMUM_FEE);
  EXPECT_EQ(c.release_clause[CLAUSE_NON_PROMOTION] + c.release_clause[CLAUSE_RELEGATION], 0);
  EXPECT_EQ(c.release_clause[CLAUSE_MINIMUM_FEE], CLAUSE_AGREED);
  EXPECT_TRUE(c.release_fee_applies());
  c.set_clause(CLAUSE_RELEGATION);
  EXPECT_EQ(c.release_clause[CLAUSE_MINIMUM_FEE], 0);
  EXPECT_FALSE(c.release_fee_applies());

  char text[40];
  EXPECT_EQ(c.format_release_clauses(text, 10), 0) << "too small a buffer";
  EXPECT_EQ(c.format_release_clauses(text, sizeof text), 1);
  EXPECT_STREQ(text, "Rlg.");
  c.set_clause(CLAUSE_NON_PROMOTION);
  c.release_clause[CLAUSE_RELEGATION] = CLAUSE_ACTIVATED;
  EXPECT_EQ(c.format_release_clauses(text, sizeof text), 2);
  EXPECT_STREQ(text, "Rlg.");
  c.release_clause[CLAUSE_MINIMUM_FEE] = CLAUSE_ACTIVATED;
  EXPECT_EQ(c.format_release_clauses(text, sizeof text), 1);
  EXPECT_STREQ(text, "Min.Fee");
  EXPECT_EQ(c.release_clause[CLAUSE_MINIMUM_FEE], CLAUSE_AGREED);
}

TEST_F(ContractTest, ALoanTakesItsShareOfTheMainWageAndNeedsAMainContract) {
  STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
  loan.wage = 77;
  EXPECT_FALSE(loan.make_loan(&world_.person(3), &world_.club(1), current_date.add_days(90), 50, 1, 2));
  EXPECT_EQ(loan.wage, 77) << "unchanged without a main contract";
  give(3, 0, current_date, current_date.add_days(400)).wage = 999;
  ASSERT_TRUE(loan.make_loan(&world_.person(3), &world_.club(1), current_date.add_days(90), 50, 1, 2));
  EXPECT_EQ(loan.wage, 499);
  EXPECT_EQ(loan.contract_type(), CONTRACT_LOAN);
  EXPECT_EQ(loan.release_clause[0], 1);
  EXPECT_EQ(loan.release_clause[1], 2);
  EXPECT_EQ(loan.listing, LISTING_VALUE_REVIEW);
}

TEST_F(ContractTest, UnhappinessNeedsAGrievanceAndSparesTheClubsLeaders) {
  STAFF& player = world_.person(4);
  STAFF_CONTRACT& c = give(4, 0, current_date, current_date.add_days(400));
  player.loyalty = player.pressure = player.professionalism = player.temperament = player.ambition = 10;
  EXPECT_FALSE(c.is_unhappy());
  c.grievances = 0x01;
  EXPECT_TRUE(c.is_unhappy()) << "wants a bigger club";
  c.grievances = 0x200;
  c.satisfaction = 80;
  EXPECT_FALSE(c.is_unhappy()) << "a contented player shrugs off unfair treatment";
  c.satisfaction = -90;
  EXPECT_TRUE(c.is_unhappy()) << "below -70 - loyalty";
  world_.club(0).assistant_manager = &player;
  EXPECT_FALSE(c.is_unhappy());
  world_.club(0).assistant_manager = nullptr;
}

TEST_F(ContractTest, AGrievanceOfAPlayerManagerChangesNothing) {
  STAFF_CONTRACT& c = give(5, 0, current_date, current_date.add_days(400), 12);
  c.add_grievance(0x01);
  EXPECT_EQ(test::copy_of(c.grievances), 0);
}

TEST_F(ContractTest, NonPromotionClauseNeeds45DaysRelegationNone) {
  const DATE today = current_date;
  give(6, 2, today.subtract_days(44), today.add_days(400)).set_clause(CLAUSE_NON_PROMOTION);
  give(7, 2, today.subtract_days(45), today.add_days(400)).set_clause(CLAUSE_NON_PROMOTION);
  give(8, 2, today.subtract_days(1), today.add_days(400)).set_clause(CLAUSE_RELEGATION);
  contracts().activate_release_clauses(&world_.club(2), nullptr);
  contracts().check_release_clauses(&world_.club(2), nullptr);
  EXPECT_EQ(contracts().get_contract(&world_.person(6))->release_clause[CLAUSE_NON_PROMOTION], CLAUSE_AGREED);
  EXPECT_EQ(contracts().get_contract(&world_.person(7))->release_clause[CLAUSE_NON_PROMOTION], CLAUSE_ACTIVATED);
  EXPECT_EQ(contracts().get_contract(&world_.person(8))->release_clause[CLAUSE_RELEGATION], CLAUSE_ACTIVATED);
  contracts().reset_release_clauses(&world_.club(2), false);
  EXPECT_EQ(contracts().get_contract(&world_.person(6))->release_clause[CLAUSE_NON_PROMOTION], 0);
  EXPECT_EQ(contracts().get_contract(&world_.person(7))->release_clause[CLAUSE_NON_PROMOTION], CLAUSE_ACTIVATED);
}

TEST_F(ContractTest, TheArrayGrowsBy200) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(contracts().get_free_staff_contract_space(true), i);
  EXPECT_EQ(contracts().contracts_capacity, 200);
  EXPECT_EQ(contracts().get_free_staff_contract_space(true), 200);
  EXPECT_EQ(contracts().contracts_capacity, 400);
  contracts().contracts[5].staff_id = -1;
  EXPECT_EQ(contracts().get_free_staff_contract_space(false), 0) << "first free slot when not appending";
}

// A slot asked for (not appending) is the lowest free one, whichever order the slots were freed
// in, and stays the one given until its caller fills it.
TEST_F(ContractTest, TheLowestFreeSlotIsGivenThroughFreeingsAndTakings) {
  const DATE today = current_date;
  for (int p = 0; p < 6; ++p) give(p, 0, today, today.add_days(100));  // slots 0-5
  const struct STEP {
    std::vector<int> freed;  // people whose contracts are released first
    bool fill;               // the slot given is filled before the next step
    int slot;
  } steps[] = {{{}, false, 6}, {{}, false, 6}, {{}, true, 6}, {{3}, true, 3},
               {{4, 2}, true, 2}, {{}, true, 4}, {{}, false, 7}, {{0}, false, 0}};
  for (size_t step = 0; step < std::size(steps); ++step) {
    const STEP& s = steps[step];
    for (int p : s.freed) contracts().release_contract(&world_.person(p));
    const int32_t slot = contracts().get_free_staff_contract_space(false);
    EXPECT_EQ(slot, s.slot) << "step " << step;
    if (s.fill && slot >= 0) contracts().contracts[static_cast<size_t>(slot)].staff_id = 100 + slot;
  }
}

// Check mode finds a slot freed by a write straight into the array below the slots the search
// starts from, reports it and gives that slot.
TEST_F(ContractTest, TheCheckModeFindsASlotFreedStraightInTheArray) {
  const DATE today = current_date;
  for (int p = 0; p < 4; ++p) give(p, 0, today, today.add_days(100));
  ASSERT_EQ(contracts().get_free_staff_contract_space(false), 4);
  contracts().contracts[1].staff_id = -1;
  contracts().check_index = true;
  test::take_message_boxes();
  EXPECT_EQ(contracts().get_free_staff_contract_space(false), 1);
  EXPECT_EQ(contracts().index_mismatches, 1);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

TEST_F(ContractTest, LookupsAnswerNoneOutsideTheTables) {
  EXPECT_EQ(contracts().get_contract(nullptr), nullptr);
  STAFF outsider{};
  outsider.id = 100000;
  EXPECT_EQ(contracts().get_contract(&outsider), nullptr);
  give(9, 1, current_date, current_date.add_days(100));
  EXPECT_NE(contracts().get_club_contract(&world_.person(9), &world_.club(1)), nullptr);
  EXPECT_EQ(contracts().get_club_contract(&world_.person(9), &world_.club(2)), nullptr);
  EXPECT_EQ(contracts().get_wage(&world_.person(9)), 1000);
}

// A slot index in the run-time record names a contract only inside the slot table: the last slot
// is read, the ones past its end and below its start are none.
TEST_F(ContractTest, ASlotIndexNamesAContractOnlyInsideTheTable) {
  give(9, 1, current_date, current_date.add_days(100));
  const int32_t slots = static_cast<int32_t>(contracts().contracts.size());
  STAFF_RUNTIME& runtime = db_staff_runtime[world_.person(9).id];
  const struct {
    int32_t slot;
    bool named;
  } cases[] = {{slots - 1, true}, {slots, false}, {slots + 1, false}, {-1, false}, {-2, false}};
  for (const auto& c : cases) {
    runtime.main_contract = c.slot;
    const STAFF_CONTRACT* main = contracts().get_contract(&world_.person(9));
    EXPECT_EQ(main, c.named ? &contracts().contracts[static_cast<size_t>(c.slot)] : nullptr) << c.slot;
    EXPECT_EQ(contracts().club_contracts(&world_.person(9), &world_.club(1)).main, main) << c.slot;
  }
}

// A person's contracts are found through his run-time record only while his id lies inside both
// the staff table and the run-time records: one outside either has none, as has a missing person.
TEST_F(ContractTest, APersonOutsideTheRecordsHasNoContract) {
  const STAFF_CONTRACT& given = give(9, 1, current_date, current_date.add_days(100));
  STAFF someone = world_.person(9);
  const int32_t staff = db_staff_count, runtime = db_staff_runtime_count;
  ASSERT_GE(runtime, staff);
  const struct {
    int32_t id, staff_count, runtime_count;
    bool found;
  } cases[] = {{someone.id, staff, runtime, true},       {-1, staff, runtime, false},
               {staff, staff, runtime, false},           {someone.id, someone.id, runtime, false},
               {someone.id, staff, someone.id, false},   {someone.id, staff, someone.id + 1, true},
               {someone.id, someone.id + 1, runtime, true}};
  for (const auto& c : cases) {
    someone.id = c.id;
    db_staff_count = c.staff_count;
    db_staff_runtime_count = c.runtime_count;
    const STAFF_CONTRACT* main = contracts().get_contract(&someone);
    db_staff_count = staff;
    db_staff_runtime_count = runtime;
    EXPECT_EQ(main, c.found ? &given : nullptr) << c.id << " " << c.staff_count << " " << c.runtime_count;
  }
  EXPECT_EQ(contracts().get_contract(nullptr), nullptr);
}

TEST_F(ContractTest, TheEveningEndsTrialsAndTurnsEndedContractsRolling) {
  const DATE today = current_date;
  STAFF_CONTRACT& trial = give(10, 3, today.subtract_days(14), today);
  trial.set_type(CONTRACT_TRIAL);
  give(11, 3, today.subtract_days(400), today);
  evening(today);
  EXPECT_EQ(contracts().get_contract(&world_.person(10)), nullptr) << "the trial's slot is freed";
  EXPECT_EQ(contracts().contracts[0].staff_id, -1);
  EXPECT_EQ(world_.person(10).club, nullptr) << "and he leaves the club";
  ASSERT_NE(contracts().get_contract(&world_.person(11)), nullptr);
  EXPECT_EQ(contracts().get_contract(&world_.person(11))->contract_type(), CONTRACT_ROLLING);
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[0].kind, MARKET_CONTRACT_ENDED);
  EXPECT_EQ(told_[1].kind, MARKET_CONTRACT_ROLLING);
}

TEST_F(ContractTest, BeforeTheGameRunsOnlyEndedContractsTurnRolling) {
  const DATE today = current_date;
  give(12, 3, today.subtract_days(400), today);
  give(13, 3, today.subtract_days(400), today.add_days(1));
  world_.person(12).value = 1234;
  game_running = 0;
  contracts().process_time_slot(today, 2, 1);
  EXPECT_EQ(contracts().get_contract(&world_.person(12))->contract_type(), CONTRACT_ROLLING);
  EXPECT_EQ(contracts().get_contract(&world_.person(13))->contract_type(), CONTRACT_FIXED);
  EXPECT_EQ(world_.person(12).value, 1234) << "no values in the run-in";
}

}  // namespace

namespace {

using test::ContractTest;

TEST_F(ContractTest, SigningChecksTheMoveBeforeAnythingChanges) {
  STAFF& player = world_.person(14);
  give(14, 0, current_date.subtract_days(300), current_date.add_days(60)).satisfaction = 40;
  player.wage = 1000;
  STAFF& manager = world_.make_non_player(world_.person(15));
  club_add_staff(&world_.club(1), &manager, JOB_MANAGER, &current_date, true, false);
  STAFF_CONTRACT terms = *contracts().get_contract(&player);
  terms.club_id = world_.club(1).id;
  terms.wage = 5000;
  terms.end_date = current_date.add_days(700);
  EXPECT_FALSE(contracts().sign_contract(terms, JOB_MANAGER)) << "the club has a manager";
  EXPECT_EQ(contracts().get_contract(&player)->wage, 1000);
  EXPECT_EQ(player.wage, 1000);
  EXPECT_EQ(player.club, &world_.club(0));

  terms.club_id = world_.club(0).id;
  terms.satisfaction = 0;
  ASSERT_TRUE(contracts().sign_contract(terms, JOB_PLAYER)) << "a new contract at his own club";
  const STAFF_CONTRACT* signed_contract = contracts().get_contract(&player);
  EXPECT_EQ(signed_contract->wage, 5000);
  EXPECT_EQ(signed_contract->satisfaction, 40) << "his standing at the club is kept";
  EXPECT_EQ(player.wage, 5000);
  EXPECT_EQ(player.club_contract_end, terms.end_date);
  ASSERT_FALSE(told_.empty());
  EXPECT_EQ(told_.back().kind, MARKET_CONTRACT_MADE);
}

}  // namespace
