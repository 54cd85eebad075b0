// The interest walk's rows on the small world: they follow the club order with each club's nation,
// national side and reputation, a reputation written through club_set_reputation is read again,
// a new club order rebuilds them, the check tells a reputation written past the count, and the
// open needs handed in for a club are kept in its row until forgotten, and the planning clubs'
// places are taken again when the count of state writes moved or the rows were built again.
#include "code/transfers/interest_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/sort_orders.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"

namespace {

using test::SmallWorld;

class InterestWalkTest : public ::testing::Test {
 protected:
  InterestWalkTest() : kept_(db_club_order) {
    for (int i = 0; i < db_club_count; ++i) world_.club(i).reputation = static_cast<int16_t>(1000 + 100 * i);
    db_club_order.clear();
    for (int i = db_club_count - 1; i >= 0; --i) db_club_order.push_back(i);
  }
  ~InterestWalkTest() override { db_club_order = kept_; }

  // Whether the rows hold the club order and each club's record as it stands.
  static void expect_rows_as_records(INTEREST_WALK& walk) {
    const std::vector<INTEREST_WALK_ROW>& rows = walk.rows();
    ASSERT_EQ(rows.size(), db_club_order.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const CLUB& club = db_clubs[db_club_order[i]];
      EXPECT_EQ(rows[i].id, club.id);
      EXPECT_EQ(rows[i].reputation, club.reputation) << club.id;
      EXPECT_EQ(rows[i].nation, club.nation ? club.nation->id : db_nation_count) << club.id;
      EXPECT_EQ(rows[i].national_side, club_is_national_side(&club)) << club.id;
    }
    EXPECT_TRUE(walk.matches_records());
  }

  SmallWorld world_;
  std::vector<int32_t> kept_;
};

TEST_F(InterestWalkTest, RowsFollowTheOrderAndTheRecordsAsTheyAreWritten) {
  INTEREST_WALK walk;
  expect_rows_as_records(walk);
  EXPECT_TRUE(walk.rows().back().id == 0 && walk.rows().front().national_side) << "the national sides come last by id";
  // Reputations written through the count are read again, across the 7,000 mark either way.
  club_set_reputation(world_.club(2), 7100);
  club_set_reputation(world_.club(5), 6900);
  expect_rows_as_records(walk);
  // Another order (a new game) rebuilds the rows.
  std::reverse(db_club_order.begin(), db_club_order.end());
  expect_rows_as_records(walk);
  db_club_order.pop_back();
  expect_rows_as_records(walk);
}

TEST_F(InterestWalkTest, TheCheckTellsAReputationWrittenPastTheCount) {
  INTEREST_WALK walk;
  walk.rows();
  world_.club(4).reputation = 7500;
  EXPECT_FALSE(walk.matches_records());
  club_set_reputation(world_.club(4), 7500);
  walk.rows();
  EXPECT_TRUE(walk.matches_records());
}

// The needs handed in for a club are kept in its row (the first one where the order holds the
// club twice) until forgotten for the club or for every club; a reputation read again keeps them
// and a new club order starts with none kept.
TEST_F(InterestWalkTest, TheNeedsHandedInAreKeptInTheClubsRowUntilForgotten) {
  INTEREST_WALK walk;
  // The places of the rows that keep needs.
  const auto kept = [&walk] {
    std::vector<size_t> places;
    const std::vector<INTEREST_WALK_ROW>& rows = walk.rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].needs_kept) places.push_back(i);
    return places;
  };
  const auto place_of = [](int32_t club) {
    return static_cast<size_t>(std::find(db_club_order.begin(), db_club_order.end(), club) - db_club_order.begin());
  };
  walk.keep_needs(3, KEPT_NEEDS{});  // before the rows are built: nowhere to keep them
  EXPECT_TRUE(kept().empty());
  const KEPT_NEEDS needs{0x5, current_date.add_days(9), 700, 0x3};
  walk.keep_needs(3, needs);
  walk.keep_needs(5, KEPT_NEEDS{});
  walk.keep_needs(-1, needs);
  walk.keep_needs(db_club_count, needs);
  EXPECT_EQ(kept(), (std::vector<size_t>{place_of(5), place_of(3)}));
  const INTEREST_WALK_ROW& row = walk.rows()[place_of(3)];
  EXPECT_EQ(row.needs.mask, needs.mask);
  EXPECT_EQ(row.needs.budget, needs.budget);
  EXPECT_EQ(row.needs.shares, needs.shares);
  EXPECT_EQ(row.needs.until, needs.until);
  walk.forget_needs(3);
  walk.forget_needs(db_club_count);
  EXPECT_EQ(kept(), (std::vector<size_t>{place_of(5)}));
  club_set_reputation(world_.club(5), 7300);
  EXPECT_EQ(kept(), (std::vector<size_t>{place_of(5)})) << "reputations read again keep the needs";
  walk.forget_all_needs();
  EXPECT_TRUE(kept().empty());
  // Club 4 twice in the order: its first row alone keeps needs, so forgetting them leaves none.
  walk.keep_needs(4, needs);
  db_club_order.push_back(4);
  EXPECT_TRUE(kept().empty()) << "a new order keeps nothing";
  walk.keep_needs(4, needs);
  EXPECT_EQ(kept(), (std::vector<size_t>{place_of(4)}));
  walk.forget_needs(4);
  EXPECT_TRUE(kept().empty());
}

// The places of the clubs that plan stay as taken while the count of writes stands (the check tells
// them from the states then), and are taken again when it moves or a new club order rebuilds the
// rows, the count unchanged.
TEST_F(InterestWalkTest, ThePlanningPlacesAreTakenAgainWhenTheWritesMoveOrTheRowsAreRebuilt) {
  INTEREST_WALK walk;
  std::vector<bool> planning(static_cast<size_t>(db_club_count), false);
  const auto plans = [&planning](int32_t id) { return planning[static_cast<size_t>(id)]; };
  const auto places_of = [](std::vector<int32_t> clubs) {
    std::vector<int32_t> places;
    for (size_t n = 0; n < db_club_order.size(); ++n)
      if (std::find(clubs.begin(), clubs.end(), db_club_order[n]) != clubs.end()) places.push_back(static_cast<int32_t>(n));
    return places;
  };
  walk.rows();
  planning[1] = planning[4] = true;
  EXPECT_EQ(walk.planning_places(7, plans), places_of({1, 4}));
  planning[2] = true;
  EXPECT_EQ(walk.planning_places(7, plans), places_of({1, 4})) << "the count stood";
  EXPECT_FALSE(walk.planning_matches(plans));
  EXPECT_EQ(walk.planning_places(8, plans), places_of({1, 2, 4}));
  EXPECT_TRUE(walk.planning_matches(plans));
  std::reverse(db_club_order.begin(), db_club_order.end());
  walk.rows();
  EXPECT_EQ(walk.planning_places(8, plans), places_of({1, 2, 4})) << "the rows were built again";
  EXPECT_TRUE(walk.planning_matches(plans));
}

}  // namespace
