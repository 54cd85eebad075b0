// The market's offers: where a new offer is stored, which offers share a linked list, the market's
// counts per person, counter-proposals, deleting, and a new game's set-up.
#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/game/saved_entry.h"
#include "code/transfers/market_services.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"

namespace {

using ManagerTest = test::MarketTest;

std::vector<int32_t> linked(const TRANSFER_OFFER* offer) {
  return offer && offer->linked_offers ? *offer->linked_offers : std::vector<int32_t>{};
}

TEST_F(ManagerTest, AnOfferIsStoredAsACopyWithItsIdsAndFirstDecision) {
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(&world_.person(1), &world_.club(2), 0));
  offer.instalment_months = 12;
  offer.public_offer = 2;
  offer.state = OFFER_CANCELLED;
  ASSERT_EQ(market().add_transfer_offer(offer, nullptr), 0);
  EXPECT_EQ(offer.id, 0);
  EXPECT_EQ(offer.transfer_id, 0);
  const TRANSFER_OFFER* stored = market().get_offer_slot(0);
  ASSERT_NE(stored, nullptr);
  ASSERT_NE(stored, &offer);
  EXPECT_EQ(stored->instalment_months, 0) << "no instalments without a fee";
  EXPECT_EQ(stored->public_offer, 1);
  EXPECT_EQ(stored->state, OFFER_NEW);
  EXPECT_EQ(market().offers_size(), OFFER_ARRAY_STEP);
  EXPECT_EQ(market().offer_count(), 1);
  EXPECT_EQ(market().next_transfer_id(), 1);
  EXPECT_EQ(market().staff_info(1)->offer_count, 1);
  EXPECT_EQ(market().staff_info(1)->flags & TRANSFER_INFO_IN_TALKS, TRANSFER_INFO_IN_TALKS);
  // A computer seller without a window deadline near, for a player without playing time, answers
  // within the next three time slots: later today or tomorrow Morning.
  const bool today = stored->decision_date == current_date && stored->decision_slot > 0;
  const bool tomorrow = stored->decision_date == current_date.add_days(1) && stored->decision_slot == 0;
  EXPECT_TRUE(today || tomorrow);
  EXPECT_EQ(market().decision_list(today ? 0 : 1, stored->decision_slot), std::vector<int32_t>{0});
  ASSERT_EQ(events(MARKET_OFFER_STORED).size(), 1u);
  EXPECT_EQ(events(MARKET_OFFER_STORED)[0].from_club, 1);
}

TEST_F(ManagerTest, ANewOfferTakesTheLowestEmptySlotAndTheSameClubReplacesInPlace) {
  for (int p = 0; p < 5; ++p) EXPECT_EQ(bid(p, 7), p);
  market().delete_offer(market().get_offer_slot(3));
  market().delete_offer(market().get_offer_slot(1));
  EXPECT_EQ(bid(20, 6), 1);
  EXPECT_EQ(bid(21, 6), 3);
  EXPECT_EQ(bid(22, 6), 5);
  // The same club again for person 4: its offer in slot 4 is replaced.
  const int32_t serial = market().get_offer_slot(4)->transfer_id;
  EXPECT_EQ(bid(4, 7, 2500000), 4);
  EXPECT_EQ(market().get_offer_slot(4)->fee, 2500000);
  EXPECT_NE(market().get_offer_slot(4)->transfer_id, serial);
  EXPECT_EQ(market().staff_info(4)->offer_count, 1);
  EXPECT_EQ(market().offer_count(), 6);
}

TEST_F(ManagerTest, BidsOfSeveralClubsForOnePersonShareOneList) {
  bid(11, 0);
  const int32_t a = bid(12, 1);
  const int32_t b = bid(12, 2);
  EXPECT_EQ(linked(market().get_offer_slot(a)), (std::vector<int32_t>{a, b}));
  const int32_t c = bid(12, 4);
  EXPECT_EQ(linked(market().get_offer_slot(a)), (std::vector<int32_t>{a, b, c}));
  EXPECT_EQ(market().get_offer_slot(c)->linked_offers, market().get_offer_slot(a)->linked_offers);
  EXPECT_EQ(market().staff_info(12)->offer_count, 3);
  // The first club bids again: its offer is replaced, still in the group.
  EXPECT_EQ(bid(12, 1, 3000000), a);
  EXPECT_EQ(linked(market().get_offer_slot(b)), (std::vector<int32_t>{b, c, a}));
  EXPECT_EQ(market().staff_info(12)->offer_count, 3);
  market().delete_offer(market().get_offer_slot(b));
  market().delete_offer(market().get_offer_slot(c));
  EXPECT_EQ(linked(market().get_offer_slot(a)), std::vector<int32_t>{a}) << "the last keeps a list of its own id";
  EXPECT_TRUE(linked(market().get_offer_slot(0)).empty());
}

TEST_F(ManagerTest, TheArrayGrowsByFiftyWhenFull) {
  for (int i = 0; i < OFFER_ARRAY_STEP; ++i) bid(i % PLAYERS, i / PLAYERS);
  EXPECT_EQ(market().offers_size(), OFFER_ARRAY_STEP);
  bid(39, 7);
  EXPECT_EQ(market().offers_size(), 2 * OFFER_ARRAY_STEP);
  EXPECT_EQ(market().offer_count(), OFFER_ARRAY_STEP + 1);
}

TEST_F(ManagerTest, DeletingAnOfferTakesItsCounterProposalLoanTermsAndCounts) {
  static int removed = 0;
  market_services.remove_contract_offer = [](const STAFF*, const CLUB*, int32_t, int32_t) { ++removed; };
  removed = 0;
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(&world_.person(2), &world_.club(5), 100000));
  offer.exchange_players = {{13, 0, 2, 0}};
  const int32_t id = market().add_transfer_offer(offer, nullptr);
  TRANSFER_OFFER& stored = *market().get_offer_slot(id);
  TRANSFER_OFFER counter;
  counter.init_plain_offer(&world_.person(2), &world_.club(5), 900000);
  market().open_negotiation(stored, counter, false);
  EXPECT_EQ(stored.state, OFFER_COUNTERED);
  ASSERT_NE(market().get_negotiation_slot(stored.negotiation), nullptr);
  EXPECT_EQ(market().get_negotiation_slot(stored.negotiation)->id, id);
  EXPECT_EQ(market().get_negotiation_slot(stored.negotiation)->transfer_id, 1);
  EXPECT_EQ(market().negotiation_count(), 1);
  EXPECT_EQ(stored.decision_date, current_date.add_days(2)) << "a computer bidder answers in two days";
  market().delete_offer(&stored);
  EXPECT_EQ(market().get_offer_slot(id), nullptr);
  EXPECT_EQ(market().offer_count(), 0);
  EXPECT_EQ(market().negotiation_count(), 0);
  EXPECT_EQ(market().staff_info(2)->offer_count, 0);
  EXPECT_EQ(market().staff_info(13)->exchange_count, 0);
  EXPECT_EQ(removed, 2) << "the person's and the exchange player's contract offers";
}

// A counter-proposal carrying the bidder's own player in exchange is found for him while it
// stands, not once countered again without him, again once it carries him again, and not after
// its offer is deleted.
TEST_F(ManagerTest, ANegotiationCarriesItsExchangePlayerWhileItStands) {
  constexpr int CARRIED = 13, TEAM_MATE = 21;  // both at club 5
  const int32_t id = bid(2, 5);
  TRANSFER_OFFER& stored = *market().get_offer_slot(id);
  TRANSFER_OFFER counter;
  ASSERT_TRUE(counter.init_plain_offer(&world_.person(2), &world_.club(5), 900000));
  const auto carried = [&](int person) { return market().get_negotiations_carrying(&world_.person(person), nullptr); };
  const struct STEP {
    bool with_him;
    int expected;
  } steps[] = {{true, 1}, {false, 0}, {true, 1}};
  for (const STEP& step : steps) {
    counter.exchange_players.clear();
    if (step.with_him) counter.exchange_players = {{CARRIED, 0, 2, 0}};
    market().open_negotiation(stored, counter, false);
    EXPECT_EQ(carried(CARRIED), step.expected) << step.with_him;
    EXPECT_EQ(carried(TEAM_MATE), 0);
  }
  std::vector<int32_t> ids;
  EXPECT_EQ(market().get_negotiations_carrying(&world_.person(CARRIED), &ids), 1);
  EXPECT_EQ(ids, std::vector<int32_t>{id});
  market().delete_offer(&stored);
  EXPECT_EQ(carried(CARRIED), 0);
}

// A market in a world of more clubs than a byte counts, each bidding once for the same person or
// carrying the same person in exchange.
class ManyBidsTest : public test::MarketTest {
 protected:
  static constexpr int BIDS = 300;
  ManyBidsTest() : MarketTest(test::SmallWorld::Sizes{.clubs = BIDS}) {}
};

// A person is named by the market's offers, for him or carrying him in exchange, until the last of
// them goes, however many there were; read back with the market as well.
TEST_F(ManyBidsTest, APersonIsNamedUntilHisLastBidGoesHoweverMany) {
  constexpr int NAMED = 3, BID_FOR = 4;
  const struct CASE {
    bool carried;
    bool read_back;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const CASE& c : cases) {
    renew_market();
    for (int club = 0; club < BIDS; ++club) {
      TRANSFER_OFFER offer;
      ASSERT_TRUE(offer.init_plain_offer(&world_.person(c.carried ? BID_FOR : NAMED), &world_.club(club), 100000));
      if (c.carried) offer.exchange_players.push_back({NAMED, 0, 0, 0});
      ASSERT_GE(market().add_transfer_offer(offer, nullptr), 0);
    }
    TRANSFER_MANAGER read_back;
    TRANSFER_MANAGER* held = &market();
    if (c.read_back) {
      ENTRY_OUT out;
      ASSERT_TRUE(market().write_entry(out));
      ASSERT_TRUE(read_back.read_entry(out.bytes.data(), out.bytes.size()));
      held = &read_back;
    }
    for (int32_t slot = 0; slot + 1 < BIDS; ++slot) held->delete_offer(held->get_offer_slot(slot));
    EXPECT_TRUE(held->offers_may_name(NAMED)) << "one bid is left, carried " << c.carried << " read back " << c.read_back;
    EXPECT_EQ(held->has_offers_for(NAMED), !c.carried);
    held->delete_offer(held->get_offer_slot(BIDS - 1));
    EXPECT_FALSE(held->offers_may_name(NAMED)) << "carried " << c.carried << " read back " << c.read_back;
  }
}

TEST_F(ManagerTest, SlotsOutsideTheArraysHoldNothing) {
  bid(0, 1);
  for (int32_t slot : {-1, OFFER_ARRAY_STEP, 1 << 30}) {
    EXPECT_EQ(market().get_offer_slot(slot), nullptr);
    EXPECT_EQ(market().get_negotiation_slot(slot), nullptr);
  }
  TRANSFER_OFFER stray;
  stray.id = 0;
  market().delete_offer(&stray);
  EXPECT_NE(market().get_offer_slot(0), nullptr) << "an offer not in its slot is not deleted";
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(ManagerTest, ANewGameGivesInternationalHistoryByCaps) {
  world_.person(0).caps = 14;
  world_.person(1).caps = 6;
  world_.person(2).caps = 5;
  renew_market();
  EXPECT_EQ(test::copy_of(market().staff_info(0)->national_history), 0x3FFF);
  EXPECT_EQ(test::copy_of(market().staff_info(1)->national_history), 0x1FFF);
  EXPECT_EQ(test::copy_of(market().staff_info(2)->national_history), 0);
}

TEST_F(ManagerTest, AHumanBidderPutsAPlayerOnHisScoutsList) {
  static int listed = 0;
  market_services.add_to_scout_shortlist = [](STAFF*, STAFF*) { ++listed; };
  listed = 0;
  STAFF& manager = world_.human_manager(0);
  manager.record_state = 1;
  world_.club(6).manager = &manager;
  bid(3, 6);
  EXPECT_EQ(listed, 1);
  // The selling club's human manager has 28 days to answer.
  world_.club(3 % CLUBS).manager = &manager;
  world_.club(6).manager = nullptr;
  const int32_t id = bid(11, 6);
  EXPECT_EQ(market().get_offer_slot(id)->decision_date, current_date.add_days(28));
}

}  // namespace
