// Reserve matches and accompanying internationals: which first-team fixtures are mirrored and when,
// which reserve fixtures a club can no longer field, the 'B' or Under-21 international before a
// senior one, and the reserve-result news.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture_services.h"
#include "code/comp/reserve_comp.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/byte_list.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;
using test::make_fixture;

constexpr int PLAYERS = 30;
constexpr int NO_FIXTURE = -1;

CLUB* club(int nation, int k) { return FixtureWorld::club(nation, k); }
DATE date(int day, int month, int year) { return DATE::from_day_month_year(day, month, year); }

// Every reserve is injured.
bool reserves_injured(const STAFF* person, int*, int*) { return !(person->squad_flags & SQUAD_FIRST_TEAM); }

// Marks the first n players of the club as reserves (available to the reserve side).
void set_reserves(CLUB* c, int n) {
  for (int i = 0; i < PLAYERS; ++i)
    FixtureWorld::player(c, i)->squad_flags = i < n ? SQUAD_RESERVES : SQUAD_FIRST_TEAM;
}

class ReserveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_services_ = fixture_services;
    saved_game_services_ = game_services;
    test::take_message_boxes();
    // Each nation's league holds its clubs, so its fixtures are club-division fixtures.
    for (int n = 0; n < test::NATIONS; ++n)
      for (int k = 0; k < test::CLUBS_PER_NATION; ++k) world_.object(n)->clubs.push_back(club(n, k));
    for (int n = 0; n < test::NATIONS; ++n)
      for (int k = 0; k < test::CLUBS_PER_NATION; ++k) set_reserves(club(n, k), 11);
    FixtureWorld::set_date(1, 6, 2001);
    fresh_calendar(2001);
  }
  void TearDown() override {
    fixture_calendar = nullptr;
    calendar_.reset();
    fixture_services = saved_services_;
    game_services = saved_game_services_;
  }

  // A new, empty calendar of the year in place of the test's one.
  void fresh_calendar(int year) {
    fixture_calendar = nullptr;
    calendar_.reset();
    std::remove(world_.folder().file("fixtures_" + std::to_string(year) + ".tmp").c_str());
    calendar_ = std::make_unique<FIX_MAN>(year, nullptr, true);
    fixture_calendar = calendar_.get();
  }

  // The stored fixtures of the competition on the date.
  std::vector<FIXTURE> on(const DATE& day, int comp) {
    BYTE_LIST list;
    calendar_->collect_fixtures(day, day, FIX_ANY, &list, comp, FIX_ANY_STAGE, FIX_ANY);
    std::vector<FIXTURE> out;
    for (BYTE_LIST_NODE* node = list.head; node; node = node->next)
      out.push_back(*reinterpret_cast<const FIXTURE*>(node->data));
    return out;
  }

  FixtureWorld world_{PLAYERS};
  std::unique_ptr<FIX_MAN> calendar_;
  FIXTURE_SERVICES saved_services_;
  GAME_SERVICES saved_game_services_;
};

TEST_F(ReserveTest, FirstTeamFixturesAreMirroredTwoDaysApartWithTheSidesExchanged) {
  struct CASE {
    const char* what;
    DATE first_team;
    int16_t stage_code;
    int16_t round_code;
    int reserve_day;  // day of the month in the same month, or NO_FIXTURE
  } const cases[] = {
      {"Saturday", date(4, 7, 2001), 0, 0, 2},
      {"Friday", date(3, 7, 2001), 0, 0, 5},
      {"play-off stage", date(4, 7, 2001), 160, 0, NO_FIXTURE},
      {"play-off group", date(4, 7, 2001), 1049, 0, NO_FIXTURE},
      {"a round of its own", date(4, 7, 2001), 0, 10, NO_FIXTURE},
      {"26 December", date(26, 11, 2001), 0, 0, NO_FIXTURE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_calendar(2001);
    FIXTURE first = make_fixture(test::ENGLAND, club(test::ENGLAND, 0), club(test::ENGLAND, 1),
                                 c.first_team.day_of_month(), c.first_team.month(), 2001, FIXTURE_TYPE_LEAGUE);
    first.stage_code = c.stage_code;
    first.round_code = c.round_code;
    ASSERT_EQ(calendar_->store_fixture(first), 1);
    reserve_schedule_fixtures(c.first_team);
    const int before = c.first_team.weekday() == 4 ? 2 : -2;
    const std::vector<FIXTURE> made = on(c.first_team.add_days(static_cast<int16_t>(before)), test::RESERVE_COMP);
    if (c.reserve_day == NO_FIXTURE) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_EQ(made.size(), 1u);
    const FIXTURE& q = made[0];
    EXPECT_EQ(fixture_date(q), date(c.reserve_day, 7, 2001));
    EXPECT_EQ(q.home, club(test::ENGLAND, 1)) << "home and away exchanged";
    EXPECT_EQ(q.away, club(test::ENGLAND, 0));
    EXPECT_EQ(q.home_first_team, 0);
    EXPECT_EQ(q.away_first_team, 0);
    EXPECT_EQ(q.type, FIXTURE_TYPE_FRIENDLY);
    EXPECT_EQ(q.time_slot, first.time_slot);
    EXPECT_EQ(q.stadium, club(test::ENGLAND, 1)->stadium);
  }
}

TEST_F(ReserveTest, TheReserveGroundIsTheSecondGroundWhenFreeElseTheHomeGroundElseNone) {
  CLUB* home = club(test::ENGLAND, 1);  // the reserve fixture's home club
  STADIUM* second = club(test::WALES, 3)->stadium;
  home->second_stadium = second;
  struct CASE {
    const char* what;
    bool second_busy, home_busy;
    const STADIUM* venue;  // null: no reserve fixture
  } const cases[] = {
      {"second ground free", false, false, second},
      {"second ground in use", true, false, home->stadium},
      {"both in use", true, true, nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_calendar(2001);
    // Matches at the grounds on the Thursday, in the Morning.
    FIXTURE busy = make_fixture(test::WALES, club(test::WALES, 3), club(test::WALES, 2), 2, 7, 2001,
                                FIXTURE_TYPE_LEAGUE);
    busy.time_slot = 0;
    if (c.second_busy) calendar_->store_fixture(busy);
    busy.home = home;
    busy.home_id = home->id;
    busy.stadium = home->stadium;
    busy.stadium_id = home->stadium->id;
    busy.comp_id = test::FRIENDLY_COMP;
    busy.comp = FixtureWorld::comp(test::FRIENDLY_COMP);
    if (c.home_busy) calendar_->store_fixture(busy);
    calendar_->store_fixture(make_fixture(test::ENGLAND, club(test::ENGLAND, 0), home, 4, 7, 2001,
                                          FIXTURE_TYPE_LEAGUE));
    reserve_schedule_fixtures(date(4, 7, 2001));
    const std::vector<FIXTURE> made = on(date(2, 7, 2001), test::RESERVE_COMP);
    if (!c.venue) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].stadium, c.venue);
  }
  home->second_stadium = nullptr;
}

TEST_F(ReserveTest, AClubFieldsAReserveSideWithElevenAvailableOrRoomInItsSquad) {
  CLUB* home = club(test::ENGLAND, 0);  // run by human manager 0
  CLUB* away = club(test::ENGLAND, 1);
  struct CASE {
    const char* what;
    int available;   // players of the away club free of the first team
    int squad;       // players in the away club's squad
    bool injured;    // the away club's reserves are all injured
    bool viable;
  } const cases[] = {
      {"eleven available", 11, PLAYERS, false, true},
      {"ten available, room for more", 10, PLAYERS, false, true},
      {"ten available, squad of 40", 10, 40, false, false},
      {"eleven available but injured", 11, 40, true, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    set_reserves(away, c.available);
    // Extra squad places filled with people of another club: they take room but do not play.
    for (int i = PLAYERS; i < 50; ++i)
      away->squad[i] = i < c.squad ? FixtureWorld::player(club(test::WALES, 0), i - PLAYERS + 11) : nullptr;
    for (int i = PLAYERS; i < c.squad; ++i) away->squad[i]->club = away;
    game_services.current_injury = c.injured ? reserves_injured : nullptr;
    FIXTURE fixture = make_fixture(test::RESERVE_COMP, home, away, 2, 7, 2001, FIXTURE_TYPE_FRIENDLY);
    EXPECT_EQ(reserve_fixture_viable(fixture, false), c.viable);
    for (int i = PLAYERS; i < c.squad; ++i) away->squad[i]->club = club(test::WALES, 0);
  }
  for (int i = PLAYERS; i < 50; ++i) away->squad[i] = nullptr;
  // A human manager's club needs eleven available however much room it has.
  set_reserves(home, 10);
  EXPECT_FALSE(reserve_fixture_viable(make_fixture(test::RESERVE_COMP, home, away, 2, 7, 2001, 1), false));
}

TEST_F(ReserveTest, AnUnfitSidesFixtureIsCalledOffWhenItsSlotIsGathered) {
  FIXTURE fit = make_fixture(test::RESERVE_COMP, club(test::ENGLAND, 2), club(test::ENGLAND, 3), 2, 7, 2001, 1);
  FIXTURE unfit = make_fixture(test::RESERVE_COMP, club(test::WALES, 0), club(test::WALES, 1), 2, 7, 2001, 1);
  for (FIXTURE* f : {&fit, &unfit}) {
    f->home_first_team = f->away_first_team = 0;
    ASSERT_EQ(calendar_->store_fixture(*f), 1);
  }
  set_reserves(club(test::WALES, 1), 0);
  for (int i = PLAYERS; i < 50; ++i) club(test::WALES, 1)->squad[i] = FixtureWorld::player(club(test::WALES, 1), 0);
  FixtureWorld::set_date(2, 7, 2001);
  match_day_stand_in_observer = [](const FIXTURE& f) { ASSERT_NE(f.home_id, FixtureWorld::club(test::WALES, 0)->id); };
  EXPECT_EQ(match_day_stand_in_play(date(2, 7, 2001), fit.time_slot, 0), 1);
  match_day_stand_in_observer = nullptr;
  for (int i = PLAYERS; i < 50; ++i) club(test::WALES, 1)->squad[i] = nullptr;
  const std::vector<FIXTURE> left = on(date(2, 7, 2001), test::RESERVE_COMP);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].home, club(test::ENGLAND, 2));
}

TEST_F(ReserveTest, TheCalendarSchedulesWednesdaysAndThursdaysOnceADay) {
  static std::vector<DATE> asked;
  asked.clear();
  fixture_services.reserve_schedule_fixtures = [](const DATE& d) { asked.push_back(d); };
  for (int day : {1, 1, 2, 3, 4}) {  // Wednesday twice, Thursday, Friday, Saturday
    FixtureWorld::set_date(day, 7, 2001);
    calendar_->process_day();
  }
  EXPECT_EQ(asked, (std::vector<DATE>{date(4, 7, 2001), date(5, 7, 2001), date(3, 7, 2001)}));
}

// ---- Accompanying internationals ----

class AccompanyingTest : public ReserveTest {
 protected:
  void SetUp() override {
    ReserveTest::SetUp();
    FixtureWorld::set_date(1, 0, 2001);
    for (int n : {test::ENGLAND, test::WALES}) {
      db_nations[n].player_count = 70;
      FixtureWorld::national_side(n)->reputation = 2500;
      // The sides play at their first club's ground.
      for (CLUB* side : {FixtureWorld::national_side(n), &db_clubs[db_main_national_side_id(n) + test::NATIONS]})
        side->stadium = club(n, 0)->stadium;
    }
  }
  FIXTURE senior(int comp, int day, int month, int year) {
    FIXTURE f = make_fixture(comp, FixtureWorld::national_side(test::ENGLAND), FixtureWorld::national_side(test::WALES),
                             day, month, year, FIXTURE_TYPE_FRIENDLY);
    fresh_calendar(year);
    EXPECT_EQ(calendar_->store_fixture(f), 1);
    return f;
  }
};

TEST_F(AccompanyingTest, BInEvenYearsUpTo20JuneElseUnder21ButNotInTheSummerOfAYearDivisibleBy4) {
  struct CASE {
    const char* what;
    int comp, day, month, year;
    int made;  // the accompanying competition, or NO_FIXTURE
  } const cases[] = {
      {"friendly, 1 May of an even year", test::FRIENDLY_COMP, 1, 4, 2002, test::B_INTERNATIONAL},
      {"friendly, 1 May of an odd year", test::FRIENDLY_COMP, 1, 4, 2001, test::UNDER_21},
      {"friendly, after 20 June of an even year", test::FRIENDLY_COMP, 1, 7, 2002, test::UNDER_21},
      {"qualifier, even year", test::QUALIFIER, 1, 4, 2002, test::UNDER_21},
      {"qualifier, June of 2004", test::QUALIFIER, 9, 5, 2004, NO_FIXTURE},
      {"qualifier, September of 2004", test::QUALIFIER, 8, 8, 2004, test::UNDER_21},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    const FIXTURE f = senior(c.comp, c.day, c.month, c.year);
    arrange_accompanying_international(f);
    const DATE eve = fixture_date(f).subtract_days(1);
    std::vector<FIXTURE> made = on(eve, test::B_INTERNATIONAL);
    for (const FIXTURE& u : on(eve, test::UNDER_21)) made.push_back(u);
    const FIXTURE* stored = calendar_->find_fixture([&] {
      FIXTURE marked = f;
      marked.match_word = made.empty() ? 0 : c.made == test::B_INTERNATIONAL ? 0x100 : 0x200;
      return marked;
    }());
    EXPECT_NE(stored, nullptr) << "the senior fixture carries the accompanying mark";
    if (c.made == NO_FIXTURE) {
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_EQ(made.size(), 1u);
    const FIXTURE& q = made[0];
    EXPECT_EQ(q.comp_id, c.made);
    EXPECT_EQ(q.type, FIXTURE_TYPE_ACCOMPANYING);
    const bool b = c.made == test::B_INTERNATIONAL;
    EXPECT_EQ(q.home, b ? f.home : nation_second_side(f.home->nation));
    EXPECT_EQ(q.away, b ? f.away : nation_second_side(f.away->nation));
    EXPECT_EQ(q.home_first_team, b ? 0 : 1);
  }
}

TEST_F(AccompanyingTest, WithoutAVenueNothingIsMadeAndTheSeniorFixtureLosesItsMark) {
  for (CLUB* side : {nation_second_side(&db_nations[test::ENGLAND]), FixtureWorld::national_side(test::ENGLAND)})
    side->stadium = nullptr;
  const FIXTURE f = senior(test::FRIENDLY_COMP, 1, 4, 2001);
  arrange_accompanying_international(f);
  EXPECT_TRUE(on(fixture_date(f).subtract_days(1), test::UNDER_21).empty());
  EXPECT_NE(calendar_->find_fixture(f), nullptr) << "the stored senior fixture is unmarked";
}

// A senior international added to the calendar is stored before its 'B' international is
// arranged, so the stored senior fixture carries the mark the 'B' squads are picked from.
TEST_F(AccompanyingTest, AddingASeniorFixtureMarksTheStoredOneForItsBInternational) {
  fixture_services.arrange_accompanying_international = arrange_accompanying_international;
  FIXTURE f = make_fixture(test::FRIENDLY_COMP, FixtureWorld::national_side(test::ENGLAND),
                           FixtureWorld::national_side(test::WALES), 1, 4, 2002, FIXTURE_TYPE_FRIENDLY);
  fresh_calendar(2002);
  ASSERT_EQ(calendar_->add_fixture(f, 1), 1);
  ASSERT_EQ(on(fixture_date(f).subtract_days(1), test::B_INTERNATIONAL).size(), 1u);
  const std::vector<FIXTURE> seniors = on(fixture_date(f), test::FRIENDLY_COMP);
  ASSERT_EQ(seniors.size(), 1u);
  EXPECT_EQ(seniors[0].match_word & FIXTURE_B_INTERNATIONAL, FIXTURE_B_INTERNATIONAL);
}

TEST_F(AccompanyingTest, WeakSidesGetNone) {
  FixtureWorld::national_side(test::WALES)->reputation = 2499;
  const FIXTURE f = senior(test::FRIENDLY_COMP, 1, 4, 2002);
  arrange_accompanying_international(f);
  EXPECT_TRUE(on(fixture_date(f).subtract_days(1), test::B_INTERNATIONAL).empty());
  EXPECT_TRUE(on(fixture_date(f).subtract_days(1), test::UNDER_21).empty());
}

// ---- The reserve-result news ----

TEST_F(ReserveTest, AReserveResultIsToldToTheHumanManagerWithTheHigherScoreFirst) {
  reserve_news_register_text();
  NEWS news;
  news_store = &news;
  RESERVE_COMP reserves(FixtureWorld::comp(test::RESERVE_COMP));
  STAFF* manager = club(test::ENGLAND, 0)->manager;
  struct CASE {
    uint8_t home_goals, away_goals;
    bool human_at_home;
    const char* headline;
    const char* text;
  } const cases[] = {
      {1, 3, false, "Club 0 Reserves win", "Club 0 Reserves have beaten Club 1 Reserves 3-1."},
      {2, 0, false, "Club 0 Reserves lose", "Club 0 Reserves have lost 2-0 to Club 1 Reserves."},
      {2, 2, true, "Club 0 Reserves draw", "Club 0 Reserves have drawn 2-2 with Club 1 Reserves at Ground 0."},
  };
  std::snprintf(db_stadiums[0].name, sizeof db_stadiums[0].name, "Ground 0");
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    CLUB* human = club(test::ENGLAND, 0);
    CLUB* other = club(test::ENGLAND, 1);
    FIXTURE f = make_fixture(test::RESERVE_COMP, c.human_at_home ? human : other, c.human_at_home ? other : human, 2,
                             7, 2001, FIXTURE_TYPE_FRIENDLY);
    f.home_first_team = f.away_first_team = 0;
    if (!c.human_at_home) f.stadium_id = -1;
    f.home_goals = c.home_goals;
    f.away_goals = c.away_goals;
    EXPECT_EQ(reserves.process_fixture(&f, nullptr), 1);
    std::vector<NEWS_ITEM> items;
    news.list_items(manager, NEWS_ALL, items);
    ASSERT_FALSE(items.empty());
    const NEWS_ITEM& item = items.front();
    EXPECT_EQ(item.type_id, NEWS_RESERVE_RESULT);
    std::vector<std::string> texts;
    for (int full : {0, 1}) {
      COMP_TEXT text;
      EXPECT_EQ(news_text(&item, manager, &text, full, 0), 1);
      texts.push_back(text.text() ? text.text() : "");
      if (full) {
        ASSERT_EQ(text.links().size(), 2u);
        EXPECT_EQ(text.links()[0].number, 2006) << "a reserve side links to its reserves";
      }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{c.headline, c.text}));
    news.clear_manager(manager);
  }
  // A national side's match is nobody's reserve news; neither is a first team of a main club.
  FIXTURE national = make_fixture(test::RESERVE_COMP, FixtureWorld::national_side(test::ENGLAND),
                                  club(test::ENGLAND, 0), 2, 7, 2001, 1);
  national.home_goals = national.away_goals = 0;
  national.away_first_team = 0;
  reserves.process_fixture(&national, nullptr);
  FIXTURE first_teams = make_fixture(test::RESERVE_COMP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 2, 7, 2001, 1);
  first_teams.home_goals = first_teams.away_goals = 0;
  reserves.process_fixture(&first_teams, nullptr);
  std::vector<NEWS_ITEM> items;
  news.list_items(manager, NEWS_ALL, items);
  EXPECT_TRUE(items.empty());
  news_store = nullptr;
  news_clear_text_builders();
}

}  // namespace
