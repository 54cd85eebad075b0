// Whether a club is in a financial crisis, as the searches ask it of the sellers: a window reads it
// once a club, outside a window and in the next window it is read again, and a checking window
// ends the run when a club's finances say otherwise than it kept.
#include <gtest/gtest.h>

#include "code/database/db_world_records.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

bool crisis_at[8];  // by club id, the market world's clubs

class FinancialCrisisTest : public test::MarketTest {
 protected:
  FinancialCrisisTest() {
    for (bool& c : crisis_at) c = false;
    market_services.financial_crisis = [](const CLUB* club) { return crisis_at[club->id]; };
  }
  SHORTLIST_MANAGER& lists() { return *market().shortlists(); }
};

TEST_F(FinancialCrisisTest, AClubsCrisisIsReadAgainOutsideAWindowAndInTheNext) {
  struct CASE {
    const char* between;
    bool open_first;  // the first ask in a window
    bool reopen;      // the window closed and another opened between the asks
    bool open_then;   // the second ask in a window
  };
  const CASE cases[] = {
      {"no window", false, false, false},
      {"a window closed", true, false, false},
      {"a window closed and another opened", true, true, true},
      {"a window opened", false, false, true},
  };
  CLUB& club = world_.club(3);
  for (const CASE& c : cases) {
    crisis_at[3] = false;
    if (c.open_first) lists().open_market_window();
    EXPECT_FALSE(lists().in_financial_crisis(&club)) << c.between;
    if (c.open_first) lists().close_market_window();
    crisis_at[3] = true;
    if (c.open_then) lists().open_market_window();
    EXPECT_TRUE(lists().in_financial_crisis(&club)) << c.between;
    EXPECT_FALSE(lists().in_financial_crisis(&world_.club(4))) << c.between << ": another club";
    if (c.open_then) lists().close_market_window();
  }
}

TEST_F(FinancialCrisisTest, ACheckingWindowEndsTheRunOnACrisisItDidNotKeep) {
  test::ScopedEnv check("KZ_CHECK_CANDIDATE_FACTS", "1");
  lists().open_market_window();
  EXPECT_FALSE(lists().in_financial_crisis(&world_.club(2)));
  crisis_at[2] = true;
  EXPECT_DEATH(lists().in_financial_crisis(&world_.club(2)), "financial crisis kept in the window differs");
  lists().close_market_window();
}

}  // namespace
