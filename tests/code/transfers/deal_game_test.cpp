// Deals completed in a running game on the small world: a bid at the asking price goes through
// talks, personal terms and both clubs' confirmations to the move, with the contract at the new
// club, the record of the move and the money paid as received; a deal with two players in part
// exchange writes three records.
#include <gtest/gtest.h>

#include <vector>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/loop.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

std::vector<MARKET_EVENT> told;

class DealGameTest : public test::WholeGameTest {
 protected:
  DealGameTest() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
    // Only the test's own bids: the computer clubs' planning would bid for the same players.
    computer_transfers_enabled = 0;
    told.clear();
    market_observer = [](const MARKET_EVENT& e) { told.push_back(e); };
  }
  ~DealGameTest() override {
    market_observer = nullptr;
    computer_transfers_enabled = 1;
  }

  // A computer club's player worth a bid, and another computer club of no higher standing.
  static bool pick(CLUB** seller, STAFF** player, CLUB** bidder) {
    *seller = nullptr;
    *player = nullptr;
    for (int32_t c = 0; c < db_club_count && !*player; ++c) {
      CLUB& club = db_clubs[c];
      if (!club.division || human_controls_club(&club, 1, 1)) continue;
      for (STAFF* p : club.squad)
        if (p && p->player && p->value >= 500000 && !*player) {
          *player = p;
          *seller = &club;
        }
    }
    *bidder = nullptr;
    for (int32_t c = 0; c < db_club_count && *seller && !*bidder; ++c)
      if (&db_clubs[c] != *seller && db_clubs[c].division && db_clubs[c].reputation <= (*seller)->reputation &&
          db_clubs[c].nation == (*seller)->nation && !human_controls_club(&db_clubs[c], 1, 1))
        *bidder = &db_clubs[c];
    return *player && *bidder;
  }
  static int64_t money(bool paid) {
    int64_t total = 0;
    for (const MARKET_EVENT& e : told)
      if (e.kind == MARKET_PAYMENT && e.reason != MONEY_SIGNING_FEE && (paid ? e.from_club : e.to_club) >= 0)
        total += e.fee;
    return total;
  }
};

TEST_F(DealGameTest, ABidAtTheAskingPriceEndsWithThePlayerUnderContractAtTheBuyer) {
  CLUB *seller, *bidder;
  STAFF* player;
  ASSERT_TRUE(pick(&seller, &player, &bidder));
  TRANSFER_MANAGER& market = *current_transfer_manager;
  const int32_t fee = market_services.asking_price(seller, bidder, player, nullptr);
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(player, bidder, fee));
  const int32_t id = market.add_transfer_offer(offer, nullptr);
  ASSERT_GE(id, 0);
  std::vector<int> states;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * 30 && market.get_offer_slot(id) && market.get_offer_slot(id)->state != OFFER_COMPLETED;
       ++slot) {
    game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
    const TRANSFER_OFFER* o = market.get_offer_slot(id);
    if (o && (states.empty() || states.back() != o->state)) states.push_back(o->state);
  }
  const TRANSFER_OFFER* done = market.get_offer_slot(id);
  std::string path;
  for (int s : states) path += std::to_string(s) + " ";
  ASSERT_NE(done, nullptr) << "states: " << path;
  ASSERT_EQ(done->state, OFFER_COMPLETED) << "states: " << path;
  const STAFF_CONTRACT* c = current_contract_manager->get_contract(player);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->club_id, bidder->id);
  EXPECT_EQ(player->club, bidder);
  const std::vector<PAST_TRANSFER>& past = market.past_transfers();
  ASSERT_FALSE(past.empty());
  const PAST_TRANSFER last = past.back();
  EXPECT_EQ(last.staff_id, player->id);
  EXPECT_EQ(last.from_club, seller->id);
  EXPECT_EQ(last.to_club, bidder->id);
  EXPECT_EQ(last.fee, done->fee);
  EXPECT_EQ(last.kind, PAST_TRANSFER_KIND);
  EXPECT_GE(money(true), done->fee);
  EXPECT_EQ(money(true), money(false)) << "every fee paid is received";
}

TEST_F(DealGameTest, APartExchangeDealWritesARecordForEachPersonMoved) {
  CLUB *seller, *bidder;
  STAFF* player;
  ASSERT_TRUE(pick(&seller, &player, &bidder));
  std::vector<STAFF*> offered;
  for (STAFF* p : bidder->squad)
    if (p && p->player && offered.size() < 2) offered.push_back(p);
  ASSERT_EQ(offered.size(), 2u);
  TRANSFER_MANAGER& market = *current_transfer_manager;
  TRANSFER_OFFER offer;
  ASSERT_TRUE(offer.init_plain_offer(player, bidder, 400000));
  for (STAFF* p : offered) offer.exchange_players.push_back(EXCHANGE_ENTRY{p->id, ANSWER_AGREED, 2, 11});
  const int32_t id = market.add_transfer_offer(offer, nullptr);
  ASSERT_GE(id, 0);
  TRANSFER_OFFER& stored = *market.get_offer_slot(id);
  stored.person_answer = ANSWER_AGREED;
  stored.state = OFFER_BOTH_CONFIRMED;
  const size_t before = market.past_transfers().size();
  market.carry_out_deal(stored);
  EXPECT_EQ(stored.state, OFFER_COMPLETED);
  ASSERT_EQ(market.past_transfers().size(), before + 3);
  const PAST_TRANSFER main = market.past_transfers()[before];
  EXPECT_EQ(main.staff_id, player->id);
  EXPECT_EQ(main.fee, 400000);
  EXPECT_EQ(main.kind, PAST_EXCHANGE);
  for (size_t i = 0; i < 2; ++i) {
    const PAST_TRANSFER t = market.past_transfers()[before + 1 + i];
    EXPECT_EQ(t.staff_id, offered[i]->id);
    EXPECT_EQ(t.fee, 0);
    EXPECT_EQ(t.kind, PAST_EXCHANGE);
    EXPECT_EQ(t.to_club, seller->id);
    EXPECT_EQ(offered[i]->club, seller);
  }
  EXPECT_EQ(player->club, bidder);
  EXPECT_EQ(money(true), 400000);
  EXPECT_EQ(money(false), 400000);
}

}  // namespace
