// Every match date of a competition from its calendars, and the first day of its season.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "code/comp/comp_queries.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestComp;
using test::cup_round;
using test::league_day;

// (stage, match day, day, year, stage code, round code) of each date.
using DATE_ROW = std::tuple<int, int, int, int, int, int>;

std::vector<DATE_ROW> dates_of(COMP* comp) {
  int32_t count = -1;
  COMP_MATCH_DATE* dates = comp_match_dates(comp, &count);
  std::vector<DATE_ROW> rows;
  for (int32_t i = 0; i < count; ++i) {
    const COMP_MATCH_DATE d = dates[i];  // a packed record: its fields are read by value
    EXPECT_EQ(int32_t{d.comp_id}, comp->comp_id());
    rows.emplace_back(int{d.stage_index}, int{d.match_day}, int{d.day}, int{d.year}, int{d.stage_code},
                      int{d.round_code});
  }
  std::free(dates);
  return rows;
}

CUP_MATCH_SLOT slot(int8_t weekday, int8_t time_slot, int8_t kind) { return {0, weekday, time_slot, kind}; }

class CompDatesTest : public ::testing::Test {
 protected:
  CompWorld world;
};

TEST_F(CompDatesTest, LeagueDaysCupRoundsLegsAndMovedMatches) {
  TestComp league(CompWorld::comp(0), COMP_KIND_LEAGUE);
  league.season = 2001;
  SCHEDULE_DAY saturday = league_day(222);  // Saturday 11 August 2001
  saturday.slots[0] = slot(6, -1, 0);        // a television pick: no date of its own
  saturday.slots[1] = slot(6, -1, 3);        // moved to the Sunday
  saturday.slots[2] = slot(-1, 1, 3);        // same day, same slot: nothing new
  saturday.slots[3] = slot(-1, 2, 3);        // same day, the Evening
  saturday.slots[5] = slot(0, -1, 3);        // after the end of the list
  league.days = {league_day(4, 1), saturday};
  TestComp* cup = league.add_stage(COMP_KIND_CUP, 0);
  CUP_ROUND two_legs = cup_round(300, 120, 2, 14);
  CUP_ROUND with_slots = cup_round(331, 150);
  with_slots.rules[0] = CUP_RULE_MATCH_SLOTS;
  with_slots.slots[0] = slot(6, -1, 3);  // 28 November 2001 is a Wednesday: the Sunday before
  cup->cup_rounds = {cup_round(250, 30), two_legs, with_slots};
  std::vector<DATE_ROW> expected = {
      {-1, 1, 222, 2001, 0, 0},  {-1, 1, 222, 2001, 0, 0}, {-1, 1, 223, 2001, 0, 0}, {0, 0, 250, 2001, 0, 30},
      {0, 1, 300, 2001, 0, 123}, {0, 1, 314, 2001, 0, 124}, {0, 2, 328, 2001, 0, 150}, {0, 2, 331, 2001, 0, 150},
      {-1, 0, 4, 2002, 0, 0},
  };
  EXPECT_EQ(dates_of(&league), expected);
}

TEST_F(CompDatesTest, ADayOfSeveralStagesIsOrderedByTheirNames) {
  TestComp main(CompWorld::comp(2), COMP_KIND_LEAGUE);
  main.season = 2001;
  TestComp* group_a = main.add_stage(COMP_KIND_LEAGUE, 1055);  // "Group A"
  TestComp* group_1 = main.add_stage(COMP_KIND_LEAGUE, 1000);  // "Group 1"
  group_a->days = {league_day(100), league_day(90)};
  group_1->days = {league_day(100)};
  std::vector<DATE_ROW> expected = {{0, 1, 90, 2001, 1055, 0}, {1, 0, 100, 2001, 1000, 0}, {0, 0, 100, 2001, 1055, 0}};
  EXPECT_EQ(dates_of(&main), expected);
}

TEST_F(CompDatesTest, AtMostAThousandDatesAndNoneWithoutACalendar) {
  TestComp league(CompWorld::comp(0), COMP_KIND_LEAGUE);
  league.season = 2001;
  EXPECT_TRUE(dates_of(&league).empty());
  int32_t count = 5;
  EXPECT_EQ(comp_match_dates(&league, &count), nullptr);
  EXPECT_EQ(count, 0);
  for (int i = 0; i < 1100; ++i) league.days.push_back(league_day(static_cast<int16_t>(i % 365), static_cast<int16_t>(i / 365)));
  EXPECT_EQ(dates_of(&league).size(), 1000u);
}

TEST_F(CompDatesTest, TheSeasonStartsOnTheFirstRowOfTheMainCalendar) {
  TestComp league(CompWorld::comp(0), COMP_KIND_LEAGUE);
  league.season = 2001;
  DATE none = comp_season_start_date(&league);
  EXPECT_EQ(none, DATE());
  league.days = {league_day(3, 1), league_day(200)};
  DATE start = comp_season_start_date(&league);
  EXPECT_EQ(start.day, 3);
  EXPECT_EQ(start.year, 2002);
  TestComp cup(CompWorld::comp(1), COMP_KIND_CUP);
  cup.season = 2001;
  cup.cup_rounds = {cup_round(45, 10)};
  cup.cup_rounds[0].match_year_offset = 1;
  start = comp_season_start_date(&cup);
  EXPECT_EQ(start.day, 45);
  EXPECT_EQ(start.year, 2002);
}

}  // namespace
