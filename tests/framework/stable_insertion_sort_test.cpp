// The stable insertion sort gives what std::stable_sort gives: the same order of keys and, among
// equal keys, the order the values came in.
#include "framework/stable_insertion_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using VALUE = std::pair<int, int>;  // the key sorted on and the place the value came in

std::vector<VALUE> tagged(const std::vector<int>& keys) {
  std::vector<VALUE> values;
  for (size_t i = 0; i < keys.size(); ++i) values.push_back({keys[i], static_cast<int>(i)});
  return values;
}

TEST(StableInsertionSort, SortsAsTheStandardStableSortDoes) {
  std::vector<std::vector<int>> cases = {
      {}, {5}, {1, 2, 3, 4}, {4, 3, 2, 1}, {7, 7, 7, 7}, {2, 1, 2, 1, 2, 1}, {3, 1, 3, 0, 1, 3, 0, 0},
  };
  // Longer lists with many equal keys, from a fixed sequence.
  uint32_t seed = 12345;
  for (int length : {9, 20, 50}) {
    std::vector<int> keys;
    for (int i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      keys.push_back(static_cast<int>((seed >> 16) % 6));
    }
    cases.push_back(keys);
  }
  const auto by_key = [](const VALUE& a, const VALUE& b) { return a.first < b.first; };
  const auto by_key_down = [](const VALUE& a, const VALUE& b) { return a.first > b.first; };
  for (const std::vector<int>& keys : cases) {
    for (bool down : {false, true}) {
      std::vector<VALUE> expected = tagged(keys), sorted = tagged(keys);
      if (down) {
        std::stable_sort(expected.begin(), expected.end(), by_key_down);
        stable_insertion_sort(sorted.begin(), sorted.end(), by_key_down);
      } else {
        std::stable_sort(expected.begin(), expected.end(), by_key);
        stable_insertion_sort(sorted.begin(), sorted.end(), by_key);
      }
      EXPECT_EQ(sorted, expected) << keys.size() << (down ? " down" : " up");
    }
  }
}

}  // namespace
