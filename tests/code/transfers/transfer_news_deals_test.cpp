// Agreed deals, moves, loans and the shares of a fee as the human managers read them: a player's
// answer by his rating and reasons, the clubs he turned down, the move's headline, agreed future
// moves, held and loan offers, and the former clubs' shares paid by the buyer.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/news/news_item.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "tests/code/transfers/transfer_news_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::TransferNewsTest;

class DealNewsTest : public TransferNewsTest {
 protected:
  // A 4004 answer of person 11 (club 3) to club 1, with no managers.
  NEWS_ITEM answer(int answer, int32_t flags, int32_t rating, bool loan = false) {
    NEWS_ITEM item = item_of(4004, {{4, 3}, {5, 1}, {6, answer}, {9, loan}, {26, flags}, {27, rating}, {10, 500}, {11, 500}});
    transfer_news::put_person(item, 0, &world_.person(11));
    for (int k = 18; k < 26; ++k) item.parameters[k] = -1;
    return item;
  }
};

TEST_F(DealNewsTest, APlayersAnswerFollowsHisRatingAndItsReasons) {
  STAFF& reader = human_at(0, 1);
  struct CASE {
    int answer;
    int32_t flags, rating;
    bool loan;
    const char* body;
  };
  const CASE cases[] = {
      {4, 0, 1000, true, "Club D's Paul Eleven has rejected the loan offer from Club B."},
      {4, 0, 999, true, "Club D's Paul Eleven has no intention of going on loan to Club B."},
      {4, 0, 1250, false, "Club D's Paul Eleven has rejected the contract offer from Club B."},
      {2, 0x10, 10600, false, "Club D's Paul Eleven is delighted to have agreed terms with Club B."},
      {2, 0, 10600, false, "Club D's Paul Eleven is delighted to have agreed terms with Club B."},
      {2, 0, 10500, false, "Club D's Paul Eleven has agreed terms with Club B."},
      {2, 0x804, 3000, false, "Paul Eleven has agreed to join Club B, claiming that it was a relief to be leaving Club D."},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(text(answer(c.answer, c.flags, c.rating, c.loan), reader, 1), c.body) << c.flags << " " << c.rating;
}

TEST_F(DealNewsTest, FiveClubsTurnedDownAreCountedAndThreeOfThemNamed) {
  STAFF& reader = human_at(0, 1);
  NEWS_ITEM item = answer(2, 0, 3000);
  item.parameters[28] = 5;
  item.parameters[29] = 4;
  item.parameters[30] = 5;
  item.parameters[31] = 6;
  COMP_TEXT out;
  EXPECT_EQ(text(item, reader, 1, &out),
            "Club D's Paul Eleven has agreed terms with Club B.\n\nHe rejected offers from 5 other clubs including Club E, "
            "Club F and Club G.");
  int club_links = 0;
  for (const COMP_TEXT_LINK& link : out.links()) club_links += link.number == transfer_news::LINK_CLUB ? 1 : 0;
  EXPECT_EQ(club_links, 5) << "the buyer, the seller and the three clubs named";
}

TEST_F(DealNewsTest, TheMovesHeadlineComesFromItsCellsAloneWithoutOverflow) {
  STAFF& reader = human_at(0, 1);
  struct CASE {
    int32_t staff, low_byte;
    const char* headline;
  };
  // h = staff id + club 7 x (signed low byte), k = h mod 4 with the sign of h.
  for (const CASE& c : {CASE{11, 3, "Club H get Eleven"}, CASE{11, 0xFF, "Club H get Eleven"}, CASE{11, 2, "Eleven moves to Club H"},
                        CASE{11, 1, "Club H seal Eleven deal"}, CASE{11, 0, "Club H sign Eleven"},
                        CASE{INT32_MAX, 1, "Club H sign Eleven"}}) {
    NEWS_ITEM item = item_of(4008, {{4, 7}, {5, 3}, {14, 0}, {15, c.low_byte}});
    transfer_news::put_person(item, 0, &world_.person(11));
    item.parameters[0] = c.staff;
    EXPECT_EQ(text(item, reader, 0), c.headline) << c.staff << " " << c.low_byte;
    EXPECT_EQ(text(item, reader, 0), c.headline) << "the same every time";
  }
}

TEST_F(DealNewsTest, AnAgreedFutureMoveListsItsExchangePlayers) {
  STAFF& reader = human_at(0, 4);
  struct CASE {
    int players;
    const char* body;
  };
  for (const CASE& c : {CASE{2, "The transfer of Paul Eleven to Club B from Club D in a player swap deal for Paul One and Paul Nine has been agreed."},
                        CASE{5, "The transfer of Paul Eleven to Club B from Club D in a player swap deal for five players has been agreed."}}) {
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(&world_.person(11), &world_.club(1), 0));
    for (int i = 0; i < c.players; ++i) offer.exchange_players.push_back({1 + 8 * i, 0, 0, 0});
    shortlisted_by(reader, 11);
    posted().clear();
    const DATE date = DATE::from_day_month_year(1, 0, 2002);
    market().post_transfer_agreed_news(offer, date);
    const NEWS_ITEM* item = item_for(4019, reader);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(test::copy_of(item->parameters[12]), c.players);
    const std::string words = text(*item, reader, 1);
    EXPECT_EQ(words.substr(0, words.find("\n\n")), c.body);
    EXPECT_NE(words.find("\n\nThe transfer will go through on "), std::string::npos);
  }
}

TEST_F(DealNewsTest, AHeldMoveFoundWithdrawnKeepsStateFour) {
  STAFF& seller = human_at(0, 3);
  const int32_t id = bid(11, 1);
  TRANSFER_OFFER& offer = *market().get_offer_slot(id);
  offer.state = OFFER_COUNTERED;
  market().post_transfer_on_hold_news(offer, nullptr, &world_.nation(0));
  const NEWS_ITEM* item = item_for(4020, seller);
  ASSERT_NE(item, nullptr);
  const NEWS_ITEM held = *item;
  market().withdraw_offer(offer, false, 0);
  market().delete_offer(market().get_offer_slot(id));
  text(stored_copy(held, seller), seller, 1);
  EXPECT_EQ(test::copy_of(stored_copy(held, seller).parameters[10]), 4);
}

TEST_F(DealNewsTest, ALoanOfferPayingTheWholeWageSaysSo) {
  STAFF& seller = human_at(0, 3);
  NEWS_ITEM item = item_of(4021, {{4, 1}, {5, 3}, {6, -1}, {8, 2000}, {10, 100}, {11, 2002}, {12, 2000}});
  transfer_news::put_person(item, 0, &world_.person(11));
  const std::string words = text(item, seller, 1);
  EXPECT_NE(words.find("Club B have made an offer to loan Paul Eleven until "), std::string::npos) << words;
  EXPECT_NE(words.find("\n\nThey will take over this player's wages for that period."), std::string::npos) << words;
}

TEST_F(DealNewsTest, FormerClubsShareFivePerCentByTheirSeasonsAndTheBuyerPaysIt) {
  STAFF& former = human_at(0, 5);
  STAFF& known = human_at(1, 6);
  ASSERT_TRUE(staff_runtime_allocate(db_staff_count));
  STAFF& player = world_.person(11);
  player.age = 25;
  STAFF_RUNTIME& runtime = db_staff_runtime[player.id];
  for (STAFF_RUNTIME_ENTRY& e : runtime.entries) e = {-1, 0};
  runtime.entries[0] = {5, 3};
  runtime.entries[1] = {6, 1};
  world_.club(5).reputation = 900;
  world_.club(6).reputation = 5000;
  static int64_t balance[8];
  for (int64_t& b : balance) b = 0;
  market_services.transfer_money = [](CLUB* payer, CLUB* payee, int32_t amount) {
    if (payer) balance[payer->id] -= amount;
    if (payee) balance[payee->id] += amount;
  };
  const int32_t id = bid(11, 1, 1000000);
  market().pay_development_shares(*market().get_offer_slot(id));
  EXPECT_EQ(balance[5], 37500);
  EXPECT_EQ(balance[6], 12500);
  EXPECT_EQ(balance[1], -50000) << "no money is made: the buyer pays the shares";
  const NEWS_ITEM* item = item_for(4035, former);
  ASSERT_NE(item, nullptr) << "a club of reputation 900 hears of any share";
  EXPECT_EQ(text(*item, former, 1),
            "Club F have been given " + money(37500) + " as part of Paul Eleven's transfer from Club D to Club B.");
  EXPECT_EQ(item_for(4035, known), nullptr) << "a club of reputation 5,000 hears only of a share above 45,000";
  staff_runtime_free();
}

}  // namespace
