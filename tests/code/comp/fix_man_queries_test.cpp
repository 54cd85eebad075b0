// The calendar's queries: one day's list, date ranges, scans from a position across years, the
// next fixture, a competition's and a ground's days, and moving a club's fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "code/comp/comp_categories.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture_record.h"
#include "code/database/db_tables.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;
using test::make_fixture;

CLUB* club(int nation, int k = 0) { return FixtureWorld::club(nation, k); }
DATE date(int day, int month, int year) { return DATE::from_day_month_year(day, month, year); }

FIXTURE english(int a, int b, int day, int month, int year) {
  return make_fixture(test::ENGLAND, club(test::ENGLAND, a), club(test::ENGLAND, b), day, month, year,
                      FIXTURE_TYPE_LEAGUE);
}

FIX_POSITION at(int day, int month, int year, int slot) {
  const DATE d = date(day, month, year);
  return FIX_POSITION{d.year, d.day, static_cast<int8_t>(slot)};
}

std::vector<int16_t> days_of(const BYTE_LIST& list) {
  std::vector<int16_t> days;
  for (BYTE_LIST_NODE* node = list.head; node; node = node->next)
    days.push_back(reinterpret_cast<const FIXTURE*>(node->data)->day);
  return days;
}

class FixQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixtureWorld::set_date(1, 6, 2001);
    test::take_message_boxes();
  }
  void store(const FIXTURE& fixture) { ASSERT_EQ(calendar.store_fixture(fixture), 1); }

  FixtureWorld world;
  FIX_MAN calendar{2001, nullptr, true};
};

TEST_F(FixQueriesTest, ListFixturesFiltersOneDaysList) {
  FIXTURE first = english(0, 1, 4, 7, 2001);
  first.round_index = 3;
  FIXTURE second = english(2, 3, 4, 7, 2001);
  second.round_index = 4;
  second.stage_index = 0;
  store(first);
  store(second);
  store(make_fixture(test::HOLLAND, club(test::HOLLAND, 0), club(test::HOLLAND, 1), 4, 7, 2001, 2));
  const FIXTURE& f = first;
  struct CASE {
    int comp, round, stage, count;
  } const cases[] = {{test::ENGLAND, FIX_ANY, FIX_ANY_STAGE, 2}, {test::ENGLAND, 3, FIX_ANY_STAGE, 1},
                     {test::ENGLAND, FIX_ANY, -1, 1},            {test::ENGLAND, FIX_ANY, 0, 1},
                     {FIX_ANY, FIX_ANY, FIX_ANY_STAGE, 3},       {test::WALES, FIX_ANY, FIX_ANY_STAGE, 0}};
  for (const CASE& c : cases) {
    BYTE_LIST out;
    EXPECT_EQ(calendar.list_fixtures(2001, f.day, f.time_slot, c.comp, c.round, c.stage, &out), c.count)
        << c.comp << " " << c.round << " " << c.stage;
    EXPECT_EQ(out.count, c.count);
  }
}

TEST_F(FixQueriesTest, CollectFixturesNeedsAClubOrACompetitionAndReachesAcrossYears) {
  store(english(0, 1, 29, 11, 2001));
  store(english(2, 0, 2, 0, 2002));
  FIXTURE reserves = english(0, 3, 30, 11, 2001);
  reserves.home_first_team = 0;
  store(reserves);
  store(make_fixture(test::WORLD_CUP, FixtureWorld::national_side(test::ENGLAND),
                     FixtureWorld::national_side(test::WALES), 31, 11, 2001, 6));
  const DATE first = date(1, 11, 2001);
  const DATE last = date(31, 0, 2002);
  EXPECT_EQ(calendar.collect_fixtures(first, last, FIX_ANY, nullptr, FIX_ANY, FIX_ANY_STAGE, FIX_ANY), 0);
  BYTE_LIST out;
  EXPECT_EQ(calendar.collect_fixtures(first, last, club(test::ENGLAND, 0)->id, &out, FIX_ANY, FIX_ANY_STAGE, FIX_ANY), 3);
  EXPECT_EQ(days_of(out), (std::vector<int16_t>{date(29, 11, 2001).day, date(30, 11, 2001).day, date(2, 0, 2002).day}))
      << "in date order";
  EXPECT_EQ(calendar.collect_fixtures(first, last, club(test::ENGLAND, 0)->id, nullptr, FIX_ANY, FIX_ANY_STAGE, 1), 2);
  EXPECT_EQ(calendar.collect_fixtures(first, last, club(test::ENGLAND, 0)->id, nullptr, FIX_ANY, FIX_ANY_STAGE, 0), 1);
  EXPECT_EQ(calendar.collect_fixtures(first, last, FixtureWorld::national_side(test::WALES)->id, nullptr, FIX_ANY,
                                      FIX_ANY_STAGE, FIX_ANY),
            1);
  EXPECT_EQ(calendar.collect_fixtures(first, last, FIX_ANY, nullptr, test::ENGLAND, FIX_ANY_STAGE, FIX_ANY), 3);
}

// Clubs asked about together: each is near a fixture exactly when collect_fixtures counts one for
// it between the dates, whichever categories its fixtures lie in (its nation's league, the
// neighbour's, a continental cup, a friendly, a national side's), across the year's end, and
// whatever else is asked with it (the same club twice, no club, an id past the table).
TEST_F(FixQueriesTest, ClubsWithFixturesAreThoseCollectFixturesCounts) {
  const DATE first = date(30, 11, 2001);
  const DATE last = date(3, 0, 2002);
  store(english(0, 1, 30, 11, 2001));                                                                   // the first day
  store(english(2, 3, 4, 0, 2002));                                                                     // the day after
  store(make_fixture(test::WALES, club(test::WALES, 0), club(test::WALES, 1), 3, 0, 2002, 2));          // the last day
  store(make_fixture(test::HOLLAND, club(test::HOLLAND, 0), club(test::HOLLAND, 1), 29, 11, 2001, 2));  // the day before
  store(make_fixture(test::EUROPEAN_CUP, club(test::HOLLAND, 2), club(test::NORWAY, 0), 1, 0, 2002, 3));
  store(make_fixture(test::FRIENDLY_COMP, club(test::GREECE, 0), club(test::SCOTLAND, 1), 31, 11, 2001, 4));
  store(make_fixture(test::QUALIFIER, FixtureWorld::national_side(test::FRANCE), FixtureWorld::national_side(test::JAPAN),
                     2, 0, 2002, 6));
  std::vector<int32_t> ids = {-1, db_club_count, club(test::ENGLAND, 0)->id, club(test::ENGLAND, 0)->id,
                              FixtureWorld::national_side(test::FRANCE)->id, FixtureWorld::national_side(test::WALES)->id};
  for (int nation = 0; nation < test::NATIONS; ++nation)
    for (int k = 0; k < test::CLUBS_PER_NATION; ++k) ids.push_back(club(nation, k)->id);
  bool near[64];
  calendar.clubs_with_fixtures(first, last, ids.data(), static_cast<int>(ids.size()), near);
  int with_fixtures = 0;
  for (size_t k = 0; k < ids.size(); ++k) {
    const bool counted = calendar.collect_fixtures(first, last, ids[k], nullptr, FIX_ANY, FIX_ANY_STAGE, FIX_ANY) > 0;
    EXPECT_EQ(near[k], counted) << "club " << ids[k] << " at " << k;
    with_fixtures += near[k];
  }
  EXPECT_EQ(with_fixtures, 3 + 1 + 1 + 2 + 2 + 2) << "England's first club (asked three times) and second, France's side, "
                                                 "Wales's two, the cup's and the friendly's";
  for (int32_t alone : {club(test::WALES, 1)->id, club(test::HOLLAND, 0)->id}) {
    calendar.clubs_with_fixtures(first, last, &alone, 1, near);
    EXPECT_EQ(near[0], alone == club(test::WALES, 1)->id) << "club " << alone << " asked alone";
  }
  // Asked three times over in one list, beyond 64 clubs: every place answered as the first time.
  std::vector<int32_t> thrice;
  for (int round = 0; round < 3; ++round) thrice.insert(thrice.end(), ids.begin(), ids.end());
  ASSERT_GT(thrice.size(), 64u);
  const std::unique_ptr<bool[]> many(new bool[thrice.size()]);
  calendar.clubs_with_fixtures(first, last, thrice.data(), static_cast<int>(thrice.size()), many.get());
  calendar.clubs_with_fixtures(first, last, ids.data(), static_cast<int>(ids.size()), near);
  for (size_t k = 0; k < thrice.size(); ++k) EXPECT_EQ(many[k], near[k % ids.size()]) << "place " << k;
}

// The count of lists touched moves with every list handed out to be changed (a fixture stored,
// removed or looked up in place) and stays while the calendar only answers queries.
TEST_F(FixQueriesTest, ListsTouchedMoveWithChangesAndNotWithQueries) {
  const FIXTURE match = english(0, 1, 4, 7, 2001);
  const DATE first = date(1, 7, 2001);
  const DATE last = date(9, 7, 2001);
  uint64_t before = FIX_MAN::lists_touched();
  store(match);
  EXPECT_GT(FIX_MAN::lists_touched(), before) << "stored";
  before = FIX_MAN::lists_touched();
  const int32_t ids[] = {club(test::ENGLAND, 0)->id, club(test::WALES, 0)->id};
  bool near[2];
  calendar.clubs_with_fixtures(first, last, ids, 2, near);
  EXPECT_TRUE(near[0]);
  EXPECT_EQ(calendar.collect_fixtures(first, last, ids[0], nullptr, FIX_ANY, FIX_ANY_STAGE, FIX_ANY), 1);
  EXPECT_EQ(FIX_MAN::lists_touched(), before) << "only asked";
  EXPECT_NE(calendar.find_fixture(match), nullptr);
  EXPECT_GT(FIX_MAN::lists_touched(), before) << "handed out in place";
  before = FIX_MAN::lists_touched();
  EXPECT_EQ(calendar.remove_fixture(match), 1);
  EXPECT_GT(FIX_MAN::lists_touched(), before) << "removed";
}

// National sides asked about in one batch: the sides listed as playing between two dates are,
// for every side the calendar searches as a national side, those that collect_fixtures counts a
// fixture for, squad by squad; a club is not searched as one.
TEST_F(FixQueriesTest, NationalSidesPlayingAreThoseCollectFixturesCounts) {
  using test::FixtureWorld;
  auto national = [](int nation) { return FixtureWorld::national_side(nation); };
  const DATE first = date(3, 6, 2001);
  const DATE last = date(5, 6, 2001);
  // First teams at the world cup on the first day; a qualifier on the last day whose away side
  // sends its other squad; a national side's friendly with a club; qualifiers the day before and
  // the day after; a club match.
  store(make_fixture(test::WORLD_CUP, national(test::ENGLAND), national(test::WALES), 3, 6, 2001, 6));
  FIXTURE qualifier = make_fixture(test::QUALIFIER, national(test::HOLLAND), national(test::JAPAN), 5, 6, 2001, 6);
  qualifier.away_first_team = 0;
  store(qualifier);
  store(make_fixture(test::FRIENDLY_COMP, national(test::GREECE), club(test::NORWAY), 4, 6, 2001, 6));
  store(make_fixture(test::QUALIFIER, national(test::NORWAY), national(test::FRANCE), 2, 6, 2001, 6));
  store(make_fixture(test::QUALIFIER, national(test::NORTHERN_IRELAND), national(test::FRANCE), 6, 6, 2001, 6));
  store(english(0, 1, 4, 6, 2001));
  auto listed_sides = [&](const char* after) {
    const std::vector<FIX_MAN::SIDE_PLAYING>& playing = calendar.national_sides_playing(first, last);
    int listed_count = 0;
    for (int32_t id = 0; id < db_club_count; ++id)
      for (int side : {0, 1}) {
        if (!calendar.searched_as_national(id)) continue;
        const bool listed = std::find(playing.begin(), playing.end(), FIX_MAN::SIDE_PLAYING{id, side}) != playing.end();
        const bool counted = calendar.collect_fixtures(first, last, id, nullptr, FIX_ANY, FIX_ANY_STAGE, side) > 0;
        EXPECT_EQ(listed, counted) << after << ": club " << id << " side " << side;
        listed_count += listed;
      }
    return listed_count;
  };
  EXPECT_EQ(listed_sides("stored"), 5) << "England, Wales, Holland and Greece's first teams, Japan's other squad";
  // The answer is kept until the national lists change: a fixture stored, one changed in place
  // through find_fixture or a day's list, one removed.
  const FIXTURE extra = make_fixture(test::QUALIFIER, national(test::NORWAY), national(test::FRANCE), 4, 6, 2001, 6);
  store(extra);
  EXPECT_EQ(listed_sides("a qualifier stored"), 7);
  calendar.find_fixture(qualifier)->away_first_team = 1;
  EXPECT_EQ(listed_sides("Japan's first team sent through find_fixture"), 7);
  BYTE_LIST* list = calendar.day_list(date(4, 6, 2001), extra.time_slot, comp_fixture_slot_category(nullptr, &extra));
  ASSERT_NE(list, nullptr);
  for (BYTE_LIST_NODE* node = list->head; node; node = node->next) {
    auto& f = *reinterpret_cast<FIXTURE*>(node->data);
    if (f.home_id == extra.home_id) f.home_first_team = 0;
  }
  EXPECT_EQ(listed_sides("Norway's other squad sent through the day's list"), 7);
  FIXTURE changed = extra;
  changed.home_first_team = 0;
  ASSERT_EQ(calendar.remove_fixture(changed), 1);
  EXPECT_EQ(listed_sides("the qualifier removed"), 5);
  EXPECT_EQ(calendar.national_sides_playing(first.subtract_days(1), first.subtract_days(1)).size(), 2u)
      << "the day before's: Norway and France";
  EXPECT_TRUE(calendar.searched_as_national(national(test::FRANCE)->id));
  EXPECT_FALSE(calendar.searched_as_national(club(test::ENGLAND)->id));
  EXPECT_FALSE(calendar.searched_as_national(-1));
}

TEST_F(FixQueriesTest, FirstMatchAfterTheSeasonIsFoundNextYearButNotTwoYearsOn) {
  const int32_t wales = club(test::WALES, 0)->id;
  auto welsh = [&](int day, int month, int year) {
    return make_fixture(test::WALES, club(test::WALES, 0), club(test::WALES, 1), day, month, year, 2);
  };
  store(welsh(19, 4, 2001));
  store(welsh(11, 7, 2002));
  FIX_POSITION position = at(1, 5, 2001, 0);
  BYTE_LIST out;
  EXPECT_EQ(calendar.club_fixtures(&position, 1, FIX_ANY, FIX_ANY, FIX_ANY, wales, FIX_ANY, FIX_LIMIT_FIRST, &out,
                                   FIX_PLAYED_OR_NOT, FIX_ANY_STAGE, FIX_ANY, 0),
            1);
  EXPECT_EQ(position.year, 2002);
  EXPECT_EQ(position.day, date(11, 7, 2002).day);
  EXPECT_EQ(position.slot, 1);
  calendar.remove_fixture(welsh(11, 7, 2002));
  store(welsh(10, 7, 2003));
  position = at(1, 5, 2001, 0);
  EXPECT_EQ(calendar.club_fixtures(&position, 1, FIX_ANY, FIX_ANY, FIX_ANY, wales, FIX_ANY, FIX_LIMIT_FIRST, &out,
                                   FIX_PLAYED_OR_NOT, FIX_ANY_STAGE, FIX_ANY, 0),
            0);
  EXPECT_EQ(position.year, 2002) << "the end of the range";
  // Without the limit the scan reaches four years on.
  position = at(1, 5, 2001, 0);
  EXPECT_EQ(calendar.club_fixtures(&position, 1, FIX_ANY, FIX_ANY, FIX_ANY, wales, FIX_ANY, FIX_LIMIT_NONE, &out,
                                   FIX_PLAYED_OR_NOT, FIX_ANY_STAGE, FIX_ANY, 0),
            1);
}

TEST_F(FixQueriesTest, ClubFixturesLimitsAndFilters) {
  const int32_t home = club(test::ENGLAND, 0)->id;
  const int32_t away = club(test::ENGLAND, 1)->id;
  FIXTURE played = english(0, 1, 4, 7, 2001);
  played.home_goals = 1;
  played.away_goals = 0;
  played.round_index = 1;
  FIXTURE postponed = english(0, 2, 4, 7, 2001);
  postponed.home_goals = FIXTURE_POSTPONED;
  postponed.time_slot = 2;
  FIXTURE later = english(1, 0, 11, 7, 2001);
  later.round_index = 2;
  FIXTURE last = english(0, 3, 18, 7, 2001);
  last.round_index = 3;
  for (const FIXTURE& f : {played, postponed, later, last}) store(f);
  struct CASE {
    const char* what;
    int limit, first_round, last_round, club_b, played, keep_postponed, direction;
    FIX_POSITION from;
    int count;
    int16_t end_day;  // -1: not checked
  } const cases[] = {
      {"first day with a match", FIX_LIMIT_FIRST_DAY, FIX_ANY, FIX_ANY, FIX_ANY, 2, 1, 1, at(1, 7, 2001, 0), 2,
       date(4, 7, 2001).day},
      {"postponed left out", FIX_LIMIT_FIRST_DAY, FIX_ANY, FIX_ANY, FIX_ANY, 2, 0, 1, at(1, 7, 2001, 0), 1,
       date(4, 7, 2001).day},
      {"the first two", 2, FIX_ANY, FIX_ANY, FIX_ANY, 2, 0, 1, at(1, 7, 2001, 0), 2, date(11, 7, 2001).day},
      {"unplayed only", FIX_LIMIT_NONE, FIX_ANY, FIX_ANY, FIX_ANY, 0, 0, 1, at(1, 7, 2001, 0), 2, -1},
      {"played only", FIX_LIMIT_NONE, FIX_ANY, FIX_ANY, FIX_ANY, 1, 0, 1, at(1, 7, 2001, 0), 1, -1},
      {"rounds 2 to 3", FIX_LIMIT_NONE, 2, 3, FIX_ANY, 2, 0, 1, at(1, 7, 2001, 0), 2, -1},
      {"round 2 exactly", FIX_LIMIT_NONE, 2, FIX_ANY, FIX_ANY, 2, 0, 1, at(1, 7, 2001, 0), 1, -1},
      {"against one club", FIX_LIMIT_NONE, FIX_ANY, FIX_ANY, away, 2, 0, 1, at(1, 7, 2001, 0), 2, -1},
      {"backward from the position's slot", FIX_LIMIT_FIRST, FIX_ANY, FIX_ANY, FIX_ANY, 2, 1, 0, at(11, 7, 2001, 1),
       1, date(11, 7, 2001).day},
      {"backward from before it", FIX_LIMIT_FIRST, FIX_ANY, FIX_ANY, FIX_ANY, 2, 1, 0, at(11, 7, 2001, 0), 1,
       date(4, 7, 2001).day},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    FIX_POSITION position = c.from;
    BYTE_LIST out;
    EXPECT_EQ(calendar.club_fixtures(&position, c.direction, FIX_ANY, c.first_round, c.last_round, home, c.club_b,
                                     c.limit, &out, c.played, FIX_ANY_STAGE, 1, c.keep_postponed),
              c.count);
    EXPECT_EQ(out.count, c.count);
    if (c.end_day >= 0) {
      EXPECT_EQ(position.day, c.end_day);
    }
  }
}

TEST_F(FixQueriesTest, FindNextFixtureBackwardFromNewYearsDayMorningGoesOnInTheOldYear) {
  FIXTURE old_year = english(0, 1, 31, 11, 2001);
  old_year.time_slot = 2;
  store(old_year);
  FIX_POSITION position = at(1, 0, 2002, 0);
  FIXTURE* found = calendar.find_next_fixture(&position, 0, test::ENGLAND, FIX_ANY, club(test::ENGLAND, 1)->id, FIX_ANY);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(fixture_same(*found, old_year));
  EXPECT_EQ(position.year, 2001);
  EXPECT_EQ(position.day, 364);
  EXPECT_EQ(position.slot, 2);
  // Forward, five years in all: 2005 is reached from 2001, 2006 is not.
  FIX_POSITION from = at(1, 0, 2001, 0);
  store(english(2, 3, 6, 0, 2006));
  EXPECT_EQ(calendar.find_next_fixture(&from, 1, test::ENGLAND, FIX_ANY, club(test::ENGLAND, 2)->id, FIX_ANY), nullptr);
  store(english(2, 3, 6, 0, 2005));
  from = at(1, 0, 2001, 0);
  EXPECT_NE(calendar.find_next_fixture(&from, 1, test::ENGLAND, FIX_ANY, club(test::ENGLAND, 2)->id, FIX_ANY), nullptr);
  EXPECT_EQ(from.year, 2005);
  EXPECT_EQ(calendar.find_next_fixture(&from, 1, test::ENGLAND, 7, FIX_ANY, FIX_ANY), nullptr) << "no round 7";
}

TEST_F(FixQueriesTest, CompetitionAndStadiumOnADate) {
  FIXTURE evening = english(0, 1, 8, 7, 2001);  // Wednesday
  ASSERT_EQ(evening.time_slot, 2);
  store(evening);
  const DATE day = date(8, 7, 2001);
  EXPECT_TRUE(calendar.comp_plays_on(&day, test::ENGLAND));
  EXPECT_FALSE(calendar.comp_plays_on(&day, test::WALES));
  EXPECT_FALSE(calendar.comp_plays_on(&day, -1));
  EXPECT_FALSE(calendar.comp_plays_on(nullptr, test::ENGLAND));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  const STADIUM* ground = evening.stadium;
  EXPECT_TRUE(calendar.stadium_in_use(ground, day.day, 2001, FIX_ANY));
  EXPECT_TRUE(calendar.stadium_in_use(ground, day.day, 2001, 2));
  EXPECT_FALSE(calendar.stadium_in_use(ground, day.day, 2001, 1));
  EXPECT_FALSE(calendar.stadium_in_use(club(test::ENGLAND, 1)->stadium, day.day, 2001, FIX_ANY));
}

TEST_F(FixQueriesTest, MoveClubFixturesRedatesTheUnplayedOnesAroundTheDate) {
  const FIXTURE before = english(0, 1, 7, 7, 2001);
  FIXTURE played = english(2, 0, 8, 7, 2001);
  played.home_goals = 0;
  played.away_goals = 0;
  const FIXTURE reserves = [] {
    FIXTURE f = english(0, 3, 9, 7, 2001);
    f.home_first_team = 0;
    return f;
  }();
  const FIXTURE later = english(0, 2, 10, 7, 2001);
  for (const FIXTURE& f : {before, played, reserves, later}) store(f);
  const DATE day = date(8, 7, 2001);
  calendar.move_club_fixtures(club(test::ENGLAND, 0), day);
  EXPECT_EQ(calendar.find_fixture(before), nullptr);
  EXPECT_NE(calendar.find_fixture(played), nullptr);
  EXPECT_NE(calendar.find_fixture(reserves), nullptr);
  EXPECT_NE(calendar.find_fixture(later), nullptr);
  EXPECT_EQ(calendar.collect_fixtures(date(1, 0, 2001), date(31, 11, 2001), club(test::ENGLAND, 0)->id, nullptr,
                                      FIX_ANY, FIX_ANY_STAGE, 1),
            3);
  EXPECT_EQ(calendar.queued_news_count(), 1);
}

}  // namespace
