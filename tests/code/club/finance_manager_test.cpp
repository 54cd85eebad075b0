// The finance manager: finance.dat read back byte for byte and refused when damaged, the first of
// the month's interest, the transfer budget's floors and limits, and the boards' monthly
// decisions about crises and neglected grounds.
#include "code/club/finance_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/code/club/finance_world.h"

namespace {

using test::FinanceWorld;

TEST_F(FinanceWorld, FinanceDatReadsBackByteForByteAndRefusesDamage) {
  FINANCE_MANAGER manager(nullptr);
  ASSERT_EQ(manager.count(), db_club_count);
  manager.record(0)->pay_wages(1234);
  const std::vector<uint8_t> bytes = manager.save_bytes();
  ASSERT_EQ(bytes.size(), static_cast<size_t>(db_club_count) * 359);
  FINANCE_MANAGER again(nullptr);
  ASSERT_TRUE(again.load_bytes(bytes.data(), bytes.size()));
  EXPECT_EQ(again.save_bytes(), bytes);
  struct DAMAGE {
    const char* what;
    size_t offset;  // into record 1
    uint8_t value;
    int size_change;
  } const damages[] = {
      {"a record short", 0, 0, -1},        {"a byte more", 0, 0, 1},     {"another club", 8, 7, 0},
      {"crisis state 3", 357, 3, 0},       {"sales round 9", 356, 9, 0}, {"negative neglect", 358, 0x80, 0},
      {"share above 0.875", 355, 0x7F, 0},
  };
  for (const DAMAGE& d : damages) {
    std::vector<uint8_t> bad = bytes;
    bad[359 + d.offset] = d.value;
    bad.resize(static_cast<size_t>(static_cast<int>(bad.size()) + d.size_change));
    FINANCE_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    EXPECT_FALSE(probe.load_bytes(bad.data(), bad.size())) << d.what;
    EXPECT_EQ(probe.save_bytes(), before) << d.what;
  }
}

TEST_F(FinanceWorld, InterestOnTheFirstOfTheMonth) {
  CLUB& debtor = english_club(0, 1000);
  CLUB& saver = english_club(1, 1000);
  debtor.training_facilities = saver.training_facilities = 0;  // no upkeep before the interest
  FINANCE_MANAGER manager(nullptr);
  manager.record(0)->balance = -3000000;
  manager.record(1)->balance = 1000000;
  manager.process_day(DATE::from_day_month_year(1, 7, 2001));
  EXPECT_EQ(test::copy_of(manager.record(0)->last_month.categories[FIN_INTEREST_PAID]), 72000);
  EXPECT_EQ(test::copy_of(manager.record(1)->last_month.categories[FIN_INTEREST_RECEIVED]), 2500);
  EXPECT_EQ(test::copy_of(manager.record(0)->this_month.categories[FIN_INTEREST_PAID]), 0);
}

TEST_F(FinanceWorld, TransferBudgetFloorsAndLimits) {
  // A club of a league that does not run has exactly its balance.
  CLUB& background = english_club(0, 4000);
  background.division = &db_club_comps[NOT_RUNNING];
  CLUB_FINANCE r = record_of(background);
  r.balance = 1234567;
  EXPECT_EQ(r.get_transfer_budget(nullptr, false, nullptr, true, false), 1234567);
  // A big club in a strong division keeps (200 r - 1,000,000) x d / 17 even in debt.
  CLUB_FINANCE big = record_of(english_club(1, 8000));
  big.balance = -50000000;
  EXPECT_EQ(big.get_transfer_budget(nullptr, false, nullptr, true, false), 705882);
  // A professional club of reputation 3,000 never has more than 500 r.
  CLUB_FINANCE rich = record_of(english_club(2, 3000));
  rich.balance = 100000000;
  EXPECT_EQ(rich.get_transfer_budget(nullptr, false, nullptr, true, false), 1500000);
  // Nothing below zero.
  CLUB_FINANCE poor = record_of(english_club(3, 2000));
  poor.balance = -5000000;
  EXPECT_EQ(poor.get_transfer_budget(nullptr, false, nullptr, true, false), 0);
}

// An owner whose ground's neglect has passed 50, in the bankers' state -1: a big ground loses a
// tenth (seats first), a small one nothing, and a modest club's under-soil heating goes first.
TEST_F(FinanceWorld, NeglectedGroundsLoseATenthOrTheirHeating) {
  struct CASE {
    int32_t capacity;
    int reputation;
    bool heating;
    int32_t closed;
  } const cases[] = {
      {36000, 1000, false, 3600},
      {36123, 1000, false, 3610},
      {2750, 1000, false, 0},
      {36000, 4000, true, 0},
  };
  for (const CASE& c : cases) {
    CLUB& club = english_club(0, c.reputation);
    STADIUM ground{};
    ground.capacity = c.capacity;
    ground.seated_capacity = 20000;
    ground.expansion_capacity = c.capacity;
    ground.undersoil_heating = c.heating ? 1 : 0;
    club.stadium = &ground;
    club.owns_stadium = 1;
    FINANCE_MANAGER manager(nullptr);
    CLUB_FINANCE& r = *manager.record(0);
    r.balance = -(c.reputation * 250 + 1000);  // state -1
    r.crisis_state = CRISIS_NONE;
    r.neglect_points = 51;
    manager.monthly_club_step(&club, true);
    EXPECT_EQ(test::copy_of(r.crisis_state), CRISIS_BANKERS_WARNING);
    EXPECT_EQ(ground.capacity, c.capacity - c.closed) << c.capacity;
    EXPECT_EQ(ground.expansion_capacity, c.capacity + c.closed) << c.capacity;
    EXPECT_EQ(ground.seated_capacity, 20000 - c.closed) << c.capacity;
    EXPECT_EQ(test::copy_of(r.neglect_points), c.closed ? 20 : 52) << c.capacity;
    EXPECT_EQ(ground.undersoil_heating, 0);
    club.stadium = nullptr;
  }
}

TEST_F(FinanceWorld, ReceiversComeAtTheBottomAndGoWhenTheClubRecovers) {
  CLUB& club = english_club(0, 1000);
  club.public_company = 1;
  STADIUM ground{};
  ground.capacity = 36000;
  club.stadium = &ground;
  club.owns_stadium = 1;
  FINANCE_MANAGER manager(nullptr);
  CLUB_FINANCE& r = *manager.record(0);
  r.balance = -4000001;  // state -2
  r.neglect_points = 60;
  manager.monthly_club_step(&club, true);
  EXPECT_EQ(test::copy_of(r.crisis_state), CRISIS_RECEIVERS);
  EXPECT_EQ(club.public_company, 0);
  EXPECT_EQ(ground.capacity, 36000);  // no closure the month the receivers come
  EXPECT_EQ(test::copy_of(r.neglect_points), 60);
  r.balance = -300000;  // state -1
  manager.monthly_club_step(&club, false);
  EXPECT_EQ(test::copy_of(r.crisis_state), CRISIS_BANKERS_WARNING);
  r.balance = 0;
  manager.monthly_club_step(&club, false);
  EXPECT_EQ(test::copy_of(r.crisis_state), CRISIS_NONE);
}

}  // namespace
