// The season change: the record keepers close a group's season the day before its turn, and the
// clubs of a finished division get new attendances by how they did.
#include "code/game/season_rollover.h"

#include <gtest/gtest.h>

#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/comp/league_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestLeague;

std::vector<int> closed;

class SeasonRolloverTest : public ::testing::Test {
 protected:
  SeasonRolloverTest() {
    test::take_message_boxes();
    closed.clear();
    saved_date_ = current_date;
  }
  ~SeasonRolloverTest() override {
    league_services = LEAGUE_SERVICES{};
    named_index::WALES = -1;
    for (KEY_NATION& entry : key_nation_table) entry = KEY_NATION{};
    current_date = saved_date_;
    test::take_message_boxes();
  }
  CompWorld world;
  DATE saved_date_;
};

TEST_F(SeasonRolloverTest, AGroupTurningOnNewYearsDayClosesItsSeasonOnNewYearsEve) {
  league_services.close_season = [](int group) { closed.push_back(group); };
  for (KEY_NATION& entry : key_nation_table) entry.turn_day = 100;
  key_nation_table[12].turn_day = 0;
  current_date = DATE::from_day_month_year(30, 11, 2001);
  season_rollover();
  EXPECT_EQ(closed, std::vector<int>{});
  current_date = DATE::from_day_month_year(31, 11, 2001);
  season_rollover();
  EXPECT_EQ(closed, std::vector<int>{12});
}

// A division of four clubs whose statistics hold each club's expected and final place.
struct DIVISION {
  TestLeague league;
  DIVISION(int reputation, int32_t above, int32_t below, int first_club, CLUB_COMP* record)
      : league(4, 2, {TIE_GOAL_DIFFERENCE}, record, first_club) {
    league.comp_record->reputation = static_cast<int16_t>(reputation);
    league.comp_above = above;
    league.comp_below = below;
    league.promoted_places = above != -1 ? 1 : 0;
    league.relegated_places = below != -1 ? 1 : 0;
    league.stats = new COMP_STATS(&league);
    for (int place = 1; place <= 4; ++place) {
      CLUB* club = league.table[place - 1].club;
      league.stats->set_final_position(club, static_cast<uint8_t>(place));
      league.stats->set_progress(club, static_cast<uint8_t>(place), static_cast<uint8_t>(place), static_cast<uint8_t>(place))
          ->games = 6;
    }
  }
};

void set_crowd(CLUB* club, int attendance, int minimum, int maximum, int reputation = 100) {
  club->attendance = attendance;
  club->minimum_attendance = minimum;
  club->maximum_attendance = maximum;
  club->reputation = static_cast<int16_t>(reputation);
  club->professional_status = 1;
}

TEST_F(SeasonRolloverTest, PromotedRelegatedAndEveryClubKeepTheirBounds) {
  DIVISION upper(10, -1, 1, 0, CompWorld::comp(0));
  DIVISION lower(5, 0, -1, 4, CompWorld::comp(1));
  comp_table_set(0, &upper.league);
  comp_table_set(1, &lower.league);
  set_crowd(CompWorld::club(4), 1000, 0, 2000);     // promoted: the upper level's floor
  set_crowd(CompWorld::club(3), 20000, 12000, 30000);  // relegated: the lower level's ceiling
  set_crowd(CompWorld::club(6), 100, 0, 100000);   // mid-table of a small division
  update_division_attendance(&upper.league);
  lower.league.comp_record->reputation = 0;
  update_division_attendance(&lower.league);
  EXPECT_EQ(CompWorld::club(4)->attendance, (10 - 4) * 750 + 1000);
  EXPECT_EQ(CompWorld::club(4)->maximum_attendance, 5500);
  EXPECT_EQ(CompWorld::club(3)->attendance, 5 * 2000);
  EXPECT_EQ(CompWorld::club(3)->minimum_attendance, 10000);
  EXPECT_EQ(CompWorld::club(6)->attendance, 500);
  comp_table_set(0, nullptr);
  comp_table_set(1, nullptr);
}

TEST_F(SeasonRolloverTest, AWelshChampionGainsATenthOfAnEnglishOne) {
  std::vector<int> gains;
  for (bool welsh : {false, true}) {
    named_index::WALES = welsh ? 1 : -1;
    CompWorld::comp(0)->nation = &db_nations[welsh ? 1 : 0];
    DIVISION top(10, -1, -1, 0, CompWorld::comp(0));
    set_crowd(CompWorld::club(0), 10000, 0, 1000000);
    update_division_attendance(&top.league);
    gains.push_back(CompWorld::club(0)->attendance - 10000);
  }
  CompWorld::comp(0)->nation = &db_nations[0];
  EXPECT_EQ(gains[0], (10 + 1) * 100);
  EXPECT_EQ(gains[1], gains[0] / 10);
}

// The turns a loaded game replays between two Evenings, each as the day's turn does it: the last
// day's turn counts, a day before the first does not, a group whose nation's leagues do not run
// never moves, a two-year step skips the year it lands on, a day after the year's end never comes.
TEST(GroupTurnReplayTest, MovesTheRulesAsTheTurnDaysBetweenTheEveningsDo) {
  NATION idle{};
  struct CASE {
    const char* what;
    int16_t turn_day;
    uint8_t step;
    bool runs;
    DATE first, last;
    int16_t start_year;  // from 2001
  };
  const DATE made = DATE::from_day_of_year(0, 2001);
  const CASE cases[] = {
      {"before the first turn", 170, 1, true, made, DATE::from_day_of_year(169, 2002), 2001},
      {"on the evening of the turn", 170, 1, true, made, DATE::from_day_of_year(170, 2002), 2002},
      {"three turns on", 170, 1, true, made, DATE::from_day_of_year(200, 2004), 2004},
      {"turn before the first day", 9, 1, true, DATE::from_day_of_year(10, 2002), DATE::from_day_of_year(20, 2002), 2001},
      {"leagues not running", 170, 1, false, made, DATE::from_day_of_year(200, 2004), 2001},
      {"two-year step", 205, 2, true, made, DATE::from_day_of_year(300, 2004), 2005},
      {"two-year step, year it landed on", 205, 2, true, made, DATE::from_day_of_year(300, 2003), 2003},
      {"last day of a leap year only", 365, 1, true, made, DATE::from_day_of_year(10, 2005), 2002},
  };
  for (const CASE& c : cases) {
    KEY_NATION entry;
    entry.nation = c.runs ? nullptr : &idle;
    entry.turn_day = c.turn_day;
    entry.creator_byte = c.step;
    entry.start_rule = {10, 7, 2001, 5};
    entry.end_rule = {24, 4, 2002, 5};
    replay_group_turns(entry, c.first, c.last);
    EXPECT_EQ(entry.start_rule.year, c.start_year) << c.what;
    EXPECT_EQ(entry.end_rule.year - entry.start_rule.year, 1) << c.what;
    EXPECT_EQ(entry.season_start, DATE::from_day_month_year(10, 7, c.start_year, 5)) << c.what;
  }
}

}  // namespace
