// Huge-page blocks for the large tables: what is mapped, that it is whole and zero, that only its
// own blocks are unmapped, and a container moving its records between the heap and a mapped block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/memory.h"

namespace {

constexpr size_t HUGE_PAGE = size_t{2} << 20;

TEST(HugePageBlocks, MappedAlignedZeroAndUnmappedOnce) {
  EXPECT_EQ(platform::map_huge_block(HUGE_PAGE - 1), nullptr);
  const size_t bytes = HUGE_PAGE * 2 + 12345;
  auto* block = static_cast<unsigned char*>(platform::map_huge_block(bytes));
  if (!block) GTEST_SKIP() << "no mapped blocks in this build";
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % HUGE_PAGE, 0u);
  const auto zero = std::make_unique<unsigned char[]>(bytes);
  EXPECT_EQ(std::memcmp(block, zero.get(), bytes), 0);
  std::memset(block, 0x5A, bytes);  // every byte asked for can be written
  int on_heap = 0;
  EXPECT_FALSE(platform::unmap_huge_block(&on_heap));
  EXPECT_FALSE(platform::unmap_huge_block(block + 4096));
  EXPECT_TRUE(platform::unmap_huge_block(block));
  EXPECT_FALSE(platform::unmap_huge_block(block));
  EXPECT_FALSE(platform::unmap_huge_block(nullptr));
}

TEST(HugePageBlocks, VectorKeepsItsRecordsAcrossTheThreshold) {
  platform::HUGE_PAGE_VECTOR<int32_t> values;
  const auto many = static_cast<int32_t>(HUGE_PAGE / sizeof(int32_t) * 3);
  for (int32_t i = 0; i < many; ++i) values.push_back(i);
  bool kept = true;
  for (int32_t i = 0; i < many; ++i) kept = kept && values[static_cast<size_t>(i)] == i;
  EXPECT_TRUE(kept);
  values.resize(10);
  values.shrink_to_fit();
  EXPECT_EQ(values.back(), 9);
}

}  // namespace
