// The bitsets that let an interest call pass over clubs unvisited: a club is looked at until it is
// read, again once its planning state or needs change or its needs' date passes, and a read club
// only while it plans and has a need asked for (or targets him); a club order naming a club twice
// is refused.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "code/transfers/interest_clubs.h"

namespace {

// The club ids picked out in rank order over every word.
std::vector<int32_t> picked(const INTEREST_CLUBS& index, std::vector<uint8_t> bits, const std::vector<int32_t>& targets = {}) {
  std::vector<uint64_t> targeting(index.words(), 0);
  for (int32_t club : targets) {
    const int32_t r = index.rank_of(club);
    targeting[static_cast<size_t>(r) >> 6] |= uint64_t{1} << (r & 63);
  }
  std::vector<int32_t> out;
  for (size_t w = 0; w < index.words(); ++w)
    for (uint64_t m = index.candidates(w, bits.data(), static_cast<int>(bits.size()), targeting); m; m &= m - 1)
      out.push_back(index.club_at(w * 64 + static_cast<size_t>(std::countr_zero(m))));
  return out;
}

// 70 clubs in reverse id order (two words of ranks), with an id outside the table at the end.
std::vector<int32_t> reverse_order() {
  std::vector<int32_t> order;
  for (int32_t id = 69; id >= 0; --id) order.push_back(id);
  order.push_back(500);
  return order;
}

TEST(InterestClubsTest, ReadClubsArePickedOnlyWhilePlanningWithANeedAskedForOrATarget) {
  INTEREST_CLUBS index;
  ASSERT_TRUE(index.ready(reverse_order(), 70));
  EXPECT_EQ(picked(index, {}).size(), 70u);  // nothing read yet: every club of the table
  const DATE today = DATE::from_day_of_year(10, 2001);
  index.new_date(today);
  for (int32_t id = 0; id < 70; ++id) {
    index.read_planning(id, id % 2 == 0);
    index.read_needs(id, id % 3 == 0 ? uint64_t{1} << 5 : uint64_t{1} << 63, DATE::from_day_of_year(0, INT16_MAX));
  }
  // Planning clubs (even ids) with need bit 5 (ids divisible by 3), in rank order.
  std::vector<int32_t> want;
  for (int32_t id = 69; id >= 0; --id)
    if (id % 6 == 0) want.push_back(id);
  EXPECT_EQ(picked(index, {5}), want);
  EXPECT_EQ(picked(index, {}, {64, 7}), (std::vector<int32_t>{64}));  // a resting club targeting him is not
  // A change marks the club to be looked at whatever it was; reading it again settles it.
  index.planning_changed(7);
  index.needs_changed(4);
  EXPECT_EQ(picked(index, {2}), (std::vector<int32_t>{7, 4}));
  index.planning_changed(9);  // the state handed out last stays unread: its holder may change it
  index.read_planning(7, false);
  index.read_needs(4, 0, DATE::from_day_of_year(0, INT16_MAX));
  index.read_planning(9, false);
  EXPECT_EQ(picked(index, {2}), (std::vector<int32_t>{9}));
}

TEST(InterestClubsTest, NeedsHeldUntilADateAreReadAgainOnceItHasPassed) {
  INTEREST_CLUBS index;
  ASSERT_TRUE(index.ready({2, 0, 1}, 3));
  const DATE day = DATE::from_day_of_year(100, 2001);
  index.new_date(day);
  for (int32_t id = 0; id < 3; ++id) {
    index.read_planning(id, true);
    index.read_needs(id, 0, id == 1 ? day : DATE::from_day_of_year(0, INT16_MAX));
  }
  EXPECT_TRUE(picked(index, {1}).empty());
  index.new_date(day);  // the same day again changes nothing
  EXPECT_TRUE(picked(index, {1}).empty());
  index.new_date(day.add_days(1));
  EXPECT_EQ(picked(index, {1}), (std::vector<int32_t>{1}));
}

TEST(InterestClubsTest, AnOrderNamingAClubTwiceIsRefusedAndANewOrderIsRankedAfresh) {
  INTEREST_CLUBS index;
  EXPECT_FALSE(index.ready({0, 1, 0}, 2));
  ASSERT_TRUE(index.ready({1, 0}, 2));
  index.read_planning(0, false);
  index.read_planning(1, false);
  index.read_needs(0, 0, DATE::from_day_of_year(0, INT16_MAX));
  index.read_needs(1, 0, DATE::from_day_of_year(0, INT16_MAX));
  EXPECT_TRUE(picked(index, {}).empty());
  ASSERT_TRUE(index.ready({0, 1}, 2));  // re-ranked: everything unread again
  EXPECT_EQ(picked(index, {}), (std::vector<int32_t>{0, 1}));
  index.read_planning(0, false);
  index.read_planning(1, false);
  index.forget();
  EXPECT_EQ(picked(index, {}), (std::vector<int32_t>{0, 1}));
}

}  // namespace
