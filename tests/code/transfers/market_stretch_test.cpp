// A stretch of days of a whole game on the small world with the computer clubs in the market:
// players move, every fee one club pays another club receives (as told and as booked in the two
// clubs' money records), and no club of a running league is left with fewer than eleven players.
#include <gtest/gtest.h>

#include <vector>

#include "code/club/finance_manager.h"
#include "code/comp/comp_table.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "code/transfers/observer.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

std::vector<MARKET_EVENT> told;

class MarketStretchTest : public test::WholeGameTest {
 protected:
  MarketStretchTest() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
    told.clear();
    market_observer = [](const MARKET_EVENT& e) { told.push_back(e); };
  }
  ~MarketStretchTest() override { market_observer = nullptr; }

  // The players bought and sold booked in every club's money record since the last look; a
  // season's roll-over in between moved its totals to last season.
  struct BOOKED {
    std::vector<CLUB_FINANCE_PERIOD> seen;
    int64_t bought = 0, sold = 0;
    void look() {
      ASSERT_NE(current_finance_manager, nullptr);
      seen.resize(static_cast<size_t>(current_finance_manager->count()));
      for (int32_t i = 0; i < current_finance_manager->count(); ++i) {
        const CLUB_FINANCE* r = current_finance_manager->record(i);
        const CLUB_FINANCE_PERIOD now = r->this_season, last = r->last_season;
        CLUB_FINANCE_PERIOD& before = seen[static_cast<size_t>(i)];
        const bool turned = now.players_bought < before.players_bought || now.players_sold < before.players_sold;
        bought += now.players_bought - before.players_bought + (turned ? last.players_bought : 0);
        sold += now.players_sold - before.players_sold + (turned ? last.players_sold : 0);
        before = now;
      }
    }
  };
};

TEST_F(MarketStretchTest, PlayersMoveWithTheirFeesPaidAsReceivedAndEveryLeagueSquadStaysPlayable) {
  BOOKED booked;
  booked.look();
  booked.bought = booked.sold = 0;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  constexpr int DAYS = 30;
  for (int slot = 0; slot < 3 * DAYS; ++slot) {
    game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
    booked.look();
  }

  int moves = 0;
  int64_t paid = 0, received = 0;
  for (const MARKET_EVENT& e : told) {
    if (e.kind == MARKET_MOVE) ++moves;
    // The deals' money but the signing fees, which go to the person.
    if (e.kind != MARKET_PAYMENT || e.reason == MONEY_SIGNING_FEE) continue;
    if (e.from_club >= 0) paid += e.fee;
    if (e.to_club >= 0) received += e.fee;
  }
  EXPECT_GT(moves, 0) << "the computer clubs' bids move players";
  EXPECT_GT(paid, 0) << "some moves cost a fee";
  EXPECT_EQ(paid, received) << "every fee a club pays a club receives";
  EXPECT_EQ(booked.bought, paid) << "each fee is booked at the payer";
  EXPECT_EQ(booked.sold, received) << "and at the payee";

  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (!club.division || !comp_table_of(club.division)) continue;
    EXPECT_GE(club_count_squad(&club, 0, false), 11) << club.name;
  }
}

}  // namespace
