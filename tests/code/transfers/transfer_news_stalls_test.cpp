// The answers to bids and the deals that stall or end, as the human managers read them: refusals
// with their reasons, delays, collapsed moves and a release that cancels the bids on a person.
#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "code/transfers/manager.h"
#include "code/transfers/transfer_news.h"
#include "tests/code/transfers/transfer_news_fixture.h"
#include "tests/support/test_env.h"

namespace {

using test::TransferNewsTest;

void put(NEWS_ITEM& item, int k, const STAFF& person) { transfer_news::put_person(item, k, &person); }

TEST_F(TransferNewsTest, ASellersRefusalGivesAtMostTwoOfItsReasons) {
  STAFF& bidder = human_at(0, 1);
  struct CASE {
    int reason;
    const char* reasons;
  };
  for (const CASE& c : {CASE{0x200 | 0x400, "see him as an indispensible member of their squad"},
                        CASE{0x200 | 0x100 | 0x800, "see him as an indispensible member of their squad and have only recently purchased him"},
                        CASE{0x400 | 0x2000, "see him as a valuable member of their squad"},
                        CASE{0x2000, "regard him as an important player for the future"}}) {
    posted().clear();
    const int32_t id = bid(11, 1, 0);
    market().reject_offer(*market().get_offer_slot(id), false, c.reason);
    const NEWS_ITEM* item = item_for(4001, bidder);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(*item, bidder, 1),
              std::string("Club D have rejected the offer from Club B for Paul Eleven.\n\nThey ") + c.reasons + ".");
    EXPECT_EQ(text(*item, bidder, 0), "Eleven transfer bid rejected");
    market().delete_offer(market().get_offer_slot(id));
  }
}

TEST_F(TransferNewsTest, AWithdrawalNamesTheBidderFirstAndItsHeadlineFollowsTheReason) {
  STAFF& seller = human_at(0, 3);
  struct CASE {
    int reason;
    const char* headline;
    const char* body;
  };
  for (const CASE& c :
       {CASE{0, "Eleven transfer bid withdrawn", "Club B have withdrawn their offer for Club D's Paul Eleven."},
        CASE{3, "Club B give up on Eleven",
             "Club B have withdrawn their offer for Club D's Paul Eleven as they cannot afford the transfer fee."},
        CASE{4, "Eleven transfer cancelled",
             "Club B have withdrawn their offer for Club D's Paul Eleven.\n\nThey do not have enough space in their squad "
             "for the transfer to go through."}}) {
    posted().clear();
    const int32_t id = bid(11, 1, 0);
    market().withdraw_offer(*market().get_offer_slot(id), false, c.reason);
    const NEWS_ITEM* item = item_for(4001, seller);
    ASSERT_NE(item, nullptr) << c.reason;
    EXPECT_EQ(text(*item, seller, 0), c.headline);
    EXPECT_EQ(text(*item, seller, 1), c.body);
    market().delete_offer(market().get_offer_slot(id));
  }
}

TEST_F(TransferNewsTest, ADelayForAStaffLimitReadsAsStaffNotSquadSpace) {
  STAFF& reader = human_at(0, 1);
  struct CASE {
    int state, reason;
    const char* body;
  };
  for (const CASE& c :
       {CASE{OFFER_SELLER_DELAY, 35, "Club D would like to delay Paul Eleven's transfer to Club B by a week as they currently have too many staff employed."},
        CASE{OFFER_SELLER_DELAY, 5, "Club D would like to delay Paul Eleven's transfer to Club B by a week as they do not currently have space in their squad for the exchanged player(s)."},
        CASE{OFFER_SELLER_DELAY, 0, "Club D would like to delay Paul Eleven's transfer to Club B by a week."},
        CASE{OFFER_BIDDER_DELAY, 3, "Club B would like to delay Paul Eleven's transfer from Club D by a week as they currently cannot afford the transfer fee."},
        CASE{OFFER_BIDDER_DELAY, 1, ""}}) {
    NEWS_ITEM item = item_of(4011, {{0, 3}, {1, 1}, {6, c.state}, {10, c.reason}});
    put(item, 2, world_.person(11));
    EXPECT_EQ(text(item, reader, 1), c.body) << c.reason;
  }
}

TEST_F(TransferNewsTest, ACollapsedDealsHeadlineDependsOnlyOnItsCells) {
  STAFF& reader = human_at(0, 3);
  NEWS_ITEM item = item_of(4016, {{0, 3}, {1, 7}, {6, 7}, {7, 3}});
  put(item, 2, world_.person(3));
  EXPECT_EQ(text(item, reader, 0), "Three going nowhere");
  EXPECT_EQ(text(item, reader, 0), "Three going nowhere");
  EXPECT_EQ(text(item, reader, 1),
            "Paul Three's proposed transfer from Club D to Club H has been cancelled as Club H cannot afford the transfer fee.");
  item.parameters[7] = 19;
  item.parameters[0] = -1;
  EXPECT_EQ(text(item, reader, 1), "Paul Three's proposed transfer to Club H has collapsed due to him not being given a work permit.");
}

TEST_F(TransferNewsTest, AReleasedPersonsBiddersAndWatchersAreEachToldOnce) {
  STAFF& first = human_at(0, 1);
  STAFF& second = human_at(1, 2);
  STAFF& watcher = human_at(2, 4);
  shortlisted_by(watcher, 11);
  shortlisted_by(first, 11);
  bid(11, 1);
  bid(11, 2);
  posted().clear();
  ASSERT_TRUE(market().add_free_transfer_staff(&world_.person(11), 0, 0));
  market().process_free_transfer_list();
  ASSERT_EQ(items_for(4017, first).size(), 1u);
  ASSERT_EQ(items_for(4017, second).size(), 1u);
  ASSERT_EQ(items_for(4017, watcher).size(), 1u);
  EXPECT_EQ(test::copy_of(item_for(4017, first)->parameters[12]), 0);
  EXPECT_EQ(test::copy_of(item_for(4017, second)->parameters[12]), 0);
  EXPECT_EQ(test::copy_of(item_for(4017, watcher)->parameters[12]), 2);
  EXPECT_EQ(text(*item_for(4017, first), first, 1),
            "Paul Eleven has been released on a free tranfer by Club D.\n\nClub B's transfer bid for the player has thus been cancelled.");
  EXPECT_EQ(text(*item_for(4017, watcher), watcher, 1), "Paul Eleven has been released on a free transfer by Club D.");
}

TEST_F(TransferNewsTest, AnAcceptedBidTellsTheBidderItMayTalkToThePlayer) {
  STAFF& bidder = human_at(0, 1);
  const int32_t id = bid(11, 1);
  market().accept_offer(*market().get_offer_slot(id), false);
  const NEWS_ITEM* accepted = item_for(4003, bidder);
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(text(*accepted, bidder, 1), "Club D have accepted the offer from Club B for Paul Eleven.");
  const NEWS_ITEM* talks = item_for(4012, bidder);
  ASSERT_NE(talks, nullptr) << "a plain bid too";
  EXPECT_EQ(text(*talks, bidder, 0), "Offer contract to Eleven");
  EXPECT_EQ(text(*talks, bidder, 1), "Club D have given Club B permission to discuss a contract with Paul Eleven.");
}

}  // namespace
