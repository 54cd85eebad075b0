// The decision ring and the market's time slots: where a decision is queued, that an offer is
// decided once at its time, the weekly sweep, the Evening's steps, window deadlines and the offers
// a closing window holds over, the day-100 citizenship.
#include <gtest/gtest.h>

#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/market_services.h"
#include "code/transfers/rules.h"
#include "framework/game_entry.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

using RingTest = test::MarketTest;

DATE on(int day, int month, int year = 2001) { return DATE::from_day_month_year(day, month, year); }

TEST_F(RingTest, QueuedDecisionsLandOnTheirRingDayAndSlot) {
  struct CASE {
    int from_slot;
    int days;
    int slots;
    int ring_day;  // from ring day 0
    int slot;
  };
  const CASE cases[] = {{0, 0, 1, 0, 1}, {2, 0, 2, 1, 1}, {2, 3, 1, 4, 0}, {1, 49, 1, 49, 2}, {2, 49, 1, 0, 0},
                        {0, 60, 0, 10, 0}};
  for (const CASE& c : cases) {
    renew_market();
    time_of_day = static_cast<uint8_t>(c.from_slot);
    market().process_time_slot(current_date, c.from_slot);  // the ring stands at today
    TRANSFER_OFFER* offer = market().get_offer_slot(bid(1, 2));
    market().schedule_decision(*offer, c.days, c.slots);
    EXPECT_EQ(market().decision_list(c.ring_day, c.slot).back(), offer->id) << c.days << "+" << c.slots;
    EXPECT_EQ(offer->decision_slot, c.slot);
  }
  EXPECT_EQ(test::take_message_boxes().size(), 1u) << "60 days is too far: 10 instead";
  time_of_day = 0;
}

TEST_F(RingTest, TheRingWrapsAfterFiftyDays) {
  const DATE start = current_date;
  run_until(start.add_days(47), 2);
  ASSERT_EQ(market().decision_index(), 48);
  current_date = start.add_days(48);
  time_of_day = 0;
  TRANSFER_OFFER* offer = market().get_offer_slot(bid(1, 2));
  market().schedule_decision(*offer, 5, 0);
  EXPECT_EQ(market().decision_list(3, 0).back(), offer->id);
  EXPECT_EQ(offer->decision_date, start.add_days(53));
  const size_t decided = events(MARKET_OFFER_DECIDED).size();
  run_until(start.add_days(53), 0);
  EXPECT_EQ(events(MARKET_OFFER_DECIDED).size(), decided + 1);
}

TEST_F(RingTest, AnOfferQueuedTwiceIsDecidedOnceAtItsLastTime) {
  TRANSFER_OFFER* offer = market().get_offer_slot(bid(1, 2));  // first queued for tomorrow Morning
  offer->state = OFFER_AWAITING_CONFIRMATIONS;                 // deciding leaves it as it is
  market().schedule_decision(*offer, 2, 1);
  market().schedule_decision(*offer, 2, 1);  // twice in the same list
  run_until(current_date.add_days(4), 2);
  const std::vector<MARKET_EVENT> decided = events(MARKET_OFFER_DECIDED);
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_EQ(decided[0].offer_id, offer->id);
  EXPECT_EQ(current_date, DATE::from_day_month_year(5, 6, 2001));
}

TEST_F(RingTest, ASlotIsProcessedOnce) {
  const DATE today = current_date;
  market().process_time_slot(today, 0);
  EXPECT_EQ(market().current_tod(), 1);
  market().process_time_slot(today, 0);
  EXPECT_EQ(market().current_tod(), 1);
  market().process_time_slot(today.add_days(1), 1);
  EXPECT_EQ(market().current_tod(), 1) << "a slot out of step does nothing";
  market().process_time_slot(today, 1);
  market().process_time_slot(today, 2);
  EXPECT_EQ(market().current_day(), today.add_days(1));
  EXPECT_EQ(market().current_tod(), 0);
  EXPECT_EQ(market().decision_index(), 1);
}

// A bid whose selling club has not answered: the stand-in answer leaves it new, and the weekly
// sweep (9 July is day 189, a multiple of 7) queues it again for the next day.
TEST_F(RingTest, TheWeeklySweepQueuesOverdueOffersAgain) {
  const int32_t id = bid(1, 2);
  market().get_offer_slot(id)->state = OFFER_AWAITING_CONFIRMATIONS;  // deciding leaves it as it is
  market().schedule_decision(*market().get_offer_slot(id), 1, 0);
  run_until(on(8, 6), 2);
  EXPECT_EQ(events(MARKET_OFFER_DECIDED).size(), 1u);
  run_until(on(9, 6), 0);
  EXPECT_EQ(events(MARKET_OFFER_DECIDED).size(), 1u);
  EXPECT_EQ(market().get_offer_slot(id)->decision_date, on(10, 6));
  run_until(on(10, 6), 0);
  EXPECT_EQ(events(MARKET_OFFER_DECIDED).size(), 2u);
}

TEST_F(RingTest, ClosedOffersAreDeletedAndFallenThroughOnesAfterAWait) {
  struct CASE {
    int8_t state;
    uint8_t talk_round;
    bool deleted_at_once;
  };
  const CASE cases[] = {{OFFER_REJECTED, 0, true},      {OFFER_WITHDRAWN, 0, true},   {OFFER_AWAITING_HUMAN, 0, true},
                        {OFFER_CANCELLED, 0, true},     {OFFER_COMPLETED, 0, true},   {OFFER_FELL_THROUGH, 3, true},
                        {OFFER_FELL_THROUGH, 1, false}, {OFFER_ALL_CONTRACTS, 0, false}};
  for (const CASE& c : cases) {
    renew_market();
    TRANSFER_OFFER* offer = market().get_offer_slot(bid(1, 2));
    offer->state = c.state;
    offer->talk_round = c.talk_round;
    market().decide_offer(offer->id);
    EXPECT_EQ(market().get_offer_slot(0) == nullptr, c.deleted_at_once) << int{c.state};
    if (c.state == OFFER_FELL_THROUGH && !c.deleted_at_once) {
      EXPECT_EQ(offer->talk_round, 3);
      EXPECT_EQ(offer->decision_date, current_date.add_days(10));
    }
  }
}

TEST_F(RingTest, AHumanSellerIsGivenFourteenDaysAndALoanRequestIsDeclinedOrAccepted) {
  STAFF& manager = world_.human_manager(0);
  world_.club(1).manager = &manager;
  TRANSFER_OFFER* offer = market().get_offer_slot(bid(1, 2));
  market().decide_offer(offer->id);
  EXPECT_EQ(offer->state, OFFER_AWAITING_HUMAN);
  EXPECT_EQ(offer->decision_date, current_date.add_days(14));
  // A computer seller refuses loans until the shortlists decide: declined, deleted in 10 days.
  TRANSFER_OFFER loan;
  ASSERT_TRUE(loan.init_loan_offer(&world_.person(2), &world_.club(5)));
  const int32_t id = market().add_transfer_offer(loan, nullptr);
  market().decide_offer(id);
  EXPECT_EQ(market().get_offer_slot(id)->state, OFFER_REJECTED);
  EXPECT_EQ(market().get_offer_slot(id)->decision_date, current_date.add_days(10));
}

// A window from 1 July to 31 August for the clubs of nation 0, in rules slot 7.
class WindowRules : public TRANSFER_RULES {
 public:
  WindowRules(int id, int32_t, int32_t) : TRANSFER_RULES(id, 0, -1) {
    TRANSFER_WINDOW w{{0, 0, -1, 1, 6, 1}, {0, 0, -1, 31, 7, 0}};
    set_windows(&w, 1);
  }
  int check_offer(const TRANSFER_OFFER*, const CLUB*, const DATE& date, int16_t* reason) override {
    if (find_window(date, nullptr)) return 1;
    if (reason) *reason = 9;
    return 0;
  }
  void post_deadline_news(const WINDOW_DATE& edge, int kind, int year) override {
    news.push_back({edge.opening, kind, year, current_date});
  }
  void daily_update(const DATE&) override { order.push_back(rules_id()); }
  struct NEWS {
    int opening;
    int kind;
    int year;
    DATE day;
  };
  static std::vector<NEWS> news;
  static std::vector<int> order;
};
std::vector<WindowRules::NEWS> WindowRules::news;
std::vector<int> WindowRules::order;

TRANSFER_RULES* make_window_rules(int id, int32_t nation, int32_t continent) {
  return new WindowRules(id, nation, continent);
}

class DeadlineTest : public test::MarketTest {
 protected:
  DeadlineTest() {
    WindowRules::news.clear();
    WindowRules::order.clear();
    transfer_rules_set_creator(7, make_window_rules);
    renew_market();
  }
};

TEST_F(DeadlineTest, AClosingWindowIsAnnouncedAWeekBeforeOnTheDayAndAfter) {
  ASSERT_EQ(market().deadline_dates().size(), 2u);
  run_until(on(2, 8), 2);
  ASSERT_EQ(WindowRules::news.size(), 4u);
  const struct {
    int opening;
    int kind;
    DATE day;
  } expected[] = {{1, 3, on(1, 6)}, {0, 2, on(24, 7)}, {0, 1, on(31, 7)}, {0, 0, on(1, 8)}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(WindowRules::news[i].opening, expected[i].opening) << i;
    EXPECT_EQ(WindowRules::news[i].kind, expected[i].kind) << i;
    EXPECT_EQ(WindowRules::news[i].year, 2001) << i;
    EXPECT_EQ(WindowRules::news[i].day, expected[i].day) << i;
  }
}

TEST_F(DeadlineTest, OffersOfTheNationWaitForTheNextWindowOnceItCloses) {
  // Nation 0's clubs are 0 and 4; the bid of club 4 for a player of club 1 is held over, a bid of
  // club 1 (nation 1) is not the window's concern.
  run_until(on(31, 7), 2);
  const int32_t held = bid(1, 4);
  const int32_t other = bid(2, 1);
  market().get_offer_slot(held)->state = OFFER_ALL_CONTRACTS;  // talks going on
  run_until(on(1, 8), 0);
  const TRANSFER_OFFER* h = market().get_offer_slot(held);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->move_kind(), MOVE_WAITS);
  EXPECT_EQ(h->state, OFFER_WITHDRAWN) << "a computer bidder withdraws";
  EXPECT_EQ(h->decision_date, on(2, 8));
  EXPECT_EQ(market().get_offer_slot(other)->move_kind(), MOVE_AT_ONCE);
}

TEST_F(DeadlineTest, TheEveningStepsRunEveryRulesObjectInOrder) {
  for (int i = 0; i < TRANSFER_RULES_COUNT; ++i) transfer_rules_set_creator(i, make_window_rules);
  renew_market();
  run_until(current_date, 2);
  std::vector<int> all;
  for (int i = 0; i < TRANSFER_RULES_COUNT; ++i) all.push_back(i);
  EXPECT_EQ(WindowRules::order, all);
}

TEST_F(RingTest, PeopleLongAtAEuropeanClubTakeItsNationAsTheirSecond) {
  // Nations 0-2 lie in Europe (continent 0): 1 is Spain, 2 Finland; nation 3 lies elsewhere.
  named_index::EUROPE = 0;
  named_index::SPAIN = 1;
  named_index::FINLAND = 2;
  world_.nation(1).continent = &db_continents[0];
  current_date = DATE::from_day_of_year(95, 2001);
  renew_market();
  struct CASE {
    int person;
    int club;  // club c has nation c % 4
    int joined;
    bool citizen;
  };
  const CASE cases[] = {{20, 1, 1999, true},  {21, 1, 2000, false}, {22, 2, 1996, false}, {23, 2, 1991, true},
                        {24, 3, 1980, false}, {25, 0, 1980, false}, {26, 0, 1995, true},  {27, 0, 1997, false}};
  for (const CASE& c : cases) {
    STAFF& p = world_.person(c.person);
    p.nation = &world_.nation(3);
    p.club = &world_.club(c.club);
    p.club_joined = DATE::from_day_of_year(50, c.joined);
  }
  world_.person(25).nation = &world_.nation(0);  // already of the nation: keeps his own two
  run_until(DATE::from_day_of_year(100, 2001), 1);
  for (const CASE& c : cases) EXPECT_EQ(world_.person(c.person).second_nation, nullptr) << "not before the Evening";
  run_until(DATE::from_day_of_year(100, 2001), 2);
  for (const CASE& c : cases)
    EXPECT_EQ(world_.person(c.person).second_nation == world_.club(c.club).nation, c.citizen) << c.person;
}

}  // namespace
