// The friendlies on the calendar's small world: which dates a club can use, how the invited club
// answers, tournaments from invitation to cancellation, the computer's planning, international
// pairings and the working file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/comp/friendly_state.h"
#include "tests/support/test_env.h"

namespace {

using test::ENGLAND;
using test::FixtureWorld;
using test::HOLLAND;
using test::JAPAN;
using test::WALES;

CLUB* club(int nation, int k) { return FixtureWorld::club(nation, k); }
DATE day(int d, int month, int year = 2001) { return DATE::from_day_month_year(d, month, year); }

// Every nation's season from `start` to `end`.
void set_seasons(const DATE& start, const DATE& end) {
  for (KEY_NATION& k : key_nation_table) {
    k.season_start = start;
    k.season_end = end;
  }
}

class FriendlyTest : public ::testing::Test {
 public:
  FriendlyTest() : world_(0, test::CLUBS_PER_NATION, DB_SPARE_COMPS) {
    calendar_ = std::make_unique<FIX_MAN>(2001, nullptr, true);
    fixture_calendar = calendar_.get();
    saved_start_ = game_start_date;
    game_start_date = current_date;
    // Off season until August.
    set_seasons(day(1, 7), day(1, 7).add_weeks(40));
    make_friendly();
  }
  ~FriendlyTest() override {
    friendly_free();
    fixture_calendar = nullptr;
    calendar_.reset();
    game_start_date = saved_start_;
    test::take_message_boxes();
  }

  void make_friendly() {
    friendly_free();
    ASSERT_TRUE(friendly_create(nullptr));
    f = friendly_comps;
  }

  int check(CLUB* c, const DATE& date, int type, const std::vector<DATE>& chosen = {}) {
    return f->check_date(c, date, nullptr, nullptr, nullptr, chosen.data(), static_cast<int>(chosen.size()), type, 1);
  }

  void add_league_fixture(CLUB* home, CLUB* away, const DATE& date) {
    FIXTURE fixture = test::make_fixture(home->nation->id, home, away, date.day_of_month(), date.month(), date.year,
                                         FIXTURE_TYPE_LEAGUE);
    fixture.rules |= FIXTURE_KEEP_DATE;
    ASSERT_EQ(calendar_->store_fixture(fixture), 1);
  }

  std::vector<FIXTURE> fixtures_of(const CLUB* c, const DATE& from, const DATE& to) {
    BYTE_LIST list;
    calendar_->collect_fixtures(from, to, c->id, &list, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
    std::vector<FIXTURE> out;
    for (BYTE_LIST_NODE* n = list.head; n; n = n->next) out.push_back(*reinterpret_cast<const FIXTURE*>(n->data));
    return out;
  }

  // The daily steps from today up to and including the date.
  void run_days_to(const DATE& date) {
    while (!(date < current_date)) {
      f->process_day(current_date, 1);
      current_date = current_date.add_days(1);
    }
  }

  FRIENDLY_TOURNAMENT* four_team_cup(CLUB* host, CLUB* a, CLUB* b, CLUB* c, const DATE& start, int rules_a = 0) {
    CLUB* clubs[FRIENDLY_PLACES] = {host, a, b, c};
    return f->create_entry(host, FRIENDLY_CUP, start, 0, 1, rules_a, 1, 4, clubs, "Summer Cup");
  }

  // The Welsh clubs' cup from Saturday 20 January, every invitation accepted, created.
  FRIENDLY_TOURNAMENT* created_welsh_cup() {
    FRIENDLY_TOURNAMENT* t = four_team_cup(club(WALES, 0), club(WALES, 1), club(WALES, 2), club(WALES, 3), day(20, 0));
    for (int p = 1; p < 4; ++p) t->answers[p] = PLACE_ACCEPTED;
    f->create_tournament(t, 1, nullptr);
    return t;
  }

  FixtureWorld world_;
  std::unique_ptr<FIX_MAN> calendar_;
  DATE saved_start_;
  FRIENDLY* f = nullptr;
};

// ---- Dates ----

TEST_F(FriendlyTest, CheckDateEdges) {
  CLUB* wales = club(WALES, 1);
  CLUB* holland = club(HOLLAND, 1);
  struct CASE {
    const char* name;
    std::function<void(FriendlyTest&)> setup;
    DATE date;
    int type;
    std::vector<DATE> chosen;
    int expected;
  };
  const CASE cases[] = {
      {"seven days ahead", nullptr, day(8, 0), FRIENDLY_AT_HOME, {}, DATE_USABLE},
      {"six days ahead", nullptr, day(7, 0), FRIENDLY_AT_HOME, {}, DATE_BUSY},
      {"a match the day before", [=](FriendlyTest& t) { t.add_league_fixture(wales, club(WALES, 2), day(19, 0)); },
       day(20, 0), FRIENDLY_AT_HOME, {}, DATE_BUSY},
      {"a match the day after", [=](FriendlyTest& t) { t.add_league_fixture(club(WALES, 2), wales, day(21, 0)); },
       day(20, 0), FRIENDLY_AWAY, {}, DATE_BUSY},
      {"a match two days away", [=](FriendlyTest& t) { t.add_league_fixture(club(WALES, 2), wales, day(22, 0)); },
       day(20, 0), FRIENDLY_AWAY, {}, DATE_USABLE},
      {"arranged during the season", [](FriendlyTest&) { set_seasons(day(1, 0), day(30, 4)); }, day(20, 0),
       FRIENDLY_AT_HOME, {}, DATE_BUSY},
      {"the computer's during the season", [](FriendlyTest&) { set_seasons(day(1, 0), day(30, 4)); }, day(20, 0),
       FRIENDLY_COMPUTER, {}, DATE_USABLE},
      {"tour: three days after the last", nullptr, day(23, 0), FRIENDLY_TOUR_TYPE, {day(18, 0), day(20, 0)}, DATE_USABLE},
      {"tour: four days after the last", nullptr, day(24, 0), FRIENDLY_TOUR_TYPE, {day(18, 0), day(20, 0)}, DATE_BUSY},
      {"tour: three days before the first", nullptr, day(15, 0), FRIENDLY_TOUR_TYPE, {day(18, 0)}, DATE_USABLE},
      {"tour: next to a chosen date", nullptr, day(21, 0), FRIENDLY_TOUR_TYPE, {day(18, 0), day(20, 0)}, DATE_BUSY},
      {"tour: a chosen date", nullptr, day(20, 0), FRIENDLY_TOUR_TYPE, {day(18, 0), day(20, 0)}, DATE_CHOSEN},
      {"tour: a busy day between", [=](FriendlyTest& t) { t.add_league_fixture(wales, club(WALES, 2), day(22, 0)); },
       day(23, 0), FRIENDLY_TOUR_TYPE, {day(20, 0)}, DATE_BUSY},
      {"a friendly of both sides that day",
       [=](FriendlyTest& t) { t.f->add_entry(wales, day(20, 0), holland, true); }, day(20, 0), FRIENDLY_AT_HOME, {},
       DATE_HAS_FRIENDLY},
      {"a friendly the day after", [=](FriendlyTest& t) { t.f->add_entry(holland, day(21, 0), wales, true); },
       day(20, 0), FRIENDLY_AT_HOME, {}, DATE_BUSY},
      {"a tour date", [=](FriendlyTest& t) {
         const DATE dates[] = {day(20, 0)};
         t.f->create_tour(wales, &db_nations[HOLLAND], 1, dates);
       },
       day(20, 0), FRIENDLY_AT_HOME, {}, DATE_ON_TOUR},
      {"a tournament being arranged", [=](FriendlyTest& t) { t.four_team_cup(holland, wales, nullptr, nullptr, day(20, 0)); },
       day(21, 0), FRIENDLY_AT_HOME, {}, DATE_IN_OPEN_TOURNAMENT},
      {"the day before a tournament", [=](FriendlyTest& t) { t.four_team_cup(holland, wales, nullptr, nullptr, day(20, 0)); },
       day(19, 0), FRIENDLY_AT_HOME, {}, DATE_BUSY},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    set_seasons(day(1, 7), day(1, 7).add_weeks(40));
    friendly_free();
    calendar_.reset();
    utils_delete_temp_files("*.tmp");
    calendar_ = std::make_unique<FIX_MAN>(2001, nullptr, true);
    fixture_calendar = calendar_.get();
    make_friendly();
    if (c.setup) c.setup(*this);
    EXPECT_EQ(check(wales, c.date, c.type, c.chosen), c.expected);
  }
}

// A proposal whose opponent has since been booked on its date is dropped when the date is checked.
TEST_F(FriendlyTest, AProposalWhoseOpponentIsBookedIsDroppedByTheCheck) {
  FRIENDLY_MATCH* m = f->add_entry(club(WALES, 1), day(20, 0), club(HOLLAND, 1), true);
  f->propose(m);
  add_league_fixture(club(HOLLAND, 1), club(HOLLAND, 2), day(20, 0));
  EXPECT_EQ(check(club(WALES, 1), day(20, 0), FRIENDLY_AT_HOME), DATE_USABLE);
  EXPECT_TRUE(f->matches.empty());
  EXPECT_TRUE(f->open_proposals.empty());
}

// ---- Answers ----

TEST_F(FriendlyTest, TheInvitedClubAnswersByReputation) {
  struct CASE {
    int invited_reputation;
    int asker_reputation;
    bool invited_at_home;
    int8_t expected;
  };
  const CASE cases[] = {
      {1000, 5000, false, FRIENDLY_ACCEPTED},  // w = 1.65
      {8000, 6000, true, FRIENDLY_REFUSED},    // w = 1.32: 6,060 above 6,000, 2,000 above 792
      {8000, 6100, true, FRIENDLY_ACCEPTED},
      {2000, 1500, false, FRIENDLY_ACCEPTED},  // 500 within 600 x 1.65
      {3000, 1000, false, FRIENDLY_REFUSED},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.invited_reputation) + " asked by " + std::to_string(c.asker_reputation));
    CLUB* asker = club(WALES, 1);
    CLUB* invited = club(WALES, 2);
    asker->reputation = static_cast<int16_t>(c.asker_reputation);
    invited->reputation = static_cast<int16_t>(c.invited_reputation);
    FRIENDLY_MATCH* m = f->add_entry(asker, day(20, 0), invited, !c.invited_at_home);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->invited(), invited);
    f->propose(m);
    f->process_day(current_date, 1);
    EXPECT_TRUE(f->matches.empty());
    EXPECT_TRUE(f->open_proposals.empty());
    const auto fixtures = fixtures_of(invited, day(20, 0), day(20, 0));
    EXPECT_EQ(fixtures.size(), c.expected == FRIENDLY_ACCEPTED ? 1u : 0u);
    for (const FIXTURE& fixture : fixtures) calendar_->remove_fixture(fixture);
  }
}

// The weight of an answer: a club travels abroad less gladly, less still to another people or
// continent, and plays at home more gladly for the visitors' crowd when their city is near.
TEST_F(FriendlyTest, TheAnswerWeighsNationsContinentsAndTheVisitorsCrowd) {
  for (int n = 0; n < test::NATIONS; ++n) db_nations[n].national_character = 1;
  struct CASE {
    const char* name;
    int invited_nation;  // -1: a club without a nation
    bool other_character;
    bool invited_at_home;
    int invited_reputation;
    int asker_reputation;
    int crowd;
    int8_t expected;
  };
  const CASE cases[] = {
      {"same nation: 950 within 600 x 1.65", WALES, false, false, 2450, 1500, 0, FRIENDLY_ACCEPTED},
      {"another nation: 950 above 600 x 1.52625", HOLLAND, false, false, 2450, 1500, 0, FRIENDLY_REFUSED},
      {"another nation: 900 within 915", HOLLAND, false, false, 2400, 1500, 0, FRIENDLY_ACCEPTED},
      {"another people: 900 above 778", HOLLAND, true, false, 2400, 1500, 0, FRIENDLY_REFUSED},
      {"another continent: 750 within 778", JAPAN, false, false, 2250, 1500, 0, FRIENDLY_ACCEPTED},
      {"another continent: 800 above 778", JAPAN, false, false, 2300, 1500, 0, FRIENDLY_REFUSED},
      {"at home, the visitors' crowd of the same city doubles w", WALES, false, true, 5000, 2000, 40000,
       FRIENDLY_ACCEPTED},
      {"at home without a visiting crowd", WALES, false, true, 5000, 2000, 0, FRIENDLY_REFUSED},
      {"a club without a nation", -1, false, false, 100, 5000, 0, FRIENDLY_REFUSED},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CLUB* asker = club(WALES, 1);
    CLUB* invited = c.invited_nation < 0 ? club(WALES, 3) : club(c.invited_nation, 2);
    NATION* nation = invited->nation;
    if (c.invited_nation < 0) invited->nation = nullptr;
    if (c.other_character) invited->nation->national_character = 2;
    asker->reputation = static_cast<int16_t>(c.asker_reputation);
    asker->attendance = c.crowd;
    invited->reputation = static_cast<int16_t>(c.invited_reputation);
    FRIENDLY_MATCH* m = f->add_entry(asker, day(20, 0), invited, !c.invited_at_home);
    ASSERT_NE(m, nullptr);
    f->propose(m);
    f->decide_invitation(m, 0);
    invited->nation = nation;
    nation->national_character = 1;
    const auto fixtures = fixtures_of(invited, day(20, 0), day(20, 0));
    EXPECT_EQ(fixtures.size(), c.expected == FRIENDLY_ACCEPTED ? 1u : 0u);
    for (const FIXTURE& fixture : fixtures) calendar_->remove_fixture(fixture);
  }
}

TEST_F(FriendlyTest, AnAcceptedFriendlyBecomesAFixture) {
  struct CASE {
    DATE date;
    uint8_t slot;
    bool national_sides;
  };
  // Saturday, Sunday, Tuesday; national sides on a Wednesday.
  const CASE cases[] = {{day(20, 0), 1, false}, {day(21, 0), 1, false}, {day(23, 0), 2, false}, {day(24, 0), 2, true}};
  int k = 0;
  for (const CASE& c : cases) {
    CLUB* home = c.national_sides ? FixtureWorld::national_side(WALES) : club(WALES, k);
    CLUB* away = c.national_sides ? FixtureWorld::national_side(HOLLAND) : club(HOLLAND, k);
    ++k;
    FRIENDLY_MATCH* m = f->add_entry(home, c.date, away, true);
    f->propose(m);
    f->decide_invitation(m, 0);
    const auto fixtures = fixtures_of(home, c.date, c.date);
    ASSERT_EQ(fixtures.size(), 1u);
    const FIXTURE& fixture = fixtures[0];
    EXPECT_EQ(fixture.time_slot, c.slot);
    EXPECT_EQ(fixture.type, c.national_sides ? 9 : FIXTURE_TYPE_FRIENDLY);
    EXPECT_EQ(fixture.match_word & 0xff, 0x99);
    EXPECT_EQ(fixture.home, home);
    EXPECT_TRUE(FRIENDLY::is_self(fixture.comp));
  }
}

// A record leaves the open proposals before it is freed: a proposal of a club that was taken
// over (it has no asker any more) is never decided, and when its date has passed it goes from
// both lists at once.
TEST_F(FriendlyTest, ARecordLeavesEveryListBeforeItIsFreed) {
  FRIENDLY_MATCH* m = f->add_entry(club(WALES, 1), day(9, 0), club(HOLLAND, 1), true);
  f->propose(m);
  f->propose(m);  // listed twice
  f->club_taken_over(club(WALES, 1));
  run_days_to(day(8, 0));
  EXPECT_EQ(f->matches.size(), 1u);
  EXPECT_EQ(f->open_proposals.size(), 2u);
  run_days_to(day(10, 0));
  EXPECT_TRUE(f->matches.empty());
  EXPECT_TRUE(f->open_proposals.empty());
}

TEST_F(FriendlyTest, AnIncompleteRecordGoesAtTheNextStep) {
  FRIENDLY_MATCH* m = f->add_entry(club(WALES, 1), day(20, 0), nullptr, true);
  ASSERT_NE(m, nullptr);
  m->choosing = 1;
  EXPECT_EQ(f->current_entry(club(WALES, 1)), m);
  f->process_day(current_date, 1);
  EXPECT_TRUE(f->matches.empty());
}

TEST_F(FriendlyTest, ARefusedTourProposalFreesItsSlot) {
  CLUB* touring = club(WALES, 1);
  CLUB* host = club(HOLLAND, 1);
  host->reputation = 9000;
  const DATE dates[] = {day(20, 0), day(22, 0)};
  FRIENDLY_TOUR* tour = f->create_tour(touring, &db_nations[HOLLAND], 2, dates);
  f->add_tour_opponent(tour, host);
  f->propose(f->add_entry(touring, day(20, 0), host, false));
  f->process_day(current_date, 1);
  EXPECT_EQ(tour->slots[0].home, nullptr);
  EXPECT_EQ(tour->slots[0].state, FRIENDLY_DROPPED);
  // The second date is still free for another invitation.
  f->add_tour_opponent(tour, club(HOLLAND, 2));
  EXPECT_EQ(tour->slots[0].home, club(HOLLAND, 2));
  f->cancel_tour(tour);
  EXPECT_TRUE(f->tours.empty());
}

// A friendly fixture that a competitive fixture pushes out is cancelled; the calendar asks the
// friendlies through its entry.
TEST_F(FriendlyTest, AFriendlyPushedOutByACompetitiveMatchIsCancelled) {
  FRIENDLY_MATCH* m = f->add_entry(club(WALES, 1), day(20, 0), club(WALES, 2), true);
  f->propose(m);
  f->decide_invitation(m, 0);
  ASSERT_EQ(fixtures_of(club(WALES, 1), day(20, 0), day(20, 0)).size(), 1u);
  FIXTURE league = test::make_fixture(WALES, club(WALES, 1), club(WALES, 3), 20, 0, 2001, FIXTURE_TYPE_LEAGUE);
  league.rules |= FIXTURE_KEEP_DATE;
  calendar_->add_fixture(league, 1);
  for (const FIXTURE& fixture : fixtures_of(club(WALES, 2), day(19, 0), day(21, 0)))
    EXPECT_FALSE(FRIENDLY::is_friendly_comp(fixture.comp));
}

// A cancelled friendly is told to the club that did not cancel it (a human's club here), and a
// national side's friendly that its B side's match of the day before belongs to takes that match
// with it.
TEST_F(FriendlyTest, ACancelledFriendlyLeavesTheCalendarAndIsTold) {
  struct CASE {
    const char* name;
    bool national;
    uint16_t word;
    bool human_cancels;
    size_t news;           // items of type 8 the human's club gets
    size_t day_before;     // the home side's fixtures left on the day before
  };
  const CASE cases[] = {
      {"cancelled by the other club", false, 0x99, false, 1, 0},
      {"cancelled by the human's club", false, 0x99, true, 0, 0},
      {"national sides", true, 0x99, false, 0, 1},
      {"national sides with the B side's match", true, 0x199, false, 0, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    NEWS news;
    news_store = &news;
    CLUB* home = c.national ? FixtureWorld::national_side(WALES) : club(WALES, 1);
    CLUB* away = c.national ? FixtureWorld::national_side(HOLLAND) : club(ENGLAND, 0);
    if (c.national) {
      FIXTURE before = test::make_fixture(test::QUALIFIER, home, FixtureWorld::national_side(JAPAN), 19, 0, 2001, 6);
      before.rules |= FIXTURE_KEEP_DATE;
      ASSERT_EQ(calendar_->store_fixture(before), 1);
    }
    FIXTURE friendly = test::make_fixture(test::FRIENDLY_COMP, home, away, 20, 0, 2001, c.national ? 9 : 1);
    friendly.match_word = c.word;
    ASSERT_EQ(calendar_->store_fixture(friendly), 1);
    f->fixture_cancelled(friendly, c.human_cancels ? away : home);
    std::vector<NEWS_ITEM> items;
    news.list_items(club(ENGLAND, 0)->manager, NEWS_ALL, items);
    news_store = nullptr;
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const NEWS_ITEM& i) { return i.type_id == 8; }),
              static_cast<long>(c.news));
    EXPECT_TRUE(fixtures_of(home, day(20, 0), day(20, 0)).empty());
    EXPECT_EQ(fixtures_of(home, day(19, 0), day(19, 0)).size(), c.day_before);
    for (const FIXTURE& fixture : fixtures_of(home, day(19, 0), day(19, 0))) calendar_->remove_fixture(fixture);
  }
}

// A tournament's fixture cancelled from the club screens cancels the whole tournament; the host
// who cancelled it is not told.
TEST_F(FriendlyTest, CancellingATournamentsFixtureCancelsTheTournament) {
  for (bool by_host : {true, false}) {
    SCOPED_TRACE(by_host);
    NEWS news;
    news_store = &news;
    CLUB* host = club(ENGLAND, 0);
    FRIENDLY_TOURNAMENT* t = four_team_cup(host, club(ENGLAND, 1), club(ENGLAND, 2), club(ENGLAND, 3), day(20, 0));
    for (int p = 1; p < 4; ++p) t->answers[p] = PLACE_ACCEPTED;
    f->create_tournament(t, 1, nullptr);
    ASSERT_NE(t->competition, nullptr);
    const auto fixtures = fixtures_of(host, day(20, 0), day(20, 0));
    ASSERT_EQ(fixtures.size(), 1u);
    f->fixture_cancelled(fixtures[0], by_host ? host : nullptr);
    std::vector<NEWS_ITEM> items;
    news.list_items(host->manager, NEWS_ALL, items);
    news_store = nullptr;
    EXPECT_EQ(t->host, nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(fixtures_of(club(ENGLAND, k), day(19, 0), day(23, 0)).empty());
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const NEWS_ITEM& i) { return i.type_id == 11; }),
              by_host ? 0 : 1);
  }
}

// ---- Tournaments ----

TEST_F(FriendlyTest, AHumanHostsTournamentWithARefusalIsCancelledBeforeItsStart) {
  NEWS news;
  news_store = &news;
  CLUB* host = club(ENGLAND, 0);  // the human manager's club
  club(WALES, 3)->reputation = 9000;
  FRIENDLY_TOURNAMENT* t = four_team_cup(host, club(WALES, 1), club(WALES, 2), club(WALES, 3), day(20, 0));
  ASSERT_NE(t, nullptr);
  f->send_invitations(t);
  f->process_day(current_date, 1);
  EXPECT_EQ(t->answers[1], PLACE_ACCEPTED);
  EXPECT_EQ(t->answers[2], PLACE_ACCEPTED);
  EXPECT_EQ(t->clubs[3], nullptr);  // declined, and nobody looks for a replacement
  EXPECT_EQ(t->competition, nullptr);
  run_days_to(day(18, 0));
  EXPECT_EQ(t->host, host);
  run_days_to(day(19, 0));  // its start less two days has passed
  EXPECT_EQ(t->host, nullptr);
  // The host heard each answer, then of the cancellation.
  std::vector<NEWS_ITEM> items;
  news.list_items(host->manager, NEWS_ALL, items);
  news_store = nullptr;
  std::vector<std::vector<int32_t>> told;  // type, invited club, answer
  for (const NEWS_ITEM& item : items)
    told.push_back({item.type_id, item.type_id == 10 ? item.get_parameter(1) : -1,
                    item.type_id == 10 ? item.get_parameter(4) : -1});
  std::sort(told.begin(), told.end());
  const std::vector<std::vector<int32_t>> expected = {
      {10, club(WALES, 1)->id, 3}, {10, club(WALES, 2)->id, 3}, {10, club(WALES, 3)->id, 4}, {11, -1, -1}};
  EXPECT_EQ(told, expected);
}

// A computer host invites another club of its nation in place of one that declined (a drawn
// one, so some draws find none; the host itself may be drawn, and the completion then keeps one
// place for it); the new invitation is decided at the next daily step.
TEST_F(FriendlyTest, AComputerHostInvitesAReplacementForADecline) {
  CLUB* host = club(WALES, 0);
  host->reputation = 2000;
  club(WALES, 3)->reputation = 9000;
  int replaced = 0;
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    FRIENDLY_TOURNAMENT* t = four_team_cup(host, club(HOLLAND, 1), club(HOLLAND, 2), club(WALES, 3), day(20, 0));
    f->send_invitations(t);
    utils_seed_random(seed);
    f->process_day(current_date, 1);
    EXPECT_NE(t->clubs[3], club(WALES, 3));
    if (t->clubs[3]) {
      ++replaced;
      EXPECT_EQ(t->clubs[3]->nation, host->nation);
      EXPECT_EQ(t->answers[3], PLACE_INVITED);
    }
    EXPECT_EQ(f->open_invitations, std::vector<FRIENDLY_TOURNAMENT*>{t});
    f->cancel_tournament(t, 0);
  }
  EXPECT_GT(replaced, 0);
}

// A Friendly League is a round robin of its four clubs over three days, with its own points and
// tie-breaks.
TEST_F(FriendlyTest, AFriendlyLeagueIsARoundRobinOverThreeDays) {
  CLUB* clubs[FRIENDLY_PLACES] = {club(WALES, 0), club(WALES, 1), club(WALES, 2), club(WALES, 3)};
  FRIENDLY_TOURNAMENT* t = f->create_entry(clubs[0], FRIENDLY_LEAGUE, day(20, 0), 3, 4, 0, 0, 4, clubs, "Friendly League");
  for (int p = 1; p < 4; ++p) t->answers[p] = PLACE_ACCEPTED;
  f->create_tournament(t, 1, nullptr);
  auto* league = dynamic_cast<MINI_LEAGUE*>(t->competition);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->win_points, 3);
  EXPECT_EQ(league->draw_points, 1);
  EXPECT_EQ(std::vector<int>(std::begin(league->tie_breaks), std::end(league->tie_breaks)),
            (std::vector<int>{4, 1, 2, 3}));
  for (CLUB* c : clubs) {
    const auto fixtures = fixtures_of(c, day(19, 0), day(23, 0));
    ASSERT_EQ(fixtures.size(), 3u);
    for (size_t i = 0; i < fixtures.size(); ++i) EXPECT_EQ(fixture_date(fixtures[i]), day(20 + static_cast<int>(i), 0));
  }
}

TEST_F(FriendlyTest, AClubInvitedTwiceKeepsOnePlace) {
  FRIENDLY_TOURNAMENT* t = four_team_cup(club(WALES, 0), club(WALES, 1), club(WALES, 1), club(WALES, 2), day(20, 0));
  f->create_tournament(t, 1, nullptr);
  EXPECT_EQ(t->competition, nullptr);
  EXPECT_EQ(std::count(std::begin(t->clubs), std::end(t->clubs), club(WALES, 1)), 1);
  // The place filled again, the tournament is created.
  for (int p = 1; p < FRIENDLY_PLACES; ++p)
    if (!t->clubs[p]) {
      t->clubs[p] = club(WALES, 3);
      t->answers[p] = PLACE_INVITED;
    }
  f->create_tournament(t, 1, nullptr);
  EXPECT_NE(t->competition, nullptr);
}

TEST_F(FriendlyTest, TheCompetitionFollowsItsClubsAndRules) {
  struct CASE {
    const char* name;
    int nations[4];
    bool host_continent;
    int rules_a;
    uint8_t scope;
    bool national_record;
    uint16_t rules;
  };
  const CASE cases[] = {
      {"one nation", {WALES, WALES, WALES, WALES}, true, 0, COMP_SCOPE_NATIONAL, true, 0x1},
      {"mixed nations", {WALES, WALES, HOLLAND, WALES}, true, 0, COMP_SCOPE_INTERNATIONAL, false, 0x1},
      {"a host without a continent", {WALES, HOLLAND, HOLLAND, HOLLAND}, false, 0, COMP_SCOPE_NATIONAL_TEAMS, false, 0x1},
      {"golden goal", {WALES, WALES, WALES, WALES}, true, 0x80, COMP_SCOPE_NATIONAL, true, 0x83},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CONTINENT* continent = db_nations[WALES].continent;
    if (!c.host_continent) db_nations[WALES].continent = nullptr;
    FRIENDLY_TOURNAMENT* t = four_team_cup(club(c.nations[0], 0), club(c.nations[1], 1), club(c.nations[2], 2),
                                           club(c.nations[3], 3), day(20, 0), c.rules_a);
    ASSERT_NE(t, nullptr);
    for (int p = 1; p < 4; ++p) t->answers[p] = PLACE_ACCEPTED;
    f->create_tournament(t, 1, nullptr);
    db_nations[WALES].continent = continent;
    auto* cup = dynamic_cast<MINI_CUP*>(t->competition);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->scope, c.scope);
    EXPECT_EQ(cup->rules, c.rules);
    EXPECT_EQ(cup->comp_record->nation, c.national_record ? &db_nations[WALES] : nullptr);
    EXPECT_STREQ(cup->comp_record->abbreviation, "Fr");
    EXPECT_EQ(comp_table_get(FRIENDLY::first_tournament_id() + t->index), cup);
    EXPECT_TRUE(FRIENDLY::is_friendly_comp(cup->comp_record));
    EXPECT_TRUE(FRIENDLY::date_in_tournament(cup->comp_record, day(26, 0)));
    EXPECT_FALSE(FRIENDLY::date_in_tournament(cup->comp_record, day(27, 0)));
    // Its semi-finals are in the calendar; cancelling takes them out and frees the slot.
    EXPECT_EQ(fixtures_of(club(c.nations[0], 0), day(20, 0), day(20, 0)).size(), 1u);
    f->cancel_tournament(t, 0);
    EXPECT_EQ(t->host, nullptr);
    EXPECT_EQ(comp_table_get(FRIENDLY::first_tournament_id() + t->index), nullptr);
    EXPECT_TRUE(fixtures_of(club(c.nations[0], 0), day(20, 0), day(20, 0)).empty());
  }
}

// Cancelling a created tournament keeps today's match and the matches already played (with
// their results) as ordinary friendlies; the matches still to come go.
TEST_F(FriendlyTest, CancellingKeepsTodaysAndThePlayedMatchesAsFriendlies) {
  struct CASE {
    const char* name;
    DATE cancelled;
    bool played;  // Wales 0's semi-final (on the 20th) was played, 2-1
  };
  for (const CASE& c : {CASE{"on the match day", day(20, 0), false}, CASE{"the day after", day(21, 0), true}}) {
    SCOPED_TRACE(c.name);
    current_date = day(1, 0);
    FRIENDLY_TOURNAMENT* t = created_welsh_cup();
    ASSERT_NE(t->competition, nullptr);
    const auto semi_finals = fixtures_of(club(WALES, 0), day(20, 0), day(20, 0));
    ASSERT_EQ(semi_finals.size(), 1u);
    if (c.played) {
      FIXTURE* played = calendar_->find_fixture(semi_finals[0]);
      ASSERT_NE(played, nullptr);
      played->home_goals = 2;
      played->away_goals = 1;
    }
    current_date = c.cancelled;
    f->cancel_tournament(t, 0);
    const auto kept = fixtures_of(club(WALES, 0), day(20, 0), day(20, 0));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(FRIENDLY::is_self(kept[0].comp));
    EXPECT_EQ(kept[0].stage_index, 255);
    EXPECT_EQ(kept[0].home_goals, c.played ? 2 : FIXTURE_NOT_PLAYED);
    // The other semi-final is kept only on its day.
    const CLUB* other = kept[0].home == club(WALES, 0) ? kept[0].away : kept[0].home;
    for (int k = 1; k < 4; ++k)
      if (club(WALES, k) != other) {
        EXPECT_EQ(fixtures_of(club(WALES, k), day(19, 0), day(23, 0)).size(), c.played ? 0u : 1u);
      }
    for (int k = 0; k < 4; ++k)
      for (const FIXTURE& fixture : fixtures_of(club(WALES, k), day(19, 0), day(23, 0))) calendar_->remove_fixture(fixture);
  }
}

// The status lines the news shows under a proposal or an invitation.
TEST_F(FriendlyTest, TheNewsStatusLines) {
  char text[100];
  FRIENDLY_MATCH* tomorrow = f->add_entry(club(WALES, 1), day(2, 0), club(HOLLAND, 1), true);
  EXPECT_EQ(f->match_news_text(club(WALES, 1), club(HOLLAND, 1), club(HOLLAND, 1), day(2, 0), tomorrow, text, 100), 0);
  EXPECT_STREQ(text, "This match has been cancelled.");
  FRIENDLY_MATCH* open = f->add_entry(club(WALES, 2), day(20, 0), club(HOLLAND, 2), true);
  EXPECT_EQ(f->match_news_text(club(WALES, 2), club(HOLLAND, 2), club(HOLLAND, 2), day(20, 0), open, text, 100), 1);
  add_league_fixture(club(HOLLAND, 2), club(HOLLAND, 3), day(20, 0));
  EXPECT_EQ(f->match_news_text(club(WALES, 2), club(HOLLAND, 2), club(HOLLAND, 2), day(20, 0), open, text, 100), 0);
  EXPECT_NE(std::string(text).find("are unavailable for this match."), std::string::npos) << text;
  // Decided: the calendar tells.
  FRIENDLY_MATCH* decided = f->add_entry(club(WALES, 3), day(27, 0), club(HOLLAND, 0), true);
  f->decide_invitation(decided, 1);
  EXPECT_EQ(f->match_news_text(club(WALES, 3), club(HOLLAND, 0), club(HOLLAND, 0), day(27, 0), nullptr, text, 100), 0);
  EXPECT_STREQ(text, "This match has been arranged.");
  FRIENDLY_TOURNAMENT* t = four_team_cup(club(JAPAN, 0), club(JAPAN, 1), nullptr, nullptr, day(20, 0));
  EXPECT_EQ(f->tournament_news_text(club(JAPAN, 1), t, text, 100), 1);
  f->cancel_tournament(t, 0);
  EXPECT_EQ(f->tournament_news_text(club(JAPAN, 1), t, text, 100), 0);
  EXPECT_STREQ(text, "This competition has been cancelled");
}

// ---- Planning ----

class FriendlyPlanningTest : public FriendlyTest {
 protected:
  // The day before a planning day, with every nation's season 20 days away.
  void prepare(const DATE& date) {
    current_date = date;
    game_start_date = date;
    set_seasons(date.add_days(20), date.add_days(20).add_weeks(40));
    for (int n = 0; n < test::NATIONS; ++n)
      for (int k = 0; k < test::CLUBS_PER_NATION; ++k) club(n, k)->reputation = static_cast<int16_t>(3000 + 500 * k);
    make_friendly();
    utils_seed_random(11);
  }
  // The planning day's daily step.
  void plan_on(const DATE& date) {
    prepare(date);
    f->process_day(date, 1);
  }
  // Every nation a tour destination for the clubs of its continent.
  static void open_for_tours() {
    for (int n = 0; n < test::NATIONS; ++n) {
      db_nations[n].field_134 = 20;
      db_nations[n].field_126 = 1;
      db_nations[n].field_132 = 2;
      db_nations[n].reputation_level = 10;
      db_nations[n].field_117 = 0;
    }
  }
  int tournaments_in_use() {
    int n = 0;
    for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i) n += f->slot(i).host != nullptr;
    return n;
  }
};

TEST_F(FriendlyPlanningTest, NoComputerTournamentIn2001) {
  plan_on(day(24, 5, 2001));
  EXPECT_EQ(tournaments_in_use(), 0);
  EXPECT_FALSE(f->plans.empty());
}

TEST_F(FriendlyPlanningTest, EverythingIsPlannedWithinTheWeeksBeforeTheSeason) {
  // Season 20 days away: D = 13, the window days 3 to 13.
  const DATE planning = day(24, 5, 2002);
  plan_on(planning);
  ASSERT_FALSE(f->plans.empty());
  for (const FRIENDLY_PLAN& p : f->plans) {
    const int32_t d = p.date.days_since(planning);
    EXPECT_GE(d, 3);
    EXPECT_LE(d, 13);
    EXPECT_NE(p.home, p.away);
  }
  for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i) {
    const FRIENDLY_TOURNAMENT& t = f->slot(i);
    if (!t.host) continue;
    EXPECT_GE(t.start.days_since(planning), 3);
    EXPECT_LE(t.start.days_since(planning) + FRIENDLY::match_length(t.type), 13);
  }
  // The plans are offered a week before their dates, as proposals that are then decided.
  run_days_to(planning.add_days(14));
  EXPECT_TRUE(f->plans.empty());
  int friendlies = 0;
  for (int n = 0; n < test::NATIONS; ++n)
    for (int k = 0; k < test::CLUBS_PER_NATION; ++k)
      for (const FIXTURE& fixture : fixtures_of(club(n, k), planning, planning.add_days(14)))
        friendlies += FRIENDLY::is_self(fixture.comp) && fixture.home == club(n, k);
  EXPECT_GT(friendlies, 0);
}

TEST_F(FriendlyPlanningTest, PlanningDaysLongBeforeTheGamesStartArePassedOver) {
  struct CASE {
    int start_after;  // days from the planning day to the game's start
    bool planned;
  };
  for (const CASE& c : {CASE{8 * 7, true}, CASE{8 * 7 + 1, false}}) {
    SCOPED_TRACE(c.start_after);
    const DATE planning = day(24, 5, 2001);
    prepare(planning);
    game_start_date = planning.add_days(static_cast<int16_t>(c.start_after));
    f->process_day(planning, 1);
    EXPECT_EQ(!f->plans.empty(), c.planned);
    EXPECT_EQ(f->last_planning_date == planning, c.planned);
  }
}

// Two clubs either of which names the other among its three rivals never meet in a planned
// friendly, whichever of the three places names him: the pairs a first planning day planned are
// named, each case in one place and one way, and the day planned again from the same draws.
TEST_F(FriendlyPlanningTest, ClubsThatNameEachOtherAsRivalsAreNeverPlannedTogether) {
  const DATE planning = day(24, 5, 2001);
  plan_on(planning);
  const std::vector<FRIENDLY_PLAN> first = f->plans;
  ASSERT_FALSE(first.empty());
  const struct {
    int place;
    bool home_names;
  } cases[] = {{0, true}, {1, false}, {2, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place << (c.home_names ? ", home names" : ", away names"));
    for (const FRIENDLY_PLAN& p : first) {
      CLUB* naming = c.home_names ? p.home : p.away;
      if (!naming->rival_clubs[c.place]) naming->rival_clubs[c.place] = c.home_names ? p.away : p.home;
    }
    plan_on(planning);
    const auto names = [](const CLUB* a, const CLUB* b) {
      return std::find(std::begin(a->rival_clubs), std::end(a->rival_clubs), b) != std::end(a->rival_clubs);
    };
    for (const FRIENDLY_PLAN& p : f->plans)
      EXPECT_FALSE(names(p.home, p.away) || names(p.away, p.home)) << p.home->id << " v " << p.away->id;
    for (int n = 0; n < test::NATIONS; ++n)
      for (int k = 0; k < test::CLUBS_PER_NATION; ++k) std::fill_n(club(n, k)->rival_clubs, 3, nullptr);
  }
}

// A week before its date each plan is proposed, unless one of its clubs has been booked for that
// day since or the club that asked for it has been taken over.
TEST_F(FriendlyPlanningTest, ThePlansAreOfferedAWeekAheadUnlessBookedOrTakenOver) {
  const DATE planning = day(24, 5, 2001);
  plan_on(planning);  // offers (and decides) the plans of a week ahead; earlier ones are passed
  const std::vector<FRIENDLY_PLAN> plans = f->plans;
  std::vector<FRIENDLY_PLAN> later;  // offered on the following days
  for (const FRIENDLY_PLAN& p : plans)
    if (p.date.days_since(planning) > 7) later.push_back(p);
  ASSERT_GE(later.size(), 3u);
  const FRIENDLY_PLAN booked = later[0];
  add_league_fixture(booked.home, booked.away, booked.date);
  CLUB* taken_over = nullptr;
  for (const FRIENDLY_PLAN& p : later)
    if (p.asker != booked.home && p.asker != booked.away) taken_over = p.asker;
  ASSERT_NE(taken_over, nullptr);
  f->club_taken_over(taken_over);
  for (DATE d = planning.add_days(1); !(planning.add_days(14) < d); d = d.add_days(1)) {
    current_date = d;
    f->offer_plans();
  }
  EXPECT_TRUE(f->plans.empty());
  int offered = 0;
  for (const FRIENDLY_PLAN& p : plans) {
    const bool proposed = std::any_of(f->matches.begin(), f->matches.end(), [&](const auto& m) {
      return m->date == p.date && m->home == p.home && m->away == p.away && m->asker == p.asker;
    });
    const bool expected = p.date.days_since(planning) > 7 && !(p.date == booked.date && p.home == booked.home) &&
                          p.asker != taken_over;
    EXPECT_EQ(proposed, expected) << p.home->id << " v " << p.away->id << " on day " << p.date.day;
    offered += proposed;
  }
  EXPECT_GT(offered, 0);
  EXPECT_EQ(f->open_proposals.size(), static_cast<size_t>(offered));
}

// A touring club plays away in one foreign nation, every other day, within its window.
TEST_F(FriendlyPlanningTest, ToursAreProposedAbroadEveryOtherDay) {
  open_for_tours();
  const DATE planning = day(24, 5, 2001);
  prepare(planning);
  f->last_planning_date = planning;
  f->plan_season();
  ASSERT_FALSE(f->matches.empty());
  std::map<const CLUB*, std::vector<const FRIENDLY_MATCH*>> tours;
  for (const auto& m : f->matches) tours[m->asker].push_back(m.get());
  for (const auto& [touring, dates] : tours) {
    SCOPED_TRACE(touring->id);
    EXPECT_GE(touring->reputation, 2000);
    for (const FRIENDLY_MATCH* m : dates) {
      EXPECT_EQ(m->away, touring);
      EXPECT_EQ(m->home->nation, dates[0]->home->nation);
      EXPECT_NE(m->home->nation, touring->nation);
      EXPECT_EQ(m->home->nation->continent, touring->nation->continent);
      EXPECT_EQ(m->date.days_since(dates[0]->date) % 2, 0);
      EXPECT_GE(m->date.days_since(planning), 3);
      EXPECT_LE(m->date.days_since(planning), 13);
    }
  }
  EXPECT_EQ(f->open_proposals.size(), f->matches.size());
}

TEST_F(FriendlyPlanningTest, ToursGoByReputation) {
  for (int n = 0; n < test::NATIONS; ++n) {
    db_nations[n].field_134 = 20;
    db_nations[n].field_126 = 1;
    db_nations[n].field_132 = 2;
    db_nations[n].reputation_level = 10;
    db_nations[n].field_117 = n == HOLLAND ? 1 : 0;
  }
  CLUB* touring = club(ENGLAND, 1);
  for (int draw = 0; draw < 50; ++draw) {
    touring->reputation = 1999;
    EXPECT_EQ(FRIENDLY::tour_destination(touring), nullptr);
    touring->reputation = 2000;
    NATION* n = FRIENDLY::tour_destination(touring);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, touring->nation);
    EXPECT_EQ(n->field_117, 0);
    EXPECT_EQ(n->continent, touring->nation->continent);
  }
}

// ---- International friendlies ----

TEST_F(FriendlyTest, TheInternationalDatesFollowTheCycle) {
  EXPECT_EQ(f->national_dates.size(), 110u);
  EXPECT_TRUE(std::is_sorted(f->national_dates.begin(), f->national_dates.end(),
                             [](const auto& a, const auto& b) { return a.date < b.date; }));
  for (const NATIONAL_FRIENDLY_DATE& d : f->national_dates) {
    EXPECT_EQ(d.date.weekday(), test::copy_of(d.weekday));
    // 2002 is cycle year 0; 2001 (this year) is cycle year 3.
    EXPECT_EQ(test::copy_of(d.date.year), d.cycle_year == 3 ? 2001 : 2002 + d.cycle_year);
  }
}

TEST_F(FriendlyTest, ExcludedNationsNeverMeetInEitherOrder) {
  named_index::IRAN = JAPAN;
  named_index::UNITED_STATES = HOLLAND;
  named_index::IRAQ = WALES;
  make_friendly();
  struct CASE {
    int a, b;
    bool excluded;
  };
  const CASE cases[] = {{JAPAN, HOLLAND, true}, {HOLLAND, JAPAN, true}, {WALES, ENGLAND, true},
                        {ENGLAND, WALES, true}, {JAPAN, ENGLAND, false}, {HOLLAND, ENGLAND, false}};
  for (const CASE& c : cases) EXPECT_EQ(f->nations_excluded(c.a, c.b), c.excluded) << c.a << " " << c.b;
}

// National sides are paired on a date; Africa's sides not in February.
TEST_F(FriendlyTest, NationalSidesArePairedOnTheirDates) {
  for (int n = 0; n < test::NATIONS; ++n) db_nations[n].player_count = 100;
  named_index::AFRICA = db_nations[JAPAN].continent->id;
  make_friendly();
  struct CASE {
    DATE date;
    bool africans;
  };
  const CASE cases[] = {{day(14, 1, 2001), false}, {day(14, 2, 2001), true}};
  for (const CASE& c : cases) {
    NATIONAL_FRIENDLY_DATE record;
    record.date = c.date;
    const NATIONAL_FRIENDLY_DATE* records[] = {&record};
    int pairings = 0;
    for (int seed = 0; seed < 20; ++seed) {
      utils_seed_random(seed);
      for (auto& list : f->nation_opponents) list.clear();
      f->arrange_national_friendlies(records, 1);
      for (int n = 0; n < test::NATIONS; ++n)
        for (const FIXTURE& fixture : fixtures_of(FixtureWorld::national_side(n), c.date, c.date)) {
          ++pairings;
          if (!c.africans) {
            EXPECT_NE(fixture.home->nation->id, JAPAN);
            EXPECT_NE(fixture.away->nation->id, JAPAN);
          }
          calendar_->remove_fixture(fixture);
        }
    }
    EXPECT_GT(pairings, 0);
  }
}

// ---- The working file ----

class FriendlyFileTest : public FriendlyTest {
 protected:
  std::string file() { return world_.folder().file("Friendly.tmp"); }

  void make_busy_state() {
    test::make_busy_friendlies(*f);
    ASSERT_NE(f->slot(0).competition, nullptr);
  }
};

TEST_F(FriendlyFileTest, ABusyStateComesBackAsItWasSaved) {
  make_busy_state();
  f->save_to_disk(1);
  const std::string saved = test::read_file(file());
  ASSERT_FALSE(saved.empty());
  make_friendly();
  EXPECT_TRUE(test::take_message_boxes().empty());
  ASSERT_EQ(f->plans.size(), 2u);
  EXPECT_EQ(f->plans[1].asker, nullptr);
  EXPECT_EQ(f->plan_cursor, 1);
  ASSERT_EQ(f->open_proposals.size(), 1u);
  EXPECT_EQ(f->open_proposals[0]->asker, club(HOLLAND, 3));
  ASSERT_EQ(f->open_invitations.size(), 1u);
  EXPECT_EQ(f->open_invitations[0]->host, club(ENGLAND, 0));
  ASSERT_EQ(f->tours.size(), 1u);
  EXPECT_EQ(f->tours[0]->slots[0].home, club(WALES, 2));
  EXPECT_EQ(f->nation_opponents[WALES], (std::vector<int32_t>{HOLLAND, JAPAN}));
  EXPECT_NE(dynamic_cast<MINI_CUP*>(f->slot(0).competition), nullptr);
  f->register_tournaments();
  EXPECT_EQ(comp_table_get(FRIENDLY::first_tournament_id()), f->slot(0).competition);
  f->save_to_disk(1);
  const std::string again = test::read_file(file());
  EXPECT_EQ(again.size(), saved.size());
  EXPECT_TRUE(again == saved) << "first difference at "
                              << std::mismatch(saved.begin(), saved.end(), again.begin(), again.end()).first - saved.begin();
}

// An open invitation naming a slot that is free is passed over, and the rest of the file read.
TEST_F(FriendlyFileTest, AnInvitationOfAFreeSlotIsPassedOver) {
  make_busy_state();
  f->save_to_disk(1);
  std::string saved = test::read_file(file());
  const size_t slot_one = 8 + 2 + 12 + 20 * 2 + 80;
  saved.replace(slot_one, 4, std::string(4, '\xff'));  // its host: none
  test::write_file(file(), saved);
  make_friendly();
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_TRUE(f->open_invitations.empty());
  EXPECT_EQ(f->slot(1).host, nullptr);
  EXPECT_NE(f->slot(0).competition, nullptr);
  EXPECT_EQ(f->tours.size(), 1u);
}

TEST_F(FriendlyFileTest, AnEmptyGameWritesEmptySections) {
  f->save_to_disk(1);
  const std::string saved = test::read_file(file());
  // Sections 1-5, 127 slots, four empty lists, the day and a count per nation.
  EXPECT_EQ(saved.size(), 8u + 2 + 12 + 80u * 127 + 16 + 2 + 2u * test::NATIONS);
  make_friendly();
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(FriendlyFileTest, ADamagedFileLeavesNoOrphanedCompetition) {
  make_busy_state();
  f->save_to_disk(1);
  const std::string saved = test::read_file(file());
  const size_t lists = 8 + 2 + 12 + 20 * 2 + 80 * 127;
  struct CASE {
    const char* name;
    std::function<std::string(std::string)> damage;
  };
  const CASE cases[] = {
      {"cut in the matches", [=](std::string s) { return s.substr(0, lists + 10); }},
      {"a count beyond the file", [=](std::string s) { return s.replace(lists, 4, std::string("\x40\x42\x0f\x00", 4)); }},
      {"a club id out of range", [=](std::string s) { return s.replace(lists + 4 + 12, 4, std::string("\x00\x00\x01\x00", 4)); }},
      {"a slot byte of 127", [=](std::string s) { return s.replace(lists + 4 + 25 + 4, 1, std::string("\x7f", 1)); }},
      {"more plans than room", [](std::string s) { return s.replace(18, 4, std::string("\x00\x00\x00\x00", 4)); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    test::write_file(file(), c.damage(saved));
    make_friendly();
    EXPECT_FALSE(test::take_message_boxes().empty());
    f->register_tournaments();
    for (int i = 0; i < FRIENDLY::TOURNAMENT_SLOTS; ++i) {
      EXPECT_EQ(f->slot(i).host, nullptr);
      EXPECT_EQ(f->slot(i).competition, nullptr);
    }
    EXPECT_EQ(comp_table_get(FRIENDLY::first_tournament_id()), nullptr);
    EXPECT_TRUE(f->matches.empty());
    EXPECT_TRUE(f->open_proposals.empty());
  }
}

}  // namespace
