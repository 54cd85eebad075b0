// The league table: how a result enters it under each match rule, the sort with its tie-break
// codes and head-to-head ranks, the home table, and the working copy.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/database/db_world_records.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/comp/league_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestLeague;

class LeagueTableTest : public ::testing::Test {
 protected:
  LeagueTableTest() { test::take_message_boxes(); }
  ~LeagueTableTest() override { test::take_message_boxes(); }
  CompWorld world;
};

CLUB* club(int c) { return CompWorld::club(c); }

struct RESULT_CASE {
  const char* name;
  uint16_t rules;
  int home, away, home_extra, away_extra, home_pens, away_pens;
  int home_points, away_points;
  int home_won, home_drawn, away_lost;
  uint8_t home_outcome, away_outcome;
  int home_goals_for;
};

TEST_F(LeagueTableTest, AResultEntersTheTableByTheMatchRules) {
  const RESULT_CASE cases[] = {
      {"home win", 0, 2, 1, 255, 255, 255, 255, 3, 0, 1, 0, 1, 0, 0, 2},
      {"draw", 0, 1, 1, 255, 255, 255, 255, 1, 1, 0, 1, 0, 0, 0, 1},
      {"penalties won", 0x1, 1, 1, 255, 255, 5, 4, 1, 0, 0, 1, 1, 4, 0, 1},
      {"shoot-out lost", 0x20, 1, 1, 255, 255, 4, 5, 0, 1, 0, 0, 0, 0, 5, 1},
      {"won after extra time", 0x2, 1, 1, 2, 1, 255, 255, 3, 0, 1, 0, 1, 3, 0, 2},
      {"level shoot-out counts as a draw", 0x1, 1, 1, 255, 255, 3, 3, 1, 1, 0, 1, 0, 0, 0, 1},
  };
  for (const RESULT_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TestLeague league(4);
    league.rule_flags = c.rules;
    FIXTURE f = league.result(club(0), club(1), c.home, c.away);
    f.home_extra_time = static_cast<uint8_t>(c.home_extra);
    f.away_extra_time = static_cast<uint8_t>(c.away_extra);
    f.home_penalties = static_cast<uint8_t>(c.home_pens);
    f.away_penalties = static_cast<uint8_t>(c.away_pens);
    int16_t home_points = -1, away_points = -1;
    league.apply_result(&f, league.table, league.team_count, 1, &home_points, &away_points);
    const LEAGUE_TABLE_ROW& home = *league.find_row(club(0));
    const LEAGUE_TABLE_ROW& away = *league.find_row(club(1));
    EXPECT_EQ(home_points, c.home_points);
    EXPECT_EQ(away_points, c.away_points);
    EXPECT_EQ(home.total.played, 1);
    EXPECT_EQ(away.away.played, 1);
    EXPECT_EQ(home.total.won, c.home_won);
    EXPECT_EQ(home.total.drawn, c.home_drawn);
    EXPECT_EQ(away.total.lost, c.away_lost);
    EXPECT_EQ(home.total.goals_for, c.home_goals_for);
    EXPECT_EQ(f.home_outcome, c.home_outcome);
    EXPECT_EQ(f.away_outcome, c.away_outcome);
  }
}

// Results among clubs 0-3 (A, B, C, D), the codes, the starting order and the expected order.
struct SORT_CASE {
  const char* name;
  std::vector<std::vector<int>> results;  // home, away, home goals, away goals
  std::vector<uint8_t> codes;
  std::vector<int> start;
  std::vector<int> expected;
};

TEST_F(LeagueTableTest, TieBreakCodesOrderClubsLevelOnPoints) {
  // A and B finish on 4 points; A beat B, B has the better goal difference.
  const std::vector<std::vector<int>> a_beat_b = {{0, 1, 1, 0}, {0, 2, 0, 0}, {1, 3, 3, 0}, {1, 2, 1, 1}};
  // A, B and C beat each other in turn and each beat D by a different margin.
  const std::vector<std::vector<int>> circle = {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0},
                                                {0, 3, 1, 0}, {1, 3, 3, 0}, {2, 3, 2, 0}};
  const SORT_CASE cases[] = {
      {"goal difference before head-to-head", a_beat_b, {1, 2, 4}, {0, 1, 2, 3}, {1, 0, 2, 3}},
      {"head-to-head first beats goal difference", a_beat_b, {4, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"three level: only their own games count", circle, {4, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"three level by goal difference", circle, {1, 2, 4}, {0, 1, 2, 3}, {1, 2, 0, 3}},
      {"keep order after goal difference", {{0, 1, 1, 1}}, {1, 6}, {1, 0, 2, 3}, {1, 0, 2, 3}},
      {"no games: club id", {}, {1, 2}, {3, 2, 1, 0}, {0, 1, 2, 3}},
  };
  for (const SORT_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    TestLeague league(4, 2, {});
    for (size_t i = 0; i < c.codes.size() && i < std::size(league.tie_breaks); ++i) league.tie_breaks[i] = c.codes[i];
    for (int row = 0; row < 4; ++row) league.set_table_row(row, club(c.start[static_cast<size_t>(row)]), 0);
    for (const std::vector<int>& r : c.results) league.play(club(r[0]), club(r[1]), r[2], r[3]);
    league.sort_table();
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(league.table[row].club, club(c.expected[static_cast<size_t>(row)])) << "row " << row;
      EXPECT_EQ(league.table[row].position, row);
    }
  }
}

TEST_F(LeagueTableTest, PositionHistoryFollowsTheMainTableOnly) {
  TestLeague league(4);
  league.play(club(3), club(0), 2, 0);
  league.sort_table();
  EXPECT_EQ(league.find_row(club(3))->position_history[0], 0);
  EXPECT_EQ(league.find_row(club(0))->position_history[0], 3);
  // A home table orders by home games and leaves positions and histories alone.
  league.table_selector = 1;
  league.play(club(0), club(1), 5, 0);
  league.sort_table();
  EXPECT_EQ(league.table[0].club, club(0));
  EXPECT_EQ(league.table[0].position, 3);
  EXPECT_EQ(league.find_row(club(0))->position_history[1], 0);
}

TEST_F(LeagueTableTest, ACopyOwnsItsTableButNotTheStatistics) {
  TestLeague league(4, 2, {TIE_HEAD_TO_HEAD, TIE_GOAL_DIFFERENCE});
  league.stats = new COMP_STATS(&league);
  league.play(club(0), club(1), 1, 0);
  LEAGUE* copy = LEAGUE::copy(league);
  ASSERT_NE(copy->table, nullptr);
  EXPECT_NE(copy->table, league.table);
  EXPECT_EQ(copy->stats, league.stats);
  FIXTURE f = league.result(club(2), club(3), 4, 0);
  copy->apply_result(&f, copy->table, copy->team_count, 0, nullptr, nullptr);
  EXPECT_EQ(copy->find_row(club(2))->total.points, 3);
  EXPECT_EQ(league.find_row(club(2))->total.points, 0);
  EXPECT_EQ(copy->find_row(club(0))->head_to_head[0].won, 1);
  delete copy;  // must leave the source's statistics and table alone
  EXPECT_EQ(league.stats->owner, &league);
  EXPECT_EQ(league.find_row(club(0))->total.points, 3);
}

TEST_F(LeagueTableTest, AResultClinchesTheTitleOnlyWhenNobodyCanCatchUp) {
  // A club division of 24 match days: 13 clubs, two meetings.
  TestLeague league(13);
  comp_table_set(league.comp_id(), &league);
  for (int row = 0; row < 13; ++row) {
    club(row)->division = league.comp_record;
    league.set_row(row, 30 - row, 22);
  }
  league.set_row(0, 40, 23);
  league.set_row(1, 34, 23);
  const FIXTURE win = league.result(club(0), club(5), 1, 0);
  // Winning the last game but one: 43 points, the runner-up can reach 37 at most.
  EXPECT_TRUE(league.result_clinches_title(club(0), &win));
  league.set_row(1, 38, 22);  // two games left: 44 within reach
  EXPECT_FALSE(league.result_clinches_title(club(0), &win));
  comp_table_set(league.comp_id(), nullptr);
}

}  // namespace
