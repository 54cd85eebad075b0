// A club's money record: its financial state, the bookings and their periods, the weekly wage bill
// and the starting finances of a new game.
#include "code/club/finance_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "code/club/finance_manager.h"
#include "code/database/db_people_records.h"
#include "tests/code/club/finance_world.h"

namespace {

using test::FinanceWorld;

TEST_F(FinanceWorld, StatesByBalanceAndReputation) {
  struct CASE {
    int reputation;
    int64_t balance;
    int state;
  } const cases[] = {
      {4000, 7500000, 0},   {4000, 7500001, 1},   {4000, 15000000, 1},  {4000, 15000001, 2},  {4000, -1000000, 0},
      {4000, -1000001, -1}, {4000, -8500000, -1}, {4000, -8500001, -2}, {5000, -1250000, 0},  {5000, -1250001, -1},
      {4999, -1249750, 0},  {4999, -1249751, -1}, {8000, -4250000, 0},  {8000, -4250001, -1}, {8000, 3750000, 0},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(finance_state_of(c.balance, c.reputation), c.state) << c.reputation << " " << c.balance;
  CLUB_FINANCE national = record_of(world_.national_side(0));
  national.balance = -100000000;
  EXPECT_EQ(national.get_financial_state(), 0);
}

TEST_F(FinanceWorld, BookingsMoveTheBalanceAndBothCurrentPeriods) {
  CLUB_FINANCE r = record_of(english_club(0, 4000));
  const int64_t fee = 3000000000LL;
  r.add_transfer_expense(fee);
  EXPECT_EQ(test::copy_of(r.balance), -fee);
  EXPECT_EQ(test::copy_of(r.this_season.players_bought), fee);
  r.add_transfer_income(fee + 7);
  EXPECT_EQ(test::copy_of(r.balance), 7);
  r.pay_wages(1000);
  r.pay_wages(1000);
  r.add_tv_income(500);
  r.pay_league_fine(-200);  // books the other way
  EXPECT_EQ(test::copy_of(r.this_month.categories[FIN_WAGES]), 2000);
  EXPECT_EQ(test::copy_of(r.this_month.categories[FIN_LEAGUE_FINES]), -200);
  EXPECT_EQ(test::copy_of(r.balance), 7 - 2000 + 500 + 200);
  r.close_month();
  r.pay_wages(1000);
  EXPECT_EQ(test::copy_of(r.last_month.categories[FIN_WAGES]), 2000);
  EXPECT_EQ(test::copy_of(r.this_month.categories[FIN_WAGES]), 1000);
  EXPECT_EQ(test::copy_of(r.this_season.categories[FIN_WAGES]), 3000);
  EXPECT_EQ(r.this_season.income(), fee + 7 + 500);
  EXPECT_EQ(r.this_season.expenditure(), fee + 3000 - 200);
  r.close_season();
  EXPECT_EQ(test::copy_of(r.last_season.categories[FIN_WAGES]), 3000);
  EXPECT_EQ(r.this_season.income(), 0);
  // A 32-bit category holds at its limit; the balance keeps every unit.
  r.book(FIN_GATE_RECEIPTS, 2147483647);
  r.book(FIN_GATE_RECEIPTS, 10);
  EXPECT_EQ(test::copy_of(r.this_month.categories[FIN_GATE_RECEIPTS]), 2147483647);
  EXPECT_EQ(test::copy_of(r.balance), 7 - 3000 + 500 + 200 + 2147483657LL);
}

// Players 1-12 of the squad are under contract at 1,000 x their staff id a week.
int32_t test_wage(const STAFF* person, const CLUB*) { return person->id <= 12 ? person->id * 1000 : -1; }

TEST_F(FinanceWorld, TheWageBillCountsFifteenPlayers) {
  CLUB& club = english_club(0, 4000);
  CLUB_FINANCE r = record_of(club);
  // Without contracts: 15 players at (4,000 - 2,250) x 0.5 + 550 = 1,425 and the other staff at
  // 4,000 x 4,000 x 0.0008 = 12,800.
  r.update_wage_bill();
  EXPECT_EQ(test::copy_of(r.wage_bill), 15 * 1425 + 12800);
  EXPECT_EQ(test::copy_of(r.highest_wage), 0);
  for (int p = 1; p <= 14; ++p) club.squad[p] = &world_.person(p);
  finance_services.club_contract_wage = test_wage;
  r.update_wage_bill();
  EXPECT_EQ(test::copy_of(r.wage_bill), 78000 + 3 * 1425 + 12800);
  EXPECT_EQ(test::copy_of(r.highest_wage), 12000);
  // A part-time club of a class-3 nation estimates far less.
  club.professional_status = 2;
  world_.nation(0).field_126 = 3;
  EXPECT_EQ(finance_estimated_player_wage(&club), 1425 / 2 / 3);
}

TEST_F(FinanceWorld, StartingFinancesOfANewGame) {
  CLUB& rich = english_club(0, 7000);
  CLUB_FINANCE r{};
  // From the standing: entry 13 (8,000,000) x 19 x 19 / 19 x 0.05 = 7,600,000, give or take a fifth.
  finance_create_record(&rich, r);
  EXPECT_GT(test::copy_of(r.balance), 7600000 - 1520000);
  EXPECT_LT(test::copy_of(r.balance), 7600000 + 1520000);
  EXPECT_EQ(test::copy_of(r.sales_round), 3);
  EXPECT_FLOAT_EQ(test::copy_of(r.season_ticket_share), 0.1f);
  // The database's balance, give or take a tenth, while it is below 1.5 r x r (always for Rushde...).
  CLUB& modest = english_club(1, 4000);
  modest.balance = 1000000;
  finance_create_record(&modest, r);
  EXPECT_GT(test::copy_of(r.balance), 900000);
  EXPECT_LT(test::copy_of(r.balance), 1100000);
  CLUB& rushden = english_club(2, 1000);
  std::strcpy(rushden.name, "Rushdean Town");
  rushden.balance = 50000000;
  finance_create_record(&rushden, r);
  EXPECT_GT(test::copy_of(r.balance), 45000000);
  EXPECT_LT(test::copy_of(r.balance), 55000000);
  // A small club starts in debt, or in half the draws with 50,000; its nation does not scale it.
  CLUB& small = english_club(3, 400);
  bool debt = false, gift = false;
  for (int i = 0; i < 40; ++i) {
    finance_create_record(&small, r);
    const int64_t b = r.balance;
    (b < 0 ? debt : gift) = true;
    EXPECT_GT(b, b < 0 ? -540000 : 40000);
    EXPECT_LT(b, b < 0 ? -360000 : 60000);
  }
  EXPECT_TRUE(debt && gift);
  // Without a nation there is no money; a national side has a bare record.
  CLUB& stateless = world_.club(4);
  stateless.nation = nullptr;
  stateless.reputation = 7000;
  finance_create_record(&stateless, r);
  EXPECT_EQ(test::copy_of(r.balance), 0);
  finance_create_record(&world_.national_side(1), r);
  EXPECT_EQ(test::copy_of(r.club_id), world_.national_side(1).id);
  EXPECT_EQ(test::copy_of(r.sales_round), 0);
}

TEST_F(FinanceWorld, ClubsAndGroundsStartTheirWay) {
  // An amateur club of a running league turns semi-professional; an owner in debt neglects its ground.
  CLUB& amateur = english_club(0, 7000);
  amateur.professional_status = 3;
  amateur.owns_stadium = 1;
  CLUB_FINANCE r{};
  finance_create_record(&amateur, r);
  EXPECT_EQ(amateur.professional_status, 2);
  EXPECT_GT(test::copy_of(r.balance), 2000000);
  EXPECT_EQ(test::copy_of(r.neglect_points), 10);
  CLUB& tenant = english_club(1, 7000);
  tenant.owns_stadium = 0;
  finance_create_record(&tenant, r);
  EXPECT_EQ(test::copy_of(r.neglect_points), 10);
  // A wealthy English club starts with a wage ceiling: f = 2 x 6,000 - 4,750, then 10 f - 7,500.
  CLUB& leader = english_club(2, 6000);
  leader.balance = 30000000;
  leader.owns_stadium = 1;
  finance_create_record(&leader, r);
  ASSERT_EQ(r.get_financial_state(), 2);
  EXPECT_EQ(test::copy_of(r.wage_ceiling), 10 * 7250 - 7500);
  EXPECT_EQ(test::copy_of(r.neglect_points), 5);
  leader.public_company = 1;
  finance_create_record(&leader, r);
  EXPECT_EQ(test::copy_of(r.wage_ceiling), 10 * 7250 - 12500);
}

TEST_F(FinanceWorld, WageCeilingsAndStaffWages) {
  CLUB& club = english_club(0, 4000);
  CLUB_FINANCE r = record_of(club);
  r.update_wage_bill();
  EXPECT_GT(test::copy_of(r.wage_ceiling), 0);
  // A scout is offered at most 1,500 whatever he earns; a manager at most 35,000.
  STAFF& scout = world_.make_non_player(world_.person(20));
  scout.club_job = JOB_SCOUT;
  scout.club = &club;
  scout.wage = 9000;
  EXPECT_LE(r.get_max_wage(&scout, SQUAD_STATUS_FROM_CONTRACT), 1500);
  EXPECT_LE(r.get_staff_wage(JOB_SCOUT), 2000);
  EXPECT_GE(r.get_staff_wage(JOB_MANAGER), 1750);
  EXPECT_LE(r.get_staff_wage(JOB_MANAGER), 35000);
  // Without a division the floor is 100.
  club.division = nullptr;
  EXPECT_GE(r.update_wage_bill(), 100);
  // An amateur club pays nobody.
  club.professional_status = 3;
  EXPECT_EQ(r.get_max_wage(nullptr, SQUAD_STATUS_FROM_CONTRACT), 0);
  EXPECT_EQ(r.get_max_wage(&scout, 1), 0);
  EXPECT_EQ(r.get_staff_wage(JOB_MANAGER), 0);
}

// A wage bill works out the club's part of the wage ceilings once: inside it every record answers
// as it would alone, and nothing of it is kept after the bill.
TEST_F(FinanceWorld, AWageBillsClubTermsAnswerAsTheClubsOwn) {
  CLUB& club = english_club(0, 6000);
  CLUB& other = english_club(1, 3000);
  CLUB_FINANCE r = record_of(club);
  CLUB_FINANCE o = record_of(other);
  r.update_wage_bill();
  o.update_wage_bill();
  STAFF& star = world_.make_player(world_.person(21), 150, 8000);
  star.player->world_reputation = 7000;
  star.age = 26;
  star.club = &club;
  star.wage = 0;
  r.wage_ceiling = 1000000;  // the club's own level decides
  const int32_t alone = r.get_max_wage(&star, 2);
  const int32_t elsewhere = o.get_max_wage(&star, 2);
  {
    const FINANCE_WAGE_BILL_TERMS terms(r);
    EXPECT_EQ(r.get_max_wage(&star, 2), alone);
    EXPECT_EQ(r.get_max_wage(&star, 2), alone) << "asked again from the kept terms";
    EXPECT_EQ(o.get_max_wage(&star, 2), elsewhere) << "another club answers for itself";
  }
  club.reputation = 9000;  // a bigger club now
  CLUB_FINANCE fresh = r;
  EXPECT_EQ(r.get_max_wage(&star, 2), fresh.get_max_wage(&star, 2));
  EXPECT_NE(r.get_max_wage(&star, 2), alone) << "the terms went with the bill";
}

}  // namespace
