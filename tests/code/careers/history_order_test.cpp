// The past seasons' orders on the small world: by club and player, and by player, season and id,
// each as a stable sort by those keys gives it, with records of no club or player, equal keys,
// a record linked outside the tables and ids out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "code/careers/history_order.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "tests/code/database/small_world.h"

namespace {

bool lower(const void* a, const void* b) { return std::less<const void*>()(a, b); }

bool club_then_player(const STAFF_HISTORY* a, const STAFF_HISTORY* b) {
  if (a->club != b->club) return lower(a->club, b->club);
  return lower(a->staff, b->staff);
}

bool player_then_season(const STAFF_HISTORY* a, const STAFF_HISTORY* b) {
  if (a->staff != b->staff) return lower(a->staff, b->staff);
  if (a->field_8 != b->field_8) return a->field_8 < b->field_8;
  return a->id < b->id;
}

// Sixty records over a few players, clubs and seasons, some of no club or player, in id order.
std::vector<STAFF_HISTORY> records_of(test::SmallWorld& w) {
  std::vector<STAFF_HISTORY> records(60);
  for (int i = 0; i < 60; ++i) {
    STAFF_HISTORY& h = records[static_cast<size_t>(i)];
    h.id = 10 + i;
    h.staff = i % 11 == 0 ? nullptr : &w.person((i * 7) % 5);
    h.club = i % 9 == 0 ? nullptr : &w.club((i * 5) % 4);
    h.field_8 = static_cast<int16_t>(1995 + (i * 3) % 4);
    h.appearances = static_cast<uint8_t>(i);  // tells equal records apart
  }
  return records;
}

TEST(HistoryOrder, EachOrderIsTheStableSortByItsKeys) {
  test::SmallWorld w;
  STAFF outside{};
  const struct {
    const char* what;
    int outside_at;  // a record whose player lies outside the table, or -1
    bool ids_reversed;
  } cases[] = {{"in the tables", -1, false}, {"a player outside", 17, false}, {"ids out of order", -1, true}};
  for (const auto& c : cases) {
    std::vector<STAFF_HISTORY> records = records_of(w);
    if (c.outside_at >= 0) records[static_cast<size_t>(c.outside_at)].staff = &outside;
    if (c.ids_reversed) std::reverse(records.begin(), records.end());
    HISTORY_RECORDS given;
    for (STAFF_HISTORY& h : records) given.push_back(&h);
    for (const auto& [order, less] : {std::pair{&order_by_club_and_player, &club_then_player},
                                      std::pair{&order_by_player_and_season, &player_then_season}}) {
      HISTORY_RECORDS ordered = given, expected = given;
      order(ordered);
      std::stable_sort(expected.begin(), expected.end(), less);
      EXPECT_EQ(ordered, expected) << c.what;
    }
  }
}

}  // namespace
