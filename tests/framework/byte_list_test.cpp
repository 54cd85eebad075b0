// The byte list: empty steps, independent copies, a full list, removal by content and by node with
// the cursor moved on, zero-length nodes, and assignment.
#include "framework/byte_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

void append_text(BYTE_LIST& list, const char* text) {
  list.append(text, static_cast<int>(std::strlen(text) + 1));
}

std::vector<std::string> forward(BYTE_LIST& list) {
  std::vector<std::string> texts;
  list.cursor = list.head;
  while (void* data = list.next()) texts.emplace_back(static_cast<char*>(data));
  return texts;
}

void expect_consistent(const BYTE_LIST& list) {
  int count = 0;
  const BYTE_LIST_NODE* last = nullptr;
  for (const BYTE_LIST_NODE* node = list.head; node; node = node->next) {
    EXPECT_EQ(node->previous, last);
    last = node;
    ++count;
  }
  EXPECT_EQ(list.tail, last);
  EXPECT_EQ(list.count, count);
}

TEST(ByteList, EmptyListStepsReturnNull) {
  BYTE_LIST list;
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.previous(), nullptr);
  EXPECT_EQ(list.current(), nullptr);
  list.clear();
  append_text(list, "a");
  EXPECT_EQ(forward(list), std::vector<std::string>{"a"});
  EXPECT_EQ(list.next(), nullptr);
}

TEST(ByteList, CopiesAreIndependentAndLengthsBounded) {
  BYTE_LIST list;
  std::vector<uint8_t> big(32767, 7);
  auto* copy = static_cast<uint8_t*>(list.append(big.data(), 32767));
  ASSERT_NE(copy, nullptr);
  big[0] = 9;
  EXPECT_EQ(copy[0], 7);
  EXPECT_EQ(list.head->length, 32767);
  // A block too long for the 16-bit length is refused and the list stays as it was.
  std::vector<uint8_t> too_big(40000, 1);
  EXPECT_EQ(list.append(too_big.data(), 40000), nullptr);
  EXPECT_EQ(list.count, 1);
  expect_consistent(list);
}

// Lists made, emptied in part and made again, with copies of every length on either side of where
// the kept blocks change size: each live node holds its own length and bytes, and no two live
// nodes share a copy.
TEST(ByteList, NodesMadeAfterOthersWereFreedHoldOnlyTheirOwnBytes) {
  using HELD = std::vector<std::pair<int, int>>;  // each node's length and the byte it is filled with
  const std::vector<int> lengths = {0, 1, 15, 16, 17, 31, 32, 33, 64, 65, 4000, 4096, 4097, 16385, 32767};
  auto fill = [](BYTE_LIST& list, const HELD& held) {
    for (const auto& [length, mark] : held)
      list.append(std::vector<uint8_t>(static_cast<size_t>(length), static_cast<uint8_t>(mark)).data(), length);
  };
  auto expect_holds = [](const BYTE_LIST& list, const HELD& held) {
    ASSERT_EQ(list.count, static_cast<int>(held.size()));
    const BYTE_LIST_NODE* node = list.head;
    for (const auto& [length, mark] : held) {
      ASSERT_EQ(node->length, length);
      for (int i = 0; i < length; ++i) ASSERT_EQ(node->data[i], mark) << length;
      node = node->next;
    }
  };
  HELD ones, kept_ones, twos, threes;
  for (size_t i = 0; i < lengths.size(); ++i) {
    ones.push_back({lengths[i], 1});
    if (i % 2 == 0) kept_ones.push_back({lengths[i], 1});
    twos.insert(twos.begin(), {lengths[i], 2});
    threes.push_back({lengths[i], 3});
  }
  BYTE_LIST first, second;
  fill(first, ones);
  for (BYTE_LIST_NODE* node = first.head; node && node->next; node = node->next) first.remove_node(node->next);
  fill(second, twos);
  expect_holds(first, kept_ones);
  expect_holds(second, twos);
  first.clear();
  fill(first, threes);
  expect_holds(first, threes);
  expect_holds(second, twos);
  std::vector<const uint8_t*> copies;
  for (const BYTE_LIST* list : {&first, &second})
    for (const BYTE_LIST_NODE* node = list->head; node; node = node->next) copies.push_back(node->data);
  std::sort(copies.begin(), copies.end());
  EXPECT_EQ(std::adjacent_find(copies.begin(), copies.end()), copies.end());
  expect_consistent(first);
  expect_consistent(second);
}

TEST(ByteList, AFullListRefusesMoreNodesAndKeepsEveryEarlierOne) {
  BYTE_LIST list;
  int taken = 0;
  for (int i = 0; i < 70000; ++i) taken += list.append(&i, sizeof(i)) != nullptr;
  EXPECT_EQ(taken, INT16_MAX);
  EXPECT_EQ(list.count, INT16_MAX);
  expect_consistent(list);
  int last = 0;
  std::memcpy(&last, list.tail->data, sizeof(last));
  EXPECT_EQ(last, INT16_MAX - 1);
  // Room again after a removal.
  list.remove_node(list.head);
  EXPECT_NE(list.append(&last, sizeof(last)), nullptr);
  EXPECT_EQ(list.count, INT16_MAX);
}

TEST(ByteList, RemoveByContentTakesTheFirstMatch) {
  BYTE_LIST list;
  for (const char* text : {"x", "y", "x", "z"}) append_text(list, text);
  EXPECT_EQ(list.remove("x"), 1);
  EXPECT_EQ(forward(list), (std::vector<std::string>{"y", "x", "z"}));
  EXPECT_EQ(list.remove("x"), 1);
  EXPECT_EQ(list.remove("x"), 0);
  EXPECT_EQ(forward(list), (std::vector<std::string>{"y", "z"}));
  expect_consistent(list);
}

TEST(ByteList, RemovingTheCursorNodeMovesTheCursorOn) {
  BYTE_LIST list;
  for (const char* text : {"a", "b", "c"}) append_text(list, text);
  list.cursor = list.head->next;
  list.remove("b");
  EXPECT_STREQ(static_cast<char*>(list.current()), "c");
  list.cursor = list.tail;
  list.remove("c");
  EXPECT_EQ(list.cursor, nullptr);
  expect_consistent(list);
}

TEST(ByteList, RemoveNodeAtEveryPosition) {
  BYTE_LIST list;
  for (const char* text : {"a", "b", "c", "d"}) append_text(list, text);
  list.remove_node(list.head);
  list.remove_node(list.tail);
  expect_consistent(list);
  EXPECT_EQ(forward(list), (std::vector<std::string>{"b", "c"}));
  // The usual backward pass that removes the node it has just passed.
  list.cursor = list.tail;
  while (list.cursor) {
    BYTE_LIST_NODE* passed = list.cursor;
    list.previous();
    list.remove_node(passed);
  }
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  EXPECT_EQ(list.count, 0);
}

TEST(ByteList, ZeroLengthNodeMatchesAnyBytes) {
  BYTE_LIST list;
  list.append(nullptr, 0);
  append_text(list, "q");
  EXPECT_EQ(list.remove("zzz"), 1);
  EXPECT_EQ(forward(list), std::vector<std::string>{"q"});
}

TEST(ByteList, AssignCopiesInOrderAndLeavesSourceCursorNull) {
  BYTE_LIST source;
  BYTE_LIST target;
  append_text(target, "old");
  target.assign(source);
  EXPECT_EQ(target.count, 0);
  for (const char* text : {"1", "2", "3"}) append_text(source, text);
  target.assign(source);
  EXPECT_EQ(source.cursor, nullptr);
  EXPECT_EQ(forward(target), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_NE(target.head->data, source.head->data);
  expect_consistent(target);
}

}  // namespace
