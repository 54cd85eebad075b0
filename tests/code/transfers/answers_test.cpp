// The later answers of the two clubs: the share of a loan's wage the bidder pays, the bidder's
// answer to counter terms it has no target for, the best earlier bid a seller may take up again,
// how soon a club answers a bid near its window's close, and the texts of a refused loan.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

class AnswersTest : public test::MarketTest {
 protected:
  TRANSFER_OFFER& offer(int32_t id) { return *market().get_offer_slot(id); }
  std::string loan_text(int person, int club) {
    char text[400] = "";
    EXPECT_EQ(market().check_loan_move(&world_.club(club), &world_.person(person), text), 0);
    return text;
  }
};

TEST_F(AnswersTest, TheBorrowersShareOfTheWageStepsDownToWhatItMayPay) {
  static int32_t most = 0;
  market_services.max_wage = [](const CLUB*, const STAFF*, int) { return most; };
  struct CASE {
    int32_t main, asked, most;
    int share;
  };
  const CASE cases[] = {
      {1000, 550, 10000, 50},  // rounded down to tens
      {1000, 550, 250, 20},    // 50, 40, 30 are above what it pays; 20 is not
      {1000, 550, 0, 0},
      {1000, 3000, 10000, 100},  // never above the whole wage
      {1000, -5, 10000, 0},
      {0, 550, 10000, 0},  // no main wage to share
      {-1, 550, 10000, 0},
  };
  for (const CASE& c : cases) {
    STAFF_CONTRACT terms{}, main{};
    terms.wage = c.asked;
    main.wage = c.main;
    most = c.most;
    EXPECT_EQ(market().loan_wage_share(terms, main, &world_.club(2), &world_.person(9)), c.share)
        << c.main << " " << c.asked << " " << c.most;
  }
}

TEST_F(AnswersTest, ABidderWithoutItsTermsOrTargetPullsOut) {
  TRANSFER_OFFER loan;
  ASSERT_TRUE(loan.init_loan_offer(&world_.person(9), &world_.club(2)));
  const int32_t id = market().add_transfer_offer(loan, nullptr);
  market().answer_loan_terms(offer(id));
  EXPECT_EQ(offer(id).state, OFFER_CANCELLED) << "no loan terms were proposed";
  EXPECT_EQ(offer(id).decision_date, current_date.add_days(1));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);

  const int32_t bid_id = bid(10, 3, 500000);
  market().submit_negotiated_offer(offer(bid_id), false);
  EXPECT_EQ(offer(bid_id).state, OFFER_CANCELLED) << "no counter-proposal to answer";
  TRANSFER_OFFER counter;
  ASSERT_TRUE(counter.init_plain_offer(&world_.person(11), &world_.club(3), 900000));
  const int32_t countered = bid(11, 3, 500000);
  market().open_negotiation(offer(countered), counter, false);
  market().submit_negotiated_offer(offer(countered), false);
  EXPECT_EQ(offer(countered).state, OFFER_WITHDRAWN) << "the club no longer targets him";
  const std::vector<MARKET_EVENT> answers = events(MARKET_OFFER_ANSWERED);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().reason, REASON_BIDDER_GAVE_UP);
}

TEST_F(AnswersTest, ExchangePlayersTheSellerCannotPayLeaveTheDealOneByOne) {
  market_services.desired_wage = [](const STAFF* p, const CLUB*) -> int32_t { return p->id == 12 ? 1500 : 1501; };
  market_services.max_wage = [](const CLUB*, const STAFF*, int) -> int32_t { return 1000; };
  TRANSFER_OFFER terms;
  ASSERT_TRUE(terms.init_plain_offer(&world_.person(1), &world_.club(4), 500000));
  terms.exchange_players = {{12, 0, 2, 0}, {20, 0, 2, 0}, {28, 0, 2, 0}};  // club 4's own players
  const int32_t id = market().add_transfer_offer(terms, nullptr);
  market().open_contract_talks(offer(id), false);
  EXPECT_EQ(offer(id).state, OFFER_TALKS_PERMITTED) << "weighed again after each drop: still worth talks";
  ASSERT_EQ(offer(id).exchange_players.size(), 1u);
  EXPECT_EQ(offer(id).exchange_players[0].staff_id, 12) << "1,500 is within one and a half times 1,000";
  EXPECT_EQ(offer(id).fee, 500000 + 2100000 + 2900000);
  EXPECT_EQ(market().staff_info(20)->exchange_count, 0);
  EXPECT_EQ(market().staff_info(28)->exchange_count, 0);
  EXPECT_EQ(offer(id).decision_date, current_date);
  EXPECT_EQ(offer(id).decision_slot, 1);
}

TEST_F(AnswersTest, APlayerWhoseMoveIsBlockedTurnsAgainstHisClub) {
  static STAFF_CONTRACT contract;
  contract = STAFF_CONTRACT{};
  contract.staff_id = 9;
  contract.club_id = 1;
  market_services.main_contract = [](const STAFF*) -> const STAFF_CONTRACT* { return &contract; };
  static int grievances = 0;
  grievances = 0;
  market_services.add_grievance = [](const STAFF*, uint32_t bits) { grievances += bits == 0x80; };
  STAFF& player = world_.person(9);  // club 1, worth 1,000,000, asked for at his value
  STAFF_PREFERENCES likes{};
  player.preferences = &likes;
  player.temperament = 1, player.ambition = 20, player.professionalism = 1, player.loyalty = 1;
  player.player->current_reputation = 8000;
  STAFF& manager = world_.person(41);
  world_.club(1).manager = &manager;
  // Score 8 - 1600 - 200 - 1296 - 400 + 1 + 1 for a rating of 6: below any draw's mark.
  struct CASE {
    double rating;
    int32_t fee;
    int grievances;
    bool dislikes_manager;
  };
  const CASE cases[] = {
      {5.4, 900000, 0, false},   // he does not rate the move enough
      {6.0, 700000, 0, false},   // below 80 % of the asking price
      {6.0, 900000, 1, false},
      {6.0, 1200000, 1, true},   // his worth to the club is below 75 % of the bid
  };
  for (const CASE& c : cases) {
    grievances = 0;
    likes = STAFF_PREFERENCES{};
    market().turn_against_club(offer(bid(9, 2, c.fee)), c.rating);
    EXPECT_EQ(grievances, c.grievances) << c.rating << " " << c.fee;
    EXPECT_EQ(likes.disliked_staff[0] == &manager, c.dislikes_manager) << c.rating << " " << c.fee;
  }
  player.preferences = nullptr;
}

TEST_F(AnswersTest, APlayerFeelsLetDownWhenHisClubPricedOutABigBid) {
  static STAFF_CONTRACT contract;
  contract = STAFF_CONTRACT{};
  contract.set_type(CONTRACT_FIXED);
  market_services.main_contract = [](const STAFF*) -> const STAFF_CONTRACT* { return &contract; };
  static int grievances = 0;
  market_services.add_grievance = [](const STAFF*, uint32_t bits) { grievances += bits == 0x800000; };
  STAFF& player = world_.person(9);  // club 1, worth 1,000,000: he thinks himself worth 3,000,000
  player.age = 25, player.ambition = 10, player.loyalty = 10, player.professionalism = 10, player.temperament = 0;
  world_.club(1).reputation = 1000;
  // Nothing in his record moves his score from 0: a factor of 1.75, so a price of 5,250,000.
  struct CASE {
    int joined_days_ago, bidder_reputation;
    int32_t worth;
    int grievances;
  };
  const CASE cases[] = {
      {400, 2500, 8000000, 1},    // above one and a half times his price
      {400, 2500, 7000000, 0},    // above his price, but his temperament draws 0
      {400, 2500, 18000000, 1},   // above 17,500,000 in any case
      {200, 2500, 18000000, 0},   // not yet 270 days at the club
      {400, 2000, 18000000, 0},   // the bidder not enough bigger, and he asked for nothing
  };
  for (const CASE& c : cases) {
    grievances = 0;
    player.club_joined = current_date.add_days(static_cast<int16_t>(-c.joined_days_ago));
    world_.club(2).reputation = static_cast<int16_t>(c.bidder_reputation);
    market().feel_let_down(&player, &world_.club(2), c.worth);
    EXPECT_EQ(grievances, c.grievances) << c.joined_days_ago << " " << c.bidder_reputation << " " << c.worth;
  }
}

TEST_F(AnswersTest, TheBestRejectedBidIsTheClubsOwnOrAPublicOne) {
  EXPECT_EQ(market().best_rejected_offer(&world_.person(9), &world_.club(2)), nullptr);
  const int32_t own = bid(9, 2, 400000);
  EXPECT_EQ(market().best_rejected_offer(&world_.person(9), &world_.club(2)), nullptr) << "still open";
  offer(own).state = OFFER_REJECTED;
  EXPECT_EQ(market().best_rejected_offer(&world_.person(9), &world_.club(2)), &offer(own)) << "his only offer";
  const int32_t rival = bid(9, 3, 700000);
  const int32_t richer_private = bid(9, 4, 900000);
  const int32_t open = bid(9, 5, 2000000);
  offer(rival).state = offer(richer_private).state = OFFER_REJECTED;
  offer(rival).public_offer = 1;
  offer(richer_private).public_offer = 0;
  (void)open;
  EXPECT_EQ(market().best_rejected_offer(&world_.person(9), &world_.club(2)), &offer(rival));
  EXPECT_EQ(market().best_rejected_offer(&world_.person(9), &world_.club(4)), &offer(richer_private));
}

// A window of nation 0's clubs from 1 July to 3 July.
class ClosingRules : public TRANSFER_RULES {
 public:
  ClosingRules(int id, int32_t, int32_t) : TRANSFER_RULES(id, 0, -1) {
    TRANSFER_WINDOW w{{0, 0, -1, 1, 6, 1}, {0, 0, -1, 3, 6, 0}};
    set_windows(&w, 1);
  }
};
TRANSFER_RULES* make_closing_rules(int id, int32_t nation, int32_t continent) {
  return new ClosingRules(id, nation, continent);
}

TEST_F(AnswersTest, ABidTwoDaysBeforeTheDeadlineIsAnsweredInTheNextSlot) {
  transfer_rules_set_creator(7, make_closing_rules);
  renew_market();
  const int32_t id = bid(9, 4);  // club 4 is of nation 0
  int days = -1, slots = -1;
  market().decision_delay(offer(id), &days, &slots);
  EXPECT_EQ(days, 0);
  EXPECT_EQ(slots, 1);
  EXPECT_EQ(offer(id).decision_date, current_date);
  EXPECT_EQ(offer(id).decision_slot, 1);
}

TEST_F(AnswersTest, ARefusedLoanSaysWhy) {
  test::ScopedNamedIndex saudi(named_index::SAUDI_ARABIA, 1);
  world_.set_names(world_.person(9), "Tom", "Baker", "");
  static int32_t accepted_club = 6;
  market_services.accepted_offer_club = [](const STAFF*) { return accepted_club; };
  struct CASE {
    const char* what;
    std::function<void()> make;
    std::string text;
  };
  const CASE cases[] = {
      {"a coach", [&] { world_.person(9).club_job = JOB_COACH; }, "Tom Baker cannot be loaned as he has a non playing role."},
      {"a deal being completed", [&] { offer(bid(9, 5)).state = OFFER_AWAITING_CONFIRMATIONS; },
       "Tom Baker is set to be transferred to another club."},
      {"a contract agreed elsewhere", [&] { market().set_pending_contract(9); },
       std::string("Tom Baker has already accepted a contract offer from ") + db_clubs[6].short_name + "."},
      {"a Saudi at home", [&] { world_.person(9).nation = &world_.nation(1); },
       "Players from Saudi Arabia are not allowed to play in other countries."},
  };
  for (const CASE& c : cases) {
    renew_market();
    STAFF kept = world_.person(9);
    c.make();
    EXPECT_EQ(loan_text(9, 2), c.text) << c.what;
    world_.person(9) = kept;
  }
  EXPECT_EQ(market().check_loan_move(&world_.club(2), &world_.person(9), nullptr), 1);
}

}  // namespace
