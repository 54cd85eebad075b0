// The computer clubs' planning on the small world with contracts: whether a club would sell for an
// amount (loose and strict), how widely a club searches, and who is let look at an available
// player.
#include <gtest/gtest.h>

#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int SELLER = 1;
constexpr int BUYER = 2;

class PlanningTest : public test::ContractTest {
 protected:
  PlanningTest() {
    for (int c = 0; c < 8; ++c) world_.club(c).reputation = 5000;
    // The listing flags the database asks of the contracts.
    game_services.club_contract_flags = [](const STAFF* p, const CLUB* club) {
      const STAFF_CONTRACT* c = current_contract_manager->get_club_contract(p, club);
      return c ? static_cast<int>(c->listing) : -1;
    };
  }
  ~PlanningTest() override { game_services.club_contract_flags = nullptr; }
  // Person p, a player of current reputation `reputation` on a fixed-term contract at the seller.
  STAFF& player(int p, int reputation) {
    STAFF& s = world_.make_player(world_.person(p), 120, reputation);
    s.player->current_reputation = static_cast<int16_t>(reputation);
    s.age = 25;
    give(p, SELLER, current_date.subtract_days(400), current_date.add_days(700));
    return s;
  }
  int sell(const STAFF& p, int64_t amount, int64_t asking, bool strict) {
    return lists_.sell_decision(&world_.club(SELLER), &p, amount, &world_.club(BUYER), asking, strict);
  }
  SHORTLIST_MANAGER lists_;
};

TEST_F(PlanningTest, AComputerSellerAcceptsNegotiatesOrRefusesByItsPrice) {
  const STAFF& p = player(3, 3000);
  struct CASE {
    int64_t amount;
    int answer;
  };
  // 5/7 of the price is 714,285.7: below it the seller refuses.
  for (const CASE c : {CASE{900000, SELL_NEGOTIATE}, CASE{700000, SELL_REFUSE}, CASE{714286, SELL_NEGOTIATE},
                       CASE{1000000, SELL_ACCEPT}, CASE{2000000, SELL_ACCEPT}})
    EXPECT_EQ(sell(p, c.amount, 1000000, false), c.answer) << c.amount;
  // No fixed-term contract: loose lets him go, strict does not; nobody sells his manager.
  STAFF_CONTRACT* c = contracts().get_contract(&p);
  ASSERT_NE(c, nullptr);
  c->set_type(CONTRACT_ROLLING);
  EXPECT_EQ(sell(p, 0, 1000000, false), SELL_ACCEPT);
  EXPECT_EQ(sell(p, 0, -1, true), SELL_REFUSE);
  c->set_type(CONTRACT_FIXED);
  world_.club(SELLER).manager = &world_.person(3);
  EXPECT_EQ(sell(p, 5000000, 1000000, false), SELL_REFUSE);
  world_.club(SELLER).manager = nullptr;
}

TEST_F(PlanningTest, AStrictSellerLendsALoanListedPlayerToABigEnoughClub) {
  const STAFF& p = player(4, 6000);
  STAFF_CONTRACT* c = contracts().get_contract(&p);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(sell(p, 0, -1, true), SELL_REFUSE) << "a regular is not lent";
  c->listing |= LISTED_FOR_LOAN;
  EXPECT_EQ(sell(p, 0, -1, true), SELL_ACCEPT) << "5000 x 1.25 is above 6000";
  world_.club(BUYER).reputation = 4800;
  EXPECT_EQ(sell(p, 0, -1, true), SELL_REFUSE) << "4800 x 1.25 is 6000, not above it";
  // A spare player who has not been playing goes to a club of three quarters his standing.
  c->listing = 0;
  c->set_squad_status(7);
  c->playing_time = -60;
  EXPECT_EQ(sell(p, 0, -1, true), SELL_ACCEPT);
}

TEST_F(PlanningTest, TheSearchWidthFollowsReputationNationAndScouts) {
  CLUB& club = world_.club(3);
  club.division = nullptr;
  // Scouts without a non-playing record change nothing; an empty slot widens by 5 outside a
  // running league.
  for (int i = 0; i < 7; ++i) club.scouts[i] = &world_.person(30 + i);
  club.reputation = 1000;
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 2010);
  club.scouts[0] = nullptr;
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 2010) << "(20100 + 5) / 10";
  for (STAFF*& s : club.scouts) s = nullptr;
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 2013);
  for (int i = 0; i < 7; ++i) club.scouts[i] = &world_.person(30 + i);
  club.reputation = 8000;
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 10) << "100 / 10 outside the five small nations";
  test::ScopedNamedIndex holland(named_index::HOLLAND, club.nation->id);
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 5);
  club.reputation = 20000;
  EXPECT_EQ(SHORTLIST_MANAGER::search_width(&club), 5);
}

TEST_F(PlanningTest, OnlyAPlayerWorthTheirWhileIsShownToTheClubs) {
  lists_.start_new_game();
  STAFF& p = player(5, 5499);
  EXPECT_EQ(lists_.count_interested_clubs(&p, false), 0);
  EXPECT_EQ(lists_.interest_calls(), 0) << "below 5500 only with force";
  lists_.count_interested_clubs(&p, true);
  EXPECT_EQ(lists_.interest_calls(), 1);
  // Five computer clubs already target him: nobody else is asked.
  db_staff_runtime[p.id].level_flags = static_cast<uint8_t>((db_staff_runtime[p.id].level_flags & 0xF0) | 5);
  EXPECT_EQ(lists_.count_interested_clubs(&p, true), 0);
  // A club that targets him already answers yes without looking at its needs; a resting one no.
  CLUB& club = world_.club(BUYER);
  SHORTLIST_CLUB_STATE* s = lists_.club_state(&club);
  ASSERT_NE(s, nullptr);
  lists_.add_target(&p, &club);
  s->state = 1;
  EXPECT_EQ(lists_.consider_player(&p, &club, 0), 1);
  s->replan_days = 100;
  EXPECT_EQ(lists_.consider_player(&p, &club, 0), 0);
  // Nobody looks at a player who announced his retirement or is Saudi Arabian.
  s->replan_days = 0;
  db_staff_runtime[p.id].level_flags = 0x10;
  const int64_t calls = lists_.interest_calls();
  lists_.count_interested_clubs(&p, true);
  db_staff_runtime[p.id].level_flags = 0;
  test::ScopedNamedIndex saudi(named_index::SAUDI_ARABIA, p.nation->id);
  lists_.count_interested_clubs(&p, true);
  EXPECT_EQ(lists_.interest_calls(), calls);
}

// A protected player under contract (no transfer-system change in force, a nation without work
// permits, no compensation owed) can be had without his asking price by his time left: the need's
// value against a share of its required rating.
TEST_F(PlanningTest, AProtectedPlayerIsHadWithoutHisPriceByHisTimeLeftAndTheNeed) {
  TRANSFER_MANAGER market;
  TRANSFER_MANAGER* const kept = current_transfer_manager;
  current_transfer_manager = &market;
  SHORTLIST_ENTRY e;
  e.required_rating = 1000;
  struct CASE {
    int days_left, need;
    bool answer;
    const char* what;
  };
  const CASE cases[] = {
      {200, 0, false, "half a year or more left: never"},
      {170, 490, true, "up to 182 days: below half the required rating"},
      {170, 500, false, "half is not below half"},
      {130, 640, true, "up to 152 days: below 0.65"},
      {130, 700, false, "0.7 is not below 0.65"},
      {100, 700, true, "up to 121 days: below 0.8"},
      {100, 800, false, "0.8 is not below 0.8"},
      {70, 890, true, "up to 91 days: below 0.9"},
      {70, 900, false, "0.9 is not below 0.9"},
      {20, 5000, true, "up to 30 days: any need"},
  };
  int p = 10;
  for (const CASE& c : cases) {
    world_.make_player(world_.person(p), 120, 3000);
    STAFF_CONTRACT& contract = give(p++, SELLER, current_date.subtract_days(400), current_date.add_days(c.days_left));
    e.need_value = c.need;
    int32_t compensation = -1;
    EXPECT_EQ(lists_.check_asking_price(&e, &contract, &world_.club(BUYER), &compensation), c.answer) << c.what;
    EXPECT_EQ(compensation, 0) << c.what;
  }
  // A contract he is leaving, or no entry: nothing stands in the way.
  world_.make_player(world_.person(p), 120, 3000);
  STAFF_CONTRACT& leaving = give(p, SELLER, current_date.subtract_days(400), current_date.add_days(200));
  e.need_value = 0;
  EXPECT_FALSE(lists_.check_asking_price(&e, &leaving, &world_.club(BUYER), nullptr));
  leaving.leaving = 1;
  EXPECT_TRUE(lists_.check_asking_price(&e, &leaving, &world_.club(BUYER), nullptr));
  leaving.leaving = 0;
  EXPECT_TRUE(lists_.check_asking_price(nullptr, &leaving, &world_.club(BUYER), nullptr));
  current_transfer_manager = kept;
}

// A staff member's fixed pay left is his days left, as his contract counts them, times his wage
// over 7: as a window takes it and as the next day's first window brings it up to date, for
// contracts ending this year, in the years after (the near ones and beyond), already past, or from
// the last day of a year.
TEST_F(PlanningTest, AStaffMembersFixedPayLeftIsHisDaysLeftAtHisWage) {
  struct CASE {
    const char* what;
    DATE today, end;
  };
  const DATE spring = DATE::from_day_of_year(100, 2001);
  const CASE cases[] = {
      {"later this year", spring, DATE::from_day_of_year(300, 2001)},
      {"next year", spring, DATE::from_day_of_year(50, 2002)},
      {"seven years on", spring, DATE::from_day_of_year(10, 2008)},
      {"eight years on", spring, DATE::from_day_of_year(10, 2009)},
      {"forty years on", spring, DATE::from_day_of_year(200, 2041)},
      {"last year", spring, DATE::from_day_of_year(300, 2000)},
      {"from a leap year's last day", DATE::from_day_of_year(365, 2000), DATE::from_day_of_year(10, 2001)},
  };
  const DATE kept_date = current_date;
  int p = 10;
  for (const CASE& c : cases) {
    current_date = c.today;
    STAFF& s = world_.make_non_player(world_.person(p));
    STAFF_CONTRACT& contract = give(p++, SELLER, c.end.subtract_days(900), c.end);
    contract.wage = 7000;
    for (int day = 0; day < 2; ++day) {
      lists_.open_market_window();
      ASSERT_NE(lists_.candidate_facts(s.id), nullptr) << c.what;  // the take
      const CANDIDATE_MARKET* m = lists_.candidate_market(s.id);
      EXPECT_EQ(m->fixed_pay_left, std::max(contract.time_left(), 0) * 1000) << c.what << ", day " << day;
      lists_.close_market_window();
      current_date = current_date.add_days(1);
    }
    lists_.forget_kept_facts();
  }
  current_date = kept_date;
}

// The next day's first window brings every staff member's fixed pay left and reputation up to
// date, whoever stands between them in the records (players, members told of since), on a world
// with more of them than the refresh asks for ahead; one told of is taken afresh.
TEST_F(PlanningTest, TheNextDaysFirstWindowBringsEveryStaffMembersFactsUpToDate) {
  const DATE kept_date = current_date;
  constexpr int FIRST = 4, LAST = 43;
  const int told = 21;
  std::vector<STAFF_CONTRACT*> contracts(LAST + 1, nullptr);
  for (int p = FIRST; p <= LAST; ++p) {
    // Every third person a player, the rest staff members on contracts ending a day apart.
    if (p % 3 == 0) world_.make_player(world_.person(p), 120, 3000);
    else world_.make_non_player(world_.person(p));
    contracts[p] = &give(p, SELLER, current_date.subtract_days(400), current_date.add_days(100 + p));
    contracts[p]->wage = 70 * p;
  }
  lists_.open_market_window();
  ASSERT_NE(lists_.candidate_facts(FIRST), nullptr);  // the take
  lists_.close_market_window();
  current_date = current_date.add_days(1);
  contracts[told]->wage = 7000;
  lists_.contract_changed(told);
  for (int p = FIRST; p <= LAST; ++p)
    if (STAFF& s = world_.person(p); s.non_player) s.non_player->home_reputation = static_cast<int16_t>(100 * p);
  lists_.open_market_window();
  for (int p = FIRST; p <= LAST; ++p) {
    if (p % 3 == 0) continue;
    const CANDIDATE_MARKET* m = lists_.candidate_market(p);
    ASSERT_NE(m, nullptr) << p;
    EXPECT_EQ(m->fixed_pay_left, contracts[p]->time_left() * contracts[p]->wage / 7) << "person " << p;
    EXPECT_EQ(m->staff_best, 100 * p) << "person " << p;
  }
  lists_.close_market_window();
  lists_.forget_kept_facts();
  current_date = kept_date;
}

// An availability table holds its players' standings as the last ranking before the ask found
// them, in order of standing, nation and person, however many rankings it was not asked at; a
// renewal of the tables after a ranking puts the standings of the renewal in its place.
TEST_F(PlanningTest, AnAvailabilityTableHoldsTheStandingsOfTheLastRankingBeforeItsAsk) {
  constexpr int FIRST = 10, PLAYERS = 6;
  world_.club(SELLER).reputation = 7000;  // a big club: its players can be had
  std::vector<STAFF_CONTRACT*> contracts;
  for (int p = FIRST; p < FIRST + PLAYERS; ++p) {
    STAFF& s = world_.make_player(world_.person(p), 120, 3000);
    s.player->goalkeeper = 20;
    s.nation = &world_.nation(p % 2);
    contracts.push_back(&give(p, SELLER, current_date.subtract_days(400), current_date.add_days(700)));
  }
  struct STEP {
    const char* what;
    bool renew, rank, ask;
    int8_t standings[PLAYERS];
  };
  const STEP steps[] = {
      {"the renewal's standings", true, false, true, {5, 4, 3, 2, 1, 0}},
      {"a ranking asked at once", false, true, true, {0, 10, -5, 7, 7, 3}},
      {"a ranking not asked at", false, true, false, {9, 8, 7, 6, 5, 4}},
      {"the last of two rankings", false, true, true, {-1, 2, -3, 4, -5, 6}},
      {"a ranking not asked at", false, true, false, {30, 20, 10, 0, -10, -20}},
      {"a renewal after it", true, false, true, {1, 1, 2, 2, 3, 3}},
      {"a ranking after the renewal", false, true, true, {-7, 7, -7, 7, 0, 0}},
  };
  const auto before = [](const CANDIDATE& a, const CANDIDATE& b) {
    return a.score != b.score ? a.score < b.score : a.nation != b.nation ? a.nation < b.nation : a.person < b.person;
  };
  for (const STEP& step : steps) {
    for (int i = 0; i < PLAYERS; ++i) contracts[i]->playing_time = step.standings[i];
    if (step.renew) lists_.update_shortlists();
    if (step.rank) lists_.rank_candidates();
    ASSERT_NE(lists_.value_table(0), nullptr) << step.what;  // the day's first search asks for a value table
    if (!step.ask) continue;
    const CANDIDATE* table = lists_.availability_table(0);
    const std::vector<CANDIDATE> rows(table, table + lists_.candidate_count(0));
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), before)) << step.what;
    for (int i = 0; i < PLAYERS; ++i) {
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const CANDIDATE& c) { return c.person == FIRST + i; });
      ASSERT_NE(row, rows.end()) << step.what;
      EXPECT_EQ(row->score, step.standings[i]) << step.what << ", player " << FIRST + i;
    }
  }
}

}  // namespace

namespace {

// A manager tells a player his squad status in the game's first week (no reactions drawn) and
// later: the satisfaction steps, the objection of a listed player, and the price.
class SquadStatusTest : public PlanningTest {
 protected:
  SquadStatusTest() : kept_start_(game_start_date) { game_start_date = current_date; }
  ~SquadStatusTest() override { game_start_date = kept_start_; }
  struct RESULT {
    int satisfaction;
    int objection;
  };
  RESULT tell(STAFF& p, int from, int to, int listing, int satisfaction = 0) {
    STAFF_CONTRACT* c = contracts().get_contract(&p);
    c->set_squad_status(from);
    c->satisfaction = static_cast<int8_t>(satisfaction);
    int objection = 0;
    market_.set_status_and_price(&p, &world_.club(SELLER), p.value, &objection, to, listing, false);
    return {c->satisfaction, objection};
  }
  TRANSFER_MANAGER market_;
  DATE kept_start_;
};

TEST_F(SquadStatusTest, TheSatisfactionStepsOfANewStatus) {
  STAFF& p = player(6, 3000);
  struct CASE {
    int from, to, listing, start;
    RESULT result;
    const char* what;
  };
  const CASE cases[] = {
      {0, 1, 0, 30, {100, 0}, "Key from Undefined, capped at 100"},
      {0, 1, LISTED_BY_CLUB, 0, {-100, 1}, "a listed player told he is Key objects"},
      {0, 3, LISTED_FOR_LOAN, 0, {-100, 1}, "either listing bit counts"},
      {0, 5, LISTED_FOR_LOAN, 0, {0, 0}, "Prospect: only the transfer listing counts"},
      {0, 5, LISTED_BY_CLUB, 0, {-50, 1}, "Prospect while transfer-listed"},
      {0, 6, 0, 0, {-20, 0}, "Youngster"},
      {0, 7, 0, 0, {-100, 0}, "Not Needed"},
      {3, 4, 0, 0, {-50, 0}, "Rotation to Backup: -50, not -25"},
      {2, 3, 0, 0, {-25, 0}, "First Team to Rotation"},
      {1, 2, 0, 0, {-25, 0}, "Key to First Team"},
      {4, 2, 0, 10, {10, 0}, "a promotion leaves it"},
      {1, 7, 0, 0, {-100, 0}, "six steps down, kept within -100"},
  };
  for (const CASE& c : cases) {
    const RESULT r = tell(p, c.from, c.to, c.listing, c.start);
    EXPECT_EQ(r.satisfaction, c.result.satisfaction) << c.what;
    EXPECT_EQ(r.objection, c.result.objection) << c.what;
    EXPECT_EQ(contracts().get_contract(&p)->squad_status(), c.to) << c.what;
    EXPECT_EQ(test::copy_of(contracts().get_contract(&p)->grievances), 0) << c.what << ": no reaction in the first week";
  }
}

TEST_F(SquadStatusTest, ThePriceAndTheStatusKeptAndTheLaterReactions) {
  STAFF& p = player(7, 3000);
  STAFF_CONTRACT* c = contracts().get_contract(&p);
  c->set_squad_status(3);
  c->playing_time = 20;
  market_.set_status_and_price(&p, &world_.club(SELLER), 777000, nullptr, -1, 0, false);
  EXPECT_EQ(p.value, 777000) << "a fixed-term player's value is his price";
  EXPECT_EQ(c->squad_status(), 3) << "status -1 keeps it";
  market_.set_status_and_price(&p, &world_.club(SELLER), 777000, nullptr, 7, 0, false);
  EXPECT_EQ(test::copy_of(c->playing_time), -80) << "told he is not needed, he loses 100 of his standing";
  // A month into the game, a demotion from First Team to Rotation at a club of 6000 is taken
  // quietly.
  game_start_date = current_date.subtract_days(30);
  world_.club(SELLER).reputation = 6000;
  const RESULT r = tell(p, 2, 3, 0);
  EXPECT_EQ(r.satisfaction, -25);
  EXPECT_EQ(test::copy_of(c->grievances), 0);
  // No contract with the club: the error box, nothing changed.
  const int32_t value = p.value;
  market_.set_status_and_price(&p, &world_.club(BUYER), 5, nullptr, 1, 0, false);
  EXPECT_EQ(p.value, value);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
