// One transfer offer: the linked list it shares, its answers, its values to the clubs and the
// comparison of two offers' terms.
#include <gtest/gtest.h>

#include <memory>

#include "code/database/db_people_records.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

using test::MarketTest;

using OfferTest = MarketTest;

TEST_F(OfferTest, TheLinkedListShrinksWithItsOffersAndGoesWithTheLast) {
  auto list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 7});
  std::weak_ptr<std::vector<int32_t>> watch = list;
  auto a = std::make_unique<TRANSFER_OFFER>();
  auto b = std::make_unique<TRANSFER_OFFER>();
  a->id = 3;
  b->id = 7;
  a->linked_offers = b->linked_offers = list;
  list.reset();
  a.reset();
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(*watch.lock(), (std::vector<int32_t>{7}));
  b.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(OfferTest, AnswersOfThePersonAndOfTheExchangePlayers) {
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(&world_.person(1), &world_.club(2), 500000));
  offer.exchange_players.push_back(EXCHANGE_ENTRY{10, ANSWER_AGREED, 2, 11});
  offer.person_answer = ANSWER_AGREED;
  EXPECT_EQ(offer.get_answer(10), ANSWER_AGREED);
  EXPECT_EQ(offer.get_answer(11), ANSWER_REFUSED) << "nobody else is part of the deal";
  EXPECT_EQ(offer.get_answer(1), ANSWER_AGREED);
  offer.state = OFFER_WITHDRAWN;
  EXPECT_EQ(offer.get_answer(1), ANSWER_REFUSED);
  EXPECT_EQ(offer.person_answer, ANSWER_REFUSED) << "a withdrawn offer keeps the refusal";
}

TEST_F(OfferTest, SettingUpWithoutAPersonOrClubChangesNothing) {
  TRANSFER_OFFER offer;
  offer.fee = 77;
  EXPECT_FALSE(offer.init_plain_offer(nullptr, &world_.club(0), 10));
  EXPECT_FALSE(offer.init_loan_offer(&world_.person(0), nullptr));
  EXPECT_EQ(offer.fee, 77);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(OfferTest, TheMoveKindKeepsTheOtherBitsOfItsByte) {
  TRANSFER_OFFER offer;
  offer.move_byte = 0xA0;
  offer.set_move_kind(MOVE_NEXT_WINDOW);
  EXPECT_EQ(offer.move_kind(), MOVE_NEXT_WINDOW);
  EXPECT_EQ(offer.move_byte, 0xA5);
  offer.set_move_kind(-1);
  EXPECT_EQ(offer.move_kind(), -1) << "a signed four-bit code";
  offer.fee_kind_word = 0xFFFFFFF0;
  offer.set_fee_kind(2);
  EXPECT_EQ(offer.fee_kind(), 2);
  EXPECT_EQ(offer.fee_kind_word, 0xFFFFFFF2);
}

TEST_F(OfferTest, TotalValueCountsClausesSellOnAndExchangePlayers) {
  market_services.player_valuation = [](const STAFF* person, const CLUB*) { return person->value * 2; };
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(&world_.person(9), &world_.club(0), 1000000));  // worth 1,000,000
  offer.appearance_money = 200000;
  offer.international_money = -5;  // not counted
  offer.sell_on_percent = 10;
  offer.exchange_players.push_back(EXCHANGE_ENTRY{4, 0, 2, 0});  // worth 500,000
  EXPECT_EQ(offer.get_total_value(true, true, false, true), 1000000);
  EXPECT_EQ(offer.get_total_value(false, true, false, false), 1200000);
  EXPECT_EQ(offer.get_total_value(false, true, false, true), 1300000);
  EXPECT_EQ(offer.get_total_value(true, false, false, false), 1500000);
  EXPECT_EQ(offer.get_total_value(true, false, true, false), 2000000) << "the exchange player at his valuation";
}

// The seller's finances weigh a fee paid in instalments (no clauses: the fee alone).
TEST_F(OfferTest, WeightedValueFollowsTheSellersFinancesAndTheInstalments) {
  struct CASE {
    int state;
    int months;
    int32_t worth;
  };
  const CASE cases[] = {{0, 6, 900000}, {0, 12, 700000}, {0, 13, 400000}, {1, 12, 1000000}, {1, 13, 900000},
                        {2, 24, 1000000}, {-1, 6, 300000}, {-2, 6, 100000}, {0, 0, 1000000}};
  static int state = 0;
  market_services.financial_state = [](const CLUB*) { return state; };
  for (const CASE& c : cases) {
    state = c.state;
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(&world_.person(3), &world_.club(1), 1000000));
    offer.instalment_months = static_cast<int8_t>(c.months);
    EXPECT_EQ(offer.get_weighted_value(false, false, false, true, true), c.worth) << c.state << " " << c.months;
    EXPECT_EQ(offer.get_weighted_value(false, false, false, false, true), 1000000) << "instalments not weighted";
  }
}

TEST_F(OfferTest, SameTermsCompareWhatTheManagersSee) {
  // Money shown in steps of 1,000.
  market_services.cash_convert = [](int32_t amount, int) { return amount / 1000; };
  struct CASE {
    const char* what;
    void (*change)(TRANSFER_OFFER&);
    bool same;
  };
  const CASE cases[] = {
      {"identical", [](TRANSFER_OFFER&) {}, true},
      {"a fee within the display step", [](TRANSFER_OFFER& o) { o.fee += 400; }, true},
      {"another fee", [](TRANSFER_OFFER& o) { o.fee += 5000; }, false},
      {"no appearance money against a negative amount", [](TRANSFER_OFFER& o) { o.appearance_money = -1; }, true},
      {"appearance money", [](TRANSFER_OFFER& o) { o.appearance_money = 50000; }, false},
      {"another international count", [](TRANSFER_OFFER& o) { o.international_count = 3; }, true},
      {"a sell-on share", [](TRANSFER_OFFER& o) { o.sell_on_percent = 10; }, false},
      {"negative instalments", [](TRANSFER_OFFER& o) { o.instalment_months = -2; }, true},
      {"another move kind", [](TRANSFER_OFFER& o) { o.set_move_kind(MOVE_AFTER_SEASON); }, false},
      {"an exchange player", [](TRANSFER_OFFER& o) { o.exchange_players.push_back({5, 0, 2, 0}); }, false},
  };
  for (const CASE& c : cases) {
    TRANSFER_OFFER a, b;
    ASSERT_TRUE(a.init_plain_offer(&world_.person(3), &world_.club(1), 1000000));
    ASSERT_TRUE(b.init_plain_offer(&world_.person(3), &world_.club(1), 1000000));
    c.change(b);
    EXPECT_EQ(a.same_terms(b), c.same) << c.what;
    EXPECT_EQ(b.same_terms(a), c.same) << c.what;
  }
  TRANSFER_OFFER a, b;
  a.exchange_players = {{5, 0, 2, 0}, {6, 0, 2, 0}};
  b.exchange_players = {{6, 1, 3, 0}, {5, 0, 2, 0}};
  EXPECT_TRUE(a.same_terms(b)) << "the same players in another order";
  b.exchange_players[0].staff_id = 7;
  EXPECT_FALSE(a.same_terms(b));
}

TEST_F(OfferTest, AnExchangePlayerTakenOutAddsHisValuationToTheFee) {
  const int32_t id = [&] {
    TRANSFER_OFFER offer;
    offer.init_plain_offer(&world_.person(1), &world_.club(2), 300000);
    offer.exchange_players = {{10, 0, 2, 0}, {18, 0, 2, 0}};
    return market().add_transfer_offer(offer, nullptr);
  }();
  TRANSFER_OFFER* stored = market().get_offer_slot(id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(market().staff_info(10)->exchange_count, 1);
  EXPECT_TRUE(stored->remove_exchange_player(10));
  EXPECT_EQ(stored->fee, 300000 + 1100000);
  EXPECT_EQ(market().staff_info(10)->exchange_count, 0);
  EXPECT_TRUE(stored->remove_exchange_player(18));
  EXPECT_TRUE(stored->exchange_players.empty());
  EXPECT_FALSE(stored->remove_exchange_player(18)) << "no list left";
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
