// A new game's real players' totals at each club: with club records kept, each player's
// appearances and goals over all his seasons at a club are handed on once, club by club and player
// by player; with or without them, goals scored without an appearance are dropped from his past.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "code/careers/careers_services.h"
#include "tests/code/careers/stats_world.h"

namespace {

using TOTAL = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // club, player, appearances, goals
std::vector<TOTAL> handed_on;

// The parameter: whether club records are kept.
class ClubTotalsTest : public test::StatsWorld, public ::testing::WithParamInterface<bool> {
 protected:
  ClubTotalsTest() : StatsWorld(sizes()) { handed_on.clear(); }
  ~ClubTotalsTest() override { careers_services_reset(); }
  static test::SmallWorld::Sizes sizes() {
    test::SmallWorld::Sizes s;
    s.staff_history = 5;
    return s;
  }
  void season(int row, STAFF& person, int years_ago, int club, int appearances, int goals) {
    db_staff_history[row] = STAFF_HISTORY{row, &person, static_cast<int16_t>(game_start_date.year - years_ago),
                                          &world_.club(club), 0, static_cast<uint8_t>(appearances),
                                          static_cast<uint8_t>(goals)};
  }
  // Two players' seasons at clubs 0 and 4, the table in no club or player order; his goals of the
  // season without an appearance are the later player's.
  void past_seasons() {
    STAFF& first = player(1, 0);
    STAFF& later = player(2, 0);
    season(0, later, 1, 0, 4, 2);
    season(1, first, 1, 0, 5, 1);
    season(2, first, 2, 4, 7, 0);
    season(3, later, 2, 0, 0, 3);
    season(4, first, 3, 0, 10, 2);
  }
  void import() {
    stats_ = std::make_unique<PLAYER_STATS>();
    stats_->start_new_game(true);
  }
  // His goals over the seasons of his career table.
  int goals_in_table(const STAFF& person) {
    int goals = 0;
    for (const HISTORY_ROW& row : stats_->get_history(&person)) goals += row.stats.goals;
    return goals;
  }
};

TEST_P(ClubTotalsTest, EachPlayersTotalsAtEachClubGoOnceAndGoalsWithoutAnAppearanceAreDropped) {
  const bool kept = GetParam();
  if (kept)
    careers_services.club_record_totals = [](CLUB* club, STAFF* player, int32_t appearances, int32_t goals) {
      handed_on.emplace_back(club->id, player->id, appearances, goals);
    };
  past_seasons();
  import();
  const std::vector<TOTAL> expected = {{0, 1, 15, 3}, {0, 2, 4, 2}, {4, 1, 7, 0}};
  EXPECT_EQ(handed_on, kept ? expected : std::vector<TOTAL>{});
  // Every season gives a row of two scopes: the later player's two goals count twice.
  EXPECT_EQ(goals_in_table(world_.person(2)), 2 * 2);
  EXPECT_EQ(goals_in_table(world_.person(1)), 2 * 3);
}

INSTANTIATE_TEST_SUITE_P(ClubRecords, ClubTotalsTest, ::testing::Bool());

}  // namespace
