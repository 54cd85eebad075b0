// The market's news as the human managers read it: who is told of a step, the words each reader
// gets (his own club is not named to him), the answers folded in later, the links, and items whose
// cells name no record.
#include "tests/code/transfers/transfer_news_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "code/club/cash.h"
#include "code/comp/comp_text_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "code/transfers/market_services.h"
#include "code/transfers/manager.h"
#include "framework/comp_text.h"
#include "tests/support/test_env.h"

namespace {

using test::TransferNewsTest;

TEST_F(TransferNewsTest, ABidReadsWithTheFeeOrTheTotalAndNamesTheSellingClubOnlyToOthers) {
  STAFF& seller = human_at(0, 3);
  STAFF& watcher = human_at(1, 4);
  STAFF& bidder = human_at(2, 1);
  shortlisted_by(watcher, 11);
  struct CASE {
    int32_t fee, appearance_money;
    const char* seller_reads;
    const char* watcher_reads;
  };
  const CASE cases[] = {
      {1000000, 0, "Alpha Athletic have made an offer of $1$ for Paul Eleven.",
       "Alpha Athletic have made an offer of $1$ for Club D's Paul Eleven."},
      {1000000, 1, "Alpha Athletic have made an offer worth $2$ for Club D's Paul Eleven.",
       "Alpha Athletic have made an offer worth $2$ for Club D's Paul Eleven."},
  };
  for (const CASE& c : cases) {
    posted().clear();
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(&world_.person(11), &world_.club(1), c.fee));
    offer.appearance_money = c.appearance_money;
    ASSERT_GE(market().add_transfer_offer(offer, nullptr), 0);
    const NEWS_ITEM* for_seller = item_for(4000, seller);
    const NEWS_ITEM* for_watcher = item_for(4000, watcher);
    ASSERT_TRUE(for_seller && for_watcher);
    EXPECT_EQ(nullptr, item_for(4000, bidder)) << "the bidder is not told of his own bid";
    const std::string fee = money(c.fee), total = money(c.fee + c.appearance_money);
    EXPECT_EQ(text(*for_seller, seller, 1), with_money(c.seller_reads, fee, total)) << c.appearance_money;
    EXPECT_EQ(text(*for_watcher, watcher, 1), with_money(c.watcher_reads, fee, total)) << c.appearance_money;
    EXPECT_EQ(text(*for_seller, seller, 0), "Club B transfer bid for Eleven");
    market().delete_offer(market().get_offer_slot(offer.id));
  }
}

TEST_F(TransferNewsTest, TheSecondNationalSideSentenceNeedsHalfAMillion) {
  STAFF& watcher = human_at(1, 4);
  shortlisted_by(watcher, 11);
  world_.person(11).squad_flags |= SQUAD_SECOND_NATIONAL;
  CLUB& side = world_.second_side(world_.person(11).nation->id);
  std::strcpy(side.name, "Land");
  side.name_gender = 0;
  for (int32_t fee : {500000, 499999}) {
    posted().clear();
    const int32_t id = bid(11, 1, fee);
    const NEWS_ITEM* item = item_for(4000, watcher);
    ASSERT_NE(item, nullptr);
    const std::string expected =
        fee == 500000 ? "Alpha Athletic are desperate to land " + std::string(club_text_name(&side, true).text) +
                            " U21 starlet Paul Eleven and have made a bid of " +
                            money(fee) + "."
                      : "Alpha Athletic have made an offer of " + money(fee) + " for Club D's Paul Eleven.";
    EXPECT_EQ(text(*item, watcher, 1), expected);
    market().delete_offer(market().get_offer_slot(id));
  }
}

TEST_F(TransferNewsTest, ExchangePlayersAreListedAndNamedInWordsBeyondThree) {
  STAFF& seller = human_at(0, 3);
  struct CASE {
    int players;
    const char* list;
  };
  for (const CASE& c : {CASE{3, "Paul One, Paul Nine and Paul Seventeen"}, CASE{5, "five players"}}) {
    posted().clear();
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(&world_.person(11), &world_.club(1), 0));
    for (int i = 0; i < c.players; ++i) offer.exchange_players.push_back({1 + 8 * i, 0, 0, 0});
    ASSERT_GE(market().add_transfer_offer(offer, nullptr), 0);
    const NEWS_ITEM* item = item_for(4000, seller);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(test::copy_of(item->parameters[23]), c.players);
    COMP_TEXT out;
    EXPECT_EQ(text(*item, seller, 1, &out),
              std::string("Alpha Athletic have made an offer of ") + c.list + " in exchange for Paul Eleven.");
    EXPECT_EQ(person_links(out), 1 + (c.players > 3 ? 3 : c.players)) << "only the three stored are linked";
    market().delete_offer(market().get_offer_slot(offer.id));
  }
}

TEST_F(TransferNewsTest, TheSellersAnswerIsAddedOnceAndKeptInTheStoredCopy) {
  STAFF& seller = human_at(0, 3);
  const int32_t id = bid(11, 1);
  const NEWS_ITEM* item = item_for(4000, seller);
  ASSERT_NE(item, nullptr);
  const NEWS_ITEM stored = *item;
  market().get_offer_slot(id)->state = OFFER_REJECTED;
  EXPECT_EQ(text(stored_copy(stored, seller), seller, 1),
            "Alpha Athletic have made an offer of " + money(1000000) + " for Paul Eleven.\n\nClub D have rejected the offer.");
  EXPECT_EQ(test::copy_of(stored_copy(stored, seller).parameters[9]), OFFER_REJECTED);
  market().delete_offer(market().get_offer_slot(id));
  EXPECT_NE(text(stored_copy(stored, seller), seller, 1).find("rejected"), std::string::npos)
      << "the stored state stays once the offer is gone";
}

TEST_F(TransferNewsTest, AReusedExchangePlayersRecordDropsOnlyHisLink) {
  STAFF& seller = human_at(0, 3);
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(&world_.person(11), &world_.club(1), 0));
  offer.exchange_players.push_back({1, 0, 0, 0});
  offer.exchange_players.push_back({9, 0, 0, 0});
  ASSERT_GE(market().add_transfer_offer(offer, nullptr), 0);
  const NEWS_ITEM* item = item_for(4000, seller);
  ASSERT_NE(item, nullptr);
  world_.set_names(world_.person(9), "Someone", "Else", "");
  COMP_TEXT out;
  EXPECT_EQ(text(*item, seller, 1, &out),
            "Alpha Athletic have made an offer of Paul One and Paul Nine in exchange for Paul Eleven.");
  EXPECT_EQ(person_links(out), 2);
  EXPECT_FALSE(has_link(out, "Paul Nine"));
  EXPECT_TRUE(has_link(out, "Paul One"));
}

TEST_F(TransferNewsTest, CellsNamingNoRecordGiveAnEmptyTextWithoutAnErrorBox) {
  STAFF& seller = human_at(0, 3);
  for (int32_t type : registered_types()) {
    for (int k : {0, 1, 4, 5, 6}) {
      NEWS_ITEM item(type);
      for (int j = 0; j < NEWS_PARAMETERS; ++j) item.parameters[j] = 0x7FFFFFF0;
      item.parameters[k] = -5;
      COMP_TEXT out;
      for (int full : {0, 1}) text(item, seller, full, &out);
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
