// The money and records of completed deals on the small world: the fee and its instalments, the
// sell-on clause settled when the player is sold again, the yearly paging of past transfers into
// their year files and reading a span of months back, agreed future transfers falling due, and
// a release paid off and recorded; work permits decided, renewed and turned into residence; and the terms of a bid: instalments by
// the two clubs' finances, a human club's earlier terms bid again, and part of a large fee turned
// into a sell-on share.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <numeric>
#include <vector>

#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match_stats/match_record.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"
#include "code/transfers/past_transfers.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_images.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int SELLER = 1;
constexpr int BUYER = 2;
constexpr int LATER_BUYER = 3;
constexpr int PLAYER = 9;  // club 1

STAFF_CONTRACT contracts[test::MARKET_PLAYERS];

class MoneyTest : public test::MarketTest {
 protected:
  MoneyTest() {
    test::give_market_contracts(contracts);
    market_services.main_contract = [](const STAFF* p) -> const STAFF_CONTRACT* {
      return p && p->id < test::MARKET_PLAYERS ? &contracts[p->id] : nullptr;
    };
    market_services.contract_club = [](const STAFF* p) -> int32_t {
      return p && p->id < test::MARKET_PLAYERS ? contracts[p->id].club_id : -1;
    };
    market_services.transfer_budget = [](const CLUB*, const STAFF*) -> int32_t { return 50000000; };
    // The small world's squads of five would have every selling board refuse.
    market_services.board_transfer_verdict = [](const STAFF*, const CLUB*, int32_t, bool) { return 0; };
  }
  // A stored bid of the club for the player with the fee, paid in `months` parts.
  TRANSFER_OFFER& deal(int club, int32_t fee, int months = 0, int sell_on = 0) {
    const int32_t id = bid(PLAYER, club, fee);
    TRANSFER_OFFER& o = *market().get_offer_slot(id);
    o.instalment_months = static_cast<int8_t>(months);
    o.sell_on_percent = static_cast<int8_t>(sell_on);
    return o;
  }
  // The money told: paid by the club and received by it.
  int64_t paid_by(int club) const { return sum(club, true); }
  int64_t received_by(int club) const { return sum(club, false); }
  int64_t sum(int club, bool paying) const {
    int64_t total = 0;
    for (const MARKET_EVENT& e : events(MARKET_PAYMENT))
      if ((paying ? e.from_club : e.to_club) == club) total += e.fee;
    return total;
  }
};

TEST_F(MoneyTest, AFeeInInstalmentsPaysTheRemainderFirstAndTheRestMonthly) {
  market().book_transfer_fees(deal(BUYER, 1000001, 4));
  ASSERT_EQ(events(MARKET_PAYMENT).size(), 1u);
  EXPECT_EQ(events(MARKET_PAYMENT)[0].fee, 250001) << "the remainder of the split goes with the first payment";
  ASSERT_EQ(market().instalments().size(), 1u);
  const INSTALMENT part = market().instalments()[0];
  EXPECT_EQ(part.amount, 250000);
  EXPECT_EQ(part.payments_left, 3);
  for (int month = 0; month < 3; ++month) market().pay_monthly_instalments();
  EXPECT_TRUE(market().instalments().empty());
  EXPECT_EQ(paid_by(BUYER), 1000001);
  EXPECT_EQ(received_by(SELLER), 1000001);
}

TEST_F(MoneyTest, ASellOnShareIsPaidOnTheNextSaleAndReplacedByTheNewDealsClause) {
  // The player came to club 1 from club 5 with a 25 % sell-on clause.
  market().add_next_sale_percentage(NEXT_SALE_CLAUSE{25, SELLER, 5, PLAYER});
  market().settle_clauses_on_sale(deal(BUYER, 3000));
  EXPECT_TRUE(events(MARKET_PAYMENT).empty()) << "750 is below the least share paid";
  EXPECT_TRUE(market().next_sale_clauses().empty()) << "the clause goes all the same";

  market().add_next_sale_percentage(NEXT_SALE_CLAUSE{25, SELLER, 5, PLAYER});
  TRANSFER_OFFER& sale = deal(LATER_BUYER, 1000000, 0, 10);
  market().settle_clauses_on_sale(sale);
  market().book_transfer_fees(sale);
  EXPECT_EQ(received_by(5), 250000);
  EXPECT_EQ(paid_by(SELLER), 250000);
  ASSERT_EQ(market().next_sale_clauses().size(), 1u) << "one record, the new deal's";
  const NEXT_SALE_CLAUSE kept = market().next_sale_clauses()[0];
  EXPECT_EQ(int32_t{kept.buying_club}, LATER_BUYER);
  EXPECT_EQ(int32_t{kept.beneficiary_club}, SELLER);
  EXPECT_EQ(kept.percent, 10);
}

TEST_F(MoneyTest, AnAppearanceClausePaysOnceWhenItsCountReachesTheTrigger) {
  market().add_first_team_appearance_money(APPEARANCE_CLAUSE{PLAYER, 50000, 15, 5});
  contracts[PLAYER].appearances = 15;
  EXPECT_EQ(market().appearances_since_clause(world_.person(PLAYER), TRANSFER_INFO_APPEARANCE_CLAUSE), 15);
  EXPECT_EQ(market().pay_appearance_money(world_.person(PLAYER), 14, 2), 0);
  EXPECT_EQ(market().pay_appearance_money(world_.person(PLAYER), 15, 2), 1) << "a trigger of 15 pays";
  EXPECT_EQ(received_by(5), 50000);
  EXPECT_EQ(market().pay_appearance_money(world_.person(PLAYER), -1, 2), 0) << "a sale's count never pays";
}

// ---- the terms of a bid ----

TEST_F(MoneyTest, TheClubsFinancesSetTheInstalments) {
  double factor = 0;
  const double ordinary = TRANSFER_OFFER::instalment_pressure(0, 0, true);
  EXPECT_DOUBLE_EQ(ordinary, 0.48);
  EXPECT_EQ(TRANSFER_OFFER::instalment_months_for(ordinary, &factor), 0);
  const double stretched = TRANSFER_OFFER::instalment_pressure(-2, 2, false);
  EXPECT_DOUBLE_EQ(stretched, 12.5);
  EXPECT_EQ(TRANSFER_OFFER::instalment_months_for(stretched, &factor), 24);
  EXPECT_DOUBLE_EQ(factor, 1 / 0.6);
  EXPECT_EQ(TRANSFER_OFFER::instalment_months_for(2.0, &factor), 12);
  EXPECT_EQ(TRANSFER_OFFER::instalment_months_for(1.0, &factor), 0) << "the rows need more than their mark";
}

TEST_F(MoneyTest, ABidderInTroubleBuyingFromARichClubPaysInTwoYearsAndMore) {
  market_services.financial_state = [](const CLUB* club) { return club && club->id == BUYER ? -2 : 2; };
  const OFFER_TERMS_ENTRY entry{JOB_CODE_PLAYER, 2, 10, 10};
  TRANSFER_OFFER offer;
  ASSERT_EQ(offer.make_offer_terms(&world_.person(PLAYER), &world_.club(BUYER), &entry, -1, false, nullptr), 1);
  EXPECT_EQ(offer.instalment_months, 24);
  EXPECT_EQ(offer.fee, static_cast<int32_t>(1000000 * (1 / 0.6)));
  EXPECT_EQ(offer.club_id, BUYER);
  EXPECT_EQ(offer.free_move, 0);
}

TEST_F(MoneyTest, AHumanClubBidsItsEarlierTermsAgainWithThePlayersStillFreeToGo) {
  STAFF& manager = world_.human_manager(0);
  manager.record_state = 1;
  world_.club(BUYER).manager = &manager;
  TRANSFER_OFFER& earlier = deal(BUYER, 1500000, 6, 15);
  // Players of the buyer: 10 still free, 18 wanted by another club, 26 gone elsewhere.
  earlier.exchange_players = {{10, ANSWER_REFUSED, 2, JOB_CODE_PLAYER},
                              {18, ANSWER_AGREED, 3, JOB_CODE_PLAYER},
                              {26, ANSWER_NONE, 1, JOB_CODE_PLAYER}};
  bid(18, 4);
  world_.person(26).club = &world_.club(5);
  earlier.state = OFFER_REJECTED;
  earlier.talk_round = 2;

  TRANSFER_OFFER again;
  ASSERT_EQ(again.make_offer_terms(&world_.person(PLAYER), &world_.club(BUYER), nullptr, -1, false, nullptr), 1);
  EXPECT_EQ(again.fee, 1500000);
  EXPECT_EQ(again.instalment_months, 6);
  EXPECT_EQ(again.sell_on_percent, 15);
  EXPECT_EQ(again.state, OFFER_NEW);
  EXPECT_EQ(again.talk_round, 0);
  EXPECT_EQ(again.transfer_id, -1);
  EXPECT_EQ(again.id, -1) << "the new bid is not the earlier one";
  ASSERT_EQ(again.exchange_players.size(), 1u);
  const EXCHANGE_ENTRY kept = again.exchange_players[0];
  EXPECT_EQ(kept.staff_id, 10);
  EXPECT_EQ(kept.answer, ANSWER_NONE);
  EXPECT_EQ(kept.squad_status, 2);

  // A free move asked starts from nothing earlier.
  TRANSFER_OFFER free_bid;
  ASSERT_EQ(free_bid.make_offer_terms(&world_.person(PLAYER), &world_.club(BUYER), nullptr, -1, true, nullptr), 1);
  EXPECT_EQ(free_bid.sell_on_percent, 0);
  EXPECT_TRUE(free_bid.exchange_players.empty());
}

TEST_F(MoneyTest, ALargeFeeForAPromisingPlayerOfASmallBidderBecomesPartSellOn) {
  STAFF& p = world_.person(PLAYER);
  p.player->current_reputation = 8000;
  p.player->potential_ability = static_cast<int16_t>(p.player->current_ability + 25);
  world_.club(BUYER).reputation = 10;
  market_services.transfer_budget = [](const CLUB*, const STAFF*) -> int32_t { return 20000000; };
  TRANSFER_OFFER offer;
  offer.fee = 10000000;
  offer.suggest_payment_clauses(&p, &world_.club(SELLER), &world_.club(BUYER));
  EXPECT_EQ(offer.fee, 8000000);
  EXPECT_EQ(offer.sell_on_percent, 20);
}

// ---- past and future transfers ----

class PastTransferTest : public MoneyTest {
 protected:
  PastTransferTest() : temp_("KZ3_TEMP", folder_.path().c_str()) {}
  void add(int day, int month, int year) {
    current_date = DATE::from_day_month_year(day, month, year);
    market().add_past_transfer(TRANSFER_MANAGER::make_past_transfer(world_.person(PLAYER), &world_.club(BUYER),
                                                                    &world_.club(SELLER), 1000, PAST_TRANSFER_KIND));
  }
  size_t records_in(int year) const {
    char name[40];
    past_transfer_file_name(year, name, sizeof name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder_.path() + "/" + name, ec);
    return ec ? 0 : size / sizeof(PAST_TRANSFER);
  }
  test::TempFolder folder_;
  test::ScopedEnv temp_;
};

TEST_F(PastTransferTest, TheFirstDayOfTheYearPagesOutWhatIsOlderThanFiftyTwoWeeks) {
  add(10, 2, 2001);
  add(20, 4, 2001);
  add(1, 0, 2002);
  add(2, 0, 2002);
  add(3, 5, 2002);
  current_date = DATE::from_day_month_year(1, 0, 2003);
  market().clear();
  EXPECT_EQ(records_in(2001), 2u);
  EXPECT_EQ(records_in(2002), 1u) << "1 January 2002 lies before the limit of 2 January";
  EXPECT_EQ(market().past_transfers().size(), 2u);
  // March to May 2001 comes back from the year file alone: the two records of those months.
  const std::vector<PAST_TRANSFER> spring = get_past_transfers(2, 2001, 4, 2001);
  ASSERT_EQ(spring.size(), 2u);
  const std::vector<PAST_TRANSFER> march = get_past_transfers(2, 2001, 2, 2001);
  ASSERT_EQ(march.size(), 1u);
  EXPECT_EQ(get_club_past_transfers(&world_.club(BUYER), 0, 2001, 11, 2002).size(), 5u);
  EXPECT_TRUE(get_club_past_transfers(&world_.club(7), 0, 2001, 11, 2002).empty());
}

TEST_F(PastTransferTest, AYearFileOfBrokenLengthIsRefusedAndAFailedAppendKeepsTheRecords) {
  char name[40];
  past_transfer_file_name(2001, name, sizeof name);
  {
    std::FILE* f = std::fopen((folder_.path() + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a record", f);
    std::fclose(f);
  }
  EXPECT_TRUE(get_past_transfers(0, 2001, 11, 2001).empty());
  test::take_message_boxes();
  // A year file that cannot be written: the working folder is a file.
  add(10, 2, 2000);
  test::ScopedEnv broken("KZ3_TEMP", (folder_.path() + "/" + name).c_str());
  current_date = DATE::from_day_month_year(1, 0, 2002);
  market().clear();
  EXPECT_EQ(market().past_transfers().size(), 1u);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

TEST_F(MoneyTest, TwoFutureTransfersOfOneDayAreBothCarriedOut) {
  const DATE due = current_date.add_days(3);
  TRANSFER_OFFER& first = deal(BUYER, 100000);
  const int32_t second_id = bid(17, LATER_BUYER, 200000);
  market().add_future_transfer(first, due);
  market().add_future_transfer(*market().get_offer_slot(second_id), due);
  EXPECT_TRUE(market().has_agreed_future_transfer(&world_.person(PLAYER), nullptr));
  current_date = due;
  market().complete_due_future_transfers();
  EXPECT_TRUE(market().future_transfers().empty());
  EXPECT_EQ(first.state, OFFER_COMPLETED);
  EXPECT_EQ(market().get_offer_slot(second_id)->state, OFFER_COMPLETED);
  EXPECT_EQ(paid_by(BUYER), 100000);
  EXPECT_EQ(paid_by(LATER_BUYER), 200000);
  EXPECT_FALSE(market().has_agreed_future_transfer(&world_.person(PLAYER), nullptr));
}

// ---- free transfers ----

TEST_F(MoneyTest, AReleasedPlayerIsPaidTheRestOfHisContractAndRecorded) {
  // Days left times a large weekly wage lies beyond 32 bits.
  contracts[PLAYER].wage = 4000000;
  const int64_t owed = int64_t{contracts[PLAYER].time_left()} * 4000000 / 7;
  ASSERT_GT(int64_t{contracts[PLAYER].time_left()} * 4000000, int64_t{INT32_MAX});
  const int32_t bid_for_him = bid(PLAYER, BUYER, 500000);
  world_.club(SELLER).squad[0] = &world_.person(PLAYER);
  ASSERT_TRUE(market().add_free_transfer_staff(&world_.person(PLAYER), 0, -1));
  EXPECT_TRUE(market().is_on_free_transfer_list(&world_.person(PLAYER)));
  EXPECT_EQ(market().count_free_transfer_staff(&world_.club(SELLER)), 1);
  market().process_free_transfer_list();
  EXPECT_FALSE(market().is_on_free_transfer_list(&world_.person(PLAYER)));
  ASSERT_EQ(events(MARKET_PAYMENT).size(), 1u);
  const MARKET_EVENT paid = events(MARKET_PAYMENT)[0];
  EXPECT_EQ(paid.fee, owed);
  EXPECT_EQ(paid.from_club, SELLER);
  EXPECT_EQ(paid.reason, MONEY_COMPENSATION);
  ASSERT_EQ(market().past_transfers().size(), 1u);
  const PAST_TRANSFER release = market().past_transfers()[0];
  EXPECT_EQ(release.kind, PAST_RELEASE);
  EXPECT_EQ(release.to_club, -1);
  EXPECT_EQ(release.from_club, SELLER);
  EXPECT_EQ(market().get_offer_slot(bid_for_him)->state, OFFER_CANCELLED) << "the bids for him go";
  EXPECT_EQ(world_.person(PLAYER).club, nullptr);
  EXPECT_EQ(world_.club(SELLER).squad[0], nullptr) << "he leaves the squad";
  EXPECT_EQ(events(MARKET_RELEASE).size(), 1u);
}

// ---- work permits ----

class PermitTest : public MoneyTest {
 protected:
  STAFF& holder() { return world_.person(PLAYER); }
};

TEST_F(PermitTest, ARenewalNeedsEnoughGamesPlayed) {
  struct CASE {
    uint16_t played, missed;
    int granted;
  };
  for (const CASE c : {CASE{10, 3, 1}, CASE{9, 4, 0}, CASE{13, 4, 1}}) {
    WORK_PERMIT permit{PLAYER, c.played, c.missed, 2000, 0};
    holder().caps = 0;
    EXPECT_EQ(market().decide_work_permit(&holder(), nullptr, nullptr, &permit, false), c.granted)
        << c.played << " played, " << c.missed << " missed";
  }
}

TEST_F(PermitTest, TwelveOfTheLastSixteenInternationalsWinAPermitBefore2003) {
  current_date = DATE::from_day_month_year(1, 6, 2002);
  holder().caps = 12;
  holder().age = 26;
  holder().player->world_reputation = 100;
  holder().player->potential_ability = 100;
  TRANSFER_STAFF_INFO& info = *market().staff_info(PLAYER);
  info.national_matches = 0;
  info.national_history = 0x0FFF;  // 12 of 16
  EXPECT_EQ(market().decide_work_permit(&holder(), nullptr, nullptr, nullptr, false), 1);
  info.national_history = 0x07FF;  // 11 of 16
  EXPECT_EQ(market().decide_work_permit(&holder(), nullptr, nullptr, nullptr, false), 0);
}

TEST_F(PermitTest, AMatchCountsThePermitHoldersGamesAndPaysAnAppearanceClause) {
  // Two permit holders of club 1, one of whom plays (his tenth game under the clause); the match
  // is a simulated one of an idle club, which counts missed games.
  STAFF& bench = world_.person(17);
  world_.club(SELLER).squad[0] = &holder();
  world_.club(SELLER).squad[1] = &bench;
  market().add_work_permit(&holder(), &world_.nation(0), 2001, true);
  market().add_work_permit(&bench, &world_.nation(0), 2001, true);
  market().add_first_team_appearance_money(APPEARANCE_CLAUSE{PLAYER, 40000, 10, 5});
  contracts[PLAYER].appearances = 10;
  FIXTURE fixture;
  fixture.comp_id = -2;
  fixture.home = &world_.club(SELLER);
  fixture.away = &world_.club(BUYER);
  MATCH_RECORD record{};
  for (MATCH_RECORD_TEAM& team : record.teams)
    for (MATCH_RECORD_PLAYER& e : team.players) e.staff_id = e.player_id = -1;
  MATCH_RECORD_PLAYER& e = record.teams[0].players[0];
  e.staff_id = PLAYER;
  e.player_id = 0;
  e.came_on_minute = MATCH_RECORD_NO_MINUTE;
  market().count_match_appearances(&fixture, &record);
  int played = -1, missed = -1;
  ASSERT_TRUE(market().work_permit_games(&holder(), &played, &missed));
  EXPECT_EQ(played, 1);
  EXPECT_EQ(missed, 0);
  ASSERT_TRUE(market().work_permit_games(&bench, &played, &missed));
  EXPECT_EQ(played, 0);
  EXPECT_EQ(missed, 1);
  EXPECT_EQ(received_by(5), 40000);
  EXPECT_TRUE(market().first_team_clauses().empty()) << "the clause goes once paid";
}

TEST_F(PermitTest, APermitTurnsIntoResidenceAfterMoreThanFourYears) {
  NATION& nation = world_.nation(0);
  market().add_work_permit(&holder(), &nation, 2001, true);
  holder().second_nation = nullptr;
  current_date = DATE::from_day_month_year(1, 6, 2005);
  market().update_work_permits();
  EXPECT_NE(market().find_work_permit(&holder()), nullptr) << "four years on he still holds it";
  current_date = DATE::from_day_month_year(1, 6, 2006);
  market().update_work_permits();
  EXPECT_EQ(market().find_work_permit(&holder()), nullptr);
  EXPECT_EQ(holder().second_nation, &nation);
}

}  // namespace
