// The free slots kept a bit a slot: the first free slot from a place, within a word and across
// words, none past the table's end, and slots added free or taken.
#include <gtest/gtest.h>

#include <initializer_list>

#include "code/fitness/slot_bits.h"

namespace {

TEST(SlotBitsTest, TheFirstFreeSlotFromAPlaceIsTheLowestAtOrAfterIt) {
  const struct {
    size_t count;
    std::initializer_list<size_t> free;
    size_t from, first;
  } cases[] = {
      {0, {}, 0, 0},           // an empty table has none
      {130, {}, 0, 130},       // none free: the slot count
      {130, {0}, 0, 0},        // the place itself
      {130, {3, 64}, 4, 64},   // past the place, in the next word
      {130, {70}, 5, 70},      // a word with none skipped
      {130, {129}, 65, 129},   // the last slot of a part-filled word
      {130, {3, 128}, 130, 130},  // from past the end
      {64, {10}, 11, 64},      // none left in the only, full word
  };
  for (const auto& c : cases) {
    SLOT_BITS bits;
    bits.resize(c.count, false);
    for (size_t i : c.free) bits.set(i, true);
    EXPECT_EQ(bits.first_free(c.from), c.first) << c.count << " slots, from " << c.from;
  }
}

TEST(SlotBitsTest, SlotsAddedComeFreeOrTakenAndAClearedTableHasNone) {
  SLOT_BITS bits;
  bits.resize(100, false);
  bits.resize(200, true);
  EXPECT_EQ(bits.first_free(0), 100u);
  EXPECT_FALSE(bits.free(99));
  EXPECT_TRUE(bits.free(199));
  bits.set(100, false);
  EXPECT_EQ(bits.first_free(0), 101u);
  bits.resize(300, false);
  bits.set(150, false);
  EXPECT_EQ(bits.first_free(150), 151u);
  EXPECT_EQ(bits.first_free(200), 300u) << "the slots added taken";
  bits.clear();
  EXPECT_EQ(bits.first_free(0), 0u);
}

}  // namespace
