// The market's questions and its clean-up: a person's offers and talks as a human manager sees
// them, his international history and clauses, the pending contract flag, offers cancelled when a
// club changes hands or a deal collapses, players taken out of other deals, and which human
// managers' clubs hear of a person's or a bid's news.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

class QueriesTest : public test::MarketTest {
 protected:
  ~QueriesTest() override { screen_manager.entry().manager = 0; }

  TRANSFER_OFFER& offer(int32_t id) { return *market().get_offer_slot(id); }
  bool in_talks(int person) { return market().staff_info(person)->flags & TRANSFER_INFO_IN_TALKS; }
  // Human manager h, of the nation given, runs the club.
  STAFF& human_at(int h, int club, int nation) {
    STAFF& m = world_.human_manager(h);
    m.record_state = 1;
    m.club = &world_.club(club);
    m.nation = &world_.nation(nation);
    world_.club(club).manager = &m;
    return m;
  }
  std::vector<int> clubs(int count, CLUB* const* out) const {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(out[i]->id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::vector<int> person_news(const STAFF& person, int flags) {
    CLUB* out[16] = {};
    return clubs(market().get_news_clubs(&person, flags, out, 16), out);
  }
  std::vector<int> offer_news(int32_t id, int flags) {
    CLUB* out[16] = {};
    return clubs(market().get_offer_news_clubs(offer(id), flags, out, 16), out);
  }
};

TEST_F(QueriesTest, APersonsOffersCountTheOpenOnesOfHisLinkedList) {
  const int32_t first = bid(1, 2);
  const int32_t second = bid(1, 3);
  offer(first).state = OFFER_REJECTED;
  std::vector<int32_t> ids;
  EXPECT_EQ(market().get_person_offers(1, &ids, false), 1);
  EXPECT_EQ(ids, std::vector<int32_t>{second});
  EXPECT_EQ(market().get_person_offers(1, nullptr, true), 2);
  EXPECT_EQ(market().find_offer_from_club(1, &world_.club(2), true), nullptr) << "closed offers skipped";
  EXPECT_EQ(market().find_offer_from_club(1, &world_.club(2), false), &offer(first));
  EXPECT_TRUE(market().has_offer_from_club(1, &world_.club(3)));
  EXPECT_FALSE(market().has_offer_from_club(1, &world_.club(4)));
  struct CASE {
    int8_t state;
    uint8_t round;
    bool closed;
  };
  for (const CASE& c : {CASE{OFFER_FELL_THROUGH, 2, false}, CASE{OFFER_FELL_THROUGH, 3, true},
                        CASE{OFFER_AWAITING_HUMAN, 0, true}, CASE{OFFER_FUTURE, 0, false}}) {
    offer(second).state = c.state;
    offer(second).talk_round = c.round;
    EXPECT_EQ(market().offer_is_closed(offer(second)), c.closed) << int(c.state) << " " << int(c.round);
  }
}

// His offers are the list of the first of them in slot order, whichever was stored last: two
// offers for him that share no list answer for the one in the lower slot alone.
TEST_F(QueriesTest, APersonsOffersAreThoseOfHisFirstOfferInSlotOrder) {
  const int32_t first = bid(1, 2);
  const int32_t other = bid(4, 2);
  const int32_t second = bid(1, 3);
  offer(first).linked_offers.reset();
  offer(second).linked_offers.reset();
  struct CASE {
    int32_t person;
    std::vector<int32_t> ids;
  };
  for (const CASE& c : {CASE{1, {first}}, CASE{4, {other}}, CASE{5, {}}}) {
    std::vector<int32_t> ids;
    EXPECT_EQ(market().get_person_offers(c.person, &ids, true), static_cast<int>(c.ids.size())) << c.person;
    EXPECT_EQ(ids, c.ids) << c.person;
  }
  EXPECT_EQ(market().find_offer_from_club(1, &world_.club(3), false), nullptr) << "the second offer is not his first's";
  market().delete_offer(&offer(first));
  std::vector<int32_t> ids;
  EXPECT_EQ(market().get_person_offers(1, &ids, true), 1);
  EXPECT_EQ(ids, std::vector<int32_t>{second}) << "with the first gone, the next in slot order";
}

TEST_F(QueriesTest, TalksAreSeenByAManagerOnlyWhenTheyConcernHim) {
  bid(1, 2);
  EXPECT_TRUE(market().is_in_transfer_talks(1, true)) << "no manager in the slot: the flag";
  STAFF& manager = human_at(0, 5, 0);
  screen_manager.entry().manager = reinterpret_cast<MANAGER_KEY>(&manager);
  EXPECT_TRUE(market().is_in_transfer_talks(1, false));
  EXPECT_FALSE(market().is_in_transfer_talks(1, true)) << "private, not his club's, not on his list";
  const int32_t own = bid(1, 5);
  EXPECT_TRUE(market().is_in_transfer_talks(1, true)) << "his own club's bid";
  offer(own).state = OFFER_REJECTED;
  market().delete_offer(&offer(own));
  offer(0).public_offer = 1;
  EXPECT_TRUE(market().is_in_transfer_talks(1, true)) << "a public bid";
  EXPECT_FALSE(market().is_in_transfer_talks(9999, false));
}

TEST_F(QueriesTest, HistoryClausesAndThePendingContractMendTheirFlags) {
  TRANSFER_STAFF_INFO& info = *market().staff_info(4);
  info.national_history = 0x5;
  info.national_matches = 10;
  market().mark_international_match(4, 12);
  EXPECT_EQ(test::copy_of(info.national_history), 0x15);
  market().mark_international_match(4, 12);
  EXPECT_EQ(test::copy_of(info.national_history), 0x15) << "the same match count does not shift";
  EXPECT_EQ(test::copy_of(info.national_matches), 12);

  info.flags = TRANSFER_INFO_NEXT_SALE_CLAUSE | TRANSFER_INFO_APPEARANCE_CLAUSE | TRANSFER_INFO_CONTRACT_OFFER;
  EXPECT_EQ(market().find_sell_on_clause(&world_.person(4)), nullptr);
  EXPECT_EQ(market().find_first_team_clause(&world_.person(4)), nullptr);
  EXPECT_EQ(info.flags, TRANSFER_INFO_CONTRACT_OFFER) << "the clause flags of missing records go";
  static int32_t offering = 3;
  market_services.pending_offer_club = [](const STAFF*) { return offering; };
  CLUB* club = nullptr;
  EXPECT_TRUE(market().get_pending_contract_club(&world_.person(4), &club));
  EXPECT_EQ(club, &world_.club(3));
  offering = -1;
  EXPECT_FALSE(market().get_pending_contract_club(&world_.person(4), &club));
  EXPECT_EQ(info.flags, 0) << "the offer it stood for is gone";
}

TEST_F(QueriesTest, AClubThatChangesHandsLosesItsBidsAndTheBidsForItsPeople) {
  CLUB& club = world_.club(2);
  club.squad[0] = &world_.person(10);
  club.squad[1] = &world_.person(18);
  club.squad[2] = &world_.person(26);
  const int32_t its_bid = bid(1, 2);
  const int32_t for_its_player = bid(10, 5);
  const int32_t free_move = bid(18, 6);
  offer(free_move).free_move = 1;
  const int32_t future = bid(26, 7);
  offer(future).state = OFFER_FUTURE;
  const int32_t elsewhere = bid(3, 4);
  market().remove_club_offers(&club);
  for (int32_t id : {its_bid, for_its_player}) {
    EXPECT_EQ(offer(id).state, OFFER_CANCELLED) << id;
    EXPECT_EQ(offer(id).decision_date, current_date.add_days(10)) << id;
  }
  EXPECT_FALSE(in_talks(1));
  EXPECT_FALSE(in_talks(10));
  EXPECT_EQ(offer(free_move).state, OFFER_NEW);
  EXPECT_EQ(offer(future).state, OFFER_FUTURE);
  EXPECT_EQ(offer(elsewhere).state, OFFER_NEW);
}

TEST_F(QueriesTest, ACollapsedDealAndAClosedPersonLeaveTheirTalks) {
  TRANSFER_OFFER terms;
  terms.init_plain_offer(&world_.person(1), &world_.club(4), 500000);
  terms.exchange_players = {{12, 0, 2, 0}};  // club 4's own player
  const int32_t id = market().add_transfer_offer(terms, nullptr);
  offer(id).state = OFFER_FUTURE;
  market().staff_info(1)->flags |= TRANSFER_INFO_FUTURE_TRANSFER;
  market().staff_info(12)->flags |= TRANSFER_INFO_FUTURE_TRANSFER;
  market().cancel_offer(offer(id), &world_.club(4), REASON_MANAGER_CHANGED, true);
  EXPECT_EQ(offer(id).state, OFFER_CANCELLED);
  EXPECT_EQ(offer(id).decision_date, current_date.add_days(20));
  EXPECT_EQ(market().staff_info(1)->flags, 0);
  EXPECT_EQ(market().staff_info(12)->flags, 0);

  const int32_t a = bid(3, 5), b = bid(3, 6);
  market().close_person_offers(&world_.person(3));
  for (int32_t closed : {a, b}) {
    EXPECT_EQ(offer(closed).state, OFFER_FELL_THROUGH);
    EXPECT_EQ(offer(closed).talk_round, 3);
    EXPECT_EQ(offer(closed).decision_date, current_date.add_days(10));
  }
  EXPECT_FALSE(in_talks(3));
}

TEST_F(QueriesTest, APlayerLeavingOtherDealsRaisesTheirFees) {
  TRANSFER_OFFER terms;
  terms.init_plain_offer(&world_.person(1), &world_.club(4), 500000);
  terms.exchange_players = {{12, 0, 2, 0}, {20, 0, 2, 0}};  // club 4's own players
  const int32_t carrying = market().add_transfer_offer(terms, nullptr);
  const int32_t deal = bid(12, 6);
  EXPECT_EQ(market().staff_info(12)->exchange_count, 1);
  market().drop_exchange_player(&world_.person(12), offer(deal), false, 0);
  EXPECT_EQ(offer(carrying).fee, 500000 + 1300000) << "his value joins the fee";
  ASSERT_EQ(offer(carrying).exchange_players.size(), 1u);
  EXPECT_EQ(offer(carrying).exchange_players[0].staff_id, 20);
  EXPECT_EQ(market().staff_info(12)->exchange_count, 0);
  // Taken out of the deal itself: the computer seller weighs the larger cash bid again.
  market().drop_exchange_player(&world_.person(20), offer(carrying), true, 0);
  EXPECT_EQ(offer(carrying).fee, 500000 + 1300000 + 2100000);
  EXPECT_TRUE(offer(carrying).exchange_players.empty());
  EXPECT_EQ(offer(carrying).state, OFFER_NEW) << "worth more than his asking price: the talks go on";
}

TEST_F(QueriesTest, APersonsNewsReachesManagersByHisStanding) {
  // Nations 0 and 2 lie on continent 0, nations 1 and 3 on continent 1; club c is of nation c % 4.
  human_at(0, 4, 0);  // nation 0
  human_at(1, 5, 1);  // nation 1
  human_at(2, 6, 2);  // nation 2, continent 0
  STAFF& player = world_.person(8);  // club 0, nation 0
  struct CASE {
    int home, world, flags;
    std::vector<int> clubs;
  };
  const CASE cases[] = {
      {0, 9300, 0x10, {4, 5, 6}},   // everyone
      {0, 9300, 0x210, {4, 6}},     // the second table: only his continent
      {7500, 0, 0x10, {4}},         // his nation
      {7500, 0, 0x210, {}},         // below the second table's nation mark
      {0, 0, 0x10, {}},
  };
  for (const CASE& c : cases) {
    player.player->home_reputation = static_cast<int16_t>(c.home);
    player.player->world_reputation = static_cast<int16_t>(c.world);
    EXPECT_EQ(person_news(player, c.flags), c.clubs) << c.home << " " << c.world << " " << c.flags;
  }
}

TEST_F(QueriesTest, ABidsNewsReachesManagersByItsImportance) {
  human_at(0, 4, 0);
  human_at(1, 5, 1);
  STAFF& player = world_.person(8);  // club 0, nation 0, current reputation 3000
  player.player->world_reputation = 9300;
  // Worth 5,000,000: every threshold at its lowest, so a world reputation of 9300 reaches everyone.
  EXPECT_EQ(offer_news(bid(8, 3, 5000000), 0x10), (std::vector<int>{4, 5}));
  // Worth nothing: 9750 everywhere.
  EXPECT_EQ(offer_news(bid(8, 2, 0), 0x10), std::vector<int>{});
  // The bidder hears only with 0x01; a public-only ask waits for a public bid.
  const int32_t own = bid(8, 4, 5000000);
  EXPECT_EQ(offer_news(own, 0x10), std::vector<int>{5});
  EXPECT_EQ(offer_news(own, 0x11), (std::vector<int>{4, 5}));
  offer(own).public_offer = 0;
  EXPECT_EQ(offer_news(own, 0x30), std::vector<int>{});
}

TEST_F(QueriesTest, AnEnglishManagerHearsOfAScottishPlayer) {
  test::ScopedNamedIndex england(named_index::ENGLAND, 0), scotland(named_index::SCOTLAND, 1);
  human_at(0, 4, 0);  // an English manager at an English club
  STAFF& player = world_.person(9);  // at club 1 (nation 1)
  player.nation = &world_.nation(1);
  player.player->home_reputation = 7500;
  EXPECT_EQ(person_news(player, 0x10), std::vector<int>{4});
}

}  // namespace
