// The two clubs of a bid: the selling club's answer (accepted, countered, refused with its
// reason), the delays either side asks for, and the final checks the board of a selling club
// makes, through the market's own time slots as a headless game runs them.
#include <gtest/gtest.h>

#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_images.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int SELLER = 1;
constexpr int BIDDER = 2;
constexpr int PLAYER_A = 9;   // club 1, worth 1,000,000
constexpr int PLAYER_B = 17;  // club 1, worth 1,800,000
constexpr int PLAYER_C = 25;  // club 1, worth 2,600,000

constexpr int PEOPLE = test::MARKET_PLAYERS;
STAFF_CONTRACT contracts[PEOPLE];
uint16_t asking_reasons = 0;

class NegotiationTest : public test::MarketTest {
 protected:
  NegotiationTest() {
    test::give_market_contracts(contracts);
    asking_reasons = 0;
    market_services.main_contract = [](const STAFF* p) -> const STAFF_CONTRACT* {
      return p && p->id < PEOPLE ? &contracts[p->id] : nullptr;
    };
    market_services.asking_price = [](const CLUB*, const CLUB*, const STAFF* p, uint16_t* reasons) -> int32_t {
      if (reasons) *reasons |= asking_reasons;
      return p ? p->value : 0;
    };
  }

  TRANSFER_OFFER& offer(int32_t id) { return *market().get_offer_slot(id); }
  // The reason of the last answer to the offer, -1 when none was told.
  int answer_reason(int32_t id) const {
    int reason = -1;
    for (const MARKET_EVENT& e : events(MARKET_OFFER_ANSWERED))
      if (e.offer_id == id) reason = e.reason;
    return reason;
  }
  // A young player, rising fast, sought by a much bigger club: the seller builds the clause
  // counter too, and likes it best.
  void make_clause_counter_likely(int person) {
    world_.club(SELLER).reputation = 10;
    world_.club(BIDDER).reputation = 40;
    STAFF& p = world_.person(person);
    p.age = 21;
    p.player->potential_ability = static_cast<int16_t>(p.player->current_ability + 40);
  }
};

TEST_F(NegotiationTest, TheSellerAcceptsCountersAndRefusesThroughTheTimeSlots) {
  const int32_t accepted = bid(PLAYER_A, BIDDER, 1000000);
  const int32_t countered = bid(PLAYER_B, BIDDER, 1500000);  // 83 % of 1,800,000
  const int32_t derisory = bid(PLAYER_C, BIDDER, 50000);
  // The seller answers within eleven slots; the bidder answers a counter two days later, and
  // without a shortlist target for the player it pulls out.
  run_until(current_date.add_days(6), 2);
  EXPECT_EQ(offer(accepted).state, OFFER_TALKS_PERMITTED);
  const TRANSFER_OFFER* counter = market().get_negotiation_slot(offer(countered).negotiation);
  ASSERT_NE(counter, nullptr) << "the seller countered";
  EXPECT_EQ(counter->fee, 1800000) << "the counter asks the asking price";
  EXPECT_EQ(counter->club_id, offer(countered).club_id);
  EXPECT_EQ(offer(countered).state, OFFER_WITHDRAWN);
  EXPECT_EQ(answer_reason(countered), REASON_BIDDER_GAVE_UP);
  const TRANSFER_OFFER* refused = market().get_offer_slot(derisory);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->state, OFFER_REJECTED);
  EXPECT_EQ(answer_reason(derisory), REASON_UNACCEPTABLE);
  EXPECT_EQ(refused->public_offer, 1) << "a rejection is made known";
}

TEST_F(NegotiationTest, TheBidsWorthIsWeighedAgainstTheCounters) {
  struct CASE {
    int32_t fee;
    bool clause_counter;
    uint16_t asking_reason;
    int8_t state;
    int reason;  // of a refusal
  };
  const CASE cases[] = {
      {850000, false, 0, OFFER_COUNTERED, -1},  // not above 85 % of the asking price: the counter
      {760000, false, 0, OFFER_COUNTERED, -1},
      {740000, false, 0, OFFER_REJECTED, REASON_NONE},  // 74 % of the favourite
      {500000, false, REASON_FIRST_TEAM_PLAYER, OFFER_REJECTED, REASON_FIRST_TEAM_PLAYER},
      {50000, false, REASON_FIRST_TEAM_PLAYER, OFFER_REJECTED, REASON_UNACCEPTABLE},
      // The clause counter (800,000 now and 300,000 in appearance money) is the favourite from here.
      {860000, true, 0, OFFER_TALKS_PERMITTED, -1},  // 86 % of the cash counter all the same
      {800000, true, 0, OFFER_REJECTED, REASON_NONE},  // countered above, but below 75 % of the favourite
  };
  for (const CASE& c : cases) {
    renew_market();
    told_.clear();
    if (c.clause_counter) make_clause_counter_likely(PLAYER_A);
    asking_reasons = c.asking_reason;
    const int32_t id = bid(PLAYER_A, BIDDER, c.fee);
    market().consider_bid(offer(id), false);
    EXPECT_EQ(offer(id).state, c.state) << c.fee;
    EXPECT_EQ(answer_reason(id), c.reason) << c.fee;
  }
}

TEST_F(NegotiationTest, AReCheckNeitherOpensTalksNorStoresACounter) {
  const int32_t id = bid(PLAYER_A, BIDDER, 900000);
  market().consider_bid(offer(id), true);
  EXPECT_EQ(offer(id).state, OFFER_NEW) << "acceptable: the talks go on where they stood";
  offer(id).fee = 800000;
  market().consider_bid(offer(id), true);
  EXPECT_EQ(offer(id).state, OFFER_REJECTED) << "worth a counter, but a re-check stores none";
  EXPECT_EQ(offer(id).negotiation, -1);
}

TEST_F(NegotiationTest, ADelayAskedTwiceChangesNothingTheSecondTime) {
  const int32_t id = bid(PLAYER_A, BIDDER, 1000000);
  offer(id).state = OFFER_AWAITING_CONFIRMATIONS;
  market().request_delay(offer(id), &world_.club(SELLER), REASON_NONE);
  EXPECT_EQ(offer(id).state, OFFER_SELLER_DELAY);
  EXPECT_EQ(offer(id).talk_round, 1);
  const DATE due = offer(id).decision_date;
  EXPECT_EQ(due, current_date.add_days(7));
  market().request_delay(offer(id), &world_.club(SELLER), REASON_NONE);
  market().request_delay(offer(id), &world_.club(BIDDER), REASON_SQUAD_FULL_NOW);
  EXPECT_EQ(offer(id).state, OFFER_SELLER_DELAY);
  EXPECT_EQ(offer(id).talk_round, 1);
  EXPECT_EQ(offer(id).decision_date, due);
}

TEST_F(NegotiationTest, TheSellersBoardKeepsFifteenPlayers) {
  CLUB& seller = world_.club(SELLER);
  int squad = 0;
  for (STAFF* s : seller.squad) squad += s != nullptr;
  for (int p = 0; squad < 16; ++p) {  // people beyond the players fill the squad places
    STAFF* extra = &world_.person(PLAYERS + p);
    seller.squad[squad++] = extra;
  }
  const int32_t id = bid(PLAYER_A, BIDDER, 1000000);
  int16_t reason = -1;
  EXPECT_EQ(market().validate_offer(offer(id), &seller, &reason, false), VALIDATE_GO);
  EXPECT_EQ(reason, REASON_NONE);
  seller.squad[15] = nullptr;  // the sale would leave 14
  EXPECT_EQ(market().validate_offer(offer(id), &seller, &reason, false), VALIDATE_CANCEL);
  EXPECT_EQ(reason, REASON_BOARD_SQUAD_SIZE);
  EXPECT_EQ(market().validate_offer(offer(id), &seller, &reason, true), VALIDATE_GO) << "the board is asked last";
}

}  // namespace
