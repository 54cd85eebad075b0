// The in-place list: removal by value and by place keeps the order of the rest, appended ranges
// keep theirs, and a value added to a full list is left out with a fault reported.
#include "framework/inplace_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/message_box.h"

namespace {

template <size_t N>
std::vector<int> values(const INPLACE_LIST<int, N>& list) {
  return std::vector<int>(list.begin(), list.end());
}

template <size_t N>
void fill(INPLACE_LIST<int, N>& list, const std::vector<int>& from) {
  list.append(from);
}

TEST(InplaceList, RemovalByValueOrPlaceKeepsTheOrderOfTheRest) {
  struct Case {
    std::vector<int> start;
    int removed;
    std::vector<int> left;
  };
  const Case cases[] = {
      {{4, 7, 4, 1, 4}, 4, {7, 1}},  // every equal value leaves, first and last too
      {{1, 2, 3}, 9, {1, 2, 3}},     // nothing equal: nothing moves
      {{5}, 5, {}},
  };
  for (const Case& c : cases) {
    INPLACE_LIST<int, 8> list;
    fill(list, c.start);
    list.remove(c.removed);
    EXPECT_EQ(values(list), c.left) << c.removed;
  }
  INPLACE_LIST<int, 8> list;
  fill(list, {3, 1, 4, 1, 5});
  list.erase(list.begin() + 1);  // the first 1 only
  EXPECT_EQ(values(list), (std::vector<int>{3, 4, 1, 5}));
  list.erase(list.end() - 1);
  EXPECT_EQ(values(list), (std::vector<int>{3, 4, 1}));
  const INPLACE_LIST<int, 4> copies(3, 9);
  EXPECT_EQ(values(copies), (std::vector<int>{9, 9, 9}));
}

TEST(InplaceList, AValueAddedToAFullListIsLeftOutAndReported) {
  message_box_log().clear();
  INPLACE_LIST<int, 3> list;
  fill(list, {1, 2, 3, 4});
  EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(message_box_log().size(), 1u);
  message_box_log().clear();
}

}  // namespace
