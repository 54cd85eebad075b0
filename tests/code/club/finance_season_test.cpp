// A season of the small world played as the headless run plays it: every club's balance moves by
// exactly what it books (only a background club's limits move it otherwise), the clubs pay wages
// and take gates, and finance.dat and Stadium.tmp come back from a saved game byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/club/stadium_manager.h"
#include "code/game/game.h"
#include "code/game/save.h"
#include "code/jobs/job_market.h"
#include "code/transfers/market_services.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"
#include "tests/support/season_run.h"

namespace {

using test::WholeGameTest;

int64_t net(const CLUB_FINANCE_PERIOD& period) { return period.income() - period.expenditure(); }

// Compares every record with its copy from before the slot that was just played.
struct MONEY_WATCH {
  std::vector<CLUB_FINANCE> before;
  DATE date;  // of the slot just played
  int slot = 0;
  int64_t clamps = 0;
  int64_t wrong = 0;
  int64_t wages = 0;
  int64_t gates = 0;

  void take() {
    before.clear();
    for (int32_t i = 0; i < current_finance_manager->count(); ++i)
      before.push_back(*current_finance_manager->record(i));
    date = current_date;
    slot = time_of_day;
  }

  void check() {
    for (int32_t i = 0; i < current_finance_manager->count(); ++i) {
      const CLUB_FINANCE& now = *current_finance_manager->record(i);
      const CLUB_FINANCE& was = before[static_cast<size_t>(i)];
      const CLUB* club = &db_clubs[i];
      const bool rolled =
          slot == 2 && date.day_of_month() == 1 && !(date < game_start_date) && finance_monthly_club(club);
      const int64_t booked = net(now.this_month) - net(was.this_month) + (rolled ? net(now.last_month) : 0);
      const int64_t moved = now.balance - was.balance;
      if (moved != booked) {
        if (finance_club_kind(club) == FINANCE_BACKGROUND)
          ++clamps;
        else
          ++wrong;
      }
      wages += now.this_month.categories[FIN_WAGES] - was.this_month.categories[FIN_WAGES] +
               (rolled ? now.last_month.categories[FIN_WAGES] : 0);
      gates += now.this_month.categories[FIN_GATE_RECEIPTS] - was.this_month.categories[FIN_GATE_RECEIPTS] +
               (rolled ? now.last_month.categories[FIN_GATE_RECEIPTS] : 0);
    }
    take();
  }
};

int64_t season_works_seen = 0;

TEST_F(WholeGameTest, EveryClubsMoneyMovesOnlyByItsBookings) {
  // The season's ground works and dividends are booked like any other money.
  season_works_seen = 0;
  season_works_observer = [](const CLUB*, int, int64_t amount, int64_t) { season_works_seen += amount > 0; };
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_NE(current_finance_manager, nullptr);
  ASSERT_EQ(current_finance_manager->count(), db_club_count);
  MONEY_WATCH money;
  money.take();
  test::SEASON_WATCH watch;
  watch.stop = [&money] {
    money.check();
    return false;
  };
  EXPECT_EQ(test::play_seasons(default_nation, 1, 400, watch), 1);
  EXPECT_EQ(money.wrong, 0);
  EXPECT_GT(money.wages, 0);
  EXPECT_GT(money.gates, 0);
  // The season's totals rolled over at the turn for the clubs of England.
  int64_t last_season_wages = 0;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    if (club.division && club.nation == default_nation && finance_monthly_club(&club))
      last_season_wages += current_finance_manager->record(i)->last_season.categories[FIN_WAGES];
  }
  EXPECT_GT(last_season_wages, 0);
  EXPECT_GT(season_works_seen, 0);
  season_works_observer = nullptr;
}

TEST_F(WholeGameTest, FinanceAndGroundsComeBackFromASavedGame) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  test::play_slots(3 * 20, test::SEASON_WATCH{});
  ASSERT_NE(current_stadium_manager, nullptr);
  const std::vector<uint8_t> finance_bytes = current_finance_manager->save_bytes();
  const std::vector<uint8_t> ground_bytes = current_stadium_manager->save_bytes();
  const std::string first = working_.file("first.sav");
  ASSERT_EQ(save_game_data(first.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  EXPECT_EQ(test::archive_entry_bytes(first, FINANCE_ENTRY_NAME),
            std::string(finance_bytes.begin(), finance_bytes.end()));
  // The transfer market books and asks through the finances while they exist.
  CLUB* club = &db_clubs[0];
  CLUB_FINANCE* money = current_finance_manager->get_club_finance(club);
  // (The ceiling is worked out afresh: the computer clubs' signings moved the wage bills since it
  // was stored.)
  EXPECT_EQ(market_services.max_wage(club, nullptr, SQUAD_STATUS_FROM_CONTRACT),
            money->get_max_wage(nullptr, SQUAD_STATUS_FROM_CONTRACT));
  EXPECT_EQ(market_services.financial_state(club), money->get_financial_state());
  free_game(1);
  EXPECT_EQ(market_services.max_wage(nullptr, nullptr, SQUAD_STATUS_FROM_CONTRACT), 0);
  ASSERT_EQ(load_game_data(first.c_str()), 1);
  ASSERT_NE(current_finance_manager, nullptr);
  EXPECT_EQ(current_finance_manager->save_bytes(), finance_bytes);
  EXPECT_EQ(current_stadium_manager->save_bytes(), ground_bytes);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
