// The interest walk's rows on the small world: they follow the club order with each club's nation
// and its compensation side, national side and reputation, a reputation written through
// club_set_reputation is read again, a new club order rebuilds them, the check tells a reputation
// written past the count, and the open needs handed in for a club are kept in its row until
// forgotten, the planning clubs' places are taken again when the count of state writes moved or
// the rows were built again, and the masks and budgets beside those places follow the needs kept,
// forgotten and past their date, and the budgets the reputations read again.
#include "code/transfers/interest_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/sort_orders.h"
#include "code/transfers/manager.h"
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
      EXPECT_EQ(rows[i].compensation_side, TRANSFER_MANAGER::compensation_side(club.nation)) << club.id;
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

// Beside each planning place its row's kept needs' masks (all, and those no prospect's), every
// bit while the row keeps none that hold today: a club keeping needs that do not plan shows no
// mask, forgetting one club's or every club's needs sets every bit, a kept date past sets every
// bit once the places are asked for again, and the check tells the masks from the rows then.
TEST_F(InterestWalkTest, TheMasksBesideThePlanningPlacesFollowTheNeedsKept) {
  constexpr uint64_t EVERY = ~uint64_t{0};
  const DATE today = current_date;
  INTEREST_WALK walk;
  const auto plans = [](int32_t id) { return id == 1 || id == 4 || id == 6; };
  walk.rows();
  // The masks (all, then those no prospect's) by planning club, in the walk's order of 6, 4, 1.
  const auto masks = [&walk](bool adult) {
    std::vector<uint64_t> by_club;
    for (size_t k = 0; k < walk.planning_places().size(); ++k) by_club.push_back(walk.planning_masks(adult)[k]);
    return by_club;
  };
  const auto expect_masks = [&](std::vector<uint64_t> all, std::vector<uint64_t> adult, const char* when) {
    EXPECT_EQ(masks(false), all) << when;
    EXPECT_EQ(masks(true), adult) << when;
    EXPECT_TRUE(walk.planning_masks_match()) << when;
  };
  walk.planning_places(1, plans);
  expect_masks({EVERY, EVERY, EVERY}, {EVERY, EVERY, EVERY}, "nothing kept");
  walk.keep_needs(4, KEPT_NEEDS{0x6, today.add_days(5), 100, 0x0F, 0x2});
  walk.keep_needs(1, KEPT_NEEDS{0x9, today.add_days(2), 100, 0x0F, 0x1});
  walk.keep_needs(2, KEPT_NEEDS{0x30, today.add_days(5), 100, 0x0F, 0x10});
  expect_masks({EVERY, 0x6, 0x9}, {EVERY, 0x2, 0x1}, "kept for 4 and 1, club 2 not planning");
  walk.forget_needs(4);
  expect_masks({EVERY, EVERY, 0x9}, {EVERY, EVERY, 0x1}, "4 forgotten");
  walk.keep_needs(4, KEPT_NEEDS{0x6, today.add_days(5), 100, 0x0F, 0x2});
  walk.planning_places(1, plans);
  expect_masks({EVERY, 0x6, 0x9}, {EVERY, 0x2, 0x1}, "the count stood: the masks stay");
  current_date = today.add_days(3);
  EXPECT_FALSE(walk.planning_masks_match()) << "club 1's date is past";
  walk.planning_places(1, plans);
  expect_masks({EVERY, 0x6, EVERY}, {EVERY, 0x2, EVERY}, "club 1's date past, the places asked for again");
  walk.keep_needs(6, KEPT_NEEDS{0x3, today.add_days(9), 100, 0x0F, 0x3});
  walk.forget_all_needs();
  expect_masks({EVERY, EVERY, EVERY}, {EVERY, EVERY, EVERY}, "every club's forgotten");
  walk.keep_needs(6, KEPT_NEEDS{0x3, today.add_days(9), 100, 0x0F, 0x3});
  walk.planning_places(2, [](int32_t id) { return id == 6 || id == 2; });
  expect_masks({0x3, EVERY}, {0x3, EVERY}, "the places taken again for 6 and 2 (2's needs forgotten)");
  current_date = today;
}

// Beside each planning place its row's kept needs' budget: the bar 1.3 times their largest budget
// below a club reputation of 7000 and beyond every value from 7000 up, that budget, their renewal
// shares and the nation's compensation side; while the row keeps none that hold today, a bar
// beyond every value. A reputation written through the count moves the bar at the next rows(),
// either way across 7000; forgetting, a date past and a new club order leave the bar beyond all.
TEST_F(InterestWalkTest, TheBudgetsBesideThePlanningPlacesFollowTheNeedsAndTheReputations) {
  const DATE today = current_date;
  const PLACE_BUDGET none{};
  const int8_t side4 = static_cast<int8_t>(TRANSFER_MANAGER::compensation_side(world_.club(4).nation));
  const int8_t side1 = static_cast<int8_t>(TRANSFER_MANAGER::compensation_side(world_.club(1).nation));
  const PLACE_BUDGET kept4{1.3 * 200, 200, 0x0A, side4}, kept1{1.3 * 90, 90, 0x05, side1};
  INTEREST_WALK walk;
  const auto plans = [](int32_t id) { return id == 1 || id == 4 || id == 6; };
  struct STEP {
    const char* what;
    void (*act)(INTEREST_WALK&, SmallWorld&, DATE);
    std::vector<PLACE_BUDGET> budgets;  // by planning club, in the walk's order of 6, 4, 1
  };
  const STEP steps[] = {
      {"nothing kept", [](INTEREST_WALK&, SmallWorld&, DATE) {}, {none, none, none}},
      {"kept for 4 and 1",
       [](INTEREST_WALK& w, SmallWorld&, DATE day) {
         w.keep_needs(4, KEPT_NEEDS{0x6, day.add_days(5), 200, 0x0A, 0x2});
         w.keep_needs(1, KEPT_NEEDS{0x9, day.add_days(2), 90, 0x05, 0x1});
       },
       {none, kept4, kept1}},
      {"4's reputation written to 7000", [](INTEREST_WALK&, SmallWorld& world, DATE) { club_set_reputation(world.club(4), 7000); },
       {none, PLACE_BUDGET{std::numeric_limits<double>::infinity(), 200, 0x0A, side4}, kept1}},
      {"4's reputation written below 7000", [](INTEREST_WALK&, SmallWorld& world, DATE) { club_set_reputation(world.club(4), 6999); },
       {none, kept4, kept1}},
      {"4 forgotten", [](INTEREST_WALK& w, SmallWorld&, DATE) { w.forget_needs(4); }, {none, none, kept1}},
      {"1's date past", [](INTEREST_WALK&, SmallWorld&, DATE day) { current_date = day.add_days(3); }, {none, none, none}},
      {"kept for 6, then every club's forgotten",
       [](INTEREST_WALK& w, SmallWorld&, DATE day) {
         w.keep_needs(6, KEPT_NEEDS{0x3, day.add_days(9), 50, 0x0F, 0x3});
         w.forget_all_needs();
       },
       {none, none, none}},
  };
  walk.rows();
  walk.planning_places(1, plans);
  for (const STEP& step : steps) {
    step.act(walk, world_, today);
    walk.rows();
    walk.planning_places(1, plans);
    EXPECT_EQ(walk.planning_budgets(), step.budgets) << step.what;
    EXPECT_TRUE(walk.planning_masks_match()) << step.what;
  }
  current_date = today;
}

}  // namespace
