// Placing fixtures: time slots, the preferred day, closed dates, clashes and who gives way,
// re-dating, the move limit, the club dates, the legs queue and what a stored fixture sets off.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/comp/fixture_dates.h"
#include "code/comp/fixture_record.h"
#include "code/comp/fixture_services.h"
#include "code/database/db_tables.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;
using test::make_fixture;

CLUB* club(int nation, int k = 0) { return FixtureWorld::club(nation, k); }

FIXTURE league(int nation, int a, int b, int day, int month, int year) {
  return make_fixture(nation, club(nation, a), club(nation, b), day, month, year, FIXTURE_TYPE_LEAGUE);
}

FIXTURE friendly(CLUB* home, CLUB* away, int day, int month, int year) {
  return make_fixture(test::FRIENDLY_COMP, home, away, day, month, year, FIXTURE_TYPE_FRIENDLY);
}

DATE date(int day, int month, int year) { return DATE::from_day_month_year(day, month, year); }

int year_count(FIX_MAN& calendar, int comp) {
  return calendar.collect_fixtures(date(1, 0, 2001), date(31, 11, 2001), FIX_ANY, nullptr, comp, FIX_ANY_STAGE, FIX_ANY);
}

// What the stand-in entries were asked.
struct CALLS {
  std::vector<int32_t> renumbered;  // round index, home, away
  COMP* cup = nullptr;
  std::vector<int32_t> travellers;
  DATE travel_date;
  int accompanying = 0;
  int told = 0;
  bool squads_suit = true;
};
CALLS calls;

class FixDatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls = CALLS{};
    saved_ = fixture_services;
    FixtureWorld::set_date(1, 6, 2001);  // Friday 1 June 2001
    test::take_message_boxes();
  }
  void TearDown() override { fixture_services = saved_; }

  // Fixtures of the competition on the date.
  int on(const DATE& day, int comp) {
    return cal().collect_fixtures(day, day, FIX_ANY, nullptr, comp, FIX_ANY_STAGE, FIX_ANY);
  }
  // First-team fixtures of the club on the date.
  int club_on(const DATE& day, const CLUB* c) {
    return cal().collect_fixtures(day, day, c->id, nullptr, FIX_ANY, FIX_ANY_STAGE, 1);
  }

  // A new, empty calendar in place of the test's one (its year file removed first).
  void fresh_calendar() {
    calendar_.reset();
    std::remove(world.folder().file("fixtures_2001.tmp").c_str());
    calendar_ = std::make_unique<FIX_MAN>(2001, nullptr, true);
  }
  FIX_MAN& cal() { return *calendar_; }

  FixtureWorld world;
  std::unique_ptr<FIX_MAN> calendar_ = std::make_unique<FIX_MAN>(2001, nullptr, true);
  FIXTURE_SERVICES saved_;
};

TEST(FixtureTimeSlot, AfternoonOnTheWeekendButOnlySundayInFourNations) {
  test::FixtureWorld world;
  struct CASE {
    int comp;
    int weekday;
    uint8_t slot;
  } const cases[] = {{test::ENGLAND, 5, 1}, {test::ENGLAND, 6, 1}, {test::ENGLAND, 2, 2}, {test::HOLLAND, 5, 2},
                     {test::HOLLAND, 6, 1}, {test::FRANCE, 5, 2},  {test::JAPAN, 4, 2},   {-1, 5, 1}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.comp);
    EXPECT_EQ(fixture_time_slot(c.comp < 0 ? nullptr : FixtureWorld::comp(c.comp), c.weekday), c.slot);
  }
}

TEST_F(FixDatesTest, PreferredSundayIsTakenUnlessTheOtherSidePlaysThen) {
  club(test::ENGLAND, 0)->field_114 = 6;
  for (bool reserves_on_sunday : {false, true}) {
    SCOPED_TRACE(reserves_on_sunday);
    FIXTURE reserves = make_fixture(test::RESERVE_COMP, club(test::ENGLAND, 0), club(test::ENGLAND, 2), 5, 7, 2001,
                                    FIXTURE_TYPE_FRIENDLY);
    reserves.home_first_team = reserves.away_first_team = 0;
    if (reserves_on_sunday) cal().store_fixture(reserves);
    FIXTURE fixture = league(test::ENGLAND, 0, 1, 4, 7, 2001);  // Saturday
    ASSERT_EQ(cal().add_fixture(fixture, 1), 1);
    EXPECT_EQ(fixture_date(fixture), reserves_on_sunday ? date(4, 7, 2001) : date(5, 7, 2001));
    EXPECT_EQ(fixture.time_slot, 1);
    EXPECT_TRUE(fixture.match_word & FIXTURE_KEEP_DATE);
    EXPECT_NE(cal().find_fixture(fixture), nullptr);
    cal().remove_fixture(fixture);
  }
}

TEST_F(FixDatesTest, ClosedDatesOfNationsAndClubs) {
  struct CASE {
    const char* what;
    FIXTURE fixture;
    int level;
  } const cases[] = {
      {"Christmas", make_fixture(test::ENGLISH_CUP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 25, 11, 2001, 4), 19},
      {"Christmas in Japan", league(test::JAPAN, 0, 1, 25, 11, 2001), 0},
      {"Sunday in Northern Ireland", league(test::NORTHERN_IRELAND, 0, 1, 5, 7, 2001), 19},
      {"Saturday in Northern Ireland", league(test::NORTHERN_IRELAND, 0, 1, 4, 7, 2001), 0},
      {"Greek Easter", league(test::GREECE, 0, 1, 15, 3, 2002), 19},
      {"Greece after Easter", league(test::GREECE, 0, 1, 20, 3, 2002), 0},
      {"Norway's day", friendly(club(test::ENGLAND, 0), club(test::NORWAY, 0), 17, 4, 2002), 19},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    BYTE_LIST clashes;
    EXPECT_EQ(cal().find_clashes(c.fixture, 0, &clashes), c.level);
    EXPECT_EQ(clashes.count, 0);
  }
}

// Each way a stored fixture meets a new one, among stored fixtures of other clubs, grounds and
// nations in the same day lists, which meet it in none.
TEST_F(FixDatesTest, EachStoredFixtureThatMeetsANewOneIsFoundAmongOthers) {
  CLUB* england = FixtureWorld::national_side(test::ENGLAND);
  const FIXTURE english_league = league(test::ENGLAND, 0, 1, 4, 7, 2001);  // Saturday 4 August
  const FIXTURE european_tie = make_fixture(test::EUROPEAN_CUP, club(test::ENGLAND, 0), club(test::HOLLAND, 0), 4, 7,
                                            2001, 4);
  const FIXTURE international =
      make_fixture(test::QUALIFIER, england, FixtureWorld::national_side(test::WALES), 4, 7, 2001, 6);
  FIXTURE reserves = make_fixture(test::RESERVE_COMP, club(test::ENGLAND, 0), club(test::ENGLAND, 2), 4, 7, 2001,
                                  FIXTURE_TYPE_FRIENDLY);
  reserves.home_first_team = reserves.away_first_team = 0;
  FIXTURE at_the_ground = league(test::ENGLAND, 2, 3, 4, 7, 2001);
  at_the_ground.stadium = english_league.stadium;
  at_the_ground.stadium_id = english_league.stadium_id;
  struct CASE {
    const char* what;
    FIXTURE fixture;
    FIXTURE stored;
    int16_t reputation;  // the English first club's
    int level;
  } const cases[] = {
      {"his club the day before", english_league, league(test::ENGLAND, 1, 2, 3, 7, 2001), 1000, FIXTURE_TYPE_LEAGUE},
      {"his club's reserve side that day", english_league, reserves, 1000, CLASH_DOUBLE_BOOKED},
      {"other clubs at his ground that day", english_league, at_the_ground, 1000, CLASH_DOUBLE_BOOKED},
      {"his nation's side the day after", english_league,
       make_fixture(test::QUALIFIER, england, FixtureWorld::national_side(test::NORWAY), 5, 7, 2001, 6), 6000, 6},
      {"the home club's nation's side the day after", european_tie,
       make_fixture(test::QUALIFIER, england, FixtureWorld::national_side(test::NORWAY), 5, 7, 2001, 6), 6000, 6},
      {"the visitors' nation's side the day before", european_tie,
       make_fixture(test::QUALIFIER, FixtureWorld::national_side(test::NORWAY), FixtureWorld::national_side(test::HOLLAND),
                    3, 7, 2001, 6),
       6000, 6},
      {"a star club of the side's nation the day after", international, league(test::ENGLAND, 0, 1, 5, 7, 2001), 6000,
       FIXTURE_TYPE_LEAGUE},
      {"nobody of its own", english_league, league(test::JAPAN, 0, 1, 4, 7, 2001), 6000, CLASH_NONE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_calendar();
    club(test::ENGLAND, 0)->reputation = c.reputation;
    for (int day = 3; day <= 5; ++day) {
      FIXTURE other = league(test::JAPAN, 2, 3, day, 7, 2001);
      other.comp = c.stored.comp;  // in the stored fixture's lists
      other.comp_id = c.stored.comp_id;
      other.time_slot = c.stored.time_slot;
      ASSERT_EQ(cal().store_fixture(other), 1);
    }
    ASSERT_EQ(cal().store_fixture(c.stored), 1);
    BYTE_LIST clashes;
    EXPECT_EQ(cal().find_clashes(c.fixture, 0, &clashes), c.level);
    ASSERT_EQ(clashes.count, c.level == CLASH_NONE ? 0 : 1);
    if (clashes.count) {
      EXPECT_EQ(std::memcmp(clashes.head->data, &c.stored, sizeof c.stored), 0) << "the stored one";
    }
  }
  club(test::ENGLAND, 0)->reputation = 1000;
}

TEST_F(FixDatesTest, CupTieOnChristmasDayIsRedatedWithinItsWindow) {
  FIXTURE tie = make_fixture(test::ENGLISH_CUP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 25, 11, 2001, 4);
  ASSERT_EQ(cal().add_fixture(tie, 1), 1);
  const DATE placed = fixture_date(tie);
  // The window runs from three days after to two weeks after; its first Wednesday probe gives the
  // nearest Wednesday, Boxing Day.
  EXPECT_EQ(placed, date(26, 11, 2001));
  EXPECT_EQ(tie.time_slot, 2);
  EXPECT_NE(cal().find_fixture(tie), nullptr);
}

TEST_F(FixDatesTest, UnplayedFixtureDatedTodayIsRedatedFirst) {
  FIXTURE today = league(test::ENGLAND, 0, 1, 1, 5, 2001);
  ASSERT_EQ(cal().add_fixture(today, 1), 1);
  EXPECT_TRUE(current_date < fixture_date(today));
}

TEST_F(FixDatesTest, FriendlyOnALeagueDayIsTheOneThatMoves) {
  FIXTURE match = league(test::ENGLAND, 0, 1, 4, 7, 2001);
  ASSERT_EQ(cal().add_fixture(match, 1), 1);
  FIXTURE visit = friendly(club(test::ENGLAND, 0), club(test::WALES, 0), 4, 7, 2001);
  ASSERT_EQ(cal().add_fixture(visit, 1), 1);
  EXPECT_EQ(on(date(4, 7, 2001), test::ENGLAND), 1);
  EXPECT_EQ(on(date(4, 7, 2001), test::FRIENDLY_COMP), 0);
  EXPECT_EQ(on(date(6, 7, 2001), test::FRIENDLY_COMP), 1);
  // A competition that keeps its friendlies where they are loses them instead.
  world.object(test::FRIENDLY_COMP)->allow_move = 0;
  FIXTURE kept = friendly(club(test::ENGLAND, 0), club(test::WALES, 1), 4, 7, 2001);
  EXPECT_EQ(cal().add_fixture(kept, 1), 0);
  EXPECT_EQ(cal().find_fixture(kept), nullptr);
}

TEST_F(FixDatesTest, LeagueFixturePushesAFriendlyOutOfItsDay) {
  FIXTURE visit = friendly(club(test::ENGLAND, 0), club(test::WALES, 0), 4, 7, 2001);
  ASSERT_EQ(cal().add_fixture(visit, 1), 1);
  FIXTURE match = league(test::ENGLAND, 0, 1, 4, 7, 2001);
  ASSERT_EQ(cal().add_fixture(match, 1), 1);
  EXPECT_EQ(on(date(4, 7, 2001), test::ENGLAND), 1);
  EXPECT_EQ(cal().find_fixture(visit), nullptr);
  EXPECT_EQ(cal().queued_news_count(), 0) << "the friendlies tell of their own cancellations";
}

TEST_F(FixDatesTest, DoubleBookedGroundMovesTheLighterFixture) {
  struct CASE {
    const char* what;
    int comp;
    int16_t home_reputation;
    bool league_moves;
  } const cases[] = {{"heavier competition", test::EUROPEAN_CUP, 1000, true},
                     {"same weight, better home club", test::WALES, 2000, true},
                     {"same weight, lesser home club", test::WALES, 500, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_calendar();
    FIXTURE match = league(test::ENGLAND, 0, 1, 4, 7, 2001);
    ASSERT_EQ(cal().add_fixture(match, 1), 1);
    CLUB* home = club(c.comp == test::WALES ? test::WALES : test::ENGLAND, 2);
    home->reputation = c.home_reputation;
    FIXTURE other = make_fixture(c.comp, home, club(c.comp == test::WALES ? test::WALES : test::ENGLAND, 3), 4, 7,
                                 2001, c.comp == test::WALES ? FIXTURE_TYPE_LEAGUE : 4);
    other.stadium = match.stadium;  // the same ground
    other.stadium_id = match.stadium_id;
    EXPECT_EQ(cal().add_fixture(other, 1), 1);
    const DATE saturday = date(4, 7, 2001);
    const DATE sunday = date(5, 7, 2001);
    EXPECT_EQ(cal().collect_fixtures(saturday, saturday, FIX_ANY, nullptr, test::ENGLAND, FIX_ANY_STAGE, FIX_ANY),
              c.league_moves ? 0 : 1);
    EXPECT_EQ(cal().collect_fixtures(sunday, sunday, FIX_ANY, nullptr, test::ENGLAND, FIX_ANY_STAGE, FIX_ANY),
              c.league_moves ? 1 : 0);
    EXPECT_EQ(cal().collect_fixtures(c.league_moves ? saturday : sunday, c.league_moves ? saturday : sunday, FIX_ANY,
                                     nullptr, c.comp, FIX_ANY_STAGE, FIX_ANY),
              1);
    EXPECT_EQ(cal().queued_news_count(), 1);
    home->reputation = 1000;
  }
}

TEST_F(FixDatesTest, PastTheMoveLimitAFriendlyWithoutAFreeDayIsDroppedNotDoubleBooked) {
  for (int day = 4; day <= 31; ++day) cal().store_fixture(league(test::ENGLAND, 0, 1 + day % 3, day, 7, 2001));
  FIXTURE visit = friendly(club(test::ENGLAND, 0), club(test::WALES, 0), 4, 7, 2001);
  EXPECT_EQ(cal().add_fixture(visit, 1), 0);
  for (int day = 4; day <= 31; ++day) EXPECT_EQ(club_on(date(day, 7, 2001), club(test::ENGLAND, 0)), 1) << day;
}

TEST_F(FixDatesTest, PastTheMoveLimitACupTieTakesTheFirstDayWithoutItsClubs) {
  // From Sunday 5 August to 15 September the club plays continental fixtures, which no cup tie
  // displaces, on every day but Thursday 30 August, which the clash test never accepts between
  // two busy days. After ten moves the tie takes that day rather than a busy one.
  const DATE first = date(5, 7, 2001);
  const DATE free_day = date(30, 7, 2001);
  for (DATE day = first; !(date(15, 8, 2001) < day); day = day.add_days(1))
    if (day != free_day)
      cal().store_fixture(make_fixture(test::EUROPEAN_CUP, club(test::ENGLAND, 0), club(test::HOLLAND, day.day % 4),
                                          day.day_of_month(), day.month(), 2001, 8));
  FIXTURE tie = make_fixture(test::ENGLISH_CUP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 5, 7, 2001, 4);
  ASSERT_EQ(cal().add_fixture(tie, 1), 1);
  EXPECT_EQ(fixture_date(tie), free_day);
  EXPECT_EQ(tie.time_slot, 2);
  EXPECT_EQ(club_on(free_day, club(test::ENGLAND, 0)), 1);
  EXPECT_NE(cal().find_fixture(tie), nullptr);
}

TEST_F(FixDatesTest, TablelessFixtureThatTakesItsDateIsReportedStored) {
  FIXTURE match = league(test::ENGLAND, 0, 2, 4, 7, 2001);
  cal().store_fixture(match);
  FIXTURE reserve = make_fixture(test::RESERVE_COMP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 4, 7, 2001, 3);
  EXPECT_EQ(cal().add_fixture(reserve, 1), 1);
  EXPECT_NE(cal().find_fixture(reserve), nullptr);
  EXPECT_NE(cal().find_fixture(match), nullptr) << "the fixtures it met stay";
}

TEST_F(FixDatesTest, RedatedFirstLegReachesItsCupInTheNextDailyStep) {
  fixture_services.renumber_legs = [](COMP* cup, int16_t round, int32_t home, int32_t away) {
    calls.cup = cup;
    calls.renumbered.insert(calls.renumbered.end(), {round, home, away});
  };
  FIXTURE leg = make_fixture(test::ENGLISH_CUP, club(test::ENGLAND, 0), club(test::ENGLAND, 1), 8, 7, 2001, 4);
  leg.round_code = 13;
  leg.round_index = 2;
  FIXTURE league_leg = league(test::ENGLAND, 2, 3, 8, 7, 2001);
  league_leg.round_code = 14;
  cal().redate_fixture(leg);
  cal().redate_fixture(league_leg);
  FIXTURE single = leg;
  single.round_code = 10;
  cal().redate_fixture(single);
  EXPECT_EQ(fixture_legs_queue.count, 2);
  cal().process_day();
  EXPECT_EQ(calls.cup, world.object(test::ENGLISH_CUP));
  EXPECT_EQ(calls.renumbered, (std::vector<int32_t>{2, club(test::ENGLAND, 0)->id, club(test::ENGLAND, 1)->id}));
  EXPECT_EQ(fixture_legs_queue.count, 0);
}

TEST_F(FixDatesTest, ClubFirstFixtureYearIs2002WithoutA2001Fixture) {
  CLUB* late = club(test::WALES, 3);
  FIXTURE next_year = league(test::WALES, 3, 2, 2, 2, 2002);
  cal().add_fixture(next_year, 1);
  EXPECT_EQ(club_first_fixture_year(late), 2002);
  EXPECT_EQ(club_last_fixture_year(late), 2002);
  FIXTURE this_year = league(test::WALES, 3, 2, 1, 8, 2001);
  cal().add_fixture(this_year, 1);
  EXPECT_EQ(club_first_fixture_year(late), 2001);
  EXPECT_EQ(club_last_fixture_year(late), 2002);
  EXPECT_EQ(club_first_fixture_year(club(test::WALES, 0)), 2001);
  EXPECT_EQ(club_last_fixture_year(club(test::WALES, 0)), 2001) << "the current year when nothing is recorded";
}

TEST_F(FixDatesTest, ContinentalMatchPushesTheClubsLeagueFixtureADayAway) {
  FIXTURE match = league(test::ENGLAND, 0, 1, 8, 8, 2001);  // Saturday 8 September
  ASSERT_EQ(cal().add_fixture(match, 1), 1);
  FIXTURE tie = make_fixture(test::EUROPEAN_CUP, club(test::ENGLAND, 0), club(test::HOLLAND, 0), 10, 8, 2001, 4);
  ASSERT_EQ(cal().add_fixture(tie, 1), 1);
  EXPECT_EQ(fixture_date(tie), date(10, 8, 2001));
  EXPECT_EQ(on(date(8, 8, 2001), test::ENGLAND), 0);
  EXPECT_EQ(on(date(7, 8, 2001), test::ENGLAND), 1);
  EXPECT_EQ(cal().queued_news_count(), 1);
}

TEST_F(FixDatesTest, StarClubsLeagueFixtureAndTheirNationsInternationalKeepADayApart) {
  struct CASE {
    const char* what;
    int16_t reputation;
    int comp;
    bool international_first;
    bool league_moves;
  } const cases[] = {{"international first", 6000, test::QUALIFIER, true, true},
                     {"international second", 6000, test::QUALIFIER, false, true},
                     {"a lesser club plays on", 1000, test::QUALIFIER, true, false},
                     {"finals matches push no club fixture", 6000, test::WORLD_CUP, false, false}};
  const DATE saturday = date(8, 8, 2001);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_calendar();
    club(test::ENGLAND, 0)->reputation = c.reputation;
    FIXTURE international = make_fixture(c.comp, FixtureWorld::national_side(test::ENGLAND),
                                         FixtureWorld::national_side(test::WALES), 7, 8, 2001, 6);
    FIXTURE match = league(test::ENGLAND, 0, 1, 8, 8, 2001);
    if (c.international_first) cal().add_fixture(international, 1);
    cal().add_fixture(match, 1);
    if (!c.international_first) cal().add_fixture(international, 1);
    EXPECT_EQ(fixture_date(international), date(7, 8, 2001));
    EXPECT_EQ(on(saturday, test::ENGLAND), c.league_moves ? 0 : 1);
    EXPECT_EQ(year_count(cal(), test::ENGLAND), 1);
  }
  club(test::ENGLAND, 0)->reputation = 1000;
}

TEST_F(FixDatesTest, VisitorsToAFarNationAreHandedToTheInjuryManager) {
  db_nations[test::JAPAN].field_126 = 3;
  fixture_services.injury_club_event = [](const DATE& day, int kind, int32_t club_id, NATION* nation) {
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(nation, &db_nations[test::JAPAN]);
    calls.travel_date = day;
    calls.travellers.push_back(club_id);
  };
  FIXTURE visit = friendly(club(test::JAPAN, 0), club(test::ENGLAND, 1), 4, 7, 2001);
  ASSERT_EQ(cal().add_fixture(visit, 1), 1);
  EXPECT_EQ(calls.travellers, std::vector<int32_t>{club(test::ENGLAND, 1)->id});
  EXPECT_EQ(calls.travel_date, date(3, 7, 2001));
}

TEST_F(FixDatesTest, NationalSquadsAreToldOfInternationalsAndAccompanyingOnesArranged) {
  fixture_services.arrange_accompanying_international = [](const FIXTURE&) { ++calls.accompanying; };
  fixture_services.national_squads_fixture_added = [](const FIXTURE&) { ++calls.told; };
  struct CASE {
    const char* what;
    int comp;
    bool national;
    uint16_t match_word;
    int accompanying;
    int told;
  } const cases[] = {{"friendly international", test::FRIENDLY_COMP, true, 0, 1, 1},
                     {"finals match", test::WORLD_CUP, true, 0, 0, 1},
                     {"'B' international", test::B_INTERNATIONAL, true, 0, 0, 1},
                     {"already accompanied", test::FRIENDLY_COMP, true, FIXTURE_UNDER_21_INTERNATIONAL, 0, 1},
                     {"club friendly", test::FRIENDLY_COMP, false, 0, 0, 0}};
  int day = 1;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    calls = CALLS{};
    CLUB* home = c.national ? FixtureWorld::national_side(test::ENGLAND) : club(test::ENGLAND, 0);
    CLUB* away = c.national ? FixtureWorld::national_side(test::NORWAY) : club(test::NORWAY, 0);
    FIXTURE fixture = make_fixture(c.comp, home, away, day, 9, 2001, 5);
    day += 7;
    fixture.match_word = c.match_word;
    ASSERT_EQ(cal().add_fixture(fixture, 1), 1);
    EXPECT_EQ(calls.accompanying, c.accompanying);
    EXPECT_EQ(calls.told, c.told);
  }
}

TEST_F(FixDatesTest, DateTheNationalSquadsCannotReleaseIsLevel21) {
  fixture_services.national_squads_date_suits = [](const FIXTURE&) { return calls.squads_suit; };
  const FIXTURE fixture = league(test::ENGLAND, 0, 1, 4, 7, 2001);
  BYTE_LIST clashes;
  EXPECT_EQ(cal().find_clashes(fixture, 0, &clashes), CLASH_NONE);
  calls.squads_suit = false;
  EXPECT_EQ(cal().find_clashes(fixture, 0, &clashes), CLASH_SQUADS);
}

}  // namespace
