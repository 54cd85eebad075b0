// The market's sort orders: strict weak orders (never "before" for equal keys) that put the
// records where the searches and lists expect them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/transfers/market_records.h"
#include "code/transfers/past_transfers.h"
#include "code/transfers/sort_orders.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace test {
namespace {

TEST(MarketSortOrders, WorkPermitsBeingRemovedGoLast) {
  std::vector<WORK_PERMIT> permits;
  for (const int32_t id : {7, -1, 3, -1, 12, 0}) permits.push_back(WORK_PERMIT{id, 0, 0, 0, 0});
  std::stable_sort(permits.begin(), permits.end(), compare_work_permits);
  std::vector<int32_t> ids;
  for (const WORK_PERMIT& p : permits) ids.push_back(test::copy_of(p.staff_id));
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 3, 7, 12, -1, -1}));
  EXPECT_FALSE(compare_work_permits(permits[4], permits[5]));
  const auto found = std::lower_bound(permits.begin(), permits.end(), 7, work_permit_before_id);
  EXPECT_EQ(found - permits.begin(), 2);
}

TEST(MarketSortOrders, PastTransfersByFeeHighestFirstLoansLastOfEqualFees) {
  auto move = [](int32_t id, int32_t fee, uint8_t kind) {
    PAST_TRANSFER t{};
    t.staff_id = id;
    t.fee = fee;
    t.kind = kind;
    return t;
  };
  std::vector<PAST_TRANSFER> moves = {move(1, 500, PAST_LOAN), move(2, 500, PAST_TRANSFER_KIND), move(3, 900, PAST_LOAN),
                                      move(4, 500, PAST_EXCHANGE), move(5, 100, PAST_RELEASE)};
  std::stable_sort(moves.begin(), moves.end(), compare_past_transfers_by_fee);
  std::vector<int32_t> ids;
  for (const PAST_TRANSFER& m : moves) ids.push_back(test::copy_of(m.staff_id));
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 4, 1, 5}));
  // Equal keys are never before each other.
  EXPECT_FALSE(compare_past_transfers_by_fee(moves[1], moves[2]));
  EXPECT_FALSE(compare_past_transfers_by_fee(moves[2], moves[1]));
}

TEST(MarketSortOrders, FutureTransferItemsByStageDateAndName) {
  SmallWorld world;
  world.set_names(world.person(1), "Anna", "Zed", "");
  world.set_names(world.person(2), "Anna", "Able", "");
  const DATE day = DATE::from_day_month_year(1, 6, 2001);
  auto item = [](int32_t id, const DATE& date, uint8_t group) {
    CLUB_FUTURE_TRANSFER t{};
    t.date = date;
    t.staff_id = id;
    t.status_group = group;
    return t;
  };
  // Person 9999 is outside the staff table: after the named ones, and equal to another such.
  std::vector<CLUB_FUTURE_TRANSFER> items = {item(9999, day, 1), item(1, day, 1), item(2, day.add_days(1), 1),
                                             item(2, day, 1), item(1, day, 0), item(-5, day, 1)};
  std::stable_sort(items.begin(), items.end(), compare_future_transfer_items);
  std::vector<int32_t> ids;
  for (const CLUB_FUTURE_TRANSFER& t : items) ids.push_back(test::copy_of(t.staff_id));
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 1, 9999, -5, 2}));
  EXPECT_FALSE(compare_future_transfer_items(items[3], items[4]));
  EXPECT_FALSE(compare_future_transfer_items(items[4], items[3]));
}

}  // namespace
}  // namespace test
