// The places of the staff table's copy below a pay bar: for any bar, those whose key is below it,
// ties and bars equal to a key included, in a small copy and in one of many places whose order the
// index keeps in runs; a place whose key was told changed (once or again) by its key now; and a new
// copy's places by its own keys.
#include "code/transfers/staff_pay_bar_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The bits of the places whose key is below the bar, worked out place by place.
std::vector<uint64_t> below(const std::vector<int32_t>& keys, int32_t bar) {
  std::vector<uint64_t> bits((keys.size() + 63) / 64, 0);
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] < bar) bits[i / 64] |= uint64_t{1} << (i % 64);
  return bits;
}

std::vector<uint64_t> under(const STAFF_PAY_BAR_INDEX& index, const std::vector<int32_t>& keys, int32_t bar) {
  std::vector<uint64_t> bits;
  index.under(keys.data(), bar, bits);
  return bits;
}

// Seventy places, so that the bits run into a second word: keys of every kind, ties among them.
std::vector<int32_t> copy_keys() {
  std::vector<int32_t> keys;
  for (int i = 0; i < 70; ++i) {
    const int32_t kinds[] = {5000, -1, INT32_MIN, 100, 0, INT32_MAX, 100, 4999};
    keys.push_back(kinds[i % 8] + (i % 8 == 7 ? i : 0));
  }
  return keys;
}

const int32_t BARS[] = {INT32_MIN, -1, 0, 1, 100, 101, 5000, 5001, 5069, 5070, INT32_MAX};

TEST(StaffPayBarIndexTest, APayBarsPlacesAreThoseWhoseKeyIsBelowIt) {
  const std::vector<int32_t> keys = copy_keys();
  STAFF_PAY_BAR_INDEX index;
  index.hold(1, keys.data(), static_cast<int>(keys.size()));
  for (const int32_t bar : BARS) EXPECT_EQ(under(index, keys, bar), below(keys, bar)) << "bar " << bar;
}

TEST(StaffPayBarIndexTest, AToldChangeOrANewCopyIsJudgedByItsKeysNow) {
  struct CASE {
    const char* what;
    int place;
    int32_t key;
    bool told;  // else a new copy
  };
  const CASE cases[] = {
      {"a key above every bar to be read from his record, told", 5, INT32_MIN, true},
      {"a negative key now above the bar, told", 1, 6000, true},
      {"a key moved to the bar's own, told", 0, 100, true},
      {"a key changed in a new copy", 3, INT32_MAX, false},
  };
  for (const CASE& c : cases) {
    std::vector<int32_t> keys = copy_keys();
    STAFF_PAY_BAR_INDEX index;
    index.hold(1, keys.data(), static_cast<int>(keys.size()));
    keys[static_cast<size_t>(c.place)] = c.key;
    if (c.told) index.place_changed(c.place);
    else index.hold(2, keys.data(), static_cast<int>(keys.size()));
    for (const int32_t bar : BARS) EXPECT_EQ(under(index, keys, bar), below(keys, bar)) << c.what << ", bar " << bar;
  }
}

TEST(StaffPayBarIndexTest, APlaceToldChangedAgainIsJudgedByItsKeyNowInTheCopyAndTheNext) {
  // Place 3's key told changed in turn (the last two after a new copy that held it at 6000).
  const struct {
    int32_t key;
    bool new_copy;
  } steps[] = {{6000, false}, {-1, false}, {100, false}, {6000, true}, {50, false}, {4000, false}};
  std::vector<int32_t> keys = copy_keys();
  STAFF_PAY_BAR_INDEX index;
  index.hold(1, keys.data(), static_cast<int>(keys.size()));
  uint32_t copy = 1;
  for (const auto& step : steps) {
    keys[3] = step.key;
    if (step.new_copy) index.hold(++copy, keys.data(), static_cast<int>(keys.size()));
    else index.place_changed(3);
    for (const int32_t bar : BARS)
      EXPECT_EQ(under(index, keys, bar), below(keys, bar)) << "key " << step.key << ", bar " << bar;
  }
}

// 1,300 places, so that the order of their keys runs past two kept runs of 512: negative keys,
// keys above every bar, ties among the rest and a few keys of every byte's size.
std::vector<int32_t> many_keys() {
  std::vector<int32_t> keys;
  for (int i = 0; i < 1300; ++i) {
    const int32_t big = i % 4 == 1 ? 1 << 24 : i % 4 == 2 ? 1 << 16 : 1 << 8;
    keys.push_back(i % 13 == 0 ? -5 : i % 17 == 0 ? INT32_MAX : i % 31 == 0 ? big + i : i * 7919 % 2000);
  }
  return keys;
}

// Bars every 50 up to above the highest small key, between and above the large ones, and the keys
// at either side of the runs' ends in their order.
std::vector<int32_t> many_bars(const std::vector<int32_t>& keys) {
  std::vector<int32_t> bars;
  for (int32_t bar = 0; bar <= 2050; bar += 50) bars.push_back(bar);
  for (const int32_t big : {1 << 16, 1 << 24})
    for (const int32_t step : {0, 700, 1400}) bars.push_back(big + step);
  std::vector<int32_t> order;
  for (const int32_t key : keys)
    if (key >= 0 && key != INT32_MAX) order.push_back(key);
  std::sort(order.begin(), order.end());
  for (const size_t at : {511, 512, 513, 1023, 1024, 1025})
    for (const int32_t step : {0, 1}) bars.push_back(order[at] + step);
  return bars;
}

TEST(StaffPayBarIndexTest, ACopyOfManyPlacesGivesEachBarsPlacesFromItsKeptRuns) {
  // A place told changed: its key now below the first run, now above every run.
  for (const int32_t changed : {-1, 0, 1999}) {
    std::vector<int32_t> keys = many_keys();
    STAFF_PAY_BAR_INDEX index;
    index.hold(1, keys.data(), static_cast<int>(keys.size()));
    if (changed >= 0) {
      keys[700] = changed;
      index.place_changed(700);
    }
    for (const int32_t bar : many_bars(keys))
      EXPECT_EQ(under(index, keys, bar), below(keys, bar)) << "bar " << bar << ", place 700's key told " << changed;
  }
}

TEST(StaffPayBarIndexTest, ManyPlacesToldChangedArePutInOrderAgainAndToldOfAfresh) {
  // More than an eighth of the places told changed, their keys moved across the runs; the copy held
  // again; then some of them (and one never told before) told changed once more.
  std::vector<int32_t> keys = many_keys();
  STAFF_PAY_BAR_INDEX index;
  index.hold(1, keys.data(), static_cast<int>(keys.size()));
  for (int place = 0; place < 400; place += 2) {
    keys[static_cast<size_t>(place)] = place % 6 == 0 ? -3 : place % 6 == 2 ? 1999 - place : 1 << 20;
    index.place_changed(place);
  }
  const auto expect_bars = [&](const char* step) {
    for (const int32_t bar : many_bars(keys))
      EXPECT_EQ(under(index, keys, bar), below(keys, bar)) << step << ", bar " << bar;
  };
  expect_bars("told changed");
  index.hold(1, keys.data(), static_cast<int>(keys.size()));
  expect_bars("held again");
  for (const int place : {0, 2, 4, 401}) {
    keys[static_cast<size_t>(place)] = 10 + place;
    index.place_changed(place);
  }
  expect_bars("told changed after the new order");
}

}  // namespace
