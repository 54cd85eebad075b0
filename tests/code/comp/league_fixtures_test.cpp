// A league's season fixtures: the pairing table, the list draw and the rows each round takes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "code/comp/league.h"
#include "code/comp/league_pairing.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/screens/setup/start_menu.h"
#include "framework/utils.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/comp/league_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestLeague;

class LeagueFixturesTest : public ::testing::Test {
 protected:
  LeagueFixturesTest() {
    test::take_message_boxes();
    utils_seed_random(11);
    game_seed_value = 5;
  }
  ~LeagueFixturesTest() override {
    named_index::EUROPEAN_CHAMPIONS_CUP = -1;
    test::take_message_boxes();
  }
  CompWorld world;
};

TEST_F(LeagueFixturesTest, ThePairingTableIsACompleteRoundRobin) {
  for (int n : {2, 4, 10, 20}) {
    SCOPED_TRACE(n);
    const LEAGUE_PAIRING t = league_pairing_table(n);
    std::set<std::pair<int, int>> pairs;
    for (int r = 1; r < n; ++r) {
      for (int k = 1; k <= n; ++k) {
        const int e = t.at(k, r);
        ASSERT_NE(e, 0) << "list number " << k << " rests in round " << r;
        const int p = e > 0 ? e : -e;
        EXPECT_EQ(t.at(p, r), e > 0 ? -k : k);
        if (k < p) {
          EXPECT_TRUE(pairs.insert({k, p}).second) << k << " meets " << p << " twice";
        }
        // Numbers half the table apart never both play at home.
        if (k <= n / 2) {
          EXPECT_FALSE(e > 0 && t.at(k + n / 2, r) > 0) << k << " and " << k + n / 2 << " in round " << r;
        }
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), n * (n - 1) / 2);
  }
}

TEST_F(LeagueFixturesTest, TwentyClubsPlayThirtyEightRoundsHalfAtHome) {
  TestLeague league(20);
  const std::vector<FIXTURE> fixtures = league_season_fixtures(league);
  ASSERT_EQ(fixtures.size(), 380u);
  std::map<const CLUB*, int> home, away;
  std::map<int, std::set<const CLUB*>> at_home_by_day;
  std::set<int> rows;
  for (const FIXTURE& f : fixtures) {
    ++home[f.home];
    ++away[f.away];
    at_home_by_day[f.round_index].insert(f.home);
    rows.insert(f.round_index);
  }
  EXPECT_EQ(rows.size(), 38u);
  for (int row = 0; row < 20; ++row) {
    const CLUB* club = league.table[row].club;
    EXPECT_EQ(home[club], 19);
    EXPECT_EQ(away[club], 19);
  }
  // List numbers k and k + 10 (rows k - 1 and k + 9 after the draw) are never at home together.
  for (const auto& [day, clubs] : at_home_by_day)
    for (int row = 0; row < 10; ++row)
      EXPECT_FALSE(clubs.count(league.table[row].club) && clubs.count(league.table[row + 10].club)) << "day " << day;
}

TEST_F(LeagueFixturesTest, NineClubsRestInTurn) {
  TestLeague league(9);
  const std::vector<FIXTURE> fixtures = league_season_fixtures(league);
  ASSERT_EQ(fixtures.size(), 72u);
  std::map<int, int> games_by_day;
  std::map<const CLUB*, int> games;
  for (const FIXTURE& f : fixtures) {
    ++games_by_day[f.round_index];
    ++games[f.home];
    ++games[f.away];
  }
  EXPECT_EQ(games_by_day.size(), 18u);
  for (const auto& [day, count] : games_by_day) EXPECT_EQ(count, 4) << "day " << day;
  for (const auto& [club, count] : games) EXPECT_EQ(count, 16);
}

TEST_F(LeagueFixturesTest, GroundSharersAreNeverAtHomeOnOneDay) {
  TestLeague league(20);
  STADIUM ground{};
  CompWorld::club(4)->stadium = &ground;
  CompWorld::club(13)->stadium = &ground;
  const std::vector<FIXTURE> fixtures = league_season_fixtures(league);
  std::map<int, int> sharers_at_home;
  for (const FIXTURE& f : fixtures)
    if (f.home == CompWorld::club(4) || f.home == CompWorld::club(13)) ++sharers_at_home[f.round_index];
  EXPECT_EQ(sharers_at_home.size(), 38u);
  for (const auto& [day, count] : sharers_at_home) EXPECT_EQ(count, 1) << "day " << day;
  CompWorld::club(4)->stadium = CompWorld::club(13)->stadium = nullptr;
}

TEST_F(LeagueFixturesTest, TheSameGameAndSeasonDrawTheSameListOrder) {
  const auto order_of = [](int game_random_seed) {
    utils_seed_random(game_random_seed);
    TestLeague league(20);
    league_season_fixtures(league);
    std::vector<const CLUB*> order;
    for (int row = 0; row < 20; ++row) order.push_back(league.table[row].club);
    return order;
  };
  const std::vector<const CLUB*> first = order_of(1);
  EXPECT_EQ(order_of(99), first);  // the game's sequence does not enter the draw
  game_seed_value = 6;
  EXPECT_NE(order_of(1), first);
}

TEST_F(LeagueFixturesTest, ChampionsCupGroupsPlayTheirRoundsOnTheirOwnRows) {
  named_index::EUROPEAN_CHAMPIONS_CUP = 2;
  TestLeague league(4, 2, {TIE_GOAL_DIFFERENCE}, CompWorld::comp(2));
  std::vector<int> rows;
  uint8_t state = 0;
  for (int row = -1, m = 0; m < 6; ++m) rows.push_back(row = league_next_calendar_row(league, row, &state));
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 4, 5, 3}));
}

TEST_F(LeagueFixturesTest, LongSeasonsTakeEveryRowOnce) {
  TestLeague league(24);
  std::set<int> rows;
  uint8_t state = 0;
  for (int row = -1, m = 0; m < league.match_days; ++m) rows.insert(row = league_next_calendar_row(league, row, &state));
  EXPECT_EQ(static_cast<int>(rows.size()), league.match_days);
}

}  // namespace
