// The checks before a deal: whether a person may move at all (the nationality rules of a few
// countries), a release clause met on displayed amounts, room at the buying club (a computer club
// lets a player go only at the final check), the buyer's budget and a failed medical.
#include <gtest/gtest.h>

#include <functional>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_images.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ScopedNamedIndex;

constexpr int PEOPLE = test::MARKET_PLAYERS;
STAFF_CONTRACT contracts[PEOPLE];

class MoveChecksTest : public test::MarketTest {
 protected:
  MoveChecksTest() {
    test::give_market_contracts(contracts);
    for (STAFF_CONTRACT& c : contracts) c.playing_time = 20;
    market_services.main_contract = [](const STAFF* p) -> const STAFF_CONTRACT* {
      return p && p->id < PEOPLE ? &contracts[p->id] : nullptr;
    };
    market_services.transfer_budget = [](const CLUB*, const STAFF*) -> int32_t { return 1000000; };
  }

  TRANSFER_OFFER& offer(int32_t id) { return *market().get_offer_slot(id); }
  int16_t move_reason(int person, int club) {
    int16_t reason = -1;
    market().check_move_allowed(&world_.person(person), &world_.club(club), &reason, false);
    return reason;
  }
  // Club 0's 50 squad places filled by its five players, over and over.
  void fill_squad() {
    for (int s = 0; s < 50; ++s) world_.club(0).squad[s] = &world_.person(8 * (s % 5));
  }
};

TEST_F(MoveChecksTest, SomeNationsKeepTheirPlayersOrBuyOnlyTheirOwn) {
  // Nation 1 is Saudi Arabia, 2 Turkey, 3 Spain; club c is of nation c % 4.
  ScopedNamedIndex saudi(named_index::SAUDI_ARABIA, 1), turkey(named_index::TURKEY, 2), spain(named_index::SPAIN, 3);
  ScopedNamedIndex sociedad(named_index::REAL_SOCIEDAD_C_F_, 3), basque(named_index::PAYS_BASQUE, 0);
  static CLUB_COMP premier{};
  premier.id = 77;
  ScopedNamedIndex turkish_premier(named_index::TURKISH_PREMIER_DIVISION, 77);
  struct CASE {
    const char* what;
    int person, club;
    std::function<void(STAFF&)> make;
    int reason;
  };
  const CASE cases[] = {
      {"a Saudi at a Saudi club", 1, 0, [](STAFF& p) { p.nation = &db_nations[1]; }, REASON_SAUDI_PLAYER},
      {"a Saudi already abroad", 4, 0, [](STAFF& p) { p.nation = &db_nations[1]; }, REASON_NONE},
      {"a Saudi staying at home", 1, 5, [](STAFF& p) { p.nation = &db_nations[1]; }, REASON_NONE},
      {"a foreigner for a lower Turkish club", 0, 2, [](STAFF&) {}, REASON_NOT_TURKISH},
      {"a foreigner for the Turkish premier division", 0, 6,
       [](STAFF&) { db_clubs[6].division = &premier; }, REASON_NONE},
      {"a Spaniard for Real Sociedad", 0, 3, [](STAFF& p) { p.nation = &db_nations[3]; }, REASON_SPANISH_NOT_BASQUE},
      {"a Basque Spaniard for Real Sociedad", 0, 3,
       [](STAFF& p) {
         p.nation = &db_nations[3];
         p.second_nation = &db_nations[0];
       },
       REASON_NONE},
      {"a Frenchman for Real Sociedad", 0, 3, [](STAFF& p) { p.nation = &db_nations[2]; }, REASON_NONE},
  };
  for (const CASE& c : cases) {
    STAFF& p = world_.person(c.person);
    const STAFF kept = p;
    c.make(p);
    EXPECT_EQ(move_reason(c.person, c.club), c.reason) << c.what;
    p = kept;
  }
}

TEST_F(MoveChecksTest, AReleaseClauseIsMetOnTheDisplayedAmounts) {
  contracts[9].release_clause[CLAUSE_MINIMUM_FEE] = CLAUSE_AGREED;
  contracts[9].release_fee = 5000000;
  market_services.cash_convert = [](int32_t amount, int) { return (amount + 50000) / 100000 * 100000; };
  struct CASE {
    int32_t fee;
    int forced;
  };
  for (const CASE& c : {CASE{4990000, 1}, CASE{5000000, 1}, CASE{4900000, 0}}) {
    const int32_t id = bid(9, 2, c.fee);
    int16_t reason = -1;
    EXPECT_EQ(market().must_accept_offer(offer(id), nullptr, &reason), c.forced) << c.fee;
    EXPECT_EQ(reason, c.forced ? REASON_RELEASE_CLAUSE_MET : -1) << c.fee;
  }
}

TEST_F(MoveChecksTest, TheBuyersBudgetAllowsTenPerCentMore) {
  struct CASE {
    int32_t fee;
    bool human;
    int answer;
    int reason;
  };
  const CASE cases[] = {
      {1100000, false, VALIDATE_GO, REASON_NONE},
      {1100001, false, VALIDATE_CANCEL, REASON_CANNOT_AFFORD},
      {1100001, true, VALIDATE_DELAY, REASON_CANNOT_AFFORD},
  };
  for (const CASE& c : cases) {
    STAFF& manager = world_.human_manager(0);
    manager.record_state = 1;
    world_.club(2).manager = c.human ? &manager : nullptr;
    const int32_t id = bid(9, 2, c.fee);
    int16_t reason = -1;
    EXPECT_EQ(market().validate_offer(offer(id), &world_.club(2), &reason, false), c.answer) << c.fee << c.human;
    EXPECT_EQ(reason, c.reason) << c.fee << c.human;
  }
}

TEST_F(MoveChecksTest, AFullComputerClubLetsAPlayerGoOnlyAtTheFinalCheck) {
  fill_squad();
  const int32_t id = bid(9, 0, 500000);
  int16_t reason = -1;
  EXPECT_EQ(market().validate_offer(offer(id), &world_.club(0), &reason, false), VALIDATE_DELAY);
  EXPECT_EQ(reason, REASON_BUYER_SQUAD_FULL) << "nobody may go: all of them play";
  contracts[16].playing_time = -10;  // 1,700,000 x 90: too valuable to let go
  contracts[8].playing_time = -99;   // 900,000 x 1
  contracts[0].playing_time = -95;   // 100,000 x 5: the one to go
  EXPECT_EQ(market().validate_offer(offer(id), &world_.club(0), &reason, true), VALIDATE_DELAY);
  EXPECT_EQ(reason, REASON_BUYER_SQUAD_FULL) << "a check on the way lets nobody go";
  EXPECT_EQ(move_reason(0, 5), REASON_NONE);
  EXPECT_EQ(market().validate_offer(offer(id), &world_.club(0), &reason, false), VALIDATE_GO);
  EXPECT_EQ(move_reason(0, 5), REASON_FREE_TRANSFER_LIST) << "released to make room";
  EXPECT_EQ(move_reason(16, 5), REASON_NONE);
}

TEST_F(MoveChecksTest, AnIncomingPhysioNeedsAFreePlace) {
  STAFF& physio = world_.make_non_player(world_.person(41));
  physio.club = &world_.club(5);
  physio.club_job = JOB_PHYSIO;
  CLUB& club = world_.club(2);
  for (int i = 0; i < 3; ++i) club.physios[i] = &world_.person(42);
  TRANSFER_OFFER terms;
  ASSERT_TRUE(terms.init_plain_offer(&physio, &club, 0));
  terms.job = JOB_PHYSIO;
  const int32_t id = market().add_transfer_offer(terms, nullptr);
  int16_t reason = -1;
  EXPECT_EQ(market().check_club_capacity(&club, offer(id), true, &reason), 0);
  EXPECT_EQ(reason, REASON_BUYER_STAFF_FULL);
  club.physios[2] = nullptr;
  EXPECT_EQ(market().check_club_capacity(&club, offer(id), true, &reason), 1);
}

TEST_F(MoveChecksTest, AFailedMedicalCostsStandingOncePerOffer) {
  market_services.board_transfer_verdict = [](const STAFF*, const CLUB*, int32_t, bool) { return 0x20 << 8; };
  STAFF& player = world_.person(9);
  player.player->home_reputation = 1000;
  const int32_t id = bid(9, 2, 500000);
  // A market window's facts hold his reputation as it was: its searches read his record after.
  SHORTLIST_MANAGER& lists = *market().shortlists();
  lists.open_market_window();
  ASSERT_NE(lists.candidate_facts(player.id), nullptr);
  EXPECT_FALSE(lists.candidate_facts(player.id)->flags & CANDIDATE_READ_RECORD);
  int16_t reason = -1;
  for (int check = 0; check < 2; ++check) {
    EXPECT_EQ(market().validate_offer(offer(id), &world_.club(2), &reason, false), VALIDATE_CANCEL);
    EXPECT_EQ(reason, REASON_FAILED_MEDICAL);
  }
  EXPECT_TRUE(lists.candidate_facts(player.id)->flags & CANDIDATE_READ_RECORD);
  lists.close_market_window();
  EXPECT_EQ(test::copy_of(player.player->home_reputation), 900);
  EXPECT_EQ(test::copy_of(player.player->current_reputation), 2700);
  EXPECT_EQ(market().validate_offer(offer(id), &world_.club(2), &reason, true), VALIDATE_GO)
      << "the board is asked only at the final check";
}

}  // namespace

// A person in talks whose deal is agreed (made public on the way) or whose move is to come on a
// later date may not move: the first such offer of his, in the order of his list, decides.
TEST_F(MoveChecksTest, TheFirstAgreedOrLaterDealOfAPersonInTalksKeepsHimFromMoving) {
  struct CASE {
    int8_t states[2];
    int16_t reason;
    int made_public;  // the offer made public, -1 none
  };
  const CASE cases[] = {
      {{OFFER_NEW, OFFER_TERMS_AGREED}, REASON_SET_TO_MOVE, 1},
      {{OFFER_FUTURE, OFFER_TERMS_AGREED}, REASON_FUTURE_TRANSFER, -1},
      {{OFFER_BOTH_CONFIRMED, OFFER_FUTURE}, REASON_SET_TO_MOVE, 0},
      {{OFFER_REJECTED, OFFER_NEW}, REASON_NONE, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.reason);
    renew_market();
    const int32_t ids[2] = {bid(1, 2), bid(1, 3)};
    for (int k = 0; k < 2; ++k) {
      offer(ids[k]).state = c.states[k];
      offer(ids[k]).public_offer = 0;
    }
    EXPECT_EQ(move_reason(1, 4), c.reason);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(offer(ids[k]).public_offer, k == c.made_public ? 1 : 0) << k;
  }
}
